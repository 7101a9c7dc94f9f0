// The number-entry dialog: the entry checks in each mode, where the entry
// goes, the fresh connection on "Ok", and the keys.

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frmInput.h"
#include "app/random_test_host.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/seams.h"
#include "platform/window.h"
#include "support/bank.h"
#include "support/fakes.h"

using testing_support::F;
using testing_support::TempDocuments;

namespace {

const std::string kNotNumeric = "You must enter a numeric value.";
// A number, but no count of questions.
const std::string kWholeNumber = "Please enter a whole number of 1 or more.";

// Stands in for the question window.
class RecordingHost : public app::RandomTestHost {
 public:
  void SetInput(const std::string& count) override { calls.push_back("input " + count); }
  void CallRandomChapter() override { calls.push_back("chapter"); }
  void CallRandomAll() override { calls.push_back("all"); }
  std::vector<std::string> calls;
};

class NumberEntry : public ::testing::Test {
 protected:
  void SetUp() override { app::SetRandomTestHost(&host); }
  void TearDown() override { app::SetRandomTestHost(nullptr); }

  // Opens the dialog as the question window's menu handlers do.
  class ui::frmInput& Ask(const std::string& mode) {
    ui::frmInput().Show();
    ui::frmInput().lblTitle().SetText("How Many Questions Would Like For This Test?");
    ui::frmInput().txtTrace().SetText(mode);
    return ui::frmInput();
  }

  RecordingHost host;
};

TEST_F(NumberEntry, EachEntryInEachMode) {
  TempDocuments docs;
  ui::frmContents().Show();  // the dialog closed is not the program's last window
  struct Case {
    const char* mode;
    const char* entry;
    const char* message;  // "" for none
    std::vector<std::string> host;
    bool closes;
  } cases[] = {
      {"1", "", "", {}, false},
      {"1", "abc", kNotNumeric.c_str(), {}, false},
      {"1", "-5", kWholeNumber.c_str(), {}, false},  // a negative LIMIT would load everything
      {"1", "0", kWholeNumber.c_str(), {}, false},
      {"1", "0.5", kWholeNumber.c_str(), {}, false},
      {"2", "0.4", kWholeNumber.c_str(), {}, false},
      {"1", "2.5", "", {"input 2", "chapter"}, true},
      {"1", "12", "", {"input 12", "chapter"}, true},
      {"1", " 12 ", "", {"input 12", "chapter"}, true},
      {"2", "", "", {}, false},
      {"2", "abc", kNotNumeric.c_str(), {}, false},
      {"2", "-5", kWholeNumber.c_str(), {}, false},
      {"2", "0", kWholeNumber.c_str(), {}, false},
      {"2", "2.5", "", {"input 2", "all"}, true},
      {"2", "12", "", {"input 12", "all"}, true},
      // No mode, or one nobody uses: nothing happens and the dialog stays.
      {"", "12", "", {}, false},
      {"3", "12", "", {}, false},
      {"8", "12", "", {}, false},
      {"1", "   ", kNotNumeric.c_str(), {}, false},  // blanks are not empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("mode \"") + c.mode + "\", entry \"" + c.entry + "\"");
    F().messages.shown.clear();
    host.calls.clear();
    ui::frmContents().txtRename().SetText("");

    auto& dialog = Ask(c.mode);
    dialog.txtInput().SetText(c.entry);
    dialog.cmdOK().Push();

    std::vector<std::string> messages;
    if (*c.message) messages.push_back(c.message);
    EXPECT_EQ(F().messages.shown, messages);
    EXPECT_EQ(host.calls, c.host);
    EXPECT_EQ(ui::frmContents().txtRename().Text(), "") << "no mode writes another window's field";
    EXPECT_EQ(dialog.IsClosed(), c.closes);
    if (!c.closes) {
      EXPECT_EQ(dialog.txtInput().Text(), c.entry);  // left as typed
      EXPECT_TRUE(dialog.TQS8D && dialog.TQS8D->Connected());
      dialog.Close();
    }
    platform::DoEvents();
  }
  EXPECT_TRUE(F().quit.statuses.empty());
}

TEST_F(NumberEntry, OkWithoutABankAbortsBeforeLookingAtTheEntry) {
  TempDocuments docs("small", TempDocuments::Variant::NoFile);
  for (const char* entry : {"", "12"}) {
    SCOPED_TRACE(entry);
    F().messages.shown.clear();
    F().quit.statuses.clear();
    auto& dialog = Ask("1");
    dialog.txtInput().SetText(entry);
    dialog.cmdOK().Push();
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Cannot open the database.  Aborting."});
    EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
    EXPECT_TRUE(host.calls.empty());
  }
}

// The end it aborts to is the program's own: typing beside it (here a
// check standing for the editor's) is asked about first, and typing kept
// keeps the program running.
TEST_F(NumberEntry, OkWithoutABankEndsAsExitDoes) {
  TempDocuments docs("small", TempDocuments::Variant::NoFile);
  for (const bool keepTyping : {true, false}) {
    SCOPED_TRACE(keepTyping);
    F().messages.shown.clear();
    F().quit.statuses.clear();
    int asked = 0;
    platform::AddQuitCheck(&asked, [&] {
      ++asked;
      return !keepTyping;
    });
    auto& dialog = Ask("1");
    dialog.txtInput().SetText("12");
    dialog.cmdOK().Push();
    platform::RemoveQuitCheck(&asked);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Cannot open the database.  Aborting."});
    EXPECT_EQ(F().quit.statuses, keepTyping ? std::vector<int>{} : std::vector<int>{0});
    if (!dialog.IsClosed()) dialog.Close();
  }
}

TEST_F(NumberEntry, CancelWritesNothingAndANewDialogStartsEmpty) {
  TempDocuments docs;
  auto& dialog = Ask("1");
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(dialog.Title(), "Quillstone Software");
  dialog.txtInput().SetText("12");
  dialog.cmdCancel().Push();
  EXPECT_TRUE(dialog.IsClosed());
  EXPECT_TRUE(host.calls.empty());
  platform::DoEvents();

  // Nothing survives a close: entry, mode and prompt start afresh.
  auto& again = ui::frmInput();
  EXPECT_EQ(again.txtInput().Text(), "");
  EXPECT_EQ(again.txtTrace().Text(), "");
  EXPECT_EQ(again.lblTitle().Text(), "lblTitle");
  EXPECT_FALSE(again.txtTrace().Visible());
}

// Keys as the user types them into the entry field.
void Key(platform::Control& field, int key) {
  QWidget* w = field.widget();
  w->window()->activateWindow();
  QApplication::setActiveWindow(w->window());
  w->setFocus();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

TEST_F(NumberEntry, EscapeCancelsAndReturnPushesOk) {
  TempDocuments docs;
  auto& dialog = Ask("2");
  dialog.txtInput().SetText("12");
  Key(dialog.txtInput(), Qt::Key_Escape);
  EXPECT_TRUE(dialog.IsClosed());
  EXPECT_TRUE(host.calls.empty());
  platform::DoEvents();

  auto& next = Ask("2");
  next.txtInput().SetText("7");
  Key(next.txtInput(), Qt::Key_Tab);  // typed into the entry, not a focus move
  EXPECT_EQ(next.txtInput().Text(), "7\t");
  next.txtInput().SetText("7");
  Key(next.txtInput(), Qt::Key_Return);
  EXPECT_TRUE(next.IsClosed());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"input 7", "all"}));
}

}  // namespace
