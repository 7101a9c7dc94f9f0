// Start-up and the splash window: what is on screen after start-up, the three
// ways out (Exit, Launch Program, the 15-second timer), the sound, and a
// missing bank.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/frmSplash.h"
#include "app/menubars.h"
#include "app/start.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/build_apart.h"
#include "platform/database.h"
#include "platform/folders.h"
#include "platform/menu.h"
#include "platform/spares.h"
#include "platform/spellcheck.h"
#include "platform/window.h"
#include "support/bank.h"
#include "support/fakes.h"

using platform::Registry;
using testing_support::F;
using testing_support::TempDocuments;

namespace {

std::string SplashSound() { return platform::Child(platform::ApplicationFolder(), "splash1.aif"); }

bool IsOpen(const std::type_info& type) { return Registry::Find(type) != nullptr; }

// Runs the event loop until the work the splash does ahead of Launch, while
// the program is idle, is done; false after three seconds.
bool WorkAheadDone() {
  // Asked for once the splash is painted.
  for (int i = 0; i < 100 && !platform::Spares::Pending(); ++i) platform::DoEvents(2);
  for (int i = 0; i < 300 && platform::Spares::Pending(); ++i) platform::DoEvents(10);
  return !platform::Spares::Pending();
}

TEST(Startup, TheSplashIsTheOnlyWindowAndMenuBar1TheApplicationsBar) {
  TempDocuments docs;
  platform::SpellChecker::SetMaxSuggestions(1);
  app::Startup();
  // Nothing plays before the splash is on screen and its work ahead of
  // Launch is done; then its sound does.
  EXPECT_TRUE(F().media.calls.empty());
  ASSERT_TRUE(WorkAheadDone());

  EXPECT_EQ(platform::ApplicationMenuBar(), &ui::MenuBar1());
  std::vector<platform::Window*> open = Registry::Open();
  ASSERT_EQ(open.size(), 1u);
  auto* splash = dynamic_cast<class ui::frmSplash*>(open[0]);
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->Visible());
  EXPECT_EQ(Registry::Front(), splash);
  // Open handler: spell checker, own connection; the sound once painted.
  EXPECT_EQ(platform::SpellChecker::MaxSuggestions(), 5);
  ASSERT_NE(splash->TQS8D, nullptr);
  EXPECT_TRUE(splash->TQS8D->Connected());
  EXPECT_EQ(splash->MoviePlayer1().Movie(), SplashSound());
  EXPECT_NE(std::find(F().media.calls.begin(), F().media.calls.end(), "play " + SplashSound()), F().media.calls.end());
  // The automatic launch is counting: once, 15 seconds.
  EXPECT_TRUE(splash->Timer1().Running());
  EXPECT_EQ(splash->Timer1().Mode(), 1);
  EXPECT_EQ(splash->Timer1().Period(), 15000);
  EXPECT_TRUE(F().messages.shown.empty());
}

// A message box, the real one, carries the program's name as its title, not
// the executable's.
TEST(Startup, MessageBoxesCarryTheProgramsName) {
  TempDocuments docs;
  app::Startup();
  QString title;
  QTimer::singleShot(0, [&title] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    title = box->windowTitle();
    box->close();
  });
  platform::SetMessages(nullptr);
  platform::MsgBox("A message.");
  platform::SetMessages(&F().messages);
  EXPECT_EQ(title.toStdString(), app::kProgramName);
}

