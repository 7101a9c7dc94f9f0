// The teaching-text window keeps what was typed: every road that closes it
// or gives it another question stores the typing into its own question or
// gives it up on the user's word. The picture window says which question it
// belongs to, and "Images" gives it the question shown.

#include <QMainWindow>

#include <functional>

#include "editing_support.h"
#include "platform/application.h"
#include "question_window/frmImage.h"
#include "question_window/frmTeach.h"

namespace editing_test {
namespace {

using Teach = class ui::frmTeach;
using Image = class ui::frmImage;

constexpr const char* kAsked =
    "The teaching text you typed for Question 1 of Pumps has not been saved.  Do you want to save it now?  (No "
    "throws it away.)";
constexpr const char* kPumps2Teach = "Read the gauge before you open a line.";

struct Road {
  const char* name;
  // Takes the road with typing in the window (for Pumps 1).
  std::function<void(Main&)> take;
  // Whether the window is still open afterwards (given another question).
  bool staysOpen;
};

// Each road asks once; Yes stores the typing into Pumps 1 whatever the
// question window shows or whether it is open, No leaves Pumps 1 as it was.
// Either way no typing is left in the window, and no other question takes it.
TEST_F(Editing, EveryRoadThatClosesOrRetargetsTheTeachingTextAsksFirst) {
  const Road roads[] = {
      {"Teach again on the next question",
       [](Main& w) {
         w.cmdNext().Push();
         w.cmdTeach().Push();
       },
       true},
      {"its close box", [](Main&) { ui::frmTeach().host()->close(); }, false},
      {"the question window's Exit, then the program's end",
       [this](Main& w) {
         w.cmdExit().Push();
         platform::DoEvents();
         EXPECT_TRUE(F().messages.asked.empty()) << "the window stays with its question";
         ASSERT_TRUE(IsOpen<Teach>());
         ui::frmContents().cmdExit().Push();
       },
       true},
  };
  for (const Road& road : roads) {
    for (const bool yes : {true, false}) {
      SCOPED_TRACE(std::string(road.name) + (yes ? ": Yes" : ": No"));
      docs.Exec("UPDATE Questions SET Teach = '' WHERE ID = '1'");
      const size_t quits = F().quit.statuses.size();
      Main& w = OpenUnlocked("Pumps");
      w.cmdTeach().Push();
      Teach& t = ui::frmTeach();
      EXPECT_EQ(t.Title(), "Enter Teach Text - Question 1 of Pumps");
      Type(t.txtTeach(), "Prime before you pump.");
      F().messages.Answer(yes);
      road.take(w);
      platform::DoEvents();
      EXPECT_EQ(F().messages.asked, std::vector<std::string>{kAsked});
      EXPECT_EQ(Q(1, "Teach"), yes ? "Prime before you pump." : "");
      EXPECT_EQ(Q(3, "Teach"), kPumps2Teach);
      EXPECT_EQ(IsOpen<Teach>(), road.staysOpen);
      if (IsOpen<Teach>()) {
        EXPECT_FALSE(ui::frmTeach().HasTyping());
      }
      if (std::string(road.name) == "Teach again on the next question") {
        EXPECT_EQ(ui::frmTeach().txtTeach().Text(), kPumps2Teach);
        EXPECT_EQ(ui::frmTeach().Title(), "Enter Teach Text - Question 2 of Pumps");
      }
      if (std::string(road.name).find("program's end") != std::string::npos) {
        EXPECT_EQ(F().quit.statuses.size(), quits + 1);
      }
      platform::Registry::CloseAll();
      platform::DoEvents();
      F().messages.asked.clear();
      F().messages.shown.clear();
    }
  }
}

// Roads that need not ask: Teach again on the same question keeps the
// typing; Cancel is the user's word; Save after the question window closed
// stores into the window's question.
TEST_F(Editing, TheTeachingTextKeepsItsTypingWhereNoQuestionIsNeeded) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdTeach().Push();
  Type(ui::frmTeach().txtTeach(), "Kept");
  w.cmdTeach().Push();
  EXPECT_EQ(ui::frmTeach().txtTeach().Text(), "Kept");
  ui::frmTeach().cmdCancel().Push();
  EXPECT_FALSE(IsOpen<Teach>());
  EXPECT_EQ(Q(1, "Teach"), "");

  w.cmdTeach().Push();
  Type(ui::frmTeach().txtTeach(), "After the drill");
  w.cmdExit().Push();
  platform::DoEvents();
  ui::frmTeach().cmdSave().Push();
  EXPECT_FALSE(IsOpen<Teach>());
  EXPECT_EQ(Q(1, "Teach"), "After the drill");
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_TRUE(F().messages.shown.empty());
}

// A typing whose question cannot take it (another program deleted the row)
// stays, and so does the window's question: Teach on another question
// does not take the window, the program does not end over it, and only No
// gives it up.
TEST_F(Editing, TypingThatCannotBeStoredKeepsTheWindowOnItsQuestion) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdTeach().Push();
  Type(ui::frmTeach().txtTeach(), "Orphan");
  w.cmdNext().Push();
  docs.Exec("DELETE FROM Questions WHERE ID = '1'");
  const size_t quits = F().quit.statuses.size();
  F().messages.Answer(true);
  w.cmdTeach().Push();
  EXPECT_EQ(ui::frmTeach().txtTeach().Text(), "Orphan");
  EXPECT_EQ(ui::frmTeach().Title(), "Enter Teach Text - Question 1 of Pumps");
  F().messages.Answer(true);
  EXPECT_FALSE(platform::MayQuit());
  EXPECT_EQ(F().quit.statuses.size(), quits);
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>(2, "The teaching text could not be stored: its question is no longer in the "
                                        "question bank."));
  EXPECT_EQ(Rows("Teach = 'Orphan'"), 0);
  F().messages.Answer(false);
  w.cmdTeach().Push();
  EXPECT_EQ(ui::frmTeach().txtTeach().Text(), kPumps2Teach);
  EXPECT_EQ(F().messages.asked.size(), 3u);
}

// The picture window names its question, stays with it while the question
// window moves on, and takes the question shown when "Images" is pushed.
TEST_F(Editing, ThePictureWindowSaysWhichQuestionItBelongsTo) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdImage().Push();
  Image& m = ui::frmImage();
  EXPECT_EQ(m.Title(), "Add Images And Videos To Questions - Question 1 of Pumps");
  EXPECT_EQ(m.txtImage().Text(), "hydrant.jpg");
  w.cmdNext().Push();
  EXPECT_EQ(m.Title(), "Add Images And Videos To Questions - Question 1 of Pumps");
  w.cmdImage().Push();
  EXPECT_EQ(&ui::frmImage(), &m);
  EXPECT_EQ(m.Title(), "Add Images And Videos To Questions - Question 2 of Pumps");
  EXPECT_EQ(m.txtImage().Text(), "");
  EXPECT_EQ(m.txtVideo().Text(), "sample_video.avi");
  EXPECT_FALSE(m.cmdDelete().Enabled());
  EXPECT_TRUE(m.cmdDeleteVideo().Enabled());
}

}  // namespace
}  // namespace editing_test
