// Return and Enter in the one-line fields of the table of contents and of the
// question window (whose default button is ">Next>", and the editor's
// buttons). A field that belongs to a panel
// or an operation gives the key that panel's own meaning: it pushes the
// button that commits the panel's operation, or nothing; the key never
// reaches the window's default button. The question window's read-only
// fields keep the window's default button.
//
// Each case sets its panel up with the real handlers, then every push button
// of both windows records its pushes instead of acting, and the key is
// pressed in the field.

#include <QTest>

#include <cctype>
#include <ostream>
#include <set>
#include <tuple>

#include "app/settings.h"
#include "bank/question.h"
#include "editing_support.h"

namespace editing_test {
namespace {

struct Case {
  const char* window;  // "hub" or "main"
  const char* field;
  const char* setup;  // how the panel is reached (a name for the trace)
  std::vector<std::string> pushed;  // what the key pushes
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.window << "." << c.field << " (" << c.setup << ")"; }

void Press(platform::Window& w, const std::string& name) { w.Get<platform::PushButton>(name).Push(); }

// The panel of each case reached as the user reaches it.
void Reach(const std::string& setup, Hub& hub, Main& main) {
  if (setup == "rename") {
    ChooseRow(hub.List1(), "Ladders");
    Press(hub, "cmdInput");
    hub.txtRename().SetText("Rope Rescue");
  } else if (setup == "new chapter") {
    Press(hub, "cmdNew");
    hub.txtNewChapter().SetText("Rope Rescue");
  } else if (setup == "name prompt") {
    app::User().name = "";
    Press(hub, "cmdCharts");
    hub.txtEnterName().SetText("Alex");
  } else if (setup == "transfer, nothing picked") {
    Press(main, "cmdTransfer");
    main.txtSelectChapter().SetText("Ladders");
  } else if (setup == "transfer, a chapter picked") {
    Press(main, "cmdTransfer");
    main.List1().SetListIndex(2);
  } else if (setup == "typeface") {
    platform::EventArgs a;
    main.lblFont().Fire("MouseDown", a);
    main.txtFont().SetText("DejaVu Serif");
  } else if (setup == "saved lists") {
    Press(main, "cmdRecall");
  } else if (setup == "chapter chooser") {
    main.RunMenuHandler("RandomMultiple");
    main.txtNum().SetText("2");
  } else if (setup == "search") {
    Press(main, "cmdSearch");
    main.txtInput().SetText("pump");
  } else if (setup == "unlocked") {
    platform::EventArgs a;
    main.lblState().Fire("MouseDown", a);
  } else if (setup != "drill") {
    FAIL() << "no set-up " << setup;
  }
}

const Case kCases[] = {
    // The chapter management's destination commits the rename, merge or copy.
    {"hub", "txtRename", "rename", {"cmdRename"}},
    {"hub", "txtNewChapter", "new chapter", {"cmdSave"}},
    {"hub", "txtEnterName", "name prompt", {"cmdOK"}},
    // The transfer panel: "Add" once a chapter was picked, nothing before.
    {"main", "txtSelectChapter", "transfer, nothing picked", {}},
    {"main", "txtSelectChapter", "transfer, a chapter picked", {"cmdAdd"}},
    // The typeface panel: Ok, from either field.
    {"main", "txtFont", "typeface", {"cmdOk"}},
    {"main", "txtFontSize", "typeface", {"cmdOk"}},
    // The saved-list panel: the chapter only shows the list chosen.
    {"main", "txtChapter2", "saved lists", {}},
    // The chapter chooser: its own default button, "Create Test".
    {"main", "txtCount2", "chapter chooser", {"cmdCreate"}},
    {"main", "txtNum", "chapter chooser", {"cmdCreate"}},
    // The search runs in the field's own handler.
    {"main", "txtInput", "search", {}},
    // The editor's one-line fields: the key commits nothing, and never
    // opens the teaching-text window over the edit.
    {"main", "txtAnswer", "unlocked", {}},
    {"main", "txtLevel", "unlocked", {}},
    // A read-only field of the question window keeps the window's default.
    {"main", "txtQNUM", "drill", {"cmdNext"}},
};

// Fields that are no panel's and keep the window's default button.
const std::set<std::string> kKeepTheDefault = {"main.txtSA", "main.txtQNUM"};

class ReturnKey : public Editing, public ::testing::WithParamInterface<std::tuple<Case, Qt::Key>> {};

TEST_P(ReturnKey, GivesThePanelItsOwnMeaning) {
  const auto& [c, key] = GetParam();
  Main& main = Open("Pumps");
  Hub& hub = ui::frmContents();
  hub.Show();
  Reach(c.setup, hub, main);
  if (HasFatalFailure()) return;
  F().messages.shown.clear();

  std::vector<std::string> pushed;
  for (platform::Window* w : {static_cast<platform::Window*>(&hub), static_cast<platform::Window*>(&main)})
    for (const auto& control : w->Controls())
      if (control->kind() == platform::Kind::PushButton)
        control->Wire("Action", [&pushed, name = control->Name()](platform::Control&, platform::EventArgs&) {
          pushed.push_back(name);
          return false;
        });
  platform::Window& w = std::string(c.window) == "hub" ? static_cast<platform::Window&>(hub) : main;
  platform::TextField& field = w.Get<platform::TextField>(c.field);
  ASSERT_TRUE(field.Visible() && field.Enabled()) << "the field is not in reach";
  field.SetFocus();
  QTest::keyClick(field.widget(), key);
  EXPECT_EQ(pushed, c.pushed);
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Case, Qt::Key>>& info) {
  const auto& [c, key] = info.param;
  std::string name = std::string(c.window) + "_" + c.field + "_" + c.setup;
  name += key == Qt::Key_Return ? "_Return" : "_Enter";
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryField, ReturnKey,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Qt::Key_Return, Qt::Key_Enter)),
                         CaseName);

