// The editor's draft: every road that leaves the question shown or loads
// other texts into the fields asks about typing not yet saved, and typing is
// stored where it belongs (never over another question) or given up on the
// user's word, never dropped in silence.

#include <functional>

#include "app/menubars.h"
#include "app/pictures.h"
#include "editing_support.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "printing/frmBuild.h"
#include "review/frmRead.h"

namespace editing_test {
namespace {

const std::string kSaveChanges =
    "The question on screen has changes that are not saved.  Do you want to save them now?  (No throws them away.)";
const std::string kSaveNew =
    "The new question on screen has not been saved.  Do you want to save it now?  (No throws it away.)";
const std::string kPumps1 = "Which gauge shows the pressure at the pump intake?";

void ChooseHubChapter(const std::string& chapter) { ChooseRow(ui::frmContents().List1(), chapter); }

struct Road {
  const char* name;
  std::function<void(Main&)> take;
};

// Every road, taken while the first Pumps question has typing not saved.
const std::vector<Road> kRoads = {
    {"First", [](Main& w) { w.cmdFirst().Push(); }},
    {"<Back<", [](Main& w) { w.cmdPrevious().Push(); }},
    {">Next>", [](Main& w) { w.cmdNext().Push(); }},
    {"Last", [](Main& w) { w.cmdLast().Push(); }},
    {"the chapter popup", [](Main& w) { w.cmb1().SetListIndex(2); }},
    {"Search",
     [](Main& w) {
       w.cmdSearch().Push();
       w.txtInput().SetText("pump");
       platform::EventArgs key;
       key.key = "\r";
       w.txtInput_KeyDown(w.txtInput(), key);
     }},
    {"a menu drill", [](Main& w) { w._QuestionsDisplayLevel2QuestionsOnly_Action(); }},
    {"a saved list", [](Main& w) { w.cmdLoad().Push(); }},
    {"Lock", [](Main& w) { w.QuestionsLockQuestions().Invoke(); }},
    {"New", [](Main& w) { w.cmdNew().Push(); }},
    {"Exit", [](Main& w) { w.cmdExit().Push(); }},
    {"review mode", [](Main& w) { w._OptionsReviewMode_Action(); }},
    {"a printing walk", [](Main&) { ui::frmBuild().PrintQuestions(); }},
    {"the session report", [](Main& w) { w.cmdReport2().Push(); }},
    {"the hub's Load Chapter",
     [](Main&) {
       ChooseHubChapter("Ladders");
       ui::frmContents().cmdLoadChapter().Push();
     }},
    {"the hub's Print Test Results", [](Main&) { ui::frmContents().cmdPrint().Push(); }},
    {"the hub's Exit", [](Main&) { ui::frmContents().cmdExit().Push(); }},
    {"the hub's Quit", [](Main&) { ui::MenuBar1().QuitItem()->Invoke(); }},
    {"the hub's End", [](Main&) { ui::frmContents()._FileEnd_Action(); }},
    // The player shown, then put away: putting it away reads the fields again.
    {"V",
     [](Main& w) {
       w.cmdVideo().Push();
       w.cmdVideo().Push();
     }},
};

class Draft : public Editing {
 protected:
  // The first Pumps question, unlocked, with "!" typed at the end of choice C.
  Main& Typed() {
    Main& w = OpenUnlocked("Pumps");
    Type(w.txtC(), "!");
    return w;
  }
  void Reset() {
    platform::Registry::CloseAll();
    platform::DoEvents();
    F().messages.asked.clear();
    F().messages.shown.clear();
    F().messages.answers.clear();
  }
};

// Yes: the typing is stored into its own question first, then the road goes on.
TEST_F(Draft, EveryRoadAsksFirstAndSavesOnYes) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    docs.Exec("UPDATE Questions SET C = 'flow meter' WHERE ID = '1'");
    Main& w = Typed();
    F().messages.pick = [](int) { return 0; };  // whatever the road asks next: No
    F().messages.Answer(true);
    road.take(w);
    ASSERT_FALSE(F().messages.asked.empty());
    EXPECT_EQ(F().messages.asked.front(), kSaveChanges);
    EXPECT_NE(Q(1, "C").find('!'), std::string::npos);
    EXPECT_EQ(Q(1, "Question"), kPumps1);
    EXPECT_EQ(docs.Count("Questions"), 6) << "nothing stored twice";
    F().messages.pick = nullptr;
    Reset();
  }
}

