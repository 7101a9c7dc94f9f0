// Chapter management in the table of contents: adding and deleting a chapter,
// and copying, renaming and merging the chapter chosen in the list, with the
// Yes/No questions answered as scripted.

#include <functional>
#include <map>

#include "bank/chapters.h"
#include "editing_support.h"

namespace editing_test {
namespace {

using platform::PushButton;

class Chapters : public Editing {
 protected:
  Hub& OpenHub() {
    Hub& h = ui::frmContents();
    h.Show();
    return h;
  }
  static void Choose(Hub& h, const std::string& chapter) { ChooseRow(h.List1(), chapter); }
  static std::vector<std::string> Listed(Hub& h) {
    std::vector<std::string> out;
    for (int i = 0; i < h.List1().ListCount(); ++i) out.push_back(h.List1().List(i));
    return out;
  }
  // A mode entered, the destination typed, and Commit pushed.
  static void Commit(Hub& h, PushButton& mode, const std::string& destination) {
    mode.Push();
    Type(h.txtRename(), destination);
    h.cmdRename().Push();
  }
  std::string Table(const std::string& sql) const { return docs.Value(sql); }
  static void ExpectAtRest(Hub& h) {
    EXPECT_EQ(h.lblSelect().Text(), "");
    EXPECT_EQ(h.lblSource().Text(), "Source");
    EXPECT_FALSE(h.txtRename().Visible());
    EXPECT_EQ(h.txtRename().Text(), "");
    EXPECT_FALSE(h.lblDes().Visible());
    EXPECT_FALSE(h.cmdRename().Visible());
    for (PushButton* b : {&h.cmdNew(), &h.cmdDelete(), &h.cmdInput(), &h.cmdMerge(), &h.cmdCopy()})
      EXPECT_TRUE(b->Enabled()) << b->Name();
  }
};

TEST_F(Chapters, AddNewChapterStoresTheTrimmedName) {
  Hub& h = OpenHub();
  h.cmdNew().Push();
  EXPECT_TRUE(h.txtNewChapter().Enabled());
  EXPECT_EQ(h.txtNewChapter().Text(), "");
  EXPECT_EQ(h.lblSource().Text(), "Enter New Chapter Name Below");
  EXPECT_FALSE(h.cmdNew().Enabled());
  EXPECT_TRUE(h.cmdSave().Enabled());
  EXPECT_FALSE(h.cmdDelete().Enabled());
  Type(h.txtNewChapter(), "  Rope Rescue  ");
  h.cmdSave().Push();
  EXPECT_EQ(Table("SELECT Line FROM Chapters WHERE Chapter = 'Rope Rescue'"), "E");
  EXPECT_EQ(Table("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Rope Rescue' AND ID IS NULL AND Hours IS NULL"), "1");
  EXPECT_EQ(Listed(h).back(), "Rope Rescue");
  EXPECT_FALSE(h.cmdSave().Enabled());
  EXPECT_TRUE(h.cmdNew().Enabled());
  EXPECT_TRUE(h.cmdDelete().Enabled());
  EXPECT_EQ(h.txtNewChapter().Text(), "Rope Rescue");
  // The group's other buttons and its labels are left as adding found them.
  EXPECT_EQ(h.lblSource().Text(), "Enter New Chapter Name Below");
  EXPECT_EQ(h.lblSelect().Text(), "");
  for (PushButton* b : {&h.cmdInput(), &h.cmdMerge(), &h.cmdCopy()}) EXPECT_TRUE(b->Enabled()) << b->Name();

  // Listed as stored, the new chapter is the one its row deletes.
  Choose(h, "Rope Rescue");
  F().messages.Answer(true);
  h.cmdDelete().Push();
  EXPECT_EQ(Table("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Rope Rescue'"), "0");
  EXPECT_EQ(Listed(h), (std::vector<std::string>{"Pumps", "Officer's Duties", "Ladders", "Empty"}));
}

// Return in the name field saves the chapter, there and only there: it does
// not push the hub's default button ("New Questions"), which would open the
// question window instead. A name refused stays to be corrected.
TEST_F(Chapters, ReturnInTheNewChaptersNameSavesIt) {
  Hub& h = OpenHub();
  h.cmdNew().Push();
  Type(h.txtNewChapter(), " ladders ");
  QTest::keyClick(h.txtNewChapter().widget(), Qt::Key_Return);
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"You have a chapter named Ladders already."});
  EXPECT_TRUE(h.cmdSave().Enabled());
  F().messages.shown.clear();

