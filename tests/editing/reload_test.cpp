// The editor's stores, deletions and renumberings read the list drilled
// again: the same questions in the same order, the session marks on the
// positions the answered questions now hold, the session's counts as they
// were, and the window back on the question stored.

#include "editing/editing_support.h"
#include "question_window/session.h"

using namespace editing_test;

namespace {

// A choice for the question shown, counted with the answer button.
void Answer(Main& w, const std::string& letter) {
  for (auto* o : {&w.optA(), &w.optB(), &w.optC(), &w.optD()}) o->SetValue(false);
  if (letter == "A") w.optA().SetValue(true);
  if (letter == "B") w.optB().SetValue(true);
  if (letter == "C") w.optC().SetValue(true);
  if (letter == "D") w.optD().SetValue(true);
  w.cmdAnswer2().Push();
}

std::string Counts(Main& w) {
  const auto& s = ui::drill::Session::Current();
  return w.txtCorrect().Text() + "+" + w.txtIncorrect().Text() + " " + w.txtScore().Text() + "% (" +
         std::to_string(s.Right()) + "+" + std::to_string(s.Wrong()) + ")";
}

}  // namespace

// Pumps holds questions 1, 3 and 5 (answers A, B, A). Each road answers 3
// wrong and 5 right, changes the bank, and answers a question for the
// first time after it where one is left. Afterwards every question of the
// list carries its session mark, and no answer counts again.
TEST_F(Editing, AReloadKeepsTheAnswersOfTheSessionWithTheirQuestions) {
  struct Case {
    const char* road;
    const char* counts;                  // right+wrong score (the session's own)
    std::vector<std::string> listAfter;  // question IDs, in list order
  };
  const Case cases[] = {
      // The unanswered questions (3, 5); 3 is updated, then answered.
      {"update", "1+1 50% (1+1)", {"3", "5"}},
      // The whole chapter; 1 is answered after the renumbering.
      {"renumber", "2+1 66% (2+1)", {"1", "3", "5"}},
      // The whole chapter; deleting question 1 moves 3 and 5 up a position.
      {"delete", "1+1 50% (1+1)", {"3", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    const std::string road = c.road;
    docs.Exec("UPDATE Mark SET XX = ''; UPDATE Questions SET Remember = 'R' WHERE ID IN ('3', '5')");
    Main& w = OpenUnlocked("Pumps");
    if (road == "update") {
      w.cmdUnanswered().Push();
      w.cmdNext().Push();
      Answer(w, "A");
      w.cmdFirst().Push();
      Type(w.txtNotes(), "!");
      w.cmdSave2().Push();
      EXPECT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
      EXPECT_EQ(w.txtSet().Text(), "1");
      Answer(w, "A");
    } else {
      w.cmdNext().Push();
      Answer(w, "A");
      w.cmdNext().Push();
      Answer(w, "A");
      w.cmdFirst().Push();
      if (road == "delete") {
        F().messages.Answer(true);
        w.cmdDelete().Push();
        EXPECT_EQ(Rows("ID = '1'"), 0);
      } else {
        w.RenumberQuestions().Invoke();
        Answer(w, "A");
      }
    }
    EXPECT_EQ(Counts(w), c.counts);

    std::vector<std::string> ids;
    for (w.cmdFirst().Push();; w.cmdNext().Push()) {
      ids.push_back(w.List()->Field("ID"));
      EXPECT_EQ(w.lblX().Text(), "X") << "position " << ids.size();
      Answer(w, "A");
      Answer(w, "B");
      if (w.List()->Position() + 1 >= w.List()->RecordCount()) break;
    }
    EXPECT_EQ(ids, c.listAfter);
    EXPECT_EQ(Counts(w), c.counts);
    w.EndSession();
    w.Close();
  }
}

// Copies keep their question numbers: Update returns to the question
// stored, not to the first of its number.
TEST_F(Editing, UpdateReturnsToTheQuestionStoredAmongCopiesOfItsNumber) {
  docs.Exec(
      "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Call, FF, Remember, Teach, Picture) "
      "SELECT '9', 'A copy: ' || Question, Answer, QNUM, A, B, C, D, Chapter, '9', FF, 'R', '', '' FROM Questions "
      "WHERE ID = '1'");
  Main& w = OpenUnlocked("Pumps");
  w.cmdLast().Push();
  ASSERT_EQ(w.txtQNUM().Text(), "1");
  Type(w.txtB(), "!");
  w.cmdSave2().Push();
  EXPECT_EQ(Q(9, "B"), "!discharge gauge");
  EXPECT_EQ(w.txtQuestion().Text(), "A copy: Which gauge shows the pressure at the pump intake?");
  EXPECT_EQ(w.txtSet().Text(), "4");
  EXPECT_EQ(w.ProgressBar1().Value(), 4);
  EXPECT_EQ(w.lblB().Text(), "1");
}

// Two questions sharing an ID (a bank made elsewhere) are two questions: an
// Update of the second, the only one missed, stores into it and shows it
// again, not the first of that ID.
TEST_F(Editing, AnUpdateShowsTheQuestionStoredAmongQuestionsSharingItsID) {
  docs.Exec("UPDATE Questions SET ID = '1', X = 'X' WHERE rowid = 5; UPDATE Questions SET X = '' WHERE rowid = 1");
  Main& w = OpenUnlocked("Pumps");
  w.QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter().Invoke();
  ASSERT_EQ(w.txtQuestion().Text(), "Drafting lifts water by");
  Retype(w.txtB(), "suction");
  w.cmdSave2().Push();
  EXPECT_EQ(docs.Value("SELECT B FROM Questions WHERE rowid = 5"), "suction");
  EXPECT_EQ(docs.Value("SELECT B FROM Questions WHERE rowid = 1"), "discharge gauge");
  EXPECT_EQ(w.txtQuestion().Text(), "Drafting lifts water by");
  EXPECT_EQ(w.txtCount().Text(), "1");
}

// A bank made elsewhere holds the largest ID a number can be, so a question
// saved or copied takes that ID too. The window goes on with the row the
// insert made, and answers act on it, not on the older question of the ID.
TEST_F(Editing, AQuestionSavedOrCopiedIsShownByItsRowThoughAnotherHoldsItsID) {
  const std::string top = "9223372036854775807";
  for (const std::string road : {"save", "copy"}) {
    SCOPED_TRACE(road);
    docs.Exec("DELETE FROM Questions WHERE rowid > 6; UPDATE Mark SET XX = ''; UPDATE Questions SET ID = '" + top +
              "', X = '' WHERE rowid = 3");
    Main& w = OpenUnlocked("Pumps");
    std::string added;
    if (road == "save") {
      added = "What does a relief valve do?";
      w.cmdNew().Push();
      Type(w.txtQuestion(), added);
      for (auto* f : {&w.txtA(), &w.txtB(), &w.txtC(), &w.txtD()}) Type(*f, "choice");
      Type(w.txtAnswer(), "A");
      Retype(w.txtLevel(), "1");
      w.cmdSave().Push();
      EXPECT_EQ(w.txtSet().Text(), "4");
    } else {
      // The missed questions (question 1 alone); its copy joins them.
      added = "Which gauge shows the pressure at the pump intake?";
      w.QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter().Invoke();
      w.cmdTransfer().Push();
      ChooseRow(w.List1(), "Pumps");
      w.cmdAdd().Push();
      EXPECT_EQ(w.txtCount().Text(), "2") << "only the copy joins the list";
      w.cmdLast().Push();
      EXPECT_EQ(w.txtSet().Text(), "2");
    }
    const std::string copy = "rowid = (SELECT max(rowid) FROM Questions)";
    ASSERT_EQ(docs.Value("SELECT ID FROM Questions WHERE " + copy), top);
    EXPECT_EQ(w.txtQuestion().Text(), added);
    ASSERT_TRUE(w.List()->Rowid());
    EXPECT_EQ(*w.List()->Rowid(), std::stoll(docs.Value("SELECT rowid FROM Questions WHERE " + copy)));
    Answer(w, "D");
    EXPECT_EQ(docs.Value("SELECT X FROM Questions WHERE " + copy), "X");
    EXPECT_EQ(docs.Value("SELECT X FROM Questions WHERE rowid = 3"), "");
    w.EndSession();
    w.Close();
  }
}
