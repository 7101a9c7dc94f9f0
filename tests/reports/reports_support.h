#pragma once
// What the report tests share: the "reports" fixture bank (a last session on
// "Hose" with three missed questions there and one in "Chief's Orders"), the
// table of contents opened as the user sees it, and short ways to read the
// pages the fake printer recorded.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "contents/frmContents.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "support/bank.h"
#include "support/fakes.h"

namespace reports_test {

using testing_support::F;
using testing_support::PrintCall;
using testing_support::TempDocuments;
using Hub = class ui::frmContents;
using Main = class ui::frmMain;

inline const platform::Color kRed = platform::RGB(255, 0, 0);
inline const platform::Color kDarkGrey = platform::RGB(51, 51, 51);
inline const platform::Color kBlack = platform::RGB(0, 0, 0);

// The fixture's missed questions of "Hose", in table order.
inline const std::vector<std::string> kHoseMissed = {"Which coupling has no higher or lower half?",
                                                     "The hydrant outlet that feeds the pumper is the",
                                                     "A hose jacket is used to"};

template <class W>
bool IsOpen() {
  return platform::Registry::Find(typeid(W)) != nullptr;
}

class Reports : public ::testing::Test {
 protected:
  TempDocuments docs{"reports"};

  // The table of contents, shown, as the splash window leaves it.
  Hub& OpenHub() {
    Hub& h = ui::frmContents();
    h.Show();
    return h;
  }
  // n missed one-line questions of the chapter "Big", "Big 1" ..., after the
  // fixture's rows in table order.
  void AddBigChapter(int n) {
    std::string sql;
    for (int i = 1; i <= n; ++i)
      sql += "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Memo, X, Snoop) VALUES ('" +
             std::to_string(100 + i) + "', 'Big " + std::to_string(i) + "', 'A', '" + std::to_string(i) +
             "', 'a', 'b', 'c', 'd', 'Big', 'n', 'X', 'A');";
    sql += "INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('4', 'Big', 'E', '', '');";
    docs.Exec(sql);
  }

  static std::vector<PrintCall> Drawn() { return F().printer.Strings(); }
  static std::vector<std::string> Texts(const std::vector<PrintCall>& calls) {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.text);
    return out;
  }
  // The texts drawn on one page of the first print job.
  static std::vector<PrintCall> OnPage(int page) {
    std::vector<PrintCall> out;
    for (auto& c : Drawn())
      if (c.page == page) out.push_back(c);
    return out;
  }
  static int Pages() {
    int n = 0;
    for (auto& c : F().printer.calls) n = std::max(n, c.page);
    return n;
  }
  // The first drawn call with this text, or a blank call.
  static PrintCall Find(const std::string& text) {
    for (auto& c : Drawn())
      if (c.text == text) return c;
    ADD_FAILURE() << "not drawn: " << text;
    return {};
  }
  // The numbered question lines of the blocks, in order.
  static std::vector<std::string> Questions() {
    std::vector<std::string> out;
    for (auto& c : Drawn())
      if (c.wrap == 468 && !c.text.empty() && c.text[0] >= '1' && c.text[0] <= '9') out.push_back(c.text);
    return out;
  }
  // The page headers: for each page, its title, footer and number texts.
  static std::vector<std::string> Headers() {
    std::vector<std::string> out;
    for (auto& c : Drawn())
      if (c.wrap == 0 && c.size != 12) out.push_back(c.text);
    return out;
  }
};

}  // namespace reports_test
