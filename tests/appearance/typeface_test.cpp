// The typeface, size and text colour of the question, the four choices and
// the notes: applied from the settings row at every display, chosen in the
// typeface panel and stored back into the row.

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <optional>

#include "app/bank_file.h"
#include "appearance_support.h"

namespace appearance_test {
namespace {

using platform::TextField;

constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kBlue = RGB(0x33, 0x66, 0x99);

std::vector<TextField*> DisplayFields(class ui::frmMain& w) {
  return {&w.txtQuestion(), &w.txtA(), &w.txtB(), &w.txtC(), &w.txtD(), &w.txtNotes()};
}

// What the six fields show: the typeface, size and colour as set, and the
// font their widgets really carry ("System" and size 0 being the platform's).
void ExpectDisplay(class ui::frmMain& w, const std::string& font, double size, Color color) {
  const QFont system = QApplication::font();
  for (TextField* f : DisplayFields(w)) {
    SCOPED_TRACE(f->Name());
    EXPECT_EQ(f->TextFont(), font);
    EXPECT_EQ(f->TextSize(), size);
    EXPECT_EQ(f->TextColor(), color);
    const QFont shown = f->widget()->font();
    EXPECT_EQ(shown.family(), font == "System" ? system.family() : QString::fromStdString(font));
    if (size > 0) EXPECT_EQ(shown.pixelSize(), int(size));
    else EXPECT_EQ(shown.pointSizeF(), system.pointSizeF());
  }
}

class Typeface : public Looks {
 protected:
  void Store(const std::string& font, const std::string& size, const std::string& color = "0x000000") {
    docs.Exec("UPDATE Settings1 SET fontmain = '" + font + "', fontbold = '" + size + "', backcolor = " + color);
  }
  // The settings as stored: typeface, size, printer size, and the colour as
  // its type and value.
  std::vector<std::string> Stored() const {
    return {Setting("fontmain"), Setting("fontbold"), Setting("fontItal"), Setting("typeof(backcolor)"),
            Setting("backcolor")};
  }
  static std::string Int(Color c) { return std::to_string(c.rgb); }

