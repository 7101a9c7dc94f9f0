// The drill's place: the list's row, the position label, the session-mark
// cursor, the progress bar and the answer area stay together on every road
// that moves within the list or replaces it, and walks that borrow the list
// give it back.

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>
#include <map>
#include <set>

#include "contents/frmContents.h"
#include "drill_support.h"
#include "platform/seams.h"
#include "printing/frmBuild.h"
#include "review/frmRead.h"

namespace drill_test {
namespace {

using Main = class ui::frmMain;

// The Pumps chapter of the fixture, in table order: position n shows
// kPumps[n - 1] (its ID).
const int kPumps[] = {1, 3, 4, 5, 7};

class Place : public Drill {
 protected:
  // The window opened and in front, so that its menu items reach it.
  Main& OpenShown(const std::string& key, const std::string& mode) {
    Main& w = Open(key, mode);
    w.Show();
    return w;
  }
  // The place at a position: the row, the label, the Mark cursor and the bar
  // agree, and the fields show that row.
  void ExpectAt(Main& w, int position, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_TRUE(w.List());
    EXPECT_EQ(w.txtSet().Text(), std::to_string(position));
    EXPECT_EQ(w.List()->Position(), position - 1);
    EXPECT_EQ(w.txtQuestion().Text(), w.List()->Field("Question"));
    ASSERT_TRUE(w.MarkCursor());
    EXPECT_EQ(w.MarkCursor()->Position(), position - 1);
    EXPECT_EQ(w.ProgressBar1().Value(), position);
    EXPECT_EQ(w.ProgressBar1().Maximum(), w.List()->RecordCount());
  }
  // Answers the question shown with a letter (the mode counts it at once).
  void Answer(Main& w, const std::string& letter) {
    platform::RadioButton* o = letter == "A"   ? &w.optA()
                               : letter == "B" ? &w.optB()
                               : letter == "C" ? &w.optC()
                                               : &w.optD();
    o->SetValue(true);
  }
  std::string Counts(Main& w) {
    return w.txtCount1().Text() + "=" + w.txtCorrect().Text() + "+" + w.txtIncorrect().Text() + " " +
           w.txtScore().Text() + "%";
  }
};

TEST_F(Place, EveryMoveKeepsRowLabelMarkCursorAndBarTogether) {
  auto& w = OpenShown("Pumps", kBypass);
  ExpectAt(w, 1, "opened");
  // The Mark table has a row for each question of the bank: the cursor
  // counts none past the list.
  EXPECT_EQ(w.MarkCursor()->RecordCount(), w.List()->RecordCount());
  struct Step {
    const char* button;
    int position;
  } steps[] = {{"cmdNext", 2}, {"cmdNext", 3}, {"cmdPrevious", 2}, {"cmdLast", 5},
               {"cmdNext", 5}, {"cmdFirst", 1}, {"cmdPrevious", 1}};
  F().messages.shown.clear();
  for (const Step& s : steps) {
    w.Get<platform::PushButton>(s.button).Push();
    ExpectAt(w, s.position, s.button);
    EXPECT_EQ(w.txtQuestion().Text(), Q(kPumps[s.position - 1], "Question"));
  }
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"This is the last question."});
}

// Every text the window holds, by control name.
std::map<std::string, std::string> TextsOf(Main& w) {
  std::map<std::string, std::string> texts;
  for (const auto& c : w.Controls()) {
    if (auto* field = dynamic_cast<platform::TextField*>(c.get())) texts[c->Name()] = field->Text();
    else if (auto* label = dynamic_cast<platform::Label*>(c.get())) texts[c->Name()] = label->Text();
  }
  return texts;
}