// No: the typing is given up on the user's word and the road goes on; the
// bank keeps the stored question. A save that is refused (a level of 3)
// stops the road with the typing still on screen.
TEST_F(Draft, NoThrowsTheTypingAwayAndARefusedSaveStopsTheRoad) {
  Main& w = Typed();
  F().messages.Answer(false);
  w.cmdNext().Push();
  EXPECT_EQ(F().messages.asked, std::vector<std::string>{kSaveChanges});
  EXPECT_EQ(w.txtSet().Text(), "2");
  EXPECT_EQ(Q(1, "C"), "flow meter");
  EXPECT_TRUE(w.cmdNext().Visible());
  EXPECT_TRUE(w.cmdFirst().Enabled());
  // Back on the first question nothing is asked: nothing was typed.
  w.cmdFirst().Push();
  EXPECT_EQ(F().messages.asked.size(), 1u);

  Type(w.txtC(), "?");
  w.txtLevel().SetText("3");
  F().messages.Answer(true);
  w.cmdLast().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"You must enter a level of either 1 or 2."});
  EXPECT_EQ(w.txtSet().Text(), "1");
  EXPECT_NE(w.txtC().Text().find('?'), std::string::npos);
  EXPECT_EQ(Q(1, "C"), "flow meter");

  // A quit asked for while the save is refused keeps the program and the typing.
  F().messages.Answer(true);
  ui::frmContents().cmdExit().Push();
  EXPECT_TRUE(F().quit.statuses.empty());
  EXPECT_NE(w.txtC().Text().find('?'), std::string::npos);
}

// New, typing, Lock, Unlock, a key, Update: the typing went nowhere unseen,
// and the question shown before "New" keeps its texts. Lock ended new-entry
// mode; on Yes the new question is saved as a question of its own.
TEST_F(Draft, LockWhileComposingEndsNewEntry) {
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "saved" : "thrown away");
    Main& w = OpenUnlocked("Pumps");
    w.cmdNew().Push();
    Type(w.txtQuestion(), "Draft question");
    Type(w.txtAnswer(), "B");
    F().messages.Answer(save);
    w.QuestionsLockQuestions().Invoke();
    EXPECT_EQ(F().messages.asked, std::vector<std::string>{kSaveNew});
    EXPECT_EQ(w.lblState().Text(), "Locked");
    EXPECT_EQ(w.txtQuestion().Text(), save ? "Draft question" : kPumps1);
    EXPECT_EQ(Rows("Question = 'Draft question'"), save ? 1 : 0);

    PressState(w);
    Type(w.txtD(), "x");
    w.cmdSave2().Push();
    EXPECT_EQ(Rows("Question = 'Draft question'"), save ? 1 : 0);
    EXPECT_EQ(Q(1, "Question"), kPumps1);
    EXPECT_EQ(docs.Count("Questions"), save ? 7 : 6);
    Reset();
    docs.Exec("DELETE FROM Questions WHERE Question = 'Draft question'");
  }
}

// While the fields hold a new question, nothing acts on the question stored
// before it: Delete and "Unlock Questions" keep the new question, the
// transfer panel's Add refuses to copy it, Update refuses to write it.
TEST_F(Draft, ANewQuestionIsNeverTakenForTheOneBeforeIt) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNew().Push();
  Type(w.txtQuestion(), "Draft question");
  w.QuestionsUnlockQuestions().Invoke();
  EXPECT_EQ(w.lblState().Text(), "New");

  w.cmdDelete().Push();
  w.cmdSave2().Push();
  w.cmdTransfer().Push();
  w.List1().SetListIndex(2);
  w.cmdAdd().Push();
  EXPECT_EQ(F().messages.shown,
            (std::vector<std::string>{
                "The question on screen is a new one and is not in the question bank, so there is nothing to delete.",
                "The question on screen is a new one and is not in the question bank yet.  Please push \"Save\" to "
                "store it.",
                "Please save the new question before you copy it into another chapter."}));
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(Q(1, "Question"), kPumps1);
  EXPECT_EQ(w.txtQuestion().Text(), "Draft question");
}

