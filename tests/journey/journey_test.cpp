// The main road as a student walks it: the splash window, the table of
// contents, a chapter drilled to its end, and back to the hub, which shows the
// session. Each window is driven only through what its user would touch.

#include <gtest/gtest.h>

#include <typeinfo>

#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "support/rows.h"

using testing_support::F;

namespace {

bool QuestionWindowOpen() { return platform::Registry::Find(typeid(class ui::frmMain)) != nullptr; }

TEST(Journey, FromTheSplashThroughAChapterAndBackToTheHub) {
  testing_support::TempDocuments docs("drill");  // Pumps: 5 questions, correct C, B, c, D, A

  // Launch from the splash: the hub is shown and the splash put away.
  ui::frmSplash().cmdLaunch().Push();
  auto& hub = ui::frmContents();
  ASSERT_TRUE(hub.Visible());
  EXPECT_FALSE(ui::frmSplash().Visible());

  // Choose the chapter in the list and load it.
  testing_support::ChooseRow(hub.List1(), "Pumps");
  hub.cmdLoadChapter().Push();
  ASSERT_TRUE(QuestionWindowOpen());
  auto& q = ui::frmMain();
  EXPECT_TRUE(q.Visible());
  EXPECT_FALSE(hub.Visible());
  EXPECT_EQ(q.txtK().Text(), "Pumps");

  // "Use Answer Button": choose, press Answer, step on. Four right, one wrong.
  const char* choices[] = {"C", "B", "A", "D", "A"};
  for (int i = 0; i < 5; ++i) {
    platform::RadioButton* options[] = {&q.optA(), &q.optB(), &q.optC(), &q.optD()};
    options[choices[i][0] - 'A']->SetValue(true);
    q.cmdAnswer2().Push();
    if (i < 4) q.cmdNext().Push();
    platform::DoEvents(10);
  }
  EXPECT_EQ(q.txtCorrect().Text(), "4");
  EXPECT_EQ(q.txtIncorrect().Text(), "1");
  EXPECT_EQ(q.txtScore().Text(), "80");
  EXPECT_EQ(docs.Value("SELECT X FROM Questions WHERE ID = '4'"), "X");  // the missed one

  // Exit: the session is stored, the question window goes, the hub returns
  // with the chapter's new high score and the last session.
  q.cmdExit().Push();
  platform::DoEvents();
  EXPECT_FALSE(QuestionWindowOpen());
  EXPECT_TRUE(hub.Visible());
  EXPECT_EQ(docs.Value("SELECT Score FROM Settings1"), "80");
  EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Pumps'"), "80");
  EXPECT_EQ(docs.Value("SELECT Score || '|' || Chapter FROM Remember"), "80|Pumps");
  EXPECT_EQ(hub.txtLastScore().Text(), "80");
  EXPECT_EQ(hub.txtScore().Text(), "80");
  EXPECT_TRUE(F().messages.shown.empty());
}

}  // namespace