TEST(Startup, TheSplashLooksAsLaidOut) {
  TempDocuments docs;
  app::Startup();
  auto& s = ui::frmSplash();
  EXPECT_EQ(s.Width(), 850);
  EXPECT_EQ(s.Height(), 626);
  EXPECT_FALSE(s.Resizeable());
  EXPECT_EQ(s.Title(), "");
  // The frame shows no title text: an empty title would reach the window
  // system as the executable's name.
  ASSERT_NE(s.host()->windowHandle(), nullptr);
  EXPECT_FALSE(s.host()->windowHandle()->title().isEmpty());
  EXPECT_TRUE(s.host()->windowHandle()->title().trimmed().isEmpty());
  EXPECT_EQ(s.GetMenuBar(), nullptr);
  // Return and Escape push neither button; the two hidden ones stay hidden.
  for (auto* b : {&s.cmdLaunch(), &s.cmdExit(), &s.cmdEncrypt(), &s.PushButton1()}) {
    SCOPED_TRACE(b->Name());
    EXPECT_FALSE(b->Default());
    EXPECT_FALSE(b->Cancel());
  }
  EXPECT_FALSE(s.cmdEncrypt().Visible());
  EXPECT_FALSE(s.PushButton1().Visible());
  EXPECT_TRUE(s.cmdLaunch().Visible());
  EXPECT_EQ(s.cmdLaunch().Caption(), "Launch Program");
  EXPECT_EQ(s.cmdExit().Caption(), "Exit");
  // The two yellow labels on the picture share their right edge.
  EXPECT_EQ(s.StaticText21().Parent(), &s.Canvas4());
  EXPECT_EQ(s.StaticText21().Left() + s.StaticText21().Width(), 772);
  EXPECT_EQ(s.StaticText26().Left() + s.StaticText26().Width(), 772);
  EXPECT_EQ(s.StaticText21().Text(), "Apple Macintosh");
  EXPECT_EQ(s.StaticText26().Text(), "Build 4.01");
  EXPECT_EQ(s.StaticText26().TextColor(), platform::RGB(255, 255, 0));
  EXPECT_EQ(s.Canvas4().Width(), 848);
  EXPECT_EQ(s.Canvas4().Height(), 562);
  if (platform::Exists(platform::Child(platform::Child(platform::ApplicationFolder(), "Resources"), "TQS8-Splash1.jpg"))) {
    EXPECT_NE(s.Canvas4().Image(), nullptr);
  }
}

// Exit at once, with a bank and without one: status 0, no other window, no message.
TEST(Startup, ExitAtOnceQuitsWithStatusZeroAndBuildsNothingElse) {
  for (auto variant : {TempDocuments::Variant::WithBank, TempDocuments::Variant::NoFile,
                       TempDocuments::Variant::NoFolder}) {
    SCOPED_TRACE(int(variant));
    F().quit.statuses.clear();
    TempDocuments docs("small", variant);
    app::Startup();
    ui::frmSplash().cmdExit().Push();
    EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
    EXPECT_EQ(Registry::Open().size(), 1u);
    EXPECT_FALSE(IsOpen(typeid(class ui::frmContents)));
    EXPECT_TRUE(F().messages.shown.empty());
    Registry::CloseAll();
  }
}

// A missing bank changes nothing on the splash: picture, sound, no message.
TEST(Startup, WithoutABankTheSplashOpensAsUsualAndSaysNothing) {
  TempDocuments docs("small", TempDocuments::Variant::NoFile);
  app::Startup();
  platform::DoEvents(200);
  auto& s = ui::frmSplash();
  EXPECT_TRUE(s.Visible());
  ASSERT_NE(s.TQS8D, nullptr);
  EXPECT_FALSE(s.TQS8D->Connected());
  EXPECT_EQ(F().media.calls.front(), "play " + SplashSound());
  EXPECT_TRUE(s.Timer1().Running());
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_TRUE(F().quit.statuses.empty());
  EXPECT_FALSE(platform::Exists(docs.BankPath()));
}

TEST(Startup, TheTimerLaunchesTheContentsAndClosesTheSplash) {
  TempDocuments docs;
  app::Startup();
  auto& splash = ui::frmSplash();
  splash.Timer1().Fire();  // as at the 15-second mark

  EXPECT_TRUE(splash.IsClosed());
  EXPECT_FALSE(IsOpen(typeid(class ui::frmSplash)));
  ASSERT_TRUE(IsOpen(typeid(class ui::frmContents)));
  EXPECT_TRUE(ui::frmContents().Visible());
  EXPECT_EQ(F().media.calls.back(), "stop");
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_TRUE(F().quit.statuses.empty());
}

