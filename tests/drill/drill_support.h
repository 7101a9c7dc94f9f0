#pragma once
// What the drill tests share: a bank with three chapters (tests/fixtures/
// drill.sql), the question window opened as the table of contents opens it,
// and short ways to read the bank and the speech fake.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "support/bank.h"
#include "support/fakes.h"

namespace drill_test {

using testing_support::F;
using testing_support::TempDocuments;

inline const char* kUse = "Use Answer Button";
inline const char* kBypass = "Bypass Answer Button";
inline const char* kTurbo = "Turbo-Answer";
inline const char* kDontTell = "Don't Tell Me How I'm Doing";
inline const char* kShowOnly = "Show Only Correct Answer";

// Whether a question window exists now (asking the accessor would build one).
inline bool QuestionWindowOpen() { return platform::Registry::Find(typeid(class ui::frmMain)) != nullptr; }

// Lets the question window's single-shot timers run (the answer area is
// cleared once a step has returned); a shown window may take a while to draw
// first, so this waits for them rather than for a fixed time.
inline void Settle() {
  platform::DoEvents(20);
  for (int i = 0; i < 100 && QuestionWindowOpen(); ++i) {
    auto& w = *static_cast<class ui::frmMain*>(platform::Registry::Find(typeid(class ui::frmMain)));
    if (!w.Timer4().Running() && !w.Timer3().Running() && !w.Timer5().Running()) break;
    platform::DoEvents(20);
  }
}

class Drill : public ::testing::Test {
 protected:
  TempDocuments docs{"drill"};

  // The answer mode stored in the settings row, then the window opened on the
  // key as the table of contents opens it: its chapter key and selection set,
  // and shown, so that the drill's session runs.
  class ui::frmMain& Open(const std::string& key = "Pumps", const std::string& mode = kUse) {
    docs.Exec("UPDATE Settings1 SET state = '" + platform::EscapeSQLData(mode) + "'");
    auto& hub = ui::frmContents();
    hub.txtK().SetText(key);
    hub.txtChapter().SetText(key);
    hub.txtLastScore().SetText(docs.Value("SELECT Line FROM Chapters WHERE UPPER(Chapter) = UPPER('" +
                                          platform::EscapeSQLData(key) + "')"));
    auto& w = ui::frmMain();
    w.Show();
    return w;
  }

  // A column of a question's row, by its ID.
  std::string Q(int id, const std::string& column) const {
    return docs.Value("SELECT " + column + " FROM Questions WHERE ID = '" + std::to_string(id) + "'");
  }
  // The session mark of a list position.
  std::string MarkOf(int position) const {
    return docs.Value("SELECT XX FROM Mark WHERE ID = '" + std::to_string(position) + "'");
  }

  // The texts handed to speech since the last call, "!" before a text handed
  // over with interruption.
  std::vector<std::string> Spoken() {
    std::vector<std::string> out;
    for (auto& c : F().speech.calls) out.push_back((c.interrupt ? "!" : "") + c.text);
    F().speech.calls.clear();
    return out;
  }
};

}  // namespace drill_test
