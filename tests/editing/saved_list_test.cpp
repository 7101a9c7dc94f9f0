// A saved question list loaded into the question window is drilled on its
// copies. The editor does not write those copies as if they were the bank's
// questions: every change is refused with a message, and neither the copies
// nor the questions change.

#include "editing_support.h"
#include "platform/menu.h"
#include "question_window/frmImage.h"
#include "question_window/frmTeach.h"

namespace editing_test {
namespace {

const char* kSavedList =
    "A saved question list is loaded, and its questions are copies.  Please choose a chapter from the chapter list "
    "to change its questions.";

class SavedList : public Editing {
 protected:
  // The chapter saved as a list with "CL", then loaded again from "R".
  Main& OpenSavedList() {
    Main& w = OpenUnlocked("Pumps");
    w.cmdClone().Push();
    w.cmdRecall().Push();
    w.List2().SetListIndex(0);
    F().messages.Answer(true);
    w.cmdLoad().Push();
    F().messages.shown.clear();
    F().messages.asked.clear();
    EXPECT_EQ(w.List()->SourceTable(), "Clone");
    return w;
  }
  std::string Bank() const {
    return docs.Value("SELECT group_concat(Question || QNUM || Call || Picture || Teach || Answer, '|') FROM Questions");
  }
  std::string Copies() const {
    return docs.Value("SELECT group_concat(Question || QNUM || Call || Picture || Teach || Answer, '|') FROM Clone");
  }
};

TEST_F(SavedList, EditingASavedListIsRefusedAndChangesNothing) {
  Main& w = OpenSavedList();
  const std::string bank = Bank(), copies = Copies();
  ASSERT_EQ(docs.Count("Clone"), 3);

  Type(w.txtA(), " edited");
  w.cmdSave2().Push();
  w.cmdNew().Push();
  w.cmdUpdateDatabase().Push();
  w.cmdDelete().Push();  // asks nothing
  w.RenumberQuestions().Invoke();
  w._RenumberDatabase_Action();
  w.cmdTeach().Push();
  ui::frmTeach().txtTeach().SetText("Taught");
  ui::frmTeach().cmdSave().Push();
  EXPECT_TRUE(IsOpen<class ui::frmTeach>()) << "the text stays to be stored elsewhere";
  w.cmdImage().Push();
  ui::frmImage().cmdDelete().Push();  // asks nothing
  EXPECT_EQ(F().messages.shown, std::vector<std::string>(8, kSavedList));
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_EQ(Bank(), bank);
  EXPECT_EQ(Copies(), copies);
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(w.List()->SourceTable(), "Clone") << "the saved list stays loaded";
}

// A question saved beside a saved list would have no place in it, so it
// would stay a new question on screen and be offered for saving again: New
// is refused like every other change, and nothing is stored, once or twice.
TEST_F(SavedList, NewIsRefusedSoNoQuestionIsStoredTwice) {
  Main& w = OpenSavedList();
  const std::string shown = w.txtQuestion().Text();
  w.cmdNew().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{kSavedList});
  EXPECT_EQ(w.Mode(), ui::EditorMode::Unlocked);
  EXPECT_EQ(w.lblState().Text(), "Unlocked");
  EXPECT_EQ(w.txtQuestion().Text(), shown);

  F().messages.shown.clear();
  w.cmdSave().Push();
  w.cmdNext().Push();  // a question asked here would fail the test
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_NE(w.txtQuestion().Text(), shown) << "the move went on";
}

// "Add" copies what the window shows into a chapter of the bank; the copy it
// came from is not stored.
TEST_F(SavedList, AddCopiesTheQuestionShownIntoTheBank) {
  Main& w = OpenSavedList();
  const std::string copies = Copies();
  w.cmdTransfer().Push();
  w.List1().SetListIndex(2);  // Ladders
  w.cmdAdd().Push();
  EXPECT_EQ(Rows("Chapter = 'Ladders'"), 2);
  EXPECT_EQ(Copies(), copies);
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_EQ(w.List()->SourceTable(), "Clone") << "the saved list stays loaded";
}

// The copy of a saved list's question is a whole question of the bank: its
// level (which a saved list now keeps), its picture and its texts, not yet
// answered. One "Update" would refuse (a list saved before lists kept the
// level) is not stored; with the level typed it is.
TEST_F(SavedList, AddFromASavedCopyStoresAWholeQuestionOrNone) {
  Main& w = OpenSavedList();
  ASSERT_EQ(w.List()->Field("Question"), "Which gauge shows the pressure at the pump intake?");
  EXPECT_EQ(w.txtLevel().Text(), "1");
  w.cmdTransfer().Push();
  w.List1().SetListIndex(2);  // Ladders
  w.cmdAdd().Push();
  const std::string copy = "Chapter = 'Ladders' AND Question = 'Which gauge shows the pressure at the pump intake?'";
  ASSERT_EQ(Rows(copy), 1);
  const std::vector<std::pair<const char*, const char*>> copied = {
      {"FF", "1"},          {"Answer", "A"},   {"Picture", "hydrant.jpg"},
      {"Memo", "Check the intake pressure before opening lines."},
      {"Remember", "R"},    {"X", ""},         {"QNUM", "2"}};
  for (auto [column, value] : copied)
    EXPECT_EQ(docs.Value("SELECT " + std::string(column) + " FROM Questions WHERE " + copy), value) << column;
  EXPECT_TRUE(F().messages.shown.empty());

  docs.Exec("UPDATE Clone SET FF = NULL");
  w.cmdRecall().Push();
  w.List2().SetListIndex(0);
  F().messages.Answer(true);
  w.cmdLoad().Push();
  EXPECT_EQ(w.txtLevel().Text(), "");
  w.cmdAdd().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"You must enter a level of either 1 or 2."});
  EXPECT_EQ(Rows(copy), 1) << "nothing stored";
  Retype(w.txtLevel(), "2");
  w.cmdAdd().Push();
  EXPECT_EQ(docs.Value("SELECT group_concat(FF, ' ') FROM Questions WHERE " + copy), "1 2");
}

}  // namespace
}  // namespace editing_test