TEST(Startup, LaunchByTheUserHidesTheSplashAndStopsTheTimer) {
  TempDocuments docs;
  app::Startup();
  auto& splash = ui::frmSplash();
  splash.cmdLaunch().Push();

  ASSERT_TRUE(IsOpen(typeid(class ui::frmContents)));
  EXPECT_TRUE(ui::frmContents().Visible());
  EXPECT_FALSE(splash.Visible());
  EXPECT_FALSE(splash.IsClosed());  // kept, with its connection
  EXPECT_TRUE(splash.TQS8D->Connected());
  EXPECT_FALSE(splash.Timer1().Running());
  EXPECT_EQ(F().media.calls.back(), "stop");

  // The 15-second mark passes without effect.
  splash.Timer1().Fire();
  EXPECT_FALSE(splash.IsClosed());
  EXPECT_FALSE(splash.Visible());
  EXPECT_EQ(Registry::Open().size(), 2u);
}

// The table of contents takes the bank the splash opened ahead, with the
// figures counted while the splash stood idle; a change to the bank in
// between (here another connection's commit) is counted again at Launch.
TEST(Startup, TheContentsTakeTheBankOpenedAheadAndShowTheBankAsItIsAtLaunch) {
  TempDocuments docs;
  app::Startup();
  ASSERT_TRUE(WorkAheadDone());
  auto& splash = ui::frmSplash();
  const platform::ConnectionPtr ahead = splash.contentsBank_;
  ASSERT_NE(ahead, nullptr);

  platform::ConnectionPtr other = docs.Connect();
  platform::RecordSetPtr last = other->SQLSelect("select Chapter from Settings1");
  ASSERT_TRUE(last);
  last->MoveFirst();
  const std::string chapter = last->Field("Chapter");
  auto missed = [&] {
    platform::RecordSetPtr rs = other->SQLSelect(
        "SELECT count(*) AS n FROM Questions WHERE UPPER(X) = 'X' AND UPPER(Chapter) = UPPER(?)", {chapter});
    return rs ? rs->IntField("n") : -1;
  };
  const int64_t before = missed();
  ASSERT_TRUE(other->SQLExecute(
      "UPDATE Questions SET X = 'X' WHERE rowid = (SELECT rowid FROM Questions WHERE UPPER(Chapter) = UPPER(?) "
      "AND UPPER(X) IS NOT 'X' LIMIT 1)",
      {chapter}));
  ASSERT_EQ(missed(), before + 1);

  splash.cmdLaunch().Push();
  EXPECT_EQ(ui::frmContents().TQS8D, ahead);
  EXPECT_EQ(splash.contentsBank_, nullptr);
  EXPECT_EQ(ui::frmContents().txtDIncorrect().Text(), std::to_string(before + 1));
  EXPECT_TRUE(F().messages.shown.empty());
}

// "Launch Program" clicked as soon as the splash is on screen, before the
// program has been idle, is handled at once: the work ahead waits, Launch
// does what it needs itself (the table of contents opens the bank and counts
// it), and what was left undone ahead is not done after Launch.
TEST(Startup, LaunchClickedAsTheSplashShowsIsHandledBeforeTheWorkAhead) {
  TempDocuments docs;
  app::Startup();
  auto& splash = ui::frmSplash();
  // Painted: its work ahead asked for, to be done once the program is idle.
  for (int i = 0; i < 200 && !platform::Spares::Pending(); ++i) platform::DoEvents(2);
  ASSERT_TRUE(platform::Spares::Pending());
  ASSERT_EQ(splash.contentsBank_, nullptr);
  QTest::mouseClick(splash.cmdLaunch().widget(), Qt::LeftButton);
  platform::DoEvents(20);
  ASSERT_TRUE(IsOpen(typeid(class ui::frmContents)));
  EXPECT_TRUE(ui::frmContents().Visible());
  EXPECT_FALSE(splash.Visible());
  ASSERT_NE(ui::frmContents().TQS8D, nullptr);
  EXPECT_EQ(ui::frmContents().txtDTotalQuestions().Text(), std::to_string(docs.Count("Questions")));
  EXPECT_TRUE(WorkAheadDone());
  EXPECT_EQ(splash.contentsBank_, nullptr);
  EXPECT_TRUE(F().messages.shown.empty());
  // Launched away before its work ahead was done, the splash played nothing.
  for (const std::string& call : F().media.calls) EXPECT_NE(call.rfind("play", 0), 0u) << call;
}

