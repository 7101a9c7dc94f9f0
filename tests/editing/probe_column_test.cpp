// A column added as bank/question.h says (a column of the bank, a row of the
// column table, the layout row of its field) goes over every road without
// another change: shown, typed when unlocked, spelled, stored by "Update" and
// "Save", walked, copied by a saved list, a transfer (from the bank and from
// a saved list's copy) and a chapter's copy. The statements that keep their
// own text are held to the table by the test after it.

#include <string>

#include "bank/question.h"
#include "bank/chapters.h"
#include "editing_support.h"
#include "platform/folders.h"
#include "platform/layout.h"
#include "platform/spares.h"
#include "platform/spellcheck.h"
#include "question_window/drill.h"
#include "question_window/frmMain_place.h"
#include "question_window/frmMain_selection.h"

namespace editing_test {
namespace {

using platform::Kind;

constexpr unsigned kEveryUse = bank::kShown | bank::kUpdate | bank::kSavedList | bank::kChapterCopy | bank::kSave |
                               bank::kTransfer | bank::kEditable | bank::kSpelled;

class ProbeColumn : public Editing {
 protected:
  void SetUp() override {
    docs.Exec("ALTER TABLE Questions ADD COLUMN Probe TEXT");
    docs.Exec("ALTER TABLE Clone ADD COLUMN Probe TEXT");
    docs.Exec("UPDATE Questions SET Probe = 'probe of ' || ID");
    // A window made ahead has no field for it.
    platform::Spares::Clear();
    Main::AddedRows().push_back({Kind::TextField, "txtProbe", "", 20, 40, 120, 22,
                                 {{"TabIndex", 200}, {"Text", ""}, {"ReadOnly", true}},
                                 {}});
  }
  void TearDown() override {
    platform::Registry::CloseAll();
    platform::Spares::Clear();
    Main::AddedRows().clear();
  }
  static platform::TextField& Probe(Main& w) { return w.Get<platform::TextField>("txtProbe"); }
  std::string LastOf(const std::string& chapter) const {
    return docs.Value("SELECT Probe FROM Questions WHERE Chapter = '" + chapter + "' ORDER BY rowid DESC LIMIT 1");
  }
  static void Pick(Main& w, const std::string& chapter) { ChooseRow(w.List1(), chapter); }