// While a new question is composed the list stands on the question shown
// before "New" (the first of Pumps, answer A): in no answer mode does a
// choice or the answer button judge, mark or count anything, nor ask about
// the typing. A choice made before "New" is not counted for the new
// question once it is saved.
TEST_F(Draft, NoAnswerIsJudgedWhileComposing) {
  const char* modes[] = {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell"};
  const std::string before = "B|X|X|X";  // Snoop, Remember, X, Elephant of the first question
  auto marks = [this] { return Q(1, "Snoop") + "|" + Q(1, "Remember") + "|" + Q(1, "X") + "|" + Q(1, "Elephant"); };
  for (const char* mode : modes) {
    SCOPED_TRACE(mode);
    Main& w = OpenUnlocked("Pumps");
    w.RunMenuHandler(mode);
    w.cmdNew().Push();
    Type(w.txtQuestion(), "Draft question");
    w.optA().SetValue(true);
    w.cmdAnswer2().Push();
    EXPECT_EQ(marks(), before);
    EXPECT_EQ(docs.Value("SELECT group_concat(XX, '') FROM Mark"), "");
    EXPECT_EQ(w.txtCount1().Text() + "/" + w.txtCorrect().Text(), "0/0");
    EXPECT_FALSE(w.optA().Value());
    EXPECT_TRUE(F().messages.asked.empty());
    EXPECT_EQ(w.lblState().Text(), "New");
    EXPECT_EQ(w.txtQuestion().Text(), "Draft question");
    Reset();
  }

  Main& w = OpenUnlocked("Pumps");
  w.RunMenuHandler("mnuUserAnswerButton");
  w.optA().SetValue(true);  // judged for the first question, counted by the button
  w.cmdNew().Push();
  Type(w.txtQuestion(), "Draft question");
  Type(w.txtAnswer(), "B");
  w.cmdSave().Push();
  ASSERT_EQ(w.txtQuestion().Text(), "Draft question");
  w.cmdAnswer2().Push();
  EXPECT_EQ(w.txtCount1().Text() + "/" + w.txtCorrect().Text(), "0/0");
}

// The first Pumps question is stored with the answer A and was missed. The
// answer box retyped to "B", the question and choice A typed over, nothing
// stored: each choice is judged against the stored A, and the verdict
// spoken, the light and the question read aloud are the stored question's.
// The box keeps what was typed, and >Next> asks about it; thrown away, the
// bank keeps the judgement of the stored letter.
TEST_F(Draft, AnAnswerIsJudgedByTheStoredLetterNotTheTypedOne) {
  ASSERT_TRUE(app::green_glass() && app::red_glass());
  struct Case {
    const char* choice;
    const char* verdict;
    const char* x;  // the bank's "missed" mark after the answer
    std::vector<std::string> spoken;
  };
  const Case cases[] = {
      {"B", "Incorrect", "X", {"! ", "Incorrect!", "The Correct Answer was A! ", "compound gauge"}},
      {"A", "Correct", "", {"! ", "Correct!"}},
  };
  auto spoken = [] {
    std::vector<std::string> out;
    for (const auto& c : F().speech.calls) out.push_back((c.interrupt ? "!" : "") + c.text);
    F().speech.calls.clear();
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    docs.Exec("UPDATE Questions SET X = 'X', Snoop = 'B' WHERE ID = '1'");
    docs.Exec("UPDATE Mark SET XX = ''");
    Main& w = OpenUnlocked("Pumps");
    w.RunMenuHandler("mnuBipassAnswerButton");
    w.chkSpeak().SetValue(true);
    Retype(w.txtAnswer(), "B");
    Retype(w.txtQuestion(), "Typed over the question");
    Retype(w.txtA(), "typed over choice A");
    spoken();
    (std::string(c.choice) == "A" ? w.optA() : w.optB()).SetValue(true);
    EXPECT_EQ(w.txtSA().Text(), c.verdict);
    EXPECT_EQ(Q(1, "X"), c.x);
    EXPECT_EQ(Q(1, "Snoop"), c.choice);
    EXPECT_EQ(w.txtCorrect().Text() + "/" + w.txtIncorrect().Text(), *c.x ? "0/1" : "1/0");
    EXPECT_EQ(spoken(), c.spoken);
    EXPECT_EQ(w.Light1().SourcePicture(), *c.x ? app::red_glass() : app::green_glass());
    EXPECT_EQ(w.txtAnswer().Text(), "B") << "the box keeps the typing";

    w.cmdRead().Push();
    EXPECT_EQ(spoken(), (std::vector<std::string>{"! ", kPumps1, "A!", "compound gauge.", "B!", "discharge gauge.", "C!",
                                                  "flow meter.", "D!", "tachometer."}));
    F().messages.Answer(false);
    w.cmdNext().Push();
    EXPECT_EQ(F().messages.asked, std::vector<std::string>{kSaveChanges});
    EXPECT_EQ(Q(1, "Answer") + "|" + Q(1, "A"), "A|compound gauge");
    EXPECT_EQ(Q(1, "X"), c.x);
    w.cmdFirst().Push();
    EXPECT_EQ(w.Light1().SourcePicture(), *c.x ? app::red_glass() : app::green_glass());
    Reset();
  }
}

// New and a move before the first key: the new question is given up, the
// window shows the stored question, and Save then inserts no copy of it.
TEST_F(Draft, AMoveBeforeTheFirstKeyEndsNewEntry) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNew().Push();
  w.cmdNext().Push();
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_EQ(w.lblState().Text(), "Unlocked");
  EXPECT_EQ(w.txtSet().Text(), "2");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"There is no new question on screen to save.  Please push \"New\" first."});
}

