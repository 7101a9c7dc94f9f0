#pragma once
// What the printing-centre tests share: a bank with two chapters and known
// print settings (tests/fixtures/printing.sql), the question window opened on
// a chapter as the table of contents opens it, the printing centre opened
// from it, and short ways to read the pages the fake printer recorded.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "contents/frmContents.h"
#include "platform/text.h"
#include "platform/window.h"
#include "printing/frmBuild.h"
#include "question_window/frmMain.h"
#include "support/bank.h"
#include "support/fakes.h"

namespace printing_test {

using testing_support::F;
using testing_support::PrintCall;
using testing_support::TempDocuments;

// What a sheet over an empty list says instead of printing.
inline const char* kNothingToPrint = "There are no questions to print.  Please choose a chapter that has questions.";

// The fixture's settings row.
inline const platform::Color kTitleColor(0xCC0000);
inline const platform::Color kTextColor(0x000099);
inline const char* kFont = "DejaVu Serif";

// The Hose chapter in list order: IDs 1, 3, 4, 5, 7.
inline const std::vector<std::string> kHoseQuestions = {
    "Which coupling has no higher or lower half?", "The hydrant outlet that feeds the pumper is the",
    "A hose line is damaged by", "A hose jacket is used to", "A wye splits one line into"};

template <class W>
bool IsOpen() {
  return platform::Registry::Find(typeid(W)) != nullptr;
}

class Printing : public ::testing::Test {
 protected:
  TempDocuments docs{"printing"};

  // The question window on a chapter key, as the table of contents opens it.
  class ui::frmMain& Main(const std::string& key = "Hose") {
    if (!IsOpen<class ui::frmMain>()) {
      auto& hub = ui::frmContents();
      hub.txtK().SetText(key);
      hub.txtChapter().SetText(key);
    }
    return ui::frmMain();
  }
  // The printing centre as the question window's "Print" opens it.
  class ui::frmBuild& Centre(const std::string& key = "Hose") {
    Main(key).cmdBuild().Push();
    return ui::frmBuild();
  }
  // Replaces the question window's list by the rows of a query.
  void UseList(const std::string& sql) {
    auto& m = ui::frmMain();
    platform::RecordSetPtr rows = m.TQS8D->SQLSelect(sql);
    ASSERT_TRUE(rows);
    m.LoadDrillList(rows, m.txtK().Text());
  }
  // n questions of the chapter "Big", numbered "Big 1" ... in table order.
  void AddBigChapter(int n) {
    std::string sql;
    for (int i = 1; i <= n; ++i)
      sql += "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Memo, Picture) VALUES ('" +
             std::to_string(100 + i) + "', 'Big " + std::to_string(i) + "', '" + std::string(1, char('A' + i % 4)) +
             "', '" + std::to_string(i) + "', 'a', 'b', 'c', 'd', 'Big', '', '');";
    docs.Exec(sql);
  }

  // The texts drawn, in order.
  static std::vector<std::string> Texts(const std::vector<PrintCall>& calls) {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.text);
    return out;
  }
  static std::vector<PrintCall> Drawn() { return F().printer.Strings(); }
  // The body texts: what is drawn wrapped at 468.
  static std::vector<PrintCall> Body() {
    std::vector<PrintCall> out;
    for (auto& c : Drawn())
      if (c.wrap == 468) out.push_back(c);
    return out;
  }
  // The first drawn call with this text, or a blank call.
  static PrintCall Find(const std::string& text) {
    for (auto& c : Drawn())
      if (c.text == text) return c;
    ADD_FAILURE() << "not drawn: " << text;
    return {};
  }
  static bool Has(const std::string& text) {
    for (auto& c : Drawn())
      if (c.text == text) return true;
    return false;
  }
  static int Count(const std::string& kind) {
    int n = 0;
    for (auto& c : F().printer.calls) n += c.kind == kind;
    return n;
  }
};

}  // namespace printing_test
