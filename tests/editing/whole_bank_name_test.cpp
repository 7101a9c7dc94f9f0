// "All" is the whole bank's key: no road that names a chapter takes it, in
// any case or spacing, and a bank that already holds a chapter under it
// (made by another program or an older version) loses nothing: that
// chapter's rename, delete and reset change its questions and its row only,
// never the history, the last session or the saved lists, which cannot be
// told from the whole bank's.

#include <functional>
#include <map>

#include "app/bank_file.h"
#include "bank/chapters.h"
#include "editing_support.h"
#include "history/frmRemember.h"
#include "platform/application.h"
#include "question_window/session.h"

namespace editing_test {
namespace {

using platform::PushButton;
using bank::chapters::Outcome;

constexpr const char* kRefusedName =
    "All is the name of the whole question bank, so no chapter can take it. Please type another name for the chapter.";
constexpr const char* kRefusedTransfer =
    "All is the name of the whole question bank, not of a chapter.  Please choose a chapter from the list.";

// The tables a chapter operation may touch, one line each.
std::map<std::string, std::string> Tables(const TempDocuments& bank) {
  const std::pair<const char*, const char*> dumps[] = {
      {"Questions", "SELECT group_concat(ID || ':' || Chapter || ':' || IFNULL(X, '') || Remember, ' ') FROM Questions"},
      {"Chapters", "SELECT group_concat(Chapter || ':' || Line, ' ') FROM Chapters"},
      {"Remember", "SELECT group_concat(Chapter || ':' || Score, ' ') FROM Remember"},
      {"Settings1", "SELECT Chapter || ':' || Score FROM Settings1"},
      {"Clone", "SELECT group_concat(Bookmark || ':' || Chapter, ' ') FROM Clone"},
  };
  std::map<std::string, std::string> out;
  for (auto [table, sql] : dumps) out[table] = bank.Value(sql);
  return out;
}

std::string Named(std::string text, const std::string& name) {
  for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, name);
  return text;
}

class WholeBankName : public Editing {
 protected:
  Hub& OpenHub() {
    Hub& h = ui::frmContents();
    h.Show();
    return h;
  }
  static void Choose(Hub& h, const std::string& chapter) { ChooseRow(h.List1(), chapter); }
};

// Adding, renaming to, merging into, copying into and transferring into the
// whole bank's name are refused with a message, before anything is asked or
// written, and the name typed stays to be corrected.
TEST_F(WholeBankName, EveryRoadThatNamesAChapterRefusesIt) {
  const std::map<std::string, std::string> before = Tables(docs);
  Hub& h = OpenHub();
  for (const char* typed : {"All", " all ", "ALL"}) {
    SCOPED_TRACE(std::string("\"") + typed + "\"");
    F().messages.shown.clear();
    F().messages.asked.clear();
    h.cmdNew().Push();
    Type(h.txtNewChapter(), typed);
    h.cmdSave().Push();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{kRefusedName}) << "add";
    EXPECT_EQ(h.txtNewChapter().Text(), typed);
    EXPECT_TRUE(h.cmdSave().Enabled());

    const std::pair<PushButton*, const char*> modes[] = {
        {&h.cmdInput(), "Rename"}, {&h.cmdMerge(), "Merge"}, {&h.cmdCopy(), "Copy"}};
    for (auto [mode, caption] : modes) {
      SCOPED_TRACE(caption);
      F().messages.shown.clear();
      h.cmdCancel().Push();
      Choose(h, "Pumps");
      mode->Push();
      Type(h.txtRename(), typed);
      if (mode == &h.cmdCopy()) F().messages.Answer(true);  // the copy asks before it checks
      h.cmdRename().Push();
      EXPECT_EQ(F().messages.shown, std::vector<std::string>{kRefusedName});
      EXPECT_EQ(h.lblSelect().Text(), caption);
      EXPECT_EQ(h.txtRename().Text(), typed);
      EXPECT_TRUE(h.txtRename().Visible());
    }
    EXPECT_EQ(F().messages.asked.size(), 1u) << "only the copy's own question";
  }
  h.cmdCancel().Push();