// Printing, review and saving a list read the questions from their rows: the
// drill goes on where it stood, every field and the editor's draft are as
// they were, and the next answer marks that position. A print keeps its last
// running number, page number and correct choice in its own hidden fields
// (txtN, txtP, txtSnoop2); a walk that writes more names it.
TEST_F(Place, WalksThatBorrowTheListGiveThePlaceBack) {
  struct Walk {
    const char* name;
    std::function<void(Main&)> run;
    bool prints;
    std::set<std::string> writes;
  } walks[] = {
      {"review", [](Main& w) { w.cmdReview1().Push(); }, false, {}},
      {"review rebuilt without numbers", [](Main&) { ui::frmRead().cmdNo().Push(); }, false, {}},
      {"review rebuilt with numbers", [](Main&) { ui::frmRead().cmdYes().Push(); }, false, {}},
      {"review with all answers", [](Main&) { ui::frmRead().PushButton1().Push(); }, false, {}},
      {"review read again", [](Main&) { ui::frmRead().cmdRead().Push(); }, false, {}},
      {"the review sheet", [](Main&) { ui::frmRead().cmdPrint().Push(); }, true, {}},
      {"a printed test", [](Main&) { ui::frmBuild().PrintAnswersAndNotes(); }, true, {}},
      {"the picture sheet", [](Main&) { ui::frmBuild().cmdPrintPictures().Push(); }, true, {}},
      {"the flash cards", [](Main&) { ui::frmBuild().cmdFlash2().Push(); }, true, {}},
      {"the answer key", [](Main&) { ui::frmBuild().cmdAnswers().Push(); }, true, {}},
      // The list's number and where it resumes.
      {"saving the list (CL)", [](Main& w) { w.cmdClone().Push(); }, false, {"txtCloneNum", "txtLastClone", "lblB"}},
      {"the missed-question report", [](Main& w) { w.cmdReport2().Push(); }, true, {}},
      // The last session it reports.
      {"the session report", [](Main& w) { w.cmdReport().Push(); }, true, {"txtChapterLook"}},
      {"a chapter print", [](Main& w) { w.cmdPrint().Push(); }, true, {}},
      {"a chapter print from here on", [](Main& w) { w.PushButton2().Push(); }, true, {}},
  };
  auto& w = OpenShown("Pumps", kBypass);
  w.cmdNext().Push();
  w.cmdNext().Push();
  Answer(w, "A");  // position 3, wrong
  ASSERT_EQ(Counts(w), "1=0+1 0%");
  docs.Exec("UPDATE Questions SET X = 'X' WHERE ID IN ('1', '5')");  // for the reports
  for (const Walk& walk : walks) {
    const std::map<std::string, std::string> before = TextsOf(w);
    const ui::Draft draft = w.draft();
    const int printed = F().printer.finished;
    walk.run(w);
    ExpectAt(w, 3, walk.name);
    EXPECT_EQ(w.txtQuestion().Text(), Q(4, "Question")) << walk.name;
    EXPECT_EQ(Counts(w), "1=0+1 0%") << walk.name;
    EXPECT_EQ(w.lblX().Text(), "X") << walk.name << ": position 3 stays answered";
    std::map<std::string, std::string> after = TextsOf(w);
    for (const char* own : {"txtN", "txtP", "txtSnoop2"}) after[own] = before.at(own);
    for (const std::string& name : walk.writes) after[name] = before.at(name);
    for (const auto& [name, text] : before) EXPECT_EQ(after[name], text) << walk.name << ": " << name;
    EXPECT_EQ(w.draft().mode, draft.mode) << walk.name;
    EXPECT_EQ(w.draft().id, draft.id) << walk.name;
    EXPECT_EQ(w.draft().chapter, draft.chapter) << walk.name;
    EXPECT_EQ(w.draft().loaded, draft.loaded) << walk.name;
    EXPECT_EQ(F().printer.finished, printed + (walk.prints ? 1 : 0)) << walk.name;
  }
  // Stepping on reaches every question again, and counts the next one.
  w.cmdNext().Push();
  ExpectAt(w, 4, "after the walks");
  Answer(w, "D");
  EXPECT_EQ(Counts(w), "2=1+1 50%");
  EXPECT_EQ(MarkOf(4), "X");
  // The position stored at Exit is the one the student stands on.
  w.cmdExit().Push();
  EXPECT_EQ(docs.Value("SELECT Total FROM Settings1"), Q(5, "QNUM"));
}

// A walk keeps typing that is not saved yet.
TEST_F(Place, AWalkKeepsTheEditorsFields) {
  auto& w = OpenShown("Pumps", kBypass);
  w.txtQuestion().SetText("typed, not saved");
  w.txtNotes().SetText("a note in progress");
  w.cmdClone().Push();
  EXPECT_EQ(w.txtQuestion().Text(), "typed, not saved");
  EXPECT_EQ(w.txtNotes().Text(), "a note in progress");
}