  h.txtNewChapter().SetText("");
  Type(h.txtNewChapter(), "Rope Rescue");
  QTest::keyClick(h.txtNewChapter().widget(), Qt::Key_Enter);
  EXPECT_EQ(Table("SELECT Line FROM Chapters WHERE Chapter = 'Rope Rescue'"), "E");
  EXPECT_EQ(Listed(h).back(), "Rope Rescue");
  EXPECT_FALSE(h.cmdSave().Enabled());
  EXPECT_FALSE(IsOpen<Main>()) << "\"New Questions\" was pushed";
  // Once saved, another Return stores nothing more.
  QTest::keyClick(h.txtNewChapter().widget(), Qt::Key_Return);
  EXPECT_EQ(Table("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Rope Rescue'"), "1");
  EXPECT_FALSE(IsOpen<Main>());
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
}

// A chapter needs a name, and one that no chapter bears yet in any case.
TEST_F(Chapters, AddNewChapterRefusesAnEmptyOrTakenName) {
  const std::pair<const char*, const char*> cases[] = {
      {"   ", "Please type the name of the new chapter in the box."},
      {" ladders ", "You have a chapter named Ladders already."},
      {"OFFICER'S DUTIES", "You have a chapter named Officer's Duties already."},
  };
  Hub& h = OpenHub();
  for (auto [typed, message] : cases) {
    SCOPED_TRACE(typed);
    F().messages.shown.clear();
    h.cmdNew().Push();
    Type(h.txtNewChapter(), typed);
    h.cmdSave().Push();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{message});
    EXPECT_TRUE(h.cmdSave().Enabled()) << "the name can be corrected and saved";
    h.cmdCancel().Push();
  }
  EXPECT_EQ(Table("SELECT group_concat(Chapter, ',') FROM Chapters"), "Pumps,Officer's Duties,Ladders,Empty");
  EXPECT_EQ(Listed(h).size(), 4u);
}

// The chapter goes with its questions and score history, whatever the case
// of their names; other chapters stay.
TEST_F(Chapters, DeleteChapterRemovesItsQuestionsAndHistory) {
  Hub& h = OpenHub();
  Choose(h, "Officer's Duties");
  F().messages.Answer(false);
  h.cmdDelete().Push();
  EXPECT_EQ(docs.Count("Chapters"), 4);
  EXPECT_EQ(F().messages.asked.back(),
            "Do you really want to delete chapter Officer's Duties? This process will remove not only the chapter, "
            "but all the questions associated with this chapter.  This process cannot be undone.");

  F().messages.Answer(true);
  h.cmdDelete().Push();
  EXPECT_EQ(Rows("UPPER(Chapter) = 'OFFICER''S DUTIES'"), 0);
  EXPECT_EQ(Table("SELECT group_concat(Chapter, ',') FROM Remember"), "Pumps,Ladders");
  EXPECT_EQ(Table("SELECT group_concat(Chapter, ',') FROM Chapters"), "Pumps,Ladders,Empty");
  EXPECT_EQ(Listed(h), (std::vector<std::string>{"Pumps", "Ladders", "Empty"}));
  EXPECT_FALSE(h.cmdDelete().Enabled());
  EXPECT_EQ(docs.Count("Questions"), 4);
  EXPECT_EQ(docs.Count("Mark"), 6);
}