  // The transfer panel: a copy of the question shown under "all" would be a
  // question of no chapter, or of the whole bank's.
  Main& w = Open("Pumps");
  w.cmdTransfer().Push();
  w.List1().SetListIndex(2);
  for (const char* typed : {"All", " aLL"}) {
    F().messages.shown.clear();
    Retype(w.txtSelectChapter(), typed);
    w.cmdAdd().Push();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{kRefusedTransfer}) << typed;
    EXPECT_EQ(w.txtMessage().Text(), "Choose Chapter");
  }
  EXPECT_EQ(Tables(docs), before);
}

// The bank's operations on a chapter that bears the whole bank's name, with
// the name as stored ("all ", "All") and refusals of it as a destination.
TEST_F(WholeBankName, AChapterAlreadyNamedAllChangesOnlyItsQuestionsAndItsRow) {
  namespace chapters = bank::chapters;
  struct Case {
    const char* name;
    std::function<chapters::Result(const platform::ConnectionPtr&, const std::string&)> run;
    Outcome outcome;
    std::map<std::string, std::string> changed;  // '@' for the chapter's stored name
  };
  const Case cases[] = {
      {"rename", [](auto& db, auto& n) { return chapters::RenameChapter(db, n, "Ladders"); }, Outcome::Done,
       {{"Questions", "1:Pumps:XX 2:Ladders:XX 3:Pumps:X 4:Ladders:R"}, {"Chapters", "Pumps:60 Ladders:75"}}},
      {"delete", [](auto& db, auto& n) { return chapters::DeleteChapter(db, n); }, Outcome::Done,
       {{"Questions", "1:Pumps:XX 3:Pumps:X"}, {"Chapters", "Pumps:60"}}},
      {"reset", [](auto& db, auto& n) { return chapters::ClearChapterMemory(db, n); }, Outcome::Done,
       {{"Questions", "1:Pumps:XX 2:@:R 3:Pumps:X 4:@:R"}}},
      {"clear its history", [](auto& db, auto& n) { return chapters::ClearChapterHistory(db, n); },
       Outcome::Done, {{"Chapters", "Pumps:60 @:E"}}},
      {"merge away", [](auto& db, auto& n) { return chapters::MergeChapter(db, n, "pumps"); }, Outcome::Done,
       {{"Questions", "1:Pumps:XX 2:pumps:XX 3:Pumps:X 4:pumps:R"}}},
      {"merge into it", [](auto& db, auto& n) { return chapters::MergeChapter(db, "Pumps", n); },
       Outcome::WholeBank, {}},
      {"copy into it", [](auto& db, auto& n) { return chapters::CopyChapter(db, "Pumps", n); }, Outcome::WholeBank,
       {}},
      {"rename another to it", [](auto& db, auto& n) { return chapters::RenameChapter(db, "Pumps", n); },
       Outcome::WholeBank, {}},
      {"add it again", [](auto& db, auto& n) { return chapters::AddChapter(db, n); }, Outcome::WholeBank, {}},
  };
  for (const char* stored : {"all ", "All"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " of \"" + stored + "\"");
      TempDocuments bank("whole_bank_name");
      bank.Exec("UPDATE Questions SET Chapter = '" + std::string(stored) + "' WHERE Chapter = 'all ';"
                "UPDATE Chapters SET Chapter = '" + std::string(stored) + "' WHERE Chapter = 'all ';");
      const std::map<std::string, std::string> before = Tables(bank);
      ASSERT_EQ(before.at("Questions"), Named("1:Pumps:XX 2:@:XX 3:Pumps:X 4:@:R", stored));
      chapters::Result result;
      {
        platform::ConnectionPtr db = app::OpenBank();
        ASSERT_TRUE(db);
        result = c.run(db, stored);
      }
      EXPECT_EQ(int(result.outcome), int(c.outcome));
      const std::map<std::string, std::string> after = Tables(bank);
      for (const auto& [table, was] : before) {
        auto changed = c.changed.find(table);
        EXPECT_EQ(after.at(table), changed == c.changed.end() ? was : Named(changed->second, stored)) << table;
      }
    }
  }
}