// A print that walks the list, refused because the typing could not be saved
// (a level of 3), is refused before its print dialog, as the answer keys are:
// no dialog, no page sent to the printer, the typing still on screen.
TEST_F(Draft, APrintRefusedForTheTypingOpensNoPrintDialog) {
  const Road prints[] = {
      {"the question sheets", [](Main&) { ui::frmBuild().PrintQuestions(); }},
      {"the correct-answer sheet", [](Main&) { ui::frmBuild().PushButton1().Push(); }},
      {"the answer sheet", [](Main&) { ui::frmBuild().AnswerSheet(); }},
      {"the picture sheet", [](Main&) { ui::frmBuild().cmdPrintPictures().Push(); }},
      {"the flash cards", [](Main&) { ui::frmBuild().cmdFlash1().Push(); }},
      {"the answer key", [](Main&) { ui::frmBuild().cmdAnswers().Push(); }},
      {"the review sheet", [](Main&) { ui::frmRead().cmdPrint().Push(); }},
  };
  for (const Road& print : prints) {
    SCOPED_TRACE(print.name);
    Main& w = OpenUnlocked("Pumps");
    w.cmdReview1().Push();
    Type(w.txtC(), "!");
    w.txtLevel().SetText("3");
    const int dialogs = F().printer.dialogs;
    const int finished = F().printer.finished;
    F().messages.Answer(true);
    print.take(w);
    EXPECT_EQ(F().messages.asked, std::vector<std::string>{kSaveChanges});
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{"You must enter a level of either 1 or 2."});
    EXPECT_EQ(F().printer.dialogs, dialogs);
    EXPECT_EQ(F().printer.finished, finished);
    EXPECT_NE(w.txtC().Text().find('!'), std::string::npos);
    Reset();
  }
}

// A walk that loads every question into the fields (review mode, a print)
// while a new question is composed asks first; the fields are the walk's
// afterwards, and Save inserts no second copy of a stored question.
TEST_F(Draft, AWalkWhileComposingAsksAndLeavesNoDuplicate) {
  Main& w = OpenUnlocked("Pumps");
  w.cmdNew().Push();
  Type(w.txtQuestion(), "Draft question");
  F().messages.Answer(false);
  w._OptionsReviewMode_Action();
  EXPECT_EQ(F().messages.asked, std::vector<std::string>{kSaveNew});
  w.cmdSave().Push();
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(Rows("Question = 'Draft question'"), 0);
}