// A chapter whose stored name is not UTF-8 (bytes another program wrote) is
// listed with a replacement character, which names nothing stored. Its drill
// is refused with a message that names it; "Delete Chapter" finds it by its
// row, and the chapter, its questions and its history leave the bank, not
// only the list. The chapter listed before it and the others stay.
TEST_F(Chapters, AChapterWhoseNameIsNotUtf8IsDeletedByItsRowAndNotDrilled) {
  const std::string bad = "CAST(X'5075FF6D7073' AS TEXT)";  // "Pu", a stray byte, "mps"
  docs.Exec("INSERT INTO Chapters (ID, Chapter, Line) VALUES ('5', " + bad + ", 'E')");
  docs.Exec("INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Call) VALUES "
            "('90', 'Which?', 'A', '1', 'a', 'b', 'c', 'd', " + bad + ", '90')");
  docs.Exec("INSERT INTO Remember (Score, Chapter, Date) VALUES ('50', " + bad + ", '12/5/2026')");
  const std::string shown = "Pu\xEF\xBF\xBDmps";
  Hub& h = OpenHub();
  ASSERT_EQ(Listed(h).back(), shown);

  Choose(h, shown);
  // "Load Chapter", a double-click on the row and the Elephant drill.
  h.cmdLoadChapter().Push();
  h.List1_DoubleClick(h.List1());
  h.PushButton2().Push();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>(3, "Chapter " + shown +
                                                                " cannot be drilled: its name in the question bank "
                                                                "is not readable text."));
  EXPECT_EQ(platform::Registry::Find(typeid(Main)), nullptr) << "no drill opened";
  F().messages.shown.clear();

  F().messages.Answer(true);
  h.cmdDelete().Push();
  EXPECT_EQ(Table("SELECT count(*) FROM Chapters WHERE Chapter = " + bad), "0");
  EXPECT_EQ(Table("SELECT count(*) FROM Questions WHERE Chapter = " + bad), "0");
  EXPECT_EQ(Table("SELECT count(*) FROM Remember WHERE Chapter = " + bad), "0");
  EXPECT_EQ(Table("SELECT group_concat(Chapter, ',') FROM Chapters"), "Pumps,Officer's Duties,Ladders,Empty");
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(docs.Count("Remember"), 4);
  EXPECT_EQ(Listed(h), (std::vector<std::string>{"Pumps", "Officer's Duties", "Ladders", "Empty"}));
  EXPECT_TRUE(F().messages.shown.empty());
}

// Without a chapter chosen in the list (a click that leaves no row, or "Find
// All") nothing names the chapter to delete.
TEST_F(Chapters, DeleteChapterNeedsAChapterChosen) {
  Hub& h = OpenHub();
  h.List1().SetListIndex(-1);
  h.cmdDelete().Push();
  Choose(h, "Ladders");
  platform::EventArgs a;
  h.Reset().Fire("MouseDown", a);
  h.cmdDelete().Push();
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>(2, "There is no chapter selected. Please create or select a chapter first."));
  EXPECT_EQ(docs.Count("Chapters"), 4);
  EXPECT_EQ(docs.Count("Questions"), 6);
}

TEST_F(Chapters, AModeShowsTheDestinationAndCancelReturnsToRest) {
  Hub& h = OpenHub();
  for (PushButton* mode : {&h.cmdCopy(), &h.cmdInput(), &h.cmdMerge()}) {
    SCOPED_TRACE(mode->Name());
    mode->Push();
    EXPECT_EQ(h.lblSelect().Text(), mode->Caption());
    EXPECT_EQ(h.lblSource().Text(), "Source Chapter");
    EXPECT_TRUE(h.txtRename().Visible());
    EXPECT_TRUE(h.lblDes().Visible());
    EXPECT_TRUE(h.cmdRename().Visible());
    for (PushButton* b : {&h.cmdNew(), &h.cmdDelete(), &h.cmdInput(), &h.cmdMerge(), &h.cmdCopy()})
      EXPECT_FALSE(b->Enabled()) << b->Name();
    Type(h.txtRename(), "x");
    h.cmdCancel().Push();
    ExpectAtRest(h);
  }
  // A chapter being named can still be saved after Cancel.
  h.cmdNew().Push();
  Type(h.txtNewChapter(), "Rope Rescue");
  h.cmdCancel().Push();
  ExpectAtRest(h);
  EXPECT_TRUE(h.cmdSave().Enabled());
  EXPECT_EQ(h.txtNewChapter().Text(), "Rope Rescue");
  h.cmdSave().Push();
  EXPECT_EQ(Table("SELECT Line FROM Chapters WHERE Chapter = 'Rope Rescue'"), "E");
  EXPECT_FALSE(h.cmdSave().Enabled());
}

