#pragma once
// What the selection tests share: a bank with four chapters (tests/fixtures/
// selection.sql), the question window opened as the table of contents opens
// it, and short ways to read the loaded list and the bank.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_place.h"
#include "support/bank.h"
#include "support/fakes.h"

namespace selection_test {

using testing_support::F;
using testing_support::TempDocuments;
using Main = class ui::frmMain;

inline const char* kNoIncorrect = "You have no incorrectly answered questions currently stored.";
inline const char* kExitForChanges = "Please exit out of chapter for changes to take effect.";

// Whether a question window exists now (asking the accessor would build one).
inline bool QuestionWindowOpen() { return platform::Registry::Find(typeid(Main)) != nullptr; }

// Does what the table of contents or the user does by the name of a hidden
// button, a menu item of the window's bar, or one of the hub's method calls.
inline void Act(Main& w, const std::string& action) {
  if (action == "FindNew") return w.FindNew();
  if (action == "FindChange") return w.FindChange();
  if (action == "FindScene") return w.FindScene();
  if (platform::Control* c = w.Find(action)) return static_cast<platform::PushButton*>(c)->Push();
  w.Show();
  platform::MenuItem* item = w.GetMenuBar()->Child(action);
  ASSERT_TRUE(item && item->Available()) << action;
  item->Invoke();
}

class Selection : public ::testing::Test {
 protected:
  TempDocuments docs{"selection"};

  // The question window opened on the key as the table of contents opens it,
  // and shown, so that its menu commands reach it.
  Main& Open(const std::string& key = "Pumps") {
    auto& hub = ui::frmContents();
    hub.txtK().SetText(key);
    hub.txtChapter().SetText(key);
    Main& w = ui::frmMain();
    w.Show();
    return w;
  }

  // The fixture's rows again, in the same file, for a table of cases.
  void FreshBank() const {
    docs.Exec(
        "DELETE FROM Questions; DELETE FROM Chapters; DELETE FROM Settings1; DELETE FROM Mark; "
        "DELETE FROM Clone; DELETE FROM Remember; DELETE FROM Recall;");
    docs.Exec(testing_support::ReadFile(testing_support::SourceFile("tests/fixtures/selection.sql")));
  }

  // The Call of every question of the loaded list, in list order, read
  // through the walk that gives the window its place back.
  static std::vector<std::string> Calls(Main& w) {
    std::vector<std::string> calls;
    ui::BorrowedList walk(w);
    for (walk.First(); !walk.AtEnd(); walk.Next()) calls.push_back(walk.Question().call);
    return calls;
  }

  // A column of every question, in table order, joined by "|".
  std::string Column(const std::string& column) const {
    return docs.Value("SELECT group_concat(IFNULL(" + column + ", ''), '|') FROM (SELECT " + column +
                      " FROM Questions ORDER BY rowid)");
  }
  std::string Q(int id, const std::string& column) const {
    return docs.Value("SELECT " + column + " FROM Questions WHERE ID = '" + std::to_string(id) + "'");
  }
  // Clicks the menu item of the question window's Questions menu.
  static void Choose(Main& w, platform::MenuItem& item) {
    w.Show();
    ASSERT_TRUE(item.Available()) << item.Name();
    item.Invoke();
  }
};

}  // namespace selection_test