// A question whose chapter was deleted while it was on screen: its rowid
// went to a copied question since. Update says so and writes nothing.
TEST_F(Draft, UpdateOfAQuestionThatNoLongerExists) {
  Main& w = OpenUnlocked("OFFICER'S DUTIES");
  w.cmdLast().Push();  // the bank's last row
  ASSERT_EQ(w.txtQuestion().Text(), "An officer's first duty at a fire is");
  Type(w.txtD(), "!");
  // Another program deletes the chapter beside the editor (the hub's delete
  // would ask about the typing first).
  docs.Exec("DELETE FROM Questions WHERE UPPER(Chapter) = 'OFFICER''S DUTIES'");
  Hub& hub = ui::frmContents();
  ChooseHubChapter("Ladders");
  F().messages.Answer(true);
  hub.cmdCopy().Push();
  hub.txtRename().SetText("Pumps");
  hub.cmdRename().Push();
  ASSERT_EQ(docs.Count("Questions"), 5);
  F().messages.shown.clear();

  w.cmdSave2().Push();
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"The question on screen no longer exists in the question bank as it was shown "
                                     "(its chapter may have been deleted, renamed or merged since), so your changes "
                                     "were not stored.  Please choose its chapter again."});
  EXPECT_EQ(Rows("Question = 'The top section of an extension ladder is the'"), 2) << "the copy is intact";
  EXPECT_EQ(Rows("D = 'to salvage!'"), 0);
}

// Its chapter renamed meanwhile: the typing is asked about before the
// rename (here saved), and the editor goes on under the new name. Its
// chapter field names it, Update stores the question there and Save a new
// question: no question goes under a name that no chapter bears.
TEST_F(Draft, UpdateAfterTheChapterWasRenamedLeavesNoQuestionOutsideAChapter) {
  Main& w = OpenUnlocked("Ladders");
  Type(w.txtD(), "!");
  ChooseHubChapter("Ladders");
  F().messages.Answer(true);  // rename
  F().messages.Answer(true);  // the typing saved first
  Hub& hub = ui::frmContents();
  hub.cmdInput().Push();
  hub.txtRename().SetText("Hooks");
  hub.cmdRename().Push();
  EXPECT_EQ(F().messages.asked.back(), kSaveChanges);
  ASSERT_EQ(Q(4, "Chapter"), "Hooks");
  EXPECT_NE(Q(4, "D").find('!'), std::string::npos);
  EXPECT_EQ(w.txtChapter().Text(), "Hooks");
  EXPECT_EQ(w.txtK().Text(), "Hooks");

  Type(w.txtD(), "?");
  w.cmdSave2().Push();
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(Q(4, "Chapter"), "Hooks");
  EXPECT_NE(Q(4, "D").find('?'), std::string::npos);

  w.cmdNew().Push();
  Type(w.txtQuestion(), "Draft question");
  Type(w.txtAnswer(), "A");
  w.cmdSave().Push();
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(Of("Draft question", "Chapter"), "Hooks");
}

// A new question for a chapter that another program deleted meanwhile is
// refused, as the transfer panel refuses one: no question without its
// chapter row.
TEST_F(Draft, ANewQuestionForAChapterDeletedMeanwhileIsRefused) {
  Main& w = OpenUnlocked("Ladders");
  w.cmdNew().Push();
  Type(w.txtQuestion(), "Draft question");
  Type(w.txtAnswer(), "A");
  docs.Exec("DELETE FROM Chapters WHERE Chapter = 'Ladders'");
  w.cmdSave().Push();
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"There is no chapter named Ladders in the question bank any more, so the new "
                                     "question cannot be saved there.  Please choose a chapter from the table of "
                                     "contents."});
  EXPECT_EQ(Rows("Question = 'Draft question'"), 0);
  EXPECT_EQ(w.lblState().Text(), "New");
}