// The questions, the chapter row and the score history take the new name,
// trimmed; the list is filled again with the chapter chosen under its new name.
TEST_F(Chapters, RenameRenamesQuestionsRowAndHistory) {
  Hub& h = OpenHub();
  Choose(h, "Officer's Duties");
  F().messages.Answer(true);
  Commit(h, h.cmdInput(), " Company Officer's Tasks ");
  EXPECT_EQ(
      F().messages.asked,
      std::vector<std::string>{"Do you really want to rename chapter Officer's Duties to  Company Officer's Tasks ? "});
  EXPECT_EQ(Rows("Chapter = 'Company Officer''s Tasks'"), 2);
  EXPECT_EQ(Table("SELECT COUNT(*) FROM Remember WHERE Chapter = 'Company Officer''s Tasks'"), "2");
  EXPECT_EQ(Table("SELECT Line || '/' || Hours FROM Chapters WHERE Chapter = 'Company Officer''s Tasks'"), "75/2");
  EXPECT_EQ(Listed(h), (std::vector<std::string>{"Pumps", "Company Officer's Tasks", "Ladders", "Empty"}));
  EXPECT_EQ(h.List1().ListIndex(), 1);
  EXPECT_EQ(h.txtK().Text(), "Company Officer's Tasks");
  EXPECT_EQ(h.txtChapter().Text(), "Company Officer's Tasks");
  EXPECT_TRUE(F().messages.shown.empty());
  ExpectAtRest(h);
}

struct Refusal {
  const char* chosen;  // "" for none
  const char* typed;
  int answers;  // Yes answers scripted
  const char* message;
  bool atRest;
};

TEST_F(Chapters, RenameRefusals) {
  const Refusal cases[] = {
      {"", "Hose", 0, "Please select a chapter on the list to rename.", false},
      {"Pumps", "  ", 0, "Please type your new chapter name in the box.", false},
      {"Pumps", "ladders", 1,
       "You have a chapter named  Ladders If you would like to merge these chapters, please click on the Merge Button.",
       true},
      {"Pumps", " pumps ", 1,
       "You have a chapter named  Pumps If you would like to merge these chapters, please click on the Merge Button.",
       true},
  };
  Hub& h = OpenHub();
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.message);
    F().messages.shown.clear();
    h.cmdCancel().Push();
    if (*c.chosen) Choose(h, c.chosen);
    else h.List1().SetListIndex(-1);
    for (int i = 0; i < c.answers; ++i) F().messages.Answer(true);
    Commit(h, h.cmdInput(), c.typed);
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{c.message});
    EXPECT_EQ(h.lblSelect().Text(), c.atRest ? "" : "Rename");
  }
  EXPECT_EQ(Table("SELECT group_concat(Chapter, ',') FROM Chapters"), "Pumps,Officer's Duties,Ladders,Empty");
  EXPECT_EQ(Rows("Chapter = 'Pumps'"), 3);

  // No: nothing changes, and the group returns to rest.
  F().messages.Answer(false);
  Commit(h, h.cmdInput(), "Hose");
  EXPECT_EQ(Rows("Chapter = 'Pumps'"), 3);
  ExpectAtRest(h);
}

// The questions move with their numbers; the source keeps its row, high
// score and history, and stays listed.
TEST_F(Chapters, MergeMovesTheQuestionsIntoAnotherChapter) {
  Hub& h = OpenHub();
  Choose(h, "Ladders");
  F().messages.Answer(true);
  Commit(h, h.cmdMerge(), "officer's duties ");
  EXPECT_EQ(F().messages.asked,
            std::vector<std::string>{"Do you really want to merge chapter Ladders with officer's duties ? "});
  EXPECT_EQ(Q(4, "Chapter"), "officer's duties");
  EXPECT_EQ(Q(4, "QNUM") + "/" + Q(4, "Call"), "1/4");
  EXPECT_EQ(Rows("UPPER(Chapter) = 'OFFICER''S DUTIES'"), 3);
  EXPECT_EQ(Table("SELECT Line FROM Chapters WHERE Chapter = 'Ladders'"), "E");
  EXPECT_EQ(Table("SELECT COUNT(*) FROM Remember WHERE Chapter = 'Ladders'"), "1");
  EXPECT_EQ(Listed(h).size(), 4u);
  EXPECT_TRUE(F().messages.shown.empty());
  ExpectAtRest(h);
}

