#pragma once
// What the review tests share: a bank from tests/fixtures/review.sql, the
// question window opened on a chapter as the table of contents opens it, and
// short ways to type, to read speech and to check which windows are open.

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "review/frmRead.h"
#include "review/frmReview.h"
#include "support/bank.h"
#include "support/fakes.h"

namespace review_test {

using testing_support::F;
using testing_support::TempDocuments;
using Editor = class ui::frmReview;
using ReviewMode = class ui::frmRead;
using Main = class ui::frmMain;

// Whether a window of the class is open, without building one.
template <class W>
bool IsOpen() {
  return platform::Registry::Find(typeid(W)) != nullptr;
}

// Types as the user does, key by key, at the end of the text (each key is
// pressed and released, so key-up handlers run).
inline void Type(platform::TextField& field, const std::string& text) {
  field.SetFocus();
  field.SetSelStart(1 << 20);
  for (char ch : text) {
    QString s(QChar::fromLatin1(ch));
    int key = ch == ' ' ? int(Qt::Key_Space) : int(QChar::fromLatin1(ch).toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, s);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, s);
    QApplication::sendEvent(field.widget(), &press);
    QApplication::sendEvent(field.widget(), &release);
  }
}

// The text area shows a line break for each CR of the text put into it.
inline std::string Shown(std::string s) {
  for (char& c : s)
    if (c == '\r') c = '\n';
  return s;
}

// The texts handed to speech since the last call, "!" before a text handed
// over with interruption.
inline std::vector<std::string> Spoken() {
  std::vector<std::string> out;
  for (auto& c : F().speech.calls) out.push_back((c.interrupt ? "!" : "") + c.text);
  F().speech.calls.clear();
  return out;
}

class ReviewTest : public ::testing::Test {
 protected:
  TempDocuments docs{"review"};

  // The question window on a chapter, opened as the table of contents opens
  // it, on its first question.
  Main& OpenChapter(const std::string& key = "Hydraulics") {
    auto& hub = ui::frmContents();
    hub.txtK().SetText(key);
    hub.txtChapter().SetText(key);
    Main& q = ui::frmMain();
    q.Show();
    return q;
  }
  // The same, moved on to the n-th question (1-based) with "Next".
  Main& OpenAt(int n, const std::string& key = "Hydraulics") {
    Main& q = OpenChapter(key);
    for (int i = 1; i < n; ++i) q.cmdNext().Push();
    return q;
  }
  // A Recall column by ID.
  std::string Recall(int id, const std::string& column) const {
    return docs.Value("SELECT " + column + " FROM Recall WHERE ID = '" + std::to_string(id) + "'");
  }
};

}  // namespace review_test
