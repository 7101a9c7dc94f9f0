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

const char* kTeachOfNone =
    "This teaching text belongs to no question of the question bank (the question window showed a saved list's copy "
    "or a new question when \"Teach\" was pushed), so nothing is stored from this window.  To change a question's "
    "teaching text, show the question from its chapter and push \"Teach\" there.";
const char* kImageOfNone =
    "This window belongs to no question of the question bank (the question window showed a saved list's copy or a "
    "new question when \"Images\" was pushed), so no picture or video is changed from it.  To change a question's "
    "picture or video, show the question from its chapter and push \"Images\" there.";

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
  EXPECT_TRUE(IsOpen<class ui::frmTeach>());
  w.cmdImage().Push();
  ui::frmImage().cmdDelete().Push();  // asks nothing
  w.cmdNotes().Push();
  w.txtNotes().SelectAll();
  w.cmdCopy().Push();
  std::vector<std::string> expected(6, kSavedList);
  expected.insert(expected.end(), {kTeachOfNone, kImageOfNone, kSavedList});
  EXPECT_EQ(F().messages.shown, expected);
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_EQ(Bank(), bank);
  EXPECT_EQ(Copies(), copies);
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(w.List()->SourceTable(), "Clone") << "the saved list stays loaded";
}

// The side windows opened on a saved list's copy belong to no question of
// the bank: they store nothing and delete nothing, also after the user did
// what they said and chose the chapter, whose first question is then shown
// (it once took the text typed for the copy of the second, and lost its
// picture, which the window never showed).
TEST_F(SavedList, SideWindowsOpenedOnACopyStoreNothingAfterTheListChanged) {
  docs.Exec("UPDATE Questions SET Picture = 'ladder.jpg' WHERE ID = '3'");
  Main& w = OpenSavedList();
  w.cmdNext().Push();
  ASSERT_EQ(w.txtQuestion().Text(), "A pump that is not primed will");
  const std::string bank = Bank();
  w.cmdTeach().Push();
  class ui::frmTeach& t = ui::frmTeach();
  EXPECT_TRUE(t.txtTeach().ReadOnly()) << "nothing can be typed that could not be stored";
  EXPECT_EQ(t.txtTeach().Text(), "Read the gauge before you open a line.");
  t.txtTeach().SetText("Typed for the copy of Pumps 2");
  w.cmdImage().Push();
  class ui::frmImage& m = ui::frmImage();
  EXPECT_EQ(m.txtImage().Text(), "ladder.jpg");
  const std::vector<std::string> refused = {kTeachOfNone, kImageOfNone, kImageOfNone, kImageOfNone, kImageOfNone};
  auto storeAll = [&] {
    t.cmdSave().Push();
    F().messages.Answer(true);
    m.cmdDelete().Push();
    F().messages.answers.clear();
    F().system.files = {""};
    m.cmdLoad().Push();
    m.cmdLoadVideo().Push();
    m.cmdDeleteVideo().Push();
    F().system.files.clear();
  };
  storeAll();
  EXPECT_EQ(F().messages.shown, refused);
  F().messages.shown.clear();

  ChooseRow(w.cmb1(), "Pumps");
  ASSERT_EQ(w.List()->SourceTable(), "Questions");
  ASSERT_EQ(w.txtQuestion().Text(), "Which gauge shows the pressure at the pump intake?");
  storeAll();
  EXPECT_EQ(F().messages.shown, refused) << "the same words, still true";
  EXPECT_TRUE(F().messages.asked.empty());
  EXPECT_TRUE(F().system.fileRequests.empty());
  EXPECT_EQ(Bank(), bank);
  EXPECT_EQ(Q(1, "Picture") + "|" + Q(1, "Teach"), "hydrant.jpg|");

  // "Teach" and "Images" on the question of the bank now shown give the
  // windows that question.
  F().messages.shown.clear();
  w.cmdTeach().Push();
  EXPECT_FALSE(t.txtTeach().ReadOnly());
  Type(t.txtTeach(), "Taught");
  t.cmdSave().Push();
  EXPECT_EQ(Q(1, "Teach"), "Taught");
  EXPECT_TRUE(F().messages.shown.empty());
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