// A new list is a new set of positions: only the questions its session has
// answered already carry their marks, wherever they now stand, so that none
// counts twice in one session. A new session (another chapter, a saved list
// or the last session continued) has answered none.
TEST_F(Place, EveryNewListMarksOnlyWhatItsSessionAnswered) {
  struct Road {
    const char* name;
    std::function<void(Main&)> load;
    bool sameSession;
  } roads[] = {
      {"level 1 only", [](Main& w) { w.QuestionsDisplayLevel1QuestionsOnly().Invoke(); }, true},
      {"both levels", [](Main& w) { w.QuestionsResetToDisplayBothLevels().Invoke(); }, true},
      {"random order", [](Main& w) { w.QuestionsRamdomizeQuestions().Invoke(); }, true},
      {"random test", [](Main& w) {
         w.txtInput().SetText("3");
         w.CallRandomChapter();
       }, true},
      {"search", [](Main& w) {
         w.txtInput().SetText("pump");
         platform::EventArgs key;
         key.key = "\r";
         w.txtInput().Fire("KeyDown", key);
       }, true},
      {"another chapter", [](Main& w) { w.cmb1().SetListIndex(2); }, false},
      {"a saved list", [](Main& w) {
         w.cmdClone().Push();
         w.txtID().SetText(w.txtCloneNum().Text());
         F().messages.Answer(true);
         w.cmdLoad().Push();
       }, false},
      {"resume", [](Main& w) {
         F().messages.Answer(true);
         w.cmdResume2().Push();
       }, false},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    auto& w = OpenShown("Pumps", kBypass);
    w.cmb1().SetListIndex(1);  // Pumps, the counters from zero
    Answer(w, "C");
    ASSERT_EQ(w.txtCount1().Text(), "1");
    const std::string before = w.txtCount1().Text();
    road.load(w);
    ExpectAt(w, int(platform::Val(w.txtSet().Text())), road.name);
    const bool answered = road.sameSession && w.txtQuestion().Text() == Q(1, "Question");
    EXPECT_EQ(w.lblX().Text(), answered ? "X" : "") << "the position shown is answered only if its question was";
    const int counted = int(platform::Val(w.txtCount1().Text()));
    Answer(w, "A");
    EXPECT_EQ(int(platform::Val(w.txtCount1().Text())), counted + (answered ? 0 : 1));
    w.cmdExit().Push();
  }
}

// A new list shows its question with a clean answer area: no choice made, no
// verdict, no letter, and in "Show Only Correct Answer" its own correct choice.
TEST_F(Place, ANewListShowsAnAnswerAreaReadyForItsQuestion) {
  auto& w = OpenShown("Pumps", kUse);
  w.optA().SetValue(true);
  w.cmdAnswer2().Push();
  ASSERT_TRUE(w.txtSA().Visible());
  ASSERT_TRUE(w.txtAnswer().Visible());
  w.cmb1().SetListIndex(2);  // Ladders
  EXPECT_FALSE(w.optA().Value() || w.optB().Value() || w.optC().Value() || w.optD().Value());
  EXPECT_FALSE(w.txtSA().Visible());
  EXPECT_FALSE(w.txtAnswer().Visible());
  // The letter chosen before does not answer the new question.
  w.cmdAnswer2().Push();
  EXPECT_EQ(Counts(w), "0=0+0 0%");

  w._OptionShowCorrect_Action();
  w.optB().SetValue(true);
  w.QuestionsDisplayLevel1QuestionsOnly().Invoke();
  ASSERT_EQ(w.txtQuestion().Text(), Q(2, "Question"));  // Ladders 1, correct A
  EXPECT_TRUE(w.txtA().Visible());
  EXPECT_FALSE(w.txtB().Visible() || w.txtC().Visible() || w.txtD().Visible());
  EXPECT_FALSE(w.optB().Value());
}

TEST_F(Place, ResumeDeclinedChangesNothing) {
  auto& w = OpenShown("Pumps", kBypass);
  w.cmdNext().Push();
  Answer(w, "B");
  const std::string settings = docs.Value("SELECT Chapter || Score || Count FROM Settings1");
  F().messages.Answer(false);
  w.cmdResume2().Push();
  ASSERT_TRUE(QuestionWindowOpen());
  EXPECT_TRUE(w.Visible());
  ExpectAt(w, 2, "declined");
  EXPECT_EQ(Counts(w), "1=1+0 100%");
  EXPECT_EQ(docs.Value("SELECT Chapter || Score || Count FROM Settings1"), settings);
}

// A Questions-menu filter that finds nothing says so; the student goes on
// with his list, where he stood.
TEST_F(Place, AFilterThatFindsNothingKeepsTheSession) {
  auto& w = OpenShown("Ladders", kBypass);
  w.cmdNext().Push();
  Answer(w, "B");
  F().messages.shown.clear();
  w.QuestionsDisplayLevel2QuestionsOnly().Invoke();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"THERE ARE NO LEVEL 2 QUESTIONS."});
  ASSERT_TRUE(QuestionWindowOpen());
  ExpectAt(w, 2, "after the empty filter");
  EXPECT_EQ(Counts(w), "1=1+0 100%");
  EXPECT_EQ(w.lblX().Text(), "X");
}

