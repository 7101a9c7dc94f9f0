#pragma once
// What the table-of-contents tests share: a fresh bank from the "hub"
// fixture, the hub opened and shown as the splash window leaves it, and a few
// ways to act on it as the user or another window would.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "contents/frmContents.h"
#include "contents/frmNR.h"
#include "contents/frmSkill.h"
#include "platform/application.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "support/rows.h"

namespace hub_test {

using Hub = class ui::frmContents;
using Main = class ui::frmMain;
using Launcher = class ui::frmNR;
using Sheets = class ui::frmSkill;

// Whether a window of the class is open, without building one.
template <class W>
bool IsOpen() {
  return platform::Registry::Find(typeid(W)) != nullptr;
}

// Clicks the row of the chapter list that shows the text.
inline void Choose(Hub& w, const std::string& chapter) { testing_support::ChooseRow(w.List1(), chapter); }

// A click on the label "Find All".
inline void FindAll(Hub& w) {
  platform::EventArgs a;
  w.Reset().Fire("MouseDown", a);
}

// The question window built before the hub acts, with its hidden drill
// buttons recording each push and whether the window was shown by then.
struct QuestionWindowProbe {
  std::vector<std::string> pushes;
  explicit QuestionWindowProbe(Main& q) {
    for (const char* name : {"cmdUnanswered", "cmdElephant", "cmdResume2", "cmdResume3", "cmdFindFast", "cmdReport",
                             "cmdReport2"}) {
      q.Get<platform::PushButton>(name).Wire("Action", [this, name, &q](platform::Control&, platform::EventArgs&) {
        pushes.push_back(std::string(name) + (q.Visible() ? " shown" : " hidden"));
        return false;
      });
    }
  }
};

class HubTest : public ::testing::Test {
 protected:
  testing_support::TempDocuments docs{"hub"};
  // Builds the hub and shows it, the front window.
  Hub& Open() {
    Hub& w = ui::frmContents();
    w.Show();
    return w;
  }
  // "Hose" has one missed question (2): its drill of missed questions
  // opened beside the hub, in Bypass mode, and that question answered right.
  Hub& AnswerHosesMissedQuestionRightBesideTheHub() {
    docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
    Hub& w = Open();
    Choose(w, "Hose");
    EXPECT_EQ(w.txtN().Text(), "1");
    w.cmdMistakes().Push();
    w.Show();
    Main& q = ui::frmMain();
    EXPECT_EQ(q.txtAnswer().Text(), "C");
    q.optC().SetValue(true);
    return w;
  }
  std::string Chapters(const std::string& column, const std::string& chapter) const {
    return docs.Value("SELECT " + column + " FROM Chapters WHERE Chapter = '" + platform::EscapeSQLData(chapter) + "'");
  }
};

}  // namespace hub_test
