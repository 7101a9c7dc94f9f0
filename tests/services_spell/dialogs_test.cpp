// The system dialogs and services: what the program hands to them, the start
// folder found without regard to case, and the Qt implementation where it runs offscreen
// (fonts, clipboard, the spell-check dialog driven by its buttons).

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/spellcheck.h"
#include "platform/window.h"
#include "support/fakes.h"

using namespace platform;
using testing_support::F;

namespace ui {

// A hidden window with a spell-check area and a plain text field, so that one run of the
// spell-check dialog can go over both kinds.
class frmFieldsProbe : public Window {
 public:
  explicit frmFieldsProbe(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmFieldsProbe"; }
  const WindowRecord& Record() const override {
    // Built once by the lambda and kept, since the function returns a reference; it differs from a
    // default record only in being hidden.
    static const WindowRecord r = [] {
      WindowRecord w;
      w.visible = false;
      return w;
    }();
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::SpellCheckTextArea, "txtQuestion", "", 10, 10, 300, 80, {}, {}},
        {Kind::TextField, "txtLevel", "", 10, 100, 100, 22, {}, {}},
    };
    return rows;
  }
  SpellCheckTextArea& txtQuestion() { return Get<SpellCheckTextArea>("txtQuestion"); }
  TextField& txtLevel() { return Get<TextField>("txtLevel"); }
};

// From here on the bare name means this function, so the type must be written "class
// frmFieldsProbe", as the template argument already does.
frmFieldsProbe& frmFieldsProbe() { return Instance<class frmFieldsProbe>(); }

}  // namespace ui

TEST(Dialogs, FileDialogStartsInTheFolderWhateverTheCaseOfItsName) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("Pictures/Skill Sheets");
  const std::string root = dir.path().toStdString();
  const std::string pictures = Child(root, "Pictures");
  struct Case {
    std::string asked, found;
  };
  // A folder that exists comes back as spelled on disk, at every level: "PICTURES/skill sheets"
  // becomes "Pictures/Skill Sheets". One that does not exist, "video", comes back as asked, and an
  // empty path stays empty.
  for (const Case& c : {Case{Child(root, "pictures"), pictures}, Case{pictures, pictures},
                        Case{Child(root, "PICTURES/skill sheets"), Child(pictures, "Skill Sheets")},
                        Case{Child(root, "video"), Child(root, "video")}, Case{"", ""}})
    EXPECT_EQ(FindIgnoringCase(c.asked), c.found) << c.asked;

  // The fake's answers to the next two file dialogs, in order; the empty one plays a user who
  // cancels.
  F().system.files = {Child(pictures, "pump.jpg"), ""};
  EXPECT_EQ(ChooseFile("Choose Picture", {{"image/jpeg", "jpg;jpeg"}}, Child(root, "pictures")),
            Child(pictures, "pump.jpg"));
  EXPECT_EQ(ChooseFile("", {}, Child(root, "video")), "") << "cancelled";
  ASSERT_EQ(F().system.fileRequests.size(), 2u);
  const auto& first = F().system.fileRequests[0];
  EXPECT_EQ(first.title, "Choose Picture");
  // The request was made with "pictures", so the spelling was put right before the dialog got it.
  EXPECT_EQ(first.folder, pictures);
  ASSERT_EQ(first.types.size(), 1u);
  EXPECT_EQ(first.types[0].extensions, "jpg;jpeg");
  EXPECT_TRUE(F().system.fileRequests[1].types.empty());
}

TEST(Dialogs, ColourPickerBrowserFontsAndClipboardGoThroughTheSeam) {
  // Answers for two pickers in turn: a colour, then nullopt for a cancelled one.
  F().system.colors = {RGB(200, 30, 10), std::nullopt};
  Color c = RGB(0, 0, 0);
  EXPECT_TRUE(SelectColor(c, "Choose a color"));
  EXPECT_EQ(c, RGB(200, 30, 10));
  Color kept = RGB(1, 2, 3);
  EXPECT_FALSE(SelectColor(kept, "Choose a color"));
  EXPECT_EQ(kept, RGB(1, 2, 3)) << "a cancelled picker changes nothing";
  ASSERT_EQ(F().system.colorRequests.size(), 2u);
  EXPECT_EQ(F().system.colorRequests[0].prompt, "Choose a color");
  // The colour held before the call is what the picker starts from.
  EXPECT_EQ(F().system.colorRequests[0].start, RGB(0, 0, 0));

  ShowURL("https://example.org/guide");
  EXPECT_EQ(F().system.urls, std::vector<std::string>{"https://example.org/guide"});
  EXPECT_EQ(FontFamilies(), F().system.fonts);
  SetClipboardText("Charge the line");
  EXPECT_EQ(ClipboardText(), "Charge the line");
}

