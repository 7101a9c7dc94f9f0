#pragma once
// The keyboard focus as Tab moves it: Qt's own walk over a window's focus
// chain, the one a Tab key press makes, from the focused control onwards.

#include <QWidget>

#include <set>
#include <string>
#include <vector>

#include "platform/window.h"

namespace testing_support {

// The names of the controls Tab reaches, in order, once round the window.
inline std::vector<std::string> TabWalk(platform::Window& w) {
  struct Walker : QWidget {
    using QWidget::focusNextPrevChild;
  };
  bool (QWidget::*next)(bool) = &Walker::focusNextPrevChild;
  QWidget* host = w.host();
  std::vector<std::string> names;
  std::set<QWidget*> seen;
  for (int i = 0; i < 2000; ++i) {
    if (!(host->*next)(true)) break;
    QWidget* f = host->focusWidget();
    if (!f || !seen.insert(f).second) break;
    names.push_back(f->objectName().toStdString());
  }
  return names;
}

}  // namespace testing_support