  static void Type(TextField& f, const std::string& text) {
    f.SetText("");
    f.SetFocus();
    QTest::keyClicks(f.widget(), QString::fromStdString(text));
  }
};

TEST_F(Typeface, OpeningAppliesTheStoredTypefaceSizeAndColourAndStoresThemBackUnchanged) {
  Store("DejaVu Serif", "14", "0x336699");
  auto& w = Open();
  ExpectDisplay(w, "DejaVu Serif", 14, kBlue);
  EXPECT_EQ(w.txtFont().Text(), "DejaVu Serif");
  EXPECT_EQ(w.txtFontSize().Text(), "14");
  EXPECT_FALSE(w.canFont().Visible());
  EXPECT_FALSE(w.recTextColor().Visible());
  EXPECT_EQ(Stored(), (std::vector<std::string>{"DejaVu Serif", "14", "10", "integer", Int(kBlue)}));

  // Every question shown takes the stored appearance, also one stored since.
  Store("DejaVu Sans Mono", "11", "0x000000");
  w.cmdNext().Push();
  ExpectDisplay(w, "DejaVu Sans Mono", 11, kBlack);
}

// A size that is empty or no number shows at the platform's size and is
// stored back as it was.
TEST_F(Typeface, ASizeIsAppliedAsItsNumericValue) {
  const std::pair<const char*, double> cases[] = {{"", 0}, {"0", 0}, {"abc", 0}, {"12", 12}, {"16pt", 16}};
  for (auto [stored, applied] : cases) {
    SCOPED_TRACE(std::string("\"") + stored + "\"");
    Store("System", stored);
    auto& w = Open();
    ExpectDisplay(w, "System", applied, kBlack);
    EXPECT_EQ(Setting("fontbold"), stored);
    CloseQuestionWindow();
  }
}

TEST_F(Typeface, TheLabelAndTheMenuCommandShowThePanelWithItsPromptAndStoreNothing) {
  Store("DejaVu Serif", "14", "0x336699");
  auto& w = Open();
  w.Show();
  const auto before = Stored();

  QTest::mouseClick(w.lblFont().widget(), Qt::LeftButton);
  EXPECT_TRUE(w.canFont().Visible());
  EXPECT_EQ(w.cmb2().Text(), "Select A New Type Face");
  EXPECT_EQ(w.txtFont().Text(), "DejaVu Serif");

  w.cmdOk().Push();
  EXPECT_FALSE(w.canFont().Visible());
  EXPECT_EQ(Stored(), before);  // the same three values, the prompt never stored
  ExpectDisplay(w, "DejaVu Serif", 14, kBlue);

  ASSERT_TRUE(w.ChangeType().Available());
  w.ChangeType().Invoke();
  EXPECT_TRUE(w.canFont().Visible());
  EXPECT_EQ(w.cmb2().Text(), "Select A New Type Face");
  EXPECT_FALSE(w.RunMenuHandler("ChangeType"));  // reported as not handled
  EXPECT_EQ(Stored(), before);
}

TEST_F(Typeface, ATypefacePickedFromTheListIsStoredAtOnceAndShownAtOkOrTheNextQuestion) {
  auto& w = Open();
  w.Show();
  // The installed fonts, in the system's order.
  ASSERT_EQ(w.cmb2().ListCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.cmb2().List(i), F().system.fonts[size_t(i)]);

  QTest::mouseClick(w.lblFont().widget(), Qt::LeftButton);
  Type(w.txtFontSize(), "18");  // typed, not confirmed
  auto* box = static_cast<QComboBox*>(w.cmb2().widget());
  box->setCurrentIndex(2);
  emit box->activated(2);  // as a pick in the open list reports it
  EXPECT_EQ(w.txtFont().Text(), "DejaVu Serif");
  EXPECT_EQ(Setting("fontmain"), "DejaVu Serif");
  EXPECT_EQ(Setting("fontbold"), "18");
  ExpectDisplay(w, "System", 0, kBlack);  // not yet
  EXPECT_TRUE(w.canFont().Visible());

  w.cmdNext().Push();
  ExpectDisplay(w, "DejaVu Serif", 18, kBlack);

  // Typing into the box is no pick: nothing is taken or stored at each key.
  // Return on a listed name picks it.
  w.cmb2().SetText("");
  w.cmb2().SetFocus();
  QTest::keyClicks(box->lineEdit(), "DejaVu Sans");
  EXPECT_EQ(w.txtFont().Text(), "DejaVu Serif");
  EXPECT_EQ(Setting("fontmain"), "DejaVu Serif");
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(w.txtFont().Text(), "DejaVu Sans");
  EXPECT_EQ(Setting("fontmain"), "DejaVu Sans");
  w.cmdOk().Push();
  ExpectDisplay(w, "DejaVu Sans", 18, kBlack);
}

// Return in the typeface's box takes what was typed there, whatever its case,
// and stores it; one that is not listed is taken as typed. The key stays in
// the panel: the drill does not move on behind it.
TEST_F(Typeface, ReturnInTheTypefaceBoxTakesTheTypedNameAndMovesNothing) {
  Store("System", "12");
  auto& w = Open();
  w.Show();
  QTest::mouseClick(w.lblFont().widget(), Qt::LeftButton);
  auto* box = static_cast<QComboBox*>(w.cmb2().widget());
  const std::pair<const char*, const char*> cases[] = {
      {"dejavu serif", "DejaVu Serif"},
      {"Liberation Mono", "Liberation Mono"},
      {"Select A New Type Face", "Liberation Mono"},  // the prompt is no typeface
  };
  for (auto [typed, taken] : cases) {
    SCOPED_TRACE(typed);
    w.cmb2().SetText("");
    w.cmb2().SetFocus();
    QTest::keyClicks(box->lineEdit(), typed);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w.txtFont().Text(), taken);
    EXPECT_EQ(Setting("fontmain"), taken);
    EXPECT_EQ(Setting("fontbold"), "12");
    EXPECT_TRUE(w.canFont().Visible());
    EXPECT_EQ(w.txtSet().Text(), "1") << "\">Next>\" was pushed";
  }
  w.cmdOk().Push();
  EXPECT_EQ(w.txtQuestion().TextFont(), "Liberation Mono");
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
}

// A stored size beyond reason shows at the largest readable size, without a
// word; the panel refuses one outside the readable range, says which sizes
// it takes, stores nothing and stays open.
TEST_F(Typeface, ASizeOutsideTheReadableRangeIsClampedWhenStoredAndRefusedWhenTyped) {
  Store("System", "1e10");
  auto& w = Open();
  ExpectDisplay(w, "System", platform::kLargestTextSize, kBlack);
  EXPECT_TRUE(F().messages.shown.empty());
  w.Show();
  QTest::mouseClick(w.lblFont().widget(), Qt::LeftButton);
  for (const char* typed : {"1e400", "1e10", "2", "200", "-3"}) {
    SCOPED_TRACE(typed);
    F().messages.shown.clear();
    Type(w.txtFontSize(), typed);
    QTest::keyClick(w.txtFontSize().widget(), Qt::Key_Return);
    EXPECT_EQ(F().messages.shown,
              std::vector<std::string>{"Please type a size from 4 to 144, or 0 for the system size."});
    EXPECT_TRUE(w.canFont().Visible());
    EXPECT_EQ(Setting("fontbold"), "1e10");
    ExpectDisplay(w, "System", platform::kLargestTextSize, kBlack);
  }
  Type(w.txtFontSize(), "20");
  QTest::keyClick(w.txtFontSize().widget(), Qt::Key_Return);
  EXPECT_FALSE(w.canFont().Visible());
  EXPECT_EQ(Setting("fontbold"), "20");
  ExpectDisplay(w, "System", 20, kBlack);
}

TEST_F(Typeface, ReturnOrEnterInTheSizeAppliesAndStoresItAndClosesThePanel) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
    Store("DejaVu Serif", "0", "0x336699");
    auto& w = Open();
    w.Show();
    QTest::mouseClick(w.lblFont().widget(), Qt::LeftButton);
    Type(w.txtFontSize(), "14");
    EXPECT_TRUE(w.canFont().Visible());  // digits confirm nothing
    QTest::keyClick(w.txtFontSize().widget(), key);
    EXPECT_FALSE(w.canFont().Visible());
    ExpectDisplay(w, "DejaVu Serif", 14, kBlue);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"DejaVu Serif", "14", "10", "integer", Int(kBlue)}));
    // The key confirms the size only: the drill stays on its question.
    EXPECT_EQ(w.txtSet().Text(), "1");
    EXPECT_EQ(w.txtQNUM().Text(), "1");
    CloseQuestionWindow();
  }
}