  bank::AddedQuestionColumn probe_{{"Probe", nullptr, "txtProbe", kEveryUse, ""}};
};

TEST_F(ProbeColumn, AColumnAddedToTheTableGoesOverEveryRoad) {
  namespace sc = platform::SpellChecker;
  sc::Initialize(platform::Child(platform::Child(F().folders.application, "base dictionary"), sc::kWordListFile));
  const bank::QuestionColumn& column = bank::QuestionColumns().back();
  ASSERT_EQ(column.column, std::string("Probe"));

  // Shown, and read by the walks.
  Main& w = Open("Pumps");
  ASSERT_EQ(w.List()->Field("ID"), "1");
  EXPECT_EQ(Probe(w).Text(), "probe of 1");
  {
    ui::BorrowedList walk(w);
    walk.First();
    EXPECT_EQ(walk.Question().Of(column), "probe of 1");
  }

  // Unlocked it takes typing, which is pending like any other, is spelled,
  // and is stored by "Update".
  PressState(w);
  EXPECT_FALSE(Probe(w).ReadOnly());
  Type(Probe(w), " presure");
  EXPECT_TRUE(w.cmdSave2().Enabled());
  EXPECT_FALSE(w.cmdNext().Visible());
  F().system.spellSteps = {{"Change", "pressure"}};
  w.SpellCheck().Invoke();
  EXPECT_EQ(Probe(w).Text(), "probe of 1 pressure");
  w.cmdSave2().Push();
  EXPECT_EQ(Q(1, "Probe"), "probe of 1 pressure");

  // "New" puts its value in the field, "Save" inserts what is typed.
  w.cmdNew().Push();
  EXPECT_EQ(Probe(w).Text(), "");
  Type(w.txtQuestion(), "A question of its own");
  Type(w.txtAnswer(), "B");
  Type(Probe(w), "probe typed new");
  w.cmdSave().Push();
  EXPECT_EQ(Of("A question of its own", "Probe"), "probe typed new");

  // A transfer's copy takes it.
  w.cmdFirst().Push();
  ASSERT_EQ(w.List()->Field("ID"), "1");
  w.cmdTransfer().Push();
  Pick(w, "Ladders");
  w.cmdAdd().Push();
  EXPECT_EQ(Rows("Chapter = 'Ladders'"), 2);
  EXPECT_EQ(LastOf("Ladders"), "probe of 1 pressure");

  // A saved list's copy takes it and shows it, and a transfer from that
  // copy takes it again.
  w.cmdClone().Push();
  EXPECT_EQ(docs.Value("SELECT Probe FROM Clone WHERE Question = 'Which gauge shows the pressure at the pump intake?'"),
            "probe of 1 pressure");
  w.cmdRecall().Push();
  w.List2().SetListIndex(0);
  F().messages.Answer(true);
  w.cmdLoad().Push();
  ASSERT_EQ(w.List()->SourceTable(), "Clone");
  w.cmdFirst().Push();
  EXPECT_EQ(Probe(w).Text(), "probe of 1 pressure");
  Pick(w, "Empty");
  w.cmdAdd().Push();
  EXPECT_EQ(Rows("Chapter = 'Empty'"), 1);
  EXPECT_EQ(LastOf("Empty"), "probe of 1 pressure");

  // A chapter's copy takes it.
  docs.Exec("INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('90', 'Copies', 'E', '', '')");
  ASSERT_TRUE(bank::chapters::CopyChapter(docs.Connect(), "Pumps", "Copies").Done());
  EXPECT_EQ(docs.Value("SELECT Probe FROM Questions WHERE Chapter = 'Copies' AND Question = "
                        "'Which gauge shows the pressure at the pump intake?'"), "probe of 1 pressure");
  EXPECT_EQ(docs.Value("SELECT Probe FROM Questions WHERE Chapter = 'Copies' AND Question = 'A question of its own'"),
            "probe typed new");
}

// The statements that keep their own text, and the bank's tables as the
// schema makes them, name every column the table gives them.
std::vector<std::string> Named(const std::string& select) {
  const std::string from = " from ";
  std::string list = select.substr(7, platform::UpperASCII(select).find(platform::UpperASCII(from)) - 7);
  std::vector<std::string> names;
  for (size_t at = 0; at <= list.size();) {
    const size_t comma = std::min(list.find(',', at), list.size());
    names.push_back(platform::UpperASCII(platform::Trim(list.substr(at, comma - at))));
    at = comma + 1;
  }
  return names;
}

TEST_F(Editing, TheStatementsOfTheirOwnTextAndTheSchemaNameEveryColumnOfTheTable) {
  const std::vector<std::string> bankSelect = Named(ui::drill::kWholeBankQuery);
  const std::vector<std::string> shuffled = Named(ui::drill::kWholeBankShuffled);
  const std::vector<std::string> saved = Named(ui::selection::kSavedRows);
  const std::vector<std::string> resume = Named(ui::selection::kSavedRowsWithResume);
  auto names = [](const std::vector<std::string>& list, const char* column) {
    return std::find(list.begin(), list.end(), platform::UpperASCII(column)) != list.end();
  };
  auto inTable = [&](const char* table, const char* column) {
    return docs.Value(std::string("SELECT count(*) FROM pragma_table_info('") + table + "') WHERE UPPER(name) = '" +
                      platform::UpperASCII(column) + "'") == "1";
  };
  for (const bank::QuestionColumn& c : bank::QuestionColumns()) {
    EXPECT_TRUE(names(bankSelect, c.column)) << c.column;
    EXPECT_TRUE(names(shuffled, c.column)) << c.column;
    EXPECT_TRUE(inTable("Questions", c.column)) << c.column;
    if (c.uses & bank::kSavedList) {
      EXPECT_TRUE(names(saved, c.column)) << c.column;
      EXPECT_TRUE(names(resume, c.column)) << c.column;
      EXPECT_TRUE(inTable("Clone", c.column)) << c.column;
    }
  }
}

}  // namespace
}  // namespace editing_test