// A missing destination is offered; once created the merge runs again and
// its own question is asked.
TEST_F(Chapters, MergeIntoAMissingChapterCreatesItFirst) {
  Hub& h = OpenHub();
  Choose(h, "Pumps");
  F().messages.Answer(true);  // create it
  F().messages.Answer(true);  // merge
  Commit(h, h.cmdMerge(), "Pump Operations");
  EXPECT_EQ(
      F().messages.asked,
      (std::vector<std::string>{"You have no chapter named Pump Operations.\rWould you like me to create it for you?",
                                "Do you really want to merge chapter Pumps with Pump Operations? "}));
  EXPECT_EQ(Table("SELECT Line FROM Chapters WHERE Chapter = 'Pump Operations'"), "E");
  EXPECT_EQ(Listed(h).back(), "Pump Operations");
  EXPECT_EQ(Rows("Chapter = 'Pump Operations'"), 3);
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{" Chapter Pump Operations has been created.\rAll Pumps questions have been merged "
                                     "with Pump Operations questions."});
  ExpectAtRest(h);
}

// Declined, the creation cancels the merge: nothing moves, and the group
// stays in Merge mode with the name typed, to be corrected.
TEST_F(Chapters, MergeWithTheCreationDeclined) {
  Hub& h = OpenHub();
  Choose(h, "Ladders");
  F().messages.Answer(false);
  Commit(h, h.cmdMerge(), "Aerials");
  EXPECT_EQ(F().messages.asked,
            std::vector<std::string>{"You have no chapter named Aerials.\rWould you like me to create it for you?"});
  EXPECT_EQ(Q(4, "Chapter"), "Ladders");
  EXPECT_EQ(docs.Count("Chapters"), 4);
  EXPECT_EQ(h.lblSelect().Text(), "Merge");
  EXPECT_EQ(h.txtRename().Text(), "Aerials");

  // Corrected to a chapter that exists, the merge goes ahead.
  Retype(h.txtRename(), "Pumps");
  F().messages.Answer(true);
  h.cmdRename().Push();
  EXPECT_EQ(Q(4, "Chapter"), "Pumps");
  ExpectAtRest(h);
}

TEST_F(Chapters, MergeNeedsASourceChapter) {
  Hub& h = OpenHub();
  h.List1().SetListIndex(-1);
  Commit(h, h.cmdMerge(), "Pumps");
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"Please select a chapter from the list to move questions from"});
  EXPECT_EQ(h.lblSelect().Text(), "Merge");
}

// Copies keep texts, numbers, notes, level, teaching text and the Remember
// mark; no picture, video or other mark. Copying a chapter into itself
// doubles it once.
TEST_F(Chapters, CopyInsertsCopiesOfEveryQuestion) {
  Hub& h = OpenHub();
  Choose(h, "Pumps");
  F().messages.Answer(true);
  Commit(h, h.cmdCopy(), "pumps");
  EXPECT_EQ(F().messages.asked,
            std::vector<std::string>{"Are you sure you want to copy the questions from Pumps to pumps?"});
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"Mission Accomplished\rAll questions have been copied from Pumps to pumps."});
  EXPECT_EQ(Rows("UPPER(Chapter) = 'PUMPS'"), 6);
  const std::string copy = "Chapter = 'pumps' AND Question LIKE 'Which gauge%'";
  const std::vector<std::pair<const char*, const char*>> copied = {
      {"QNUM", "1"},     {"Call", "7"}, {"Answer", "A"}, {"Memo", "Check the intake pressure before opening lines."},
      {"Remember", "X"}, {"FF", "1"},   {"Picture", ""}, {"X", ""},
      {"Elephant", ""},  {"Snoop", ""}, {"ID", "7"}};
  for (auto [column, value] : copied)
    EXPECT_EQ(Table("SELECT " + std::string(column) + " FROM Questions WHERE " + copy), value) << column;
  EXPECT_EQ(Table("SELECT Teach || '|' || IFNULL(Video, '') FROM Questions WHERE Chapter = 'pumps' AND QNUM = '2'"),
            "Read the gauge before you open a line.|");
  ExpectAtRest(h);
}