// On a bank of millions (here: its rowids lie far apart), which the last end
// left in the rollback journal's mode, the bank's size a chapter's figures
// show is counted apart from the splash's opening: a Launch clicked at the
// splash's first frame finds it counted, or nearly.
TEST(Startup, OnABankOfMillionsTheSizeIsCountedApartFromTheSplashsOpening) {
  TempDocuments docs;
  docs.Exec("INSERT INTO Questions (rowid, ID, Question, Chapter) VALUES (1099511627776, 'F', 'Far', 'Chapter 1')");
  ASSERT_EQ(docs.Value("PRAGMA journal_mode"), "delete");
  const std::string chapter = docs.Value("select Chapter from Settings1");
  ASSERT_FALSE(chapter.empty() || chapter == "All");
  app::Startup();
  EXPECT_TRUE(platform::CountingApart());
  QTest::mouseClick(ui::frmSplash().cmdLaunch().widget(), Qt::LeftButton);
  for (int i = 0; i < 200 && ui::frmContents().txtDTotalQuestions().Text().empty(); ++i) platform::DoEvents(5);
  EXPECT_EQ(ui::frmContents().txtDTotalQuestions().Text(), std::to_string(docs.Count("Questions")));
  platform::WaitForCountApart(std::chrono::seconds(5));
}

// A file put in the bank's place between the splash's opening and Launch is
// not read through the connection opened ahead: the table of contents opens
// the bank itself and says what it says of such a file.
TEST(Startup, ABankReplacedBeforeLaunchIsNotReadThroughTheConnectionOpenedAhead) {
  TempDocuments docs;
  app::Startup();
  ASSERT_TRUE(WorkAheadDone());
  auto& splash = ui::frmSplash();
  ASSERT_NE(splash.contentsBank_, nullptr);
  const QString bank = QString::fromStdString(docs.BankPath());
  ASSERT_TRUE(QFile::copy(bank, bank + ".copy"));
  ASSERT_TRUE(QFile::remove(bank));
  ASSERT_TRUE(QFile::rename(bank + ".copy", bank));

  splash.cmdLaunch().Push();
  EXPECT_EQ(F().messages.shown,
            (std::vector<std::string>{"The question bank can no longer be used: the question bank was replaced or "
                                      "changed by another program while this one was using it.",
                                      "Cannot open the database.  Aborting."}));
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
}

// The contents report a missing bank, only once launched.
TEST(Startup, WithoutABankTheContentsReportItOnLaunch) {
  TempDocuments docs("small", TempDocuments::Variant::NoFile);
  app::Startup();
  EXPECT_TRUE(F().messages.shown.empty());
  ui::frmSplash().Timer1().Fire();
  EXPECT_EQ(F().messages.shown, std::vector<std::string>{"Cannot open the database.  Aborting."});
  EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
}

// The hidden buttons encrypt the bank with the key from the application's
// settings and take the encryption off again.
TEST(Startup, HiddenButtonsEncryptWithTheKeyFromTheSettings) {
  if (QStandardPaths::findExecutable("sqlcipher").isEmpty()) GTEST_SKIP() << "no sqlcipher tool";
  TempDocuments docs;
  QTemporaryDir appFolder;
  QDir(appFolder.path()).mkpath("settings");
  {
    QFile key(appFolder.path() + "/settings/encryption.key");
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("test-key-41\n");
  }
  F().folders.application = appFolder.path().toStdString();
  app::Startup();
  auto& s = ui::frmSplash();
  ASSERT_TRUE(platform::IsPlainDatabaseFile(docs.BankPath()));

  s.cmdEncrypt().Push();
  EXPECT_FALSE(platform::IsPlainDatabaseFile(docs.BankPath()));
  EXPECT_TRUE(platform::ReKeyDatabaseFile(docs.BankPath(), "test-key-41", "test-key-41"));

  s.PushButton1().Push();
  EXPECT_TRUE(platform::IsPlainDatabaseFile(docs.BankPath()));
  EXPECT_EQ(docs.Count("Settings1"), 1);
  EXPECT_TRUE(F().messages.shown.empty());
}

}  // namespace
