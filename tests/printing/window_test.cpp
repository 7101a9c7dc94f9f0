// The printing centre window: opening from the question window, its title,
// the test options and "Build Test ", the print settings and Exit.

#include <QFile>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

#include "app/settings.h"
#include "platform/application.h"
#include "printing_support.h"

namespace printing_test {
namespace {

TEST_F(Printing, QuestionWindowPrintOpensTheCentreWithTheSettingsRow) {
  auto& main = Main("Hose");
  main.cmdBuild().Push();
  ASSERT_TRUE(IsOpen<class ui::frmBuild>());
  auto& b = ui::frmBuild();
  EXPECT_TRUE(b.Visible());
  EXPECT_EQ(b.Title(), "Quillstone Printing Center");
  EXPECT_EQ(b.txtTestTitle().Text(), "Hose");
  EXPECT_EQ(b.txtFont().Text(), kFont);
  EXPECT_EQ(b.txtFontSize().Text(), "12");
  EXPECT_EQ(b.txtPrintFont().Text(), "11");
  EXPECT_EQ(b.recTitleColor().FillColor(), kTitleColor);
  EXPECT_EQ(b.recTextColor().FillColor(), kTextColor);
  EXPECT_EQ(b.txtCount().Text(), "5");
  // No option chosen: "Build Test " is disabled, the default title chosen.
  EXPECT_FALSE(b.cmdBuild().Enabled());
  EXPECT_EQ(b.cmdBuild().Caption(), "Build Test ");
  EXPECT_TRUE(b.optDefaultTitle().Value());
  for (auto* o : {&b.optNoAnswers(), &b.optAnswers(), &b.optNotes(), &b.optNotesAnswers()}) EXPECT_FALSE(o->Value());
  EXPECT_EQ(b.popFont().Text(), "Change Font");
  EXPECT_FALSE(b.IsMaximized());
  // The question window stays shown behind it.
  EXPECT_FALSE(main.IsClosed());
}

// Every control shown in the centre is whole: none lies over another (the
// group boxes hold them), and each lies inside its group box.
TEST_F(Printing, NoControlOfTheCentreCoversAnother) {
  auto& b = Centre();
  QWidget* content = b.content();
  struct Placed {
    std::string name;
    QRect rect;
    bool box;
    QWidget* widget;
  };
  std::vector<Placed> shown;
  for (const auto& c : b.Controls()) {
    if (!c->Visible() || !c->widget()) continue;
    const QRect rect(c->widget()->mapTo(content, QPoint(0, 0)), c->widget()->size());
    shown.push_back({c->Name(), rect, c->kind() == platform::Kind::GroupBox, c->widget()});
  }
  ASSERT_GT(shown.size(), 10u);
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Placed& p = shown[i];
      const Placed& q = shown[j];
      if (p.widget->isAncestorOf(q.widget) || q.widget->isAncestorOf(p.widget)) {
        const Placed& outer = p.widget->isAncestorOf(q.widget) ? p : q;
        const Placed& inner = &outer == &p ? q : p;
        EXPECT_TRUE(outer.rect.contains(inner.rect)) << inner.name << " reaches out of " << outer.name;
        continue;
      }
      if (p.box || q.box) continue;
      EXPECT_FALSE(p.rect.intersects(q.rect)) << p.name << " and " << q.name << " overlap";
    }
  }
}

// "All" in any letter case; the chapter name itself is the first test's.
TEST_F(Printing, WholeBankTitleAndWindowSizeFromTheHub) {
  ui::frmContents();
  app::User().windowSize = "max";
  Centre("aLL");
  EXPECT_EQ(ui::frmBuild().txtTestTitle().Text(), "All Chapters");
  EXPECT_TRUE(ui::frmBuild().IsMaximized());
}

TEST_F(Printing, BuildTestPrintsTheChosenOptionOnly) {
  auto& b = Centre();
  // Disabled, and without an option nothing prints even when pushed.
  b.cmdBuild().Push();
  EXPECT_EQ(F().printer.dialogs, 0);

  struct Case {
    platform::RadioButton* option;
    int titleY;
    bool answers, notes;
  };
  const std::vector<Case> cases = {{&b.optNoAnswers(), 40, false, false},
                                   {&b.optAnswers(), 20, true, false},
                                   {&b.optNotes(), 20, false, true},
                                   {&b.optNotesAnswers(), 20, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option->Name());
    F().printer.calls.clear();
    const int before = F().printer.dialogs;
    c.option->SetValue(true);
    EXPECT_TRUE(b.cmdBuild().Enabled());
    b.cmdBuild().Push();
    EXPECT_EQ(F().printer.dialogs, before + 1);
    EXPECT_EQ(Find("Hose").y, c.titleY);
    EXPECT_EQ(Has("Answer -->  C"), c.answers);
    EXPECT_EQ(Has("Notes) Storz couplings are sexless."), c.notes);
  }
}

