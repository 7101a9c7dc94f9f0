#pragma once
// What the bank-editing tests share: a bank with four chapters (tests/
// fixtures/editing.sql), the question window opened as the table of contents
// opens it, and the user's ways into the editor: the status label, the
// Questions menu, keys typed into a field.

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <typeinfo>
#include <vector>

#include "contents/frmContents.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "support/rows.h"

namespace editing_test {

using Main = class ui::frmMain;
using Hub = class ui::frmContents;
using testing_support::ChooseRow;
using testing_support::F;
using testing_support::TempDocuments;

template <class W>
bool IsOpen() {
  return platform::Registry::Find(typeid(W)) != nullptr;
}

inline const char* kRefuseAll =
    "You can not unlock the questions when displaying all the questions in the database.  Please select a single "
    "chapter to edit add or delete questions.";

class Editing : public ::testing::Test {
 protected:
  TempDocuments docs{"editing"};

  // The question window on a chapter (or "All"), shown and in front, as the
  // table of contents opens it.
  Main& Open(const std::string& key = "Pumps") {
    Hub& hub = ui::frmContents();
    hub.txtK().SetText(key);
    hub.txtChapter().SetText(key);
    Main& w = ui::frmMain();
    w.Show();
    return w;
  }
  // Opened and unlocked with a press on the status label.
  Main& OpenUnlocked(const std::string& key = "Pumps") {
    Main& w = Open(key);
    PressState(w);
    EXPECT_EQ(w.lblState().Text(), "Unlocked");
    return w;
  }
  static void PressState(Main& w) {
    platform::EventArgs a;
    w.lblState().Fire("MouseDown", a);
  }
  // Keys typed into a field, as the user types them.
  static void Type(platform::Control& field, const std::string& text) {
    field.SetFocus();
    QTest::keyClicks(field.widget(), QString::fromStdString(text));
  }
  // Replaces a field's text as a user does: select all, then type.
  static void Retype(platform::TextField& field, const std::string& text) {
    field.SelectAll();
    Type(field, text);
  }

  std::string Q(int id, const std::string& column) const {
    return docs.Value("SELECT " + column + " FROM Questions WHERE ID = '" + std::to_string(id) + "'");
  }
  // A column of the question whose text is given.
  std::string Of(const std::string& question, const std::string& column) const {
    return docs.Value("SELECT " + column + " FROM Questions WHERE Question = '" + platform::EscapeSQLData(question) +
                      "'");
  }
  // "QNUM/Call" of each question of a chapter, in table order.
  std::vector<std::string> Numbers(const std::string& chapter) const {
    std::vector<std::string> out;
    const int n = std::stoi(docs.Value("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER('" +
                                       platform::EscapeSQLData(chapter) + "')"));
    for (int i = 0; i < n; ++i)
      out.push_back(docs.Value("SELECT QNUM || '/' || Call FROM Questions WHERE UPPER(Chapter) = UPPER('" +
                               platform::EscapeSQLData(chapter) + "') LIMIT 1 OFFSET " + std::to_string(i)));
    return out;
  }
  int Rows(const std::string& where) const {
    return std::stoi(docs.Value("SELECT COUNT(*) FROM Questions WHERE " + where));
  }
};

}  // namespace editing_test