TEST_F(Typeface, ASizeNotConfirmedGivesWayToTheStoredOneAtTheNextQuestion) {
  Store("System", "12");
  auto& w = Open();
  w.Show();
  QTest::mouseClick(w.lblFont().widget(), Qt::LeftButton);
  Type(w.txtFontSize(), "20");
  w.cmdNext().Push();
  EXPECT_EQ(w.txtFontSize().Text(), "12");
  ExpectDisplay(w, "System", 12, kBlack);
  EXPECT_EQ(Setting("fontbold"), "12");
}

TEST_F(Typeface, DefaultsReturnToTheSystemTypefaceAtItsSizeInBlack) {
  Store("DejaVu Serif", "14", "0x336699");
  docs.Exec("UPDATE Settings1 SET fontItal = '12'");
  auto& w = Open();
  w.Show();
  QTest::mouseClick(w.lblFont().widget(), Qt::LeftButton);
  w.cmdDefaults().Push();
  EXPECT_EQ(Stored(), (std::vector<std::string>{"System", "0", "10", "integer", "0"}));
  EXPECT_EQ(w.txtFont().Text(), "System");
  EXPECT_EQ(w.txtFontSize().Text(), "0");
  EXPECT_FALSE(w.canFont().Visible());
  ExpectDisplay(w, "System", 0, kBlack);
}

