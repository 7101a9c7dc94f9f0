#pragma once
// Inside the control files only: conversions of layout properties and the way
// an event from the user reaches a control's handler.

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "../guard.h"
#include "control_base.h"

namespace platform {

inline QString QS(const std::string& s) { return QString::fromStdString(s); }
inline QColor QC(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }
// One colour role of a widget's palette, the other roles as they are.
inline void SetPaletteColor(QWidget* w, QPalette::ColorRole role, Color c) {
  QPalette pal = w->palette();
  pal.setColor(role, QC(c));
  w->setPalette(pal);
}

inline int AsInt(const Prop& p) {
  if (auto v = std::get_if<int>(&p.value)) return *v;
  if (auto b = std::get_if<bool>(&p.value)) return *b ? 1 : 0;
  throw std::logic_error("property " + p.key + " is not a number");
}
inline bool AsBool(const Prop& p) {
  if (auto b = std::get_if<bool>(&p.value)) return *b;
  if (auto v = std::get_if<int>(&p.value)) return *v != 0;
  throw std::logic_error("property " + p.key + " is not a Boolean");
}
inline Color AsColor(const Prop& p) {
  if (auto c = std::get_if<Color>(&p.value)) return *c;
  if (auto v = std::get_if<int>(&p.value)) return Color(uint32_t(*v));
  throw std::logic_error("property " + p.key + " is not a colour");
}
inline std::string AsText(const Prop& p) {
  if (auto s = std::get_if<std::string>(&p.value)) return *s;
  throw std::logic_error("property " + p.key + " is not a text");
}
inline PicturePtr AsPicture(const Prop& p) {
  if (auto f = std::get_if<PictureAccessor>(&p.value)) return *f ? (*f)() : nullptr;
  throw std::logic_error("property " + p.key + " is not a picture");
}

// Rows of an initial value: separated by line breaks of any platform.
inline std::vector<std::string> SplitRows(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 0; i < s.size(); ++i) {
    char ch = s[i];
    if (ch == '\r' || ch == '\n') {
      out.push_back(cur);
      cur.clear();
      if (ch == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}


// Runs an event coming from the event loop, guarded.
inline bool FromUser(Control& c, const std::string& event, EventArgs& a) {
  if (!c.IsWired(event)) return false;
  Control* cp = &c;
  return Guarded([cp, &event, &a]() { return cp->Fire(event, a); });
}
inline bool FromUser(Control& c, const std::string& event) {
  EventArgs a;
  return FromUser(c, event, a);
}

}  // namespace platform
