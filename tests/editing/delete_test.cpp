// Deleting the question shown with its chapter numbered again, the Edit
// menu's renumbering commands, and what an emptied chapter offers.

#include "editing_support.h"
#include "platform/menu.h"

namespace editing_test {
namespace {

const char* kAsk = "Do you really want to delete this question? ";

TEST_F(Editing, AnsweringNoDeletesNothing) {
  Main& w = OpenUnlocked("Pumps");
  F().messages.Answer(false);
  w.cmdDelete().Push();
  EXPECT_EQ(F().messages.asked, std::vector<std::string>{kAsk});
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(Numbers("Pumps"), (std::vector<std::string>{"1/1", "2/3", "3/5"}));
  EXPECT_EQ(w.txtQuestion().Text(), "Which gauge shows the pressure at the pump intake?");
}

struct DeleteCase {
  int position;            // 1-based, of the question deleted
  const char* shownAfter;  // the question then shown
  const char* setAfter;    // txtSet
  const char* pumps;       // QNUM/Call of the chapter's questions left
  const char* calls;       // every Call of the bank, in order
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << "position " << c.position; }

class DeleteAt : public Editing, public ::testing::WithParamInterface<DeleteCase> {};

// The chapter's QNUM run 1..n again; the deleted question's Call goes with
// it and every other question keeps its own, so that a Call still names the
// same question; the window stands at the deleted question's place, or at
// the new last question.
TEST_P(DeleteAt, DeletingRenumbersTheChapterAndKeepsThePlace) {
  const DeleteCase& c = GetParam();
  Main& w = OpenUnlocked("Pumps");
  for (int i = 1; i < c.position; ++i) w.cmdNext().Push();
  const std::string gone = w.txtQuestion().Text();
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(Rows("Question = '" + gone + "'"), 0);
  EXPECT_EQ(docs.Value("SELECT group_concat(QNUM || '/' || Call, ' ') FROM Questions WHERE Chapter = 'Pumps'"),
            c.pumps);
  EXPECT_EQ(docs.Value("SELECT group_concat(QNUM || '/' || Call, ' ') FROM Questions WHERE Chapter <> 'Pumps'"),
            "1/2 1/4 2/6");
  EXPECT_EQ(docs.Value("SELECT group_concat(Call, ',') FROM (SELECT Call FROM Questions ORDER BY CAST(Call AS "
                       "INTEGER))"),
            c.calls);
  EXPECT_EQ(docs.Count("Mark"), 6);
  EXPECT_EQ(w.txtQuestion().Text(), c.shownAfter);
  EXPECT_EQ(w.txtSet().Text(), c.setAfter);
  EXPECT_EQ(w.txtCount().Text(), "2");

  // A new question then takes the number after the bank's largest.
  w.cmdNew().Push();
  Type(w.txtQuestion(), "After the delete");
  Type(w.txtAnswer(), "A");
  w.cmdSave().Push();
  EXPECT_EQ(Of("After the delete", "Call"), "7");
  EXPECT_EQ(Of("After the delete", "QNUM"), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DeleteAt,
    ::testing::Values(DeleteCase{1, "A pump that is not primed will", "1", "1/3 2/5", "2,3,4,5,6"},
                      DeleteCase{2, "Drafting lifts water by", "2", "1/1 2/5", "1,2,4,5,6"},
                      DeleteCase{3, "A pump that is not primed will", "2", "1/1 2/3", "1,2,3,4,6"}));

// A narrower list stays what it was; its chapter is numbered whole from 1.
TEST_F(Editing, DeletingFromANarrowerListKeepsItAndRenumbersTheWholeChapter) {
  Main& w = OpenUnlocked("Pumps");
  w.LoadDrillList(w.TQS8D->SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = 'PUMPS' AND FF = '1'"), "Pumps");
  w.cmdLast().Push();
  ASSERT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(Numbers("Pumps"), (std::vector<std::string>{"1/1", "2/5"}));
  EXPECT_EQ(w.txtCount().Text(), "1");
  EXPECT_EQ(w.txtQuestion().Text(), "Which gauge shows the pressure at the pump intake?");
  EXPECT_EQ(w.txtSet().Text(), "1");

  // Emptied, it gives way to the rest of the chapter.
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(w.txtCount().Text(), "1");
  EXPECT_EQ(w.txtQuestion().Text(), "Drafting lifts water by");
  EXPECT_EQ(F().messages.asked.size(), 2u) << "no offer to fill an empty chapter";
}

// A list found by Search spans chapters: each question is numbered within
// its own chapter, by the renumbering and by a deletion alike, and a new
// question after a chapter's deletion takes a Call no question has.
TEST_F(Editing, EachQuestionIsNumberedWithinItsOwnChapter) {
  docs.Exec("UPDATE Questions SET QNUM = '9'");
  Main& w = OpenUnlocked("Pumps");
  w.cmdSearch().Push();
  w.txtInput().SetText("the");
  platform::EventArgs key;
  key.key = "\r";
  w.txtInput_KeyDown(w.txtInput(), key);
  ASSERT_GE(std::stoi(w.txtCount().Text()), 3) << "the search spans chapters";
  w.RenumberQuestions().Invoke();
  EXPECT_EQ(Numbers("Pumps"), (std::vector<std::string>{"1/1", "2/3", "3/5"}));
  EXPECT_EQ(Numbers("Officer's Duties"), (std::vector<std::string>{"1/2", "2/6"}));
  EXPECT_EQ(Numbers("Ladders"), std::vector<std::string>{"1/4"});

  // The question found is deleted from its own chapter, which is renumbered.
  w.txtInput().SetText("company");
  w.txtInput_KeyDown(w.txtInput(), key);
  ASSERT_EQ(w.txtQuestion().Text(), "Who keeps the company's training records?");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(Numbers("Officer's Duties"), std::vector<std::string>{"1/6"});
  EXPECT_EQ(Numbers("Pumps"), (std::vector<std::string>{"1/1", "2/3", "3/5"}));

  // Ladders goes with its Call 4: the bank counts 4 questions, and Call 6
  // is taken; a new question takes 7.
  Hub& hub = ui::frmContents();
  hub.List1().SetListIndex(2);
  ASSERT_EQ(hub.txtK().Text(), "Ladders");
  F().messages.Answer(true);
  hub.cmdDelete().Push();
  w.cmb1().SetListIndex(1);
  w.cmdNew().Push();
  EXPECT_EQ(w.txtCall().Text(), "7");
  Type(w.txtQuestion(), "After the chapter");
  Type(w.txtAnswer(), "A");
  w.cmdSave().Push();
  EXPECT_EQ(Of("After the chapter", "Call"), "7");
  EXPECT_EQ(docs.Value("SELECT count(*) FROM (SELECT Call FROM Questions GROUP BY Call HAVING count(*) > 1)"), "0");
}

// The chapter key with an apostrophe, and a question whose stored chapter
// differs only in case, are found.
TEST_F(Editing, DeletingInAChapterWithAnApostrophe) {
  Main& w = OpenUnlocked("Officer's Duties");
  ASSERT_EQ(w.txtCount().Text(), "2");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(Numbers("Officer's Duties"), std::vector<std::string>{"1/6"});
  EXPECT_EQ(Q(6, "QNUM"), "1");
  EXPECT_EQ(w.txtQuestion().Text(), "An officer's first duty at a fire is");
}

// The last question gone, the window offers to add one; Yes opens the new
// question of that chapter, No returns to the table of contents.
TEST_F(Editing, DeletingTheOnlyQuestionOffersToAddOne) {
  const char* offer = "There are no questions in Chapter Ladders, would you like to add some?";
  {
    Main& w = OpenUnlocked("Ladders");
    F().messages.Answer(true);
    F().messages.Answer(true);
    w.cmdDelete().Push();
    EXPECT_EQ(F().messages.asked, (std::vector<std::string>{kAsk, offer}));
    EXPECT_EQ(Rows("Chapter = 'Ladders'"), 0);
    EXPECT_EQ(w.lblState().Text(), "New");
    EXPECT_EQ(w.txtChapter().Text(), "Ladders");
    EXPECT_EQ(w.txtQNUM().Text(), "1");
    EXPECT_TRUE(w.cmdSave().Enabled());
    w.Close();
  }
  F().messages.asked.clear();
  docs.Exec(
      "INSERT INTO Questions (Question, Answer, QNUM, Call, Chapter) VALUES ('Back again', 'A', '1', '9', 'Ladders')");
  Main& w = OpenUnlocked("Ladders");
  F().messages.Answer(true);
  F().messages.Answer(false);
  w.cmdDelete().Push();
  EXPECT_EQ(F().messages.asked, (std::vector<std::string>{kAsk, offer}));
  EXPECT_FALSE(IsOpen<Main>());
  EXPECT_TRUE(ui::frmContents().Visible());
}

TEST_F(Editing, RenumberQuestionNumbersNumbersTheListThenShowsItsFirstQuestion) {
  docs.Exec("UPDATE Questions SET QNUM = '9' WHERE Chapter = 'Pumps'");
  Main& w = Open("Pumps");
  EXPECT_FALSE(w.RenumberDatabase().Visible());
  ASSERT_TRUE(w.RenumberQuestions().Available());
  w.cmdLast().Push();
  w.RenumberQuestions().Invoke();
  EXPECT_EQ(Numbers("Pumps"), (std::vector<std::string>{"1/1", "2/3", "3/5"}));
  EXPECT_EQ(w.txtQuestion().Text(), "Which gauge shows the pressure at the pump intake?");
  EXPECT_EQ(w.txtSet().Text(), "1");

  // A narrower list, which stays: its chapter is numbered whole, so that no
  // two of its questions share a number.
  docs.Exec("UPDATE Questions SET QNUM = '9' WHERE Chapter = 'Pumps'");
  w.LoadDrillList(w.TQS8D->SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = 'PUMPS' AND ID <> '1'"), "Pumps");
  w.RenumberQuestions().Invoke();
  EXPECT_EQ(Numbers("Pumps"), (std::vector<std::string>{"1/1", "2/3", "3/5"}));
  EXPECT_EQ(w.txtCount().Text(), "2");
  EXPECT_EQ(w.txtQNUM().Text(), "2");
  EXPECT_TRUE(F().messages.shown.empty());
}

TEST_F(Editing, RenumberDatabaseNumbersTheWholeBank) {
  docs.Exec("UPDATE Questions SET Call = '40'");
  Main& w = Open("All");
  EXPECT_FALSE(w.RenumberQuestions().Visible());
  ASSERT_TRUE(w.RenumberDatabase().Available());
  w.RenumberDatabase().Invoke();
  EXPECT_EQ(docs.Value("SELECT group_concat(Call, ',') FROM Questions"), "1,2,3,4,5,6");
  EXPECT_EQ(Q(6, "QNUM"), "2") << "question numbers stay";
  EXPECT_EQ(w.txtCount().Text(), "6");
  EXPECT_EQ(w.txtSet().Text(), "1");
}

// A renumbering gives each question its place in table order (the order of
// its rowid), whatever numbers it held: gaps, repeats, text, nothing. A
// question whose chapter is spelled in other letters counts in the chapter,
// and one added last comes last, whatever its ID. What the renumbering does
// not number stays.
struct NumberingCase {
  const char* name;
  const char* before;   // statements that leave numbers to mend
  enum { Chapter, Bank, Delete } how;
  const char* numbers;  // the numbers then, in table order
};

void PrintTo(const NumberingCase& c, std::ostream* os) { *os << c.name; }

class Numbering : public Editing, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(Numbering, NumbersFollowTableOrder) {
  const NumberingCase& c = GetParam();
  docs.Exec(c.before);
  const bool bank = c.how == NumberingCase::Bank;
  const std::string numbered = bank ? "SELECT group_concat(Call, ',') FROM (SELECT Call FROM Questions ORDER BY rowid)"
                                    : "SELECT group_concat(QNUM, ',') FROM (SELECT QNUM FROM Questions WHERE "
                                      "UPPER(Chapter) = 'PUMPS' ORDER BY rowid)";
  // The second question of Pumps is the one deleted.
  const std::string rows = std::string("(SELECT * FROM Questions ") +
                           (c.how == NumberingCase::Delete ? "WHERE ID <> '3' " : "") + "ORDER BY rowid)";
  const std::string kept =
      bank ? "SELECT group_concat(ID || '/' || QNUM, ' ') FROM " + rows
           : "SELECT group_concat(ID || '/' || coalesce(Call, '') || '/' || CASE WHEN UPPER(Chapter) = 'PUMPS' THEN "
             "'' ELSE QNUM END, ' ') FROM " + rows;
  const std::string keptBefore = docs.Value(kept);
  switch (c.how) {
    case NumberingCase::Chapter:
      Open("Pumps").RenumberQuestions().Invoke();
      break;
    case NumberingCase::Bank:
      Open("All").RenumberDatabase().Invoke();
      break;
    case NumberingCase::Delete: {
      Main& w = OpenUnlocked("Pumps");
      w.cmdNext().Push();
      F().messages.Answer(true);
      w.cmdDelete().Push();
      EXPECT_EQ(Rows("ID = '3'"), 0);
      break;
    }
  }
  EXPECT_EQ(docs.Value(numbered), c.numbers);
  EXPECT_EQ(docs.Value(kept), keptBefore);
  EXPECT_TRUE(F().messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Numbering,
    ::testing::Values(
        NumberingCase{"gaps and repeats",
                      "UPDATE Questions SET QNUM = CASE ID WHEN '5' THEN '2' ELSE '7' END WHERE Chapter = 'Pumps'",
                      NumberingCase::Chapter, "1,2,3"},
        NumberingCase{"text, capitals and a question added last",
                      "UPDATE Questions SET QNUM = 'x', Chapter = 'PUMPS' WHERE ID = '3'; UPDATE Questions SET QNUM = "
                      "NULL WHERE ID = '5'; INSERT INTO Questions (ID, Question, Answer, QNUM, Chapter, Call) VALUES "
                      "('0', 'Added last', 'A', '1', 'pumps', '7')",
                      NumberingCase::Chapter, "1,2,3,4"},
        NumberingCase{"a question deleted", "UPDATE Questions SET QNUM = '3' WHERE ID = '1'", NumberingCase::Delete,
                      "1,2"},
        NumberingCase{"the whole bank",
                      "UPDATE Questions SET Call = CASE ID WHEN '2' THEN '3' WHEN '4' THEN '3' WHEN '6' THEN 'x' ELSE "
                      "'' END; DELETE FROM Questions WHERE ID = '1'; INSERT INTO Questions (ID, Question, Answer, "
                      "QNUM, Chapter, Call) VALUES ('0', 'Added last', 'A', '3', 'Ladders', '9')",
                      NumberingCase::Bank, "1,2,3,4,5,6"}));

// A number already right is not written again: a renumbering of a chapter
// numbered in order writes nothing, and a deletion only the numbers after
// the question deleted (in a large bank each row may lie on a page of its
// own). A trigger records each row whose number is written.
struct WrittenCase {
  const char* name;
  const char* before;  // a statement that leaves numbers to mend, or ""
  int deleted;         // the position deleted; 0: "Renumber Question Numbers"
  const char* written;  // the IDs whose QNUM was written
  const char* numbers;  // the chapter's numbers then, in table order
};

void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.name; }

class Written : public Editing, public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(Written, OnlyTheNumbersThatChangeAreWritten) {
  const WrittenCase& c = GetParam();
  if (*c.before) docs.Exec(c.before);
  docs.Exec(
      "CREATE TABLE Written (ID TEXT); CREATE TRIGGER NumberWritten AFTER UPDATE OF QNUM ON Questions "
      "BEGIN INSERT INTO Written VALUES (new.ID); END");
  Main& w = OpenUnlocked("Pumps");
  if (c.deleted == 0) {
    w.RenumberQuestions().Invoke();
  } else {
    for (int i = 1; i < c.deleted; ++i) w.cmdNext().Push();
    F().messages.Answer(true);
    w.cmdDelete().Push();
  }
  EXPECT_EQ(docs.Value("SELECT ifnull(group_concat(ID, ','), '') FROM (SELECT ID FROM Written ORDER BY rowid)"),
            c.written);
  EXPECT_EQ(docs.Value("SELECT group_concat(QNUM, ',') FROM (SELECT QNUM FROM Questions WHERE Chapter = 'Pumps' "
                       "ORDER BY rowid)"),
            c.numbers);
  EXPECT_TRUE(F().messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Written,
    ::testing::Values(WrittenCase{"renumbering a chapter in order", "", 0, "", "1,2,3"},
                      WrittenCase{"renumbering one number out of place",
                                  "UPDATE Questions SET QNUM = '7' WHERE ID = '3'", 0, "3", "1,2,3"},
                      WrittenCase{"deleting the first question", "", 1, "3,5", "1,2"},
                      WrittenCase{"deleting the middle question", "", 2, "5", "1,2"},
                      WrittenCase{"deleting the last question", "", 3, "", "1,2"}));

// The whole bank loaded while the editor is unlocked (the random test over
// all chapters leaves it so): deleting and question numbers would mix chapters.
TEST_F(Editing, DeletingAndQuestionNumbersRefuseTheWholeBank) {
  Main& w = OpenUnlocked("Pumps");
  w.txtK().SetText("All");
  w.cmdDelete().Push();
  w._RenumberQuestions_Action();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>(2, kRefuseAll));
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(Numbers("Pumps"), (std::vector<std::string>{"1/1", "2/3", "3/5"}));
}

}  // namespace
}  // namespace editing_test