// The colour button and swatch are hidden for good; their handlers still
// work when reached: the picker's colour is stored and shows with the next
// question, a cancel changes nothing.
TEST_F(Typeface, TheColourPickerStoresTheChosenColour) {
  auto& w = Open();
  EXPECT_FALSE(w.cmdColor().Visible());
  const Color red = RGB(200, 30, 40);
  F().system.colors.push_back(red);
  w.cmdColor().Push();
  ASSERT_EQ(F().system.colorRequests.size(), 1u);
  EXPECT_EQ(F().system.colorRequests[0].prompt, "Choose a color");
  EXPECT_EQ(F().system.colorRequests[0].start, kBlack);
  EXPECT_EQ(w.recTextColor().FillColor(), red);
  EXPECT_EQ(Setting("typeof(backcolor)"), "integer");
  EXPECT_EQ(Setting("backcolor"), Int(red));
  ExpectDisplay(w, "System", 0, kBlack);
  w.cmdNext().Push();
  ExpectDisplay(w, "System", 0, red);

  F().system.colors.push_back(std::nullopt);
  w.recTextColor().Fire("MouseDown");
  EXPECT_EQ(F().system.colorRequests.size(), 2u);
  EXPECT_EQ(w.recTextColor().FillColor(), red);
  EXPECT_EQ(Setting("backcolor"), Int(red));
}

// A write the bank refuses (a settings row it will not change, a bank that
// may not be written) is told once per action with its reason, and the
// display keeps what the user chose. Opening stores nothing new, so it tells
// nothing of the settings (a read-only bank is announced as it opens).
TEST_F(Typeface, RefusedWritesAreReportedOncePerAction) {
  Store("DejaVu Serif", "14", "0x336699");
  const auto before = Stored();
  for (const bool readOnlyBank : {false, true}) {
    const std::string reason = readOnlyBank ? "the question bank is read-only" : "the question bank refused the change";
    SCOPED_TRACE(reason);
    std::optional<testing_support::ReadOnlyConnections> readOnly;
    if (readOnlyBank)
      readOnly.emplace();
    else
      docs.Exec("CREATE TRIGGER no_settings BEFORE UPDATE OF fontmain, fontbold, fontItal, backcolor ON Settings1 "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto& w = Open();
    w.Show();
    // A bank that may not be written is announced once, when it opens.
    EXPECT_EQ(F().messages.shown, readOnlyBank ? std::vector<std::string>{app::kBankIsReadOnly}
                                               : std::vector<std::string>{});
    auto* box = static_cast<QComboBox*>(w.cmb2().widget());
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"size and Return",
         [&] {
           QTest::mouseClick(w.lblFont().widget(), Qt::LeftButton);
           Type(w.txtFontSize(), "18");
           QTest::keyClick(w.txtFontSize().widget(), Qt::Key_Return);
         }},
        {"typeface picked",
         [&] {
           box->setCurrentIndex(1);
           emit box->activated(1);
         }},
        {"Defaults", [&] { w.cmdDefaults().Push(); }},
        {"colour",
         [&] {
           F().system.colors.push_back(RGB(200, 30, 40));
           w.cmdColor().Push();
         }},
    };
    for (auto& [name, action] : actions) {
      SCOPED_TRACE(name);
      F().messages.shown.clear();
      action();
      platform::DoEvents();
      EXPECT_EQ(F().messages.shown,
                std::vector<std::string>{"The appearance settings could not be saved: " + reason + "."});
      EXPECT_EQ(Stored(), before);
    }
    ExpectDisplay(w, "System", 0, kBlack);  // what Defaults applied stays
    CloseQuestionWindow();
    docs.Exec("DROP TRIGGER IF EXISTS no_settings");
    F().messages.shown.clear();
  }
}

// The printing centre stores the appearance and asks the question window to
// apply it before showing it again.
TEST_F(Typeface, CallFontsAppliesWhatAnotherWindowStored) {
  auto& w = Open();
  Store("DejaVu Sans Mono", "13", "0x336699");
  w.CallFonts();
  ExpectDisplay(w, "DejaVu Sans Mono", 13, kBlue);
  EXPECT_EQ(w.txtFont().Text(), "DejaVu Sans Mono");
  EXPECT_EQ(w.txtFontSize().Text(), "13");
  EXPECT_EQ(w.recTextColor().FillColor(), kBlue);
}

}  // namespace
}  // namespace appearance_test