// In the hub, choosing such a chapter offers its rename at once. Its "Reset
// Stats" resets its own questions; its rename leaves the whole bank's
// history, last session and saved lists, and a drill of the whole bank
// beside it stays the whole bank's.
TEST_F(WholeBankName, TheHubOffersToRenameAChapterNamedAll) {
  TempDocuments legacy("whole_bank_name");
  const std::map<std::string, std::string> before = Tables(legacy);
  Hub& h = OpenHub();
  ASSERT_EQ(h.List1().List(1), "all ");

  F().messages.Answer(false);
  h.List1().SetListIndex(1);
  ASSERT_EQ(F().messages.asked.size(), 1u);
  EXPECT_EQ(F().messages.asked.back(),
            "The chapter all  bears the name of the whole question bank, All, so its drills, statistics and score "
            "history cannot be told from the whole bank's. Would you like to give it another name now?");
  EXPECT_FALSE(h.cmdLoadChapter().Enabled());
  EXPECT_EQ(h.lblSelect().Text(), "");

  F().messages.Answer(true);
  h.cmdReset().Push();
  EXPECT_EQ(F().messages.asked.back().rfind("Are you sure you want to delete the Question Memory For This Chapter?", 0),
            0u);
  EXPECT_EQ(Tables(legacy).at("Questions"), "1:Pumps:XX 2:all :R 3:Pumps:X 4:all :R");

  Main& w = Open("All");
  h.List1().SetListIndex(0);
  F().messages.Answer(true);
  h.List1().SetListIndex(1);
  EXPECT_EQ(h.lblSelect().Text(), "Rename");
  EXPECT_TRUE(h.txtRename().Visible());
  Type(h.txtRename(), "Ladders");
  F().messages.Answer(true);
  h.cmdRename().Push();
  std::map<std::string, std::string> after = Tables(legacy);
  EXPECT_EQ(after.at("Chapters"), "Pumps:60 Ladders:75");
  EXPECT_EQ(after.at("Questions"), "1:Pumps:XX 2:Ladders:R 3:Pumps:X 4:Ladders:R");
  for (const char* table : {"Remember", "Settings1", "Clone"}) EXPECT_EQ(after.at(table), before.at(table)) << table;
  EXPECT_EQ(w.txtK().Text(), "All") << "the whole bank's drill stays the whole bank's";
  EXPECT_EQ(h.List1().Text(), "Ladders");
  EXPECT_TRUE(h.cmdLoadChapter().Enabled());
  EXPECT_TRUE(F().messages.answers.empty());
}