// Every editable one-line field that the two windows show when they open
// (their panels' fields among them) is a case above, or a field that keeps
// the window's default, or a question's field, whose Return the column
// table decides (it ends there, as the letter's and the level's cases
// show): a field added to a panel without a decision on its Return fails
// here. Fields shown only by code (the destination, the name prompt, the
// search) are cases above; the hidden state fields are nobody's.
TEST_F(Editing, EveryShownEditableFieldOfAWindowWithADefaultButtonIsDecided) {
  Main& main = Open("Pumps");
  Hub& hub = ui::frmContents();
  std::set<std::string> decided(kKeepTheDefault);
  for (const Case& c : kCases) decided.insert(std::string(c.window) + "." + c.field);
  for (const bank::QuestionColumn& c : bank::QuestionColumns())
    if (c.uses & bank::kEditable) decided.insert(std::string("main.") + c.field);
  const std::pair<const char*, platform::Window*> windows[] = {{"hub", &hub}, {"main", &main}};
  // Locked, and with the editor unlocked, which makes its fields editable.
  for (const bool unlocked : {false, true}) {
    if (unlocked) PressState(main);
    for (auto [prefix, w] : windows)
      for (const auto& control : w->Controls()) {
        if (control->kind() != platform::Kind::TextField) continue;
        auto& field = static_cast<platform::TextField&>(*control);
        if (field.ReadOnly() || !field.Visible() || field.LiesOutside()) continue;
        EXPECT_TRUE(decided.count(std::string(prefix) + "." + field.Name())) << prefix << "." << field.Name();
      }
  }
}

// The key's effect, not only its road: Return in the destination renames the
// chapter and opens no drill; Return in the transfer panel's chapter copies
// the question on screen and leaves the drill on it.
TEST_F(Editing, ReturnCommitsTheRenameAndTheCopyWhereTheUserTypes) {
  Main& main = Open("Pumps");
  main.cmdNext().Push();
  ASSERT_EQ(main.txtSet().Text(), "2");
  const std::string shown = main.txtQuestion().Text();
  Press(main, "cmdTransfer");
  main.List1().SetListIndex(2);
  ASSERT_EQ(main.List1().Text(), "Ladders");
  const int ladders = std::stoi(docs.Value("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Ladders'"));
  QTest::keyClick(main.txtSelectChapter().widget(), Qt::Key_Return);
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Ladders'"), std::to_string(ladders + 1));
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Ladders' AND Question = '" +
                       platform::EscapeSQLData(shown) + "'"),
            "1");
  EXPECT_EQ(main.txtSet().Text(), "2");
  EXPECT_EQ(main.txtQuestion().Text(), shown);
  main.Close();

  Hub& hub = ui::frmContents();
  hub.Show();
  ChooseRow(hub.List1(), "Ladders");
  Press(hub, "cmdInput");
  Type(hub.txtRename(), "Rope Rescue");
  F().messages.Answer(true);
  QTest::keyClick(hub.txtRename().widget(), Qt::Key_Return);
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Rope Rescue'"), "1");
  EXPECT_EQ(docs.Value("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Ladders'"), "0");
  EXPECT_FALSE(IsOpen<Main>()) << "\"New Questions\" was pushed";
}

}  // namespace
}  // namespace editing_test