TEST_F(Printing, TitleOptionsTakeTheShownChapterOrAnEmptyField) {
  Main("all");
  auto& b = ui::frmBuild();
  EXPECT_EQ(b.txtTestTitle().Text(), "All Chapters");
  b.txtTestTitle().SetText("My own title");
  b.optCustomTitle().SetValue(true);
  EXPECT_EQ(b.txtTestTitle().Text(), "");
  // The whole bank's first row is a Hose question: its chapter, not "All Chapters".
  b.optDefaultTitle().SetValue(true);
  EXPECT_EQ(b.txtTestTitle().Text(), "Hose");
}

TEST_F(Printing, FontSettingsAreStoredOnlyByTheirButtonsAndTheTypefaceChoice) {
  auto& b = Centre();
  auto stored = [&](const char* column) { return docs.Value(std::string("SELECT ") + column + " FROM Settings1"); };
  // The popup lists the installed typefaces behind its first row.
  ASSERT_EQ(b.popFont().ListCount(), 4);
  EXPECT_EQ(b.popFont().List(2), "DejaVu Sans Mono");

  // Typing stores nothing, leaving the screen-size field included.
  b.txtFontSize().SetText("14");
  b.txtPrintFont().SetText("20");
  b.txtFontSize().Fire("LostFocus");
  EXPECT_EQ(stored("fontbold"), "12");
  // A typeface choice stores it with the screen size, not the printer size.
  b.popFont().SetListIndex(2);
  EXPECT_EQ(b.txtFont().Text(), "DejaVu Sans Mono");
  EXPECT_EQ(stored("fontmain"), "DejaVu Sans Mono");
  EXPECT_EQ(stored("fontbold"), "14");
  EXPECT_EQ(stored("fontItal"), "11");
  // Its first row, "Change Font", is the popup's caption: choosing it again
  // stores nothing and leaves the typeface field alone.
  b.txtFontSize().SetText("16");
  b.popFont().SetListIndex(0);
  EXPECT_EQ(stored("fontmain"), "DejaVu Sans Mono");
  EXPECT_EQ(stored("fontbold"), "14");
  EXPECT_EQ(b.txtFont().Text(), "DejaVu Sans Mono");

  // "Change" stores the three fields as typed.
  b.txtFont().SetText(" Serif ");
  b.txtPrintFont().SetText("abc");
  b.cmdChange().Push();
  EXPECT_EQ(stored("fontmain"), " Serif ");
  EXPECT_EQ(stored("fontItal"), "abc");

  // "Defaults" stores and shows the three defaults; colours and title stay.
  b.cmdRestore().Push();
  EXPECT_EQ(stored("fontmain"), "System");
  EXPECT_EQ(stored("fontbold"), "0");
  EXPECT_EQ(stored("fontItal"), "10");
  EXPECT_EQ(b.txtFont().Text(), "System");
  EXPECT_EQ(b.txtFontSize().Text(), "0");
  EXPECT_EQ(b.txtPrintFont().Text(), "10");
  EXPECT_EQ(b.recTitleColor().FillColor(), kTitleColor);
  EXPECT_EQ(stored("backcolor"), std::to_string(kTextColor.rgb));
  EXPECT_EQ(b.txtTestTitle().Text(), "Hose");
}

TEST_F(Printing, ColourSwatchesPickAndStoreTheirColour) {
  auto& b = Centre();
  auto stored = [&](const char* column) { return docs.Value(std::string("SELECT ") + column + " FROM Settings1"); };
  platform::EventArgs press;

  // Cancelled: nothing changes. The picker starts on black.
  F().system.colors.push_back(std::nullopt);
  b.recTitleColor().Fire("MouseDown", press);
  ASSERT_EQ(F().system.colorRequests.size(), 1u);
  EXPECT_EQ(F().system.colorRequests[0].prompt, "Choose a color");
  EXPECT_EQ(F().system.colorRequests[0].start, platform::Color(0));
  EXPECT_EQ(b.recTitleColor().FillColor(), kTitleColor);
  EXPECT_EQ(stored("fontColor"), std::to_string(kTitleColor.rgb));

  F().system.colors.push_back(platform::RGB(0, 128, 0));
  b.recTitleColor().Fire("MouseDown", press);
  EXPECT_EQ(b.recTitleColor().FillColor(), platform::RGB(0, 128, 0));
  EXPECT_EQ(stored("fontColor"), std::to_string(0x008000));

  // The text swatch answers a key as well as the mouse; the title swatch takes no key.
  b.recTitleColor().Fire("KeyDown", press);
  EXPECT_EQ(F().system.colorRequests.size(), 2u);
  F().system.colors.push_back(platform::RGB(10, 20, 30));
  press.key = "a";
  EXPECT_FALSE(b.recTextColor().Fire("KeyDown", press));
  EXPECT_EQ(b.recTextColor().FillColor(), platform::RGB(10, 20, 30));
  EXPECT_EQ(stored("backcolor"), std::to_string(0x0A141E));
  EXPECT_EQ(stored("fontColor"), std::to_string(0x008000));

  // The next sheet prints in the picked colours.
  b.PrintQuestions();
  EXPECT_EQ(Find("Hose").color, platform::RGB(0, 128, 0));
  EXPECT_EQ(Find("Quillstone Software").color, platform::RGB(0, 128, 0));
  EXPECT_EQ(Find("1").color, platform::RGB(10, 20, 30));
  for (auto& c : Body()) EXPECT_EQ(c.color, platform::RGB(10, 20, 30)) << c.text;
}