// With all chapters loaded there is no chapter to reset: the student is
// told, nothing changes. With one chapter its questions are reset and the
// list stays.
TEST_F(Place, ChapterResetsResetTheChapterOrSayThatNothingWasReset) {
  struct Item {
    const char* name;
    platform::MenuItem& (Main::*entry)() const;
  } items[] = {{"memory", &Main::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter},
               {"elephant", &Main::ClearElephantChapter}};
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    docs.Exec("UPDATE Questions SET X = 'X', Elephant = 'X', Remember = 'X'");
    auto& all = OpenShown("All", kBypass);
    all.cmdNext().Push();
    F().messages.shown.clear();
    F().messages.Answer(true);
    (all.*item.entry)().Invoke();
    ASSERT_EQ(F().messages.shown.size(), 1u);
    EXPECT_EQ(F().messages.shown[0],
              "Cannot Reset A Chapter When Selecting All Chapters. Nothing was reset. Select a single chapter to use "
              "this feature");
    EXPECT_EQ(docs.Value("SELECT count(*) FROM Questions WHERE X = 'X' AND Elephant = 'X' AND Remember = 'X'"), "7");
    ExpectAt(all, 2, "all chapters");
    EXPECT_EQ(all.List()->RecordCount(), 7);
    all.cmdExit().Push();

    auto& one = OpenShown("Pumps", kBypass);
    one.cmdLast().Push();
    F().messages.shown.clear();
    F().messages.Answer(true);
    (one.*item.entry)().Invoke();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Please exit out of chapter for changes to take effect."});
    const bool memory = std::string(item.name) == "memory";
    EXPECT_EQ(docs.Value("SELECT group_concat(ID || X || Remember || Elephant, ' ') FROM Questions"),
              memory ? "1RX 2XXX 3RX 4RX 5RX 6XXX 7RX" : "1XX 2XXX 3XX 4XX 5XX 6XXX 7XX");
    ExpectAt(one, 5, "one chapter");
    one.cmdExit().Push();
  }
}

TEST_F(Place, ARandomTestOfTheCurrentChapterWithAllChaptersDrawsFromTheBank) {
  auto& w = OpenShown("All", kBypass);
  w.txtInput().SetText("4");
  w.CallRandomChapter();
  EXPECT_EQ(w.List()->RecordCount(), 4);
  EXPECT_EQ(w.txtK().Text(), "All");
  ExpectAt(w, 1, "random test");
  EXPECT_FALSE(w.txtQuestion().Text().empty());
}

// After the Elephant drill of an empty chapter, a new question belongs to
// that chapter.
TEST_F(Place, AQuestionAddedAfterTheElephantDrillOfAnEmptyChapterIsStoredUnderIt) {
  auto& w = OpenShown("Empty Chapter", kBypass);
  ASSERT_EQ(w.txtChapter().Text(), "Empty Chapter");
  ui::frmContents().txtK().SetText("Empty Chapter");
  w.cmdElephant().Push();
  EXPECT_EQ(w.txtChapter().Text(), "Empty Chapter");
  w.cmdNew().Push();
  w.txtQuestion().SetText("A question of an empty chapter");
  for (auto* f : {&w.txtA(), &w.txtB(), &w.txtC(), &w.txtD()}) f->SetText("choice");
  w.txtAnswer().SetText("A");
  w.txtLevel().SetText("1");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Questions WHERE Question = 'A question of an empty chapter'"),
            "Empty Chapter");
}

// A wheel turn, an arrow or a letter over the closed chapter list chooses no
// chapter: the session and its counters go on.
TEST_F(Place, AWheelOrAKeyOverTheClosedChapterListChangesNothing) {
  auto& w = OpenShown("Pumps", kBypass);
  Answer(w, "C");
  auto* combo = static_cast<QComboBox*>(w.cmb1().widget());
  combo->setFocus();
  QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(combo, &wheel);
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_L}) QTest::keyClick(combo, key);
  EXPECT_EQ(w.txtK().Text(), "Pumps");
  EXPECT_EQ(Counts(w), "1=1+0 100%");
  ExpectAt(w, 1, "after the wheel and the keys");
}

}  // namespace
}  // namespace drill_test