// Every road that drills a chapter holds back before one named after the
// whole bank ("all "): its rename is offered in the drill's place, and no
// drill runs under that name (with the one test of the whole bank's key, the
// chapter's list would otherwise be the whole bank's). Declined, nothing
// changes; accepted, the hub waits for the new name with its row chosen.
TEST_F(WholeBankName, EveryRoadThatDrillsAChapterNamedAllOffersItsRenameInstead) {
  TempDocuments legacy("whole_bank_name");
  legacy.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
  const std::map<std::string, std::string> before = Tables(legacy);
  const std::string offer =
      "The chapter all  bears the name of the whole question bank, All, so its drills, statistics and score "
      "history cannot be told from the whole bank's. Would you like to give it another name now?";
  Hub& h = OpenHub();
  auto chooseIt = [&] {
    F().messages.Answer(false);  // the offer as the row is chosen
    h.List1().SetListIndex(-1);
    h.List1().SetListIndex(1);
    ASSERT_EQ(h.txtK().Text(), "all ");
  };
  auto rowOf = [](auto& list, const std::string& text) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == text) return i;
    return -1;
  };
  struct Road {
    const char* name;
    std::function<void()> prepare, take;
  };
  const Road roads[] = {
      {"Load Chapter", chooseIt, [&] { h.cmdLoadChapter().Push(); }},
      {"a double-click on its row", chooseIt, [&] { h.List1().Fire("DoubleClick"); }},
      {"Load Unanswered Questions Only", chooseIt, [&] { h.PushButton1().Push(); }},
      {"Load Questions From Elephant Memory", chooseIt, [&] { h.PushButton2().Push(); }},
      {"Load Incorrect Questions Only", chooseIt, [&] { h.cmdMistakes().Push(); }},
      {"one of its missed questions", chooseIt,
       [&] {
         h.List2().SetListIndex(0);
         h.List2().Fire("DoubleClick");
       }},
      {"the question window's chapter list", [&] { Open("Pumps"); },
       [&] { ui::frmMain().cmb1().SetListIndex(rowOf(ui::frmMain().cmb1(), "all ")); }},
      {"a random test of it", [&] { Open("Pumps"); },
       [&] {
         Main& w = ui::frmMain();
         w.List12().AddRow("all ");
         w.txtNum().SetText("2");
         w.cmdCreate().Push();
         w.List12().DeleteAllRows();
       }},
      {"the score history's drill",
       [&] {
         auto& history = ui::frmRemember();
         history.Show();
         history.List1().SetListIndex(rowOf(history.List1(), "all "));
         ASSERT_EQ(history.txtK().Text(), "all ");
       },
       [&] { ui::frmRemember().PushButton2().Push(); }},
  };
  ui::drill::Session& session = ui::drill::Session::Current();
  auto drill = [&] { return session.Running() ? session.Key() : std::string("none"); };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    for (const bool accepted : {false, true}) {
      SCOPED_TRACE(accepted ? "the rename accepted" : "declined");
      road.prepare();
      const std::string drilled = drill();
      F().messages.asked.clear();
      F().messages.Answer(accepted);
      road.take();
      EXPECT_EQ(F().messages.asked, std::vector<std::string>{offer});
      EXPECT_EQ(drill(), drilled);
      if (accepted) {
        EXPECT_EQ(h.lblSelect().Text(), "Rename");
        EXPECT_TRUE(h.txtRename().Visible());
        EXPECT_EQ(h.List1().Text(), "all ");
        EXPECT_TRUE(h.Visible());
      }
      h.cmdCancel().Push();
      if (IsOpen<class ui::frmRemember>()) ui::frmRemember().Close();
    }
  }
  if (IsOpen<Main>()) ui::frmMain().cmdExit().Push();
  EXPECT_EQ(Tables(legacy), before);
  EXPECT_TRUE(F().messages.answers.empty());
}

// The whole bank's key in another spelling is the whole bank's on every
// road that keys a drill: a last session or a saved list stored under "all "
// (by an older version) goes on as the whole bank's, and a session stores
// its results under "All", never a chapter's name.
TEST_F(WholeBankName, ASessionUnderTheWholeBanksNameInAnySpellingIsTheWholeBanks) {
  TempDocuments legacy("whole_bank_name");
  legacy.Exec("UPDATE Settings1 SET state = 'Bypass Answer Button', Chapter = 'all ', Total = '3'");
  legacy.Exec("DELETE FROM Clone; INSERT INTO Clone (Bookmark, Chapter, Question, Call, Right, Wrong, MarkLast) "
              "VALUES ('1', 'all ', 'The bottom of a ladder is the', '4', '1', '0', '4')");
  struct Road {
    const char* name;
    std::function<void(Main&)> take;
  };
  const Road roads[] = {
      {"Resume", [](Main& w) {
         F().messages.Answer(true);
         w.cmdResume2().Push();
       }},
      {"a saved list", [](Main& w) {
         w.txtID().SetText("1");
         F().messages.Answer(true);
         w.cmdLoad().Push();
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    legacy.Exec("DELETE FROM Remember");
    Main& w = Open("Pumps");
    road.take(w);
    EXPECT_EQ(ui::drill::Session::Current().Key(), "All");
    w.optB().SetValue(true);
    w.cmdNext().Push();
    w.cmdExit().Push();
    EXPECT_EQ(legacy.Value("SELECT group_concat(Chapter, '|') FROM Remember"), "All");
    EXPECT_EQ(legacy.Value("SELECT Chapter FROM Settings1"), "All");
    legacy.Exec("UPDATE Settings1 SET Chapter = 'all '");
    platform::DoEvents();
  }
}

}  // namespace
}  // namespace editing_test