// The copy asks first, then checks; a refusal keeps Copy mode and the typed name.
TEST_F(Chapters, CopyAsksBeforeItChecks) {
  Hub& h = OpenHub();
  platform::EventArgs a;
  h.Reset().Fire("MouseDown", a);  // "Find All": no chapter to copy
  F().messages.Answer(true);
  Commit(h, h.cmdCopy(), "Hose");
  EXPECT_EQ(F().messages.asked,
            std::vector<std::string>{"Are you sure you want to copy the questions from All to Hose?"});
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Please select a chapter on the list to copy."});
  EXPECT_EQ(h.lblSelect().Text(), "Copy");
  EXPECT_EQ(h.txtRename().Text(), "Hose");

  Choose(h, "Ladders");
  h.txtRename().SetText("");
  F().messages.Answer(true);
  h.cmdRename().Push();
  EXPECT_EQ(F().messages.shown.back(), "Please type in your detination chapter.");

  Type(h.txtRename(), "Hose");
  F().messages.Answer(false);
  h.cmdRename().Push();
  F().messages.Answer(true);
  F().messages.Answer(false);  // no creation: nothing copied
  h.cmdRename().Push();
  EXPECT_EQ(F().messages.asked.back(), "You have no chapter named Hose.\rWould you like me to create it for you?");
  EXPECT_EQ(docs.Count("Questions"), 6);
  EXPECT_EQ(docs.Count("Chapters"), 4);
  EXPECT_EQ(h.lblSelect().Text(), "Copy");
}

// Created, the destination gets the copies, and both the copy's message and
// the creation's are shown; names with apostrophes throughout.
TEST_F(Chapters, CopyIntoAMissingChapterCreatesItFirst) {
  Hub& h = OpenHub();
  Choose(h, "Officer's Duties");
  for (int i = 0; i < 3; ++i) F().messages.Answer(true);
  Commit(h, h.cmdCopy(), "Officer's Duties II");
  EXPECT_EQ(Table("SELECT Line FROM Chapters WHERE Chapter = 'Officer''s Duties II'"), "E");
  EXPECT_EQ(Rows("Chapter = 'Officer''s Duties II'"), 2);
  EXPECT_EQ(Rows("UPPER(Chapter) = 'OFFICER''S DUTIES'"), 2);
  const std::vector<std::string> shown = {
      "Mission Accomplished\rAll questions have been copied from Officer's Duties to Officer's Duties II.",
      " Chapter Officer's Duties II has been created.\rAll Officer's Duties questions have been copied to Officer's "
      "Duties II"};
  EXPECT_EQ(F().messages.shown, shown);
  ExpectAtRest(h);
}

// After the creation the copy asks again; answered No, nothing is copied and
// nothing claims it was.
TEST_F(Chapters, ACreatedChapterWithTheCopyDeclinedAnnouncesNothing) {
  Hub& h = OpenHub();
  Choose(h, "Ladders");
  F().messages.Answer(true);
  F().messages.Answer(true);
  F().messages.Answer(false);
  Commit(h, h.cmdCopy(), "Aerials");
  EXPECT_EQ(docs.Count("Chapters"), 5);
  EXPECT_EQ(Rows("Chapter = 'Aerials'"), 0);
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_EQ(h.lblSelect().Text(), "Copy");
}

// A deleted chapter is chosen no more: no row, no key, no name, and the
// statistics of no chapter.
TEST_F(Chapters, DeletingTheChosenChapterLeavesNoneChosen) {
  Hub& h = OpenHub();
  Choose(h, "Pumps");
  F().messages.Answer(true);
  h.cmdDelete().Push();
  EXPECT_EQ(h.List1().ListIndex(), -1);
  EXPECT_EQ(h.txtK().Text(), "");
  EXPECT_EQ(h.txtChapter().Text(), "");
  EXPECT_EQ(h.staCount().Text().rfind(" has 0 questions.", 0), 0u);
}

}  // namespace
}  // namespace editing_test