// A write the bank refuses (a settings row it will not change, a bank that
// may not be written) is reported with its reason; the fields keep what was
// chosen.
TEST_F(Printing, RefusedSettingsWritesAreReported) {
  const std::string settings = "SELECT fontmain || fontbold || fontItal || fontColor || backcolor FROM Settings1";
  const std::string before = docs.Value(settings);
  for (const bool readOnlyBank : {false, true}) {
    const std::string reason = readOnlyBank ? "the question bank is read-only" : "the question bank refused the change";
    SCOPED_TRACE(reason);
    std::optional<testing_support::ReadOnlyConnections> readOnly;
    if (readOnlyBank) readOnly.emplace();
    auto& b = Centre();
    if (!readOnlyBank)
      docs.Exec("CREATE TRIGGER no_settings BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"typeface", [&] { b.popFont().SetListIndex(2); }},
        {"Change", [&] { b.cmdChange().Push(); }},
        {"Defaults", [&] { b.cmdRestore().Push(); }},
        {"title colour",
         [&] {
           F().system.colors.push_back(platform::RGB(0, 128, 0));
           b.cmdTitleColor().Push();
         }},
        {"text colour",
         [&] {
           F().system.colors.push_back(platform::RGB(10, 20, 30));
           b.cmdTextColor().Push();
         }},
    };
    for (auto& [name, write] : writes) {
      SCOPED_TRACE(name);
      F().messages.shown.clear();
      write();
      EXPECT_EQ(F().messages.shown, std::vector<std::string>{"The print settings could not be saved: " + reason + "."});
    }
    EXPECT_EQ(docs.Value(settings), before);
    EXPECT_EQ(b.txtFont().Text(), "System");
    EXPECT_EQ(b.recTextColor().FillColor(), platform::RGB(10, 20, 30));
    platform::Registry::CloseAll();
    platform::DoEvents();
    docs.Exec("DROP TRIGGER IF EXISTS no_settings");
  }
}

TEST_F(Printing, ExitAppliesTheStoredFontsAndShowsTheQuestionWindow) {
  auto& main = Main();
  main.Show();  // a drill behind the printing centre
  auto& b = Centre();
  b.popFont().SetListIndex(1);
  EXPECT_NE(main.txtQuestion().TextFont(), "DejaVu Sans");
  b.cmdExit().Push();
  EXPECT_FALSE(IsOpen<class ui::frmBuild>());
  EXPECT_TRUE(main.Visible());
  EXPECT_EQ(main.txtQuestion().TextFont(), "DejaVu Sans");
  EXPECT_EQ(main.txtNotes().TextFont(), "DejaVu Sans");

  // Reopened: options and title start afresh.
  auto& again = Centre();
  EXPECT_FALSE(again.cmdBuild().Enabled());
  EXPECT_TRUE(again.optDefaultTitle().Value());
  EXPECT_EQ(again.txtTestTitle().Text(), "Hose");
  EXPECT_EQ(again.txtFont().Text(), "DejaVu Sans");
}

TEST_F(Printing, ClosingWithTheCloseBoxLeavesTheQuestionWindowAlone) {
  auto& main = Main();
  auto& b = Centre();
  b.popFont().SetListIndex(1);
  b.Close();
  EXPECT_FALSE(main.Visible());
  EXPECT_NE(main.txtQuestion().TextFont(), "DejaVu Sans");
}

TEST_F(Printing, EscapePushesTheQuestionAndCorrectAnswerButton) {
  auto& b = Centre();
  EXPECT_TRUE(b.KeyNotTaken(Qt::Key_Escape));
  EXPECT_EQ(F().printer.dialogs, 1);
  EXPECT_TRUE(Has("1) Which coupling has no higher or lower half?"));
  EXPECT_TRUE(Has("C) sexless"));
  EXPECT_FALSE(Has("A) threaded"));
}

TEST_F(Printing, NoDatabaseAborts) {
  Main();
  QFile::remove(QString::fromStdString(docs.BankPath()));
  ui::frmBuild();
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>{testing_support::kBankDeletedUnderneath,
                                                          "Cannot open the database.  Aborting."}));
  EXPECT_EQ(F().quit.statuses.size(), 1u);
}

}  // namespace
}  // namespace printing_test