// The hub's roads that change the chapter on screen, or close the window.
struct HubRoad {
  const char* name;
  int before, after;  // the road's own Yes answers, asked before the typing is and once it may go
  std::function<void(Hub&)> take;
  std::function<void(const TempDocuments&, Main&)> done;  // what the road did, the typing thrown away
};

const std::vector<HubRoad> kHubRoads = {
    {"rename", 1, 0,
     [](Hub& hub) {
       hub.cmdInput().Push();
       hub.txtRename().SetText("Hose");
       hub.cmdRename().Push();
     },
     [](const TempDocuments& bank, Main& w) {
       EXPECT_EQ(bank.Value("SELECT Chapter FROM Questions WHERE ID = '1'"), "Hose");
       EXPECT_EQ(w.txtChapter().Text(), "Hose");
     }},
    {"merge", 1, 0,
     [](Hub& hub) {
       hub.cmdMerge().Push();
       hub.txtRename().SetText("Ladders");
       hub.cmdRename().Push();
     },
     [](const TempDocuments& bank, Main& w) {
       EXPECT_EQ(bank.Value("SELECT Chapter FROM Questions WHERE ID = '1'"), "Ladders");
       EXPECT_EQ(w.txtK().Text(), "Ladders");
     }},
    {"Delete Chapter", 1, 0, [](Hub& hub) { hub.cmdDelete().Push(); },
     [](const TempDocuments& bank, Main& w) {
       EXPECT_EQ(bank.Value("SELECT count(*) FROM Questions WHERE Chapter = 'Pumps'"), "0");
       EXPECT_TRUE(w.IsClosed());
     }},
    {"Reset Stats", 0, 1, [](Hub& hub) { hub.cmdReset().Push(); },
     [](const TempDocuments& bank, Main& w) {
       EXPECT_EQ(bank.Value("SELECT X || Remember FROM Questions WHERE ID = '1'"), "R");
       EXPECT_TRUE(w.IsClosed());
     }},
};

// The hub's rename, merge, delete and "Reset Stats" of the chapter on screen
// ask about the typing before they change anything. A save that is refused
// (a level of 3) cancels the road: the bank, the window and the typing stay.
// No throws the typing away on the user's word, and the road goes on.
TEST_F(Draft, TheHubsChapterRoadsAskFirstAndARefusedSaveCancelsThem) {
  const std::string bank =
      "SELECT group_concat(ID || ':' || Chapter || ':' || C || ':' || X || Remember, ',') FROM Questions";
  for (const HubRoad& road : kHubRoads) {
    for (const bool refused : {true, false}) {
      SCOPED_TRACE(std::string(road.name) + (refused ? ", save refused" : ", No"));
      TempDocuments fresh("editing");
      const std::string before = fresh.Value(bank);
      Main& w = Typed();
      if (refused) w.txtLevel().SetText("3");
      ChooseHubChapter("Pumps");
      for (int i = 0; i < road.before; ++i) F().messages.Answer(true);
      F().messages.Answer(refused);  // the typing: save it, or throw it away
      for (int i = 0; i < (refused ? 0 : road.after); ++i) F().messages.Answer(true);
      road.take(ui::frmContents());
      ASSERT_EQ(F().messages.asked.size(), size_t(road.before + 1 + (refused ? 0 : road.after)));
      EXPECT_EQ(F().messages.asked[size_t(road.before)], kSaveChanges);
      if (refused) {
        EXPECT_EQ(F().messages.shown, std::vector<std::string>{"You must enter a level of either 1 or 2."});
        EXPECT_EQ(fresh.Value(bank), before);
        EXPECT_FALSE(w.IsClosed());
        EXPECT_NE(w.txtC().Text().find('!'), std::string::npos);
        EXPECT_EQ(w.txtK().Text(), "Pumps");
      } else {
        EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
        EXPECT_EQ(fresh.Value("SELECT count(*) FROM Questions WHERE C LIKE '%!%'"), "0");
        road.done(fresh, w);
      }
      Reset();
    }
  }
}

}  // namespace
}  // namespace editing_test