// The Qt implementation, where it needs no user.
class QtSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { SetSystem(nullptr); }
  // Puts the fake back, so that later tests do not reach the real system services.
  void TearDown() override { SetSystem(&F().system); }
};

TEST_F(QtSystemTest, InstalledFontsAndClipboard) {
  std::vector<std::string> fonts = FontFamilies();
  // Needs the DejaVu Sans font installed on the machine that runs the tests.
  EXPECT_NE(std::find(fonts.begin(), fonts.end(), "DejaVu Sans"), fonts.end());
  SetClipboardText("Size-up");
  EXPECT_EQ(ClipboardText(), "Size-up");
}

namespace {

// Acts in the modal dialog as the user would, one step a tick, once it shows.
void WhenModal(std::vector<std::function<void(QDialog&)>> steps) {
  // Must be called before the dialog is opened, because the opening call blocks until the dialog
  // closes; the timer fires inside the dialog's own event loop.
  auto* timer = new QTimer;
  // Shared pointers, because the timer still uses the steps and the tick count after this function
  // has returned.
  auto left = std::make_shared<std::vector<std::function<void(QDialog&)>>>(std::move(steps));
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, left, ticks]() {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Ends when the steps are used up and a dialog is still open, or after 200 ticks of 10 ms,
    // about two seconds. Rejecting the dialog then keeps a wrong step from hanging the test.
    if (++*ticks > 200 || (d && left->empty())) {
      if (d) d->reject();
      timer->deleteLater();
      return;
    }
    if (!d) return;
    auto step = left->front();
    // Taken out before it runs, so that a tick arriving while the step is still at work cannot
    // start it again.
    left->erase(left->begin());
    step(*d);
  });
  timer->start(10);
}

// The caption must match exactly. A missing button is recorded as a failure without ending the
// test, so callers have to check for null.
QPushButton* Button(QDialog& d, const QString& caption) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  ADD_FAILURE() << "no button " << caption.toStdString();
  return nullptr;
}

void Press(QDialog& d, const QString& caption) {
  if (QPushButton* b = Button(d, caption)) b->click();
}

}  // namespace

TEST_F(QtSystemTest, SpellCheckDialogChangesAndIgnoresWords) {
  SpellChecker::Initialize(Child(Child(F().folders.application, "base dictionary"), SpellChecker::kWordListFile));
  ASSERT_TRUE(SpellChecker::Loaded());
  auto& w = ui::frmFieldsProbe();
  // Three misspelled words in two fields: "firefightr", "hydrnt" and "recieve". The steps below
  // take them in that order, changing the first and ignoring the other two.
  w.txtQuestion().SetText("The firefightr opened the hydrnt.");
  w.txtLevel().SetText("recieve");
  bool onlyClose = false;
  WhenModal({
      [](QDialog& d) {
        auto* list = d.findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        auto found = list->findItems("firefighter", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // The suggestion has to be selected first, as it is the replacement that Change puts in.
        list->setCurrentItem(found.first());
        Press(d, "Change");
      },
      [](QDialog& d) { Press(d, "Ignore"); },
      [](QDialog& d) { Press(d, "Ignore"); },
      [&onlyClose](QDialog& d) {
        QPushButton* change = Button(d, "Change");
        // Read while the dialog is still open, and kept in a local of the test because the button
        // may not outlive the dialog.
        onlyClose = change && !change->isEnabled();
        Press(d, "Close");
      },
  });
  RunSpellCheckDialog({&w.txtQuestion(), &w.txtLevel()});
  // Only the changed word differs; the ignored "hydrnt" stays in the same text.
  EXPECT_EQ(w.txtQuestion().Text(), "The firefighter opened the hydrnt.");
  EXPECT_EQ(w.txtLevel().Text(), "recieve");
  EXPECT_TRUE(onlyClose) << "at the end only Close is left";
}
