// A chapter renamed, merged or deleted in the hub while the question window
// drills: the drill, its session, the window's list and the editor follow
// the chapter, so that every answer given after the change counts for the
// chapter its question is in, and the editor stores under the name the bank
// now has.

#include <sqlite3.h>

#include "hub.h"
#include "question_window/session.h"
#include "support/failing_vfs.h"

using namespace hub_test;
using testing_support::F;

namespace {

class ChapterChange : public HubTest {
 protected:
  // Chooses the right answer of the question shown; in the bypass mode the
  // choice counts at once.
  static void AnswerShownRight(Main& q) {
    const std::string letter = platform::UpperASCII(q.txtAnswer().Text());
    (letter == "A" ? q.optA() : letter == "B" ? q.optB() : letter == "C" ? q.optC() : q.optD()).SetValue(true);
  }
  // A drill launched from the hub, the hub shown again beside it.
  Main& Drill(Hub& w, const std::string& chapter) {
    docs.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
    if (chapter == "All") {
      w.cmdLoadAll().Push();
    } else {
      Choose(w, chapter);
      w.cmdLoadChapter().Push();
    }
    w.Show();
    return ui::frmMain();
  }
  // The hub's Commit in a mode, on the chapter chosen, with Yes to its question.
  static void Commit(Hub& w, platform::PushButton& mode, const std::string& chapter, const std::string& target) {
    Choose(w, chapter);
    mode.Push();
    w.txtRename().SetText(target);
    F().messages.Answer(true);
    w.cmdRename().Push();
  }
  static std::vector<std::string> ChapterPopup(Main& q) {
    std::vector<std::string> rows;
    for (int i = 1; i < q.cmb1().ListCount(); ++i) rows.push_back(q.cmb1().List(i));
    return rows;
  }
  std::string LastSession() const {
    return docs.Value("SELECT Chapter || '|' || Count || '|' || Score FROM Settings1");
  }
  std::string LastHistory() const {
    return docs.Value("SELECT Chapter || ':' || Score FROM Remember ORDER BY rowid DESC LIMIT 1");
  }
  // Score-history rows (but those of "All") and questions under a name that
  // no chapter bears.
  std::string Orphans() const {
    return docs.Value(
        "SELECT (SELECT count(*) FROM Remember r WHERE UPPER(r.Chapter) <> 'ALL' AND NOT EXISTS (SELECT 1 FROM "
        "Chapters c WHERE UPPER(c.Chapter) = UPPER(r.Chapter))) || '/' || (SELECT count(*) FROM Questions q WHERE NOT EXISTS (SELECT 1 FROM Chapters "
        "c WHERE UPPER(c.Chapter) = UPPER(q.Chapter)))");
  }
};

// The chapter drilled, renamed: the drill goes on whole under the new name.
// The window's key, chapter field and chapter list name it; answers before
// and after the rename make one session of the new chapter, its time
// included; the editor stores the question under the new name.
TEST_F(ChapterChange, ARenameOfTheChapterDrilledKeepsTheDrillWholeUnderTheNewName) {
  Hub& w = Open();
  Main& q = Drill(w, "Officer's Duties");
  AnswerShownRight(q);
  F().clock.micros += 7 * 60'000'000;
  Commit(w, w.cmdInput(), "Officer's Duties", "Command");
  ASSERT_EQ(Chapters("Chapter", "Command"), "Command");
  EXPECT_FALSE(q.IsClosed());
  EXPECT_EQ(q.txtK().Text(), "Command");
  EXPECT_EQ(q.txtChapter().Text(), "Command");
  EXPECT_EQ(ChapterPopup(q)[2], "Command");
  EXPECT_EQ(q.txtCount1().Text(), "1");

  q.cmdNext().Push();
  AnswerShownRight(q);
  EXPECT_EQ(q.txtCount1().Text(), "2");
  platform::EventArgs press;
  q.lblState().Fire("MouseDown", press);  // unlocked
  q.txtNotes().SetText("Rapid intervention");
  q.cmdSave2().Push();
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(docs.Value("SELECT Chapter || ':' || Memo FROM Questions WHERE ID = '7'"), "Command:Rapid intervention");

  q.cmdExit().Push();
  EXPECT_EQ(LastSession(), "Command|2|100");
  EXPECT_EQ(LastHistory(), "Command:100");
  EXPECT_EQ(Chapters("Line || ':' || Hours || ':' || Minutes", "Command"), "100:2:27");
  EXPECT_EQ(Orphans(), "0/0");
}

// A rename beside a drill of the whole bank: the list's rows name the new
// chapter, so that an answer given after the rename is the new chapter's
// (its share of the study time reaches it), and an Update stores the
// question shown under the new name.
TEST_F(ChapterChange, ARenameBesideAWholeBankDrillSendsTheLaterAnswersToTheNewName) {
  Hub& w = Open();
  Main& q = Drill(w, "All");
  for (int i = 0; i < 10 && q.txtChapter().Text() != "Officer's Duties"; ++i) q.cmdNext().Push();
  ASSERT_EQ(q.txtChapter().Text(), "Officer's Duties");
  const std::string hose = Chapters("Hours || ':' || Minutes", "Hose");
  Commit(w, w.cmdInput(), "Officer's Duties", "Command");
  EXPECT_EQ(q.txtK().Text(), "All");
  EXPECT_EQ(q.txtChapter().Text(), "Command");
  EXPECT_TRUE(q.ListHoldsChapter("Command"));
  EXPECT_FALSE(q.ListHoldsChapter("Officer's Duties"));

  AnswerShownRight(q);
  F().clock.micros += 7 * 60'000'000;
  q.cmdSave2().Push();
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Questions WHERE ID = '6'"), "Command");

  q.cmdExit().Push();
  EXPECT_EQ(LastSession(), "All|1|100");
  EXPECT_EQ(Chapters("Hours || ':' || Minutes", "Command"), "2:27");
  EXPECT_EQ(Chapters("Hours || ':' || Minutes", "Hose"), hose);
  EXPECT_EQ(Orphans(), "0/0");
}

// A list saved from a chapter that is renamed afterwards is a list of the
// renamed chapter: loaded, it drills under the new name, and its session
// reaches the chapter (history, last session, study time).
TEST_F(ChapterChange, ASavedListOfARenamedChapterLoadsUnderTheNewName) {
  Hub& w = Open();
  Main& drilled = Drill(w, "Officer's Duties");
  drilled.cmdClone().Push();
  ASSERT_EQ(F().messages.shown, std::vector<std::string>{"Cloning Operation Completed"});
  F().messages.shown.clear();
  drilled.cmdExit().Push();
  w.Show();
  Commit(w, w.cmdInput(), "Officer's Duties", "Command");
  EXPECT_EQ(docs.Value("SELECT group_concat(DISTINCT Chapter) FROM Clone"), "Command");

  Main& q = Drill(w, "Ladders");
  q.cmdRecall().Push();
  ASSERT_EQ(q.List2().Cell(0, 3), "Command");
  q.List2().SetListIndex(0);
  F().messages.Answer(true);
  q.cmdLoad().Push();
  EXPECT_EQ(q.txtK().Text(), "Command");
  EXPECT_EQ(ui::drill::Session::Current().Key(), "Command");
  AnswerShownRight(q);
  F().clock.micros += 7 * 60'000'000;
  q.cmdExit().Push();
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Settings1"), "Command");
  EXPECT_EQ(LastHistory().rfind("Command:", 0), 0u) << LastHistory();
  EXPECT_EQ(Chapters("Hours || ':' || Minutes", "Command"), "2:27");
  EXPECT_EQ(Orphans(), "0/0");
}

// The chapter drilled, merged: the drill goes on over the same questions,
// now the destination's, and so does its session; the answers before and
// after the merge are the destination's, with the time. The source keeps
// its row, high score, study time and history.
TEST_F(ChapterChange, AMergeOfTheChapterDrilledKeepsTheDrillUnderTheDestination) {
  Hub& w = Open();
  Main& q = Drill(w, "Officer's Duties");
  AnswerShownRight(q);
  F().clock.micros += 7 * 60'000'000;
  const std::string source = Chapters("Line || ':' || Hours || ':' || Minutes", "Officer's Duties");
  const std::string sourceHistory = docs.Value("SELECT count(*) FROM Remember WHERE Chapter = 'Officer''s Duties'");
  Commit(w, w.cmdMerge(), "Officer's Duties", "Hose");
  ASSERT_FALSE(q.IsClosed());
  EXPECT_EQ(q.txtK().Text(), "Hose");
  EXPECT_EQ(q.txtChapter().Text(), "Hose");
  EXPECT_EQ(q.List()->RecordCount(), 2);
  EXPECT_EQ(q.txtCount1().Text(), "1");
  EXPECT_EQ(ui::drill::Session::Current().Key(), "Hose");

  q.cmdNext().Push();
  AnswerShownRight(q);
  q.cmdExit().Push();
  EXPECT_EQ(LastSession(), "Hose|2|100");
  EXPECT_EQ(LastHistory(), "Hose:100");
  EXPECT_EQ(Chapters("Line || ':' || Hours || ':' || Minutes", "Hose"), "100:1:57");
  EXPECT_EQ(Chapters("Line || ':' || Hours || ':' || Minutes", "Officer's Duties"), source);
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember WHERE Chapter = 'Officer''s Duties'"), sourceHistory);
}

// The chapter drilled, deleted: nothing is left to drill. The session ends
// first and the window closes; its history row goes with the chapter's. The
// last session stays the record of what was drilled.
TEST_F(ChapterChange, ADeleteOfTheChapterDrilledEndsTheDrillFirst) {
  Hub& w = Open();
  Main& q = Drill(w, "Officer's Duties");
  AnswerShownRight(q);
  Choose(w, "Officer's Duties");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_TRUE(q.IsClosed());
  EXPECT_EQ(LastSession(), "Officer's Duties|1|100");
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember WHERE Chapter = 'Officer''s Duties'"), "0");
  EXPECT_EQ(Orphans(), "0/0");
  EXPECT_EQ(w.txtK().Text(), "");
}

// A session the bank refused, kept while another drill runs, follows the
// chapter operations as the running one does: stored after a rename, it
// names the new chapter everywhere; after a merge it stays the source's,
// as a stored session does; a delete gives it up with the chapter's history.
struct KeptCase {
  const char* name;
  platform::PushButton& (Hub::*mode)();  // none: the delete
  const char* target;
  const char *lastSession, *lastHistory, *credited;  // credited: the chapter, then its Line:Hours:Minutes
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptSession : public ChapterChange, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptSession, FollowsTheChapterOperation) {
  const KeptCase& c = GetParam();
  testing_support::FailingVfs vfs;
  Hub& w = Open();
  Main& q = Drill(w, "Officer's Duties");
  AnswerShownRight(q);
  F().clock.micros += 7 * 60'000'000;
  vfs.Fail(SQLITE_FULL);
  F().messages.shown.clear();
  Drill(w, "Ladders");
  vfs.Fail(0);
  ASSERT_FALSE(F().messages.shown.empty());
  EXPECT_NE(F().messages.shown[0].find("It is kept"), std::string::npos) << F().messages.shown[0];
  ASSERT_EQ(ui::drill::Session::Current().Kept(), 1u);

  if (c.mode) {
    Commit(w, (w.*c.mode)(), "Officer's Duties", c.target);
  } else {
    Choose(w, "Officer's Duties");
    F().messages.Answer(true);
    w.cmdDelete().Push();
  }
  ui::frmMain().cmdExit().Push();
  EXPECT_EQ(ui::drill::Session::Current().Kept(), 0u);
  EXPECT_TRUE(platform::MayQuit());
  EXPECT_EQ(LastSession(), c.lastSession);
  EXPECT_EQ(LastHistory(), c.lastHistory);
  if (*c.credited) {
    const std::string credited = c.credited, chapter = credited.substr(0, credited.rfind(' '));
    EXPECT_EQ(chapter + " " + Chapters("Line || ':' || Hours || ':' || Minutes", chapter), credited);
  }
  EXPECT_EQ(Orphans(), "0/0");
}

INSTANTIATE_TEST_SUITE_P(
    ChapterChange, KeptSession,
    ::testing::Values(KeptCase{"Rename", &Hub::cmdInput, "Command", "Command|1|100", "Command:100", "Command 100:2:27"},
                      KeptCase{"Merge", &Hub::cmdMerge, "Hose", "Officer's Duties|1|100", "Officer's Duties:100",
                               "Officer's Duties 100:2:27"},
                      KeptCase{"Delete", nullptr, "", "Hose|3|66", "", ""}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

}  // namespace
