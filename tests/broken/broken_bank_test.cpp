// The main road (start, Launch, choose a chapter, Load Chapter, answer, Exit)
// on banks that are not in order: missing, damaged, read-only, locked by
// another program, or holding odd values. Nothing may crash, no step may
// keep the window busy for long, the user is told in plain words, and a bank
// that may not be written is left exactly as it was.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/bank_file.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/database.h"
#include "platform/savefile.h"
#include "platform/window.h"
#include "question_window/frmImage.h"
#include "question_window/frmMain.h"
#include "road.h"
#include "support/bank.h"
#include "support/fakes.h"

using namespace broken_test;
using testing_support::F;
using testing_support::TempDocuments;
using Strings = std::vector<std::string>;

namespace {

class BrokenBank : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetConnectionsReadOnly(false); }
};

// ---------------------------------------------------------------- refused

// A file that is not a whole bank is refused at once, as a missing one is:
// the program's own message, the program ends, and nothing is written or made.
TEST_F(BrokenBank, ABankThatIsMissingOrDamagedIsRefusedAndLeftAlone) {
  struct Case {
    const char* name;
    TempDocuments::Variant variant;
    std::function<void(const std::string& path)> damage;
  };
  const auto pages = [](const std::string& path, const std::function<void(QByteArray&, int pageSize)>& change) {
    QByteArray b = Bytes(path);
    const int pageSize = (uchar(b[16]) << 8) | uchar(b[17]);
    ASSERT_GE(b.size(), 4 * pageSize) << "the fixture should span several pages";
    change(b, pageSize);
    Write(path, b);
  };
  const Case cases[] = {
      {"missing file", TempDocuments::Variant::NoFile, nullptr},
      {"missing folder", TempDocuments::Variant::NoFolder, nullptr},
      {"zero-length file", TempDocuments::Variant::WithBank, [](const std::string& p) { Write(p, QByteArray()); }},
      {"truncated to its first pages", TempDocuments::Variant::WithBank,
       [&](const std::string& p) { pages(p, [](QByteArray& b, int size) { b.truncate(2 * size); }); }},
      {"cut inside a page", TempDocuments::Variant::WithBank,
       [&](const std::string& p) { pages(p, [](QByteArray& b, int) { b.truncate(b.size() - 1000); }); }},
      {"pages after the first overwritten", TempDocuments::Variant::WithBank,
       [&](const std::string& p) {
         pages(p, [](QByteArray& b, int size) { b.replace(size, b.size() - size, QByteArray(b.size() - size, '\xA5')); });
       }},
      {"first page overwritten", TempDocuments::Variant::WithBank,
       [&](const std::string& p) { pages(p, [](QByteArray& b, int size) { b.replace(0, size, QByteArray(size, '\0')); }); }},
      {"not a database at all", TempDocuments::Variant::WithBank,
       [](const std::string& p) { Write(p, QByteArray(8192, 'x')); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      TempDocuments docs("drill", c.variant);
      if (c.damage) c.damage(docs.BankPath());
      const bool existed = QFileInfo::exists(QString::fromStdString(docs.BankPath()));
      const QByteArray before = Bytes(docs.BankPath());
      EXPECT_EQ(app::OpenBank(), nullptr);

      Road road;
      road.Walk();
      EXPECT_EQ(F().messages.shown, Strings{kCannotOpen});
      EXPECT_EQ(F().quit.statuses, std::vector<int>{0});
      EXPECT_FALSE(QuestionWindowOpen());
      EXPECT_EQ(QFileInfo::exists(QString::fromStdString(docs.BankPath())), existed);
      EXPECT_EQ(Bytes(docs.BankPath()), before);
      if (c.variant == TempDocuments::Variant::NoFolder) {
        EXPECT_FALSE(QDir(QString::fromStdString(docs.Documents() + "/Quillstone Data")).exists());
      }
      const QStringList beside = QFileInfo(QString::fromStdString(docs.BankPath())).dir().entryList(QDir::Files);
      EXPECT_LE(beside.size(), existed ? 1 : 0) << beside.join(", ").toStdString() << ": nothing is made beside it";
    }
    platform::Registry::CloseAll();
    platform::DoEvents();
    F().messages.shown.clear();
    F().quit.statuses.clear();
  }
}

// ---------------------------------------------------------------- not writable

// The drill runs on a bank it may not write; the user hears so once, when it
// opens, not at every answer, and the file stays as it was. A bank left in
// the log's mode is read without a -shm beside it (on a read-only medium none
// can be made), and nothing is made beside it.
TEST_F(BrokenBank, AReadOnlyBankIsToldOnceAndLeftAlone) {
  for (const char* mode : {"DELETE", "WAL"}) {
    SCOPED_TRACE(mode);
    {
      TempDocuments docs("drill");
      docs.Exec(std::string("PRAGMA journal_mode = ") + mode);
      const QDir folder = QFileInfo(QString::fromStdString(docs.BankPath())).dir();
      const QStringList files = folder.entryList(QDir::Files);
      const QByteArray before = Bytes(docs.BankPath());
      platform::SetConnectionsReadOnly(true);
      Road road;
      road.Walk();
      EXPECT_TRUE(road.reachedTheEnd);
      EXPECT_EQ(F().messages.shown, Strings{app::kBankIsReadOnly});
      EXPECT_TRUE(F().quit.statuses.empty());
      EXPECT_EQ(folder.entryList(QDir::Files), files) << "nothing made beside the bank";
      EXPECT_EQ(Bytes(docs.BankPath()), before);
    }
    platform::Registry::CloseAll();
    platform::DoEvents();
    platform::CloseAllConnections();
    platform::SetConnectionsReadOnly(false);
    F().messages.shown.clear();
  }
}

// Another program holds a write transaction: reads go on, and each action
// that writes waits about a second in all before it is told, however many
// writes it holds (Exit has several).
TEST_F(BrokenBank, ALockedBankCostsAnActionAboutASecondAndIsTold) {
  TempDocuments docs("drill");
  const QByteArray before = Bytes(docs.BankPath());
  {
    OtherProgramsLock lock(docs.BankPath());
    Road road;
    road.Walk();
    // The window stays on the session, so that Exit can store it later.
    EXPECT_FALSE(road.reachedTheEnd);
    EXPECT_LT(road.slowest, 2.0);
    EXPECT_EQ(F().messages.shown,
              (Strings{"Your answer could not be saved: another program is using the question bank.",
                       "This session could not be saved: another program is using the question bank. It stays "
                       "open, so that it is saved when you end it again."}));
    EXPECT_EQ(Bytes(docs.BankPath()), before);
  }
  // Once the other program lets go, the same session goes on: the answer
  // given again and Exit store it.
  F().messages.shown.clear();
  Road again;
  again.AnswerC();
  again.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
  EXPECT_FALSE(QuestionWindowOpen());
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(docs.Value("SELECT count(*) || '|' || Score || '|' || Chapter FROM Remember"), "1|100|Pumps");
}

// ---------------------------------------------------------------- changed underneath

// The bank is taken away or swapped while a drill runs: deleted, another bank
// renamed over it, or another bank's bytes written over it in place. The
// answer and Exit each say in plain words why nothing was saved, a window
// opened afterwards says so too, and nothing is written to the file that now
// lies there.
TEST_F(BrokenBank, ABankChangedUnderneathIsToldAndNeverWritten) {
  const auto counter = [](const QByteArray& bytes) { return bytes.mid(24, 4); };
  const std::string deleted = "the question bank was deleted while the program was using it";
  const std::string replaced =
      "the question bank was replaced or changed by another program while this one was using it";
  struct Case {
    const char* name;
    std::function<void(const std::string& bank, const std::string& other)> change;
    std::string reason;
  };
  const Case cases[] = {
      {"deleted", [](const std::string& bank, const std::string&) { ASSERT_TRUE(QFile::remove(QString::fromStdString(bank))); },
       deleted},
      {"another bank renamed over it",
       [](const std::string& bank, const std::string& other) { ASSERT_EQ(::rename(other.c_str(), bank.c_str()), 0); },
       replaced},
      {"another bank written over it in place",
       [](const std::string& bank, const std::string& other) { Write(bank, Bytes(other)); }, replaced},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Another whole bank with the same chapters, whose header's change
      // counter differs from the drilled one's, as another file's does.
      TempDocuments other("drill");
      TempDocuments docs("drill");
      Road road;
      ASSERT_TRUE(road.OpenPumps());
      for (int i = 0; i < 3 && counter(Bytes(other.BankPath())) == counter(Bytes(docs.BankPath())); ++i)
        other.Exec("CREATE TABLE Scratch (x); DROP TABLE Scratch");
      ASSERT_NE(counter(Bytes(other.BankPath())), counter(Bytes(docs.BankPath())));
      ASSERT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();

      const QByteArray otherBytes = Bytes(other.BankPath());
      c.change(docs.BankPath(), other.BankPath());
      road.AnswerC();
      road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
      EXPECT_FALSE(QuestionWindowOpen());
      EXPECT_EQ(F().messages.shown, (Strings{"Your answer could not be saved: " + c.reason + ".",
                                             "This session could not be saved: " + c.reason + "."}));
      F().messages.shown.clear();
      EXPECT_EQ(app::OpenBank(), nullptr);
      EXPECT_EQ(F().messages.shown, Strings{"The question bank can no longer be used: " + c.reason + "."});

      if (c.reason == deleted) {
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(docs.BankPath()))) << "nothing is made in its place";
      } else {
        EXPECT_EQ(Bytes(docs.BankPath()), otherBytes) << "the file now there is left as it came";
      }
    }
    platform::Registry::CloseAll();
    platform::DoEvents();
    F().messages.shown.clear();
    F().quit.statuses.clear();
  }
}

// ---------------------------------------------------------------- another program beside it

// Whether another process finds this process's lock on the file: a child
// asks the kernel (F_GETLK) for a write lock over the whole file. Nothing
// but the child opens the file, so the question cannot drop our own locks.
bool AnotherProcessSeesOurLock(const std::string& path) {
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool seen = fd >= 0 && ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK && lock.l_pid == parent;
    ::_exit(seen ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another program that reads the bank between the program's commits must
// find it in use: it then leaves the log beside it alone, and every commit of
// the program reaches the bank.
TEST_F(BrokenBank, AnotherProgramReadingTheBankBetweenCommitsDamagesNothing) {
  if (QStandardPaths::findExecutable("sqlite3").isEmpty()) GTEST_SKIP() << "the sqlite3 shell is not installed";
  TempDocuments docs("drill");
  const std::string bank = docs.BankPath();
  Road road;
  ASSERT_TRUE(road.OpenPumps());
  const char letters[] = {'C', 'B', 'C', 'D', 'A'};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("answer " + std::to_string(i + 1));
    road.Step("answer", [&] {
      auto& q = ui::frmMain();
      platform::RadioButton* options[] = {&q.optA(), &q.optB(), &q.optC(), &q.optD()};
      options[letters[i] - 'A']->SetValue(true);
      ui::frmMain().cmdAnswer2().Push();
    });
    EXPECT_TRUE(AnotherProcessSeesOurLock(bank)) << "the program holds its lock on the bank after a commit";
    EXPECT_EQ(ReadByTheShell(bank, "SELECT count(*) FROM Questions WHERE Chapter = 'Pumps'"), "5");
    if (i < 4) road.Step("Next", [] { ui::frmMain().cmdNext().Push(); });
  }
  road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
  EXPECT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  EXPECT_EQ(ReadByTheShell(bank, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(ReadByTheShell(bank, "SELECT Correct || '/' || Incorrect || ' ' || Chapter FROM Settings1"), "5/0 Pumps");
  EXPECT_EQ(ReadByTheShell(bank, "SELECT count(*) FROM Remember"), "1");
}

// Users copy the bank file alone to keep or move it: once a session has
// ended, the file holds it whole, and when the program ends the file is in
// the rollback journal's mode with nothing beside it.
TEST_F(BrokenBank, TheFileAloneHoldsEveryFinishedSession) {
  if (QStandardPaths::findExecutable("sqlite3").isEmpty()) GTEST_SKIP() << "the sqlite3 shell is not installed";
  TempDocuments docs("drill");
  const std::string bank = docs.BankPath();
  Road road;
  road.Walk();
  ASSERT_TRUE(road.reachedTheEnd);
  ASSERT_TRUE(F().messages.shown.empty()) << F().messages.shown.front();
  const std::string copy = docs.Documents() + "/copy.rsd";
  CopyAsAnotherProgram(bank, copy);
  EXPECT_EQ(ReadByTheShell(copy, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(ReadByTheShell(copy, "SELECT Correct || '/' || Incorrect || ' ' || Chapter FROM Settings1"), "1/0 Pumps");
  EXPECT_EQ(ReadByTheShell(copy, "SELECT count(*) FROM Remember"), "1");

  platform::Registry::CloseAll();
  platform::DoEvents();
  platform::CloseAllConnections();
  EXPECT_EQ(ReadByTheShell(bank, "PRAGMA journal_mode"), "delete");
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(bank + "-wal")));
  EXPECT_EQ(ReadByTheShell(bank, "SELECT count(*) FROM Remember"), "1");
}

// Another bank in the log's mode copied over the file in place while a drill
// runs: the program's log is never written into it, nor left beside it for
// the next opening to write; the user is told.
TEST_F(BrokenBank, ABankCopiedOverInPlaceTakesNothingOfTheLog) {
  TempDocuments other("drill");
  // Another bank has a first page of its own (its user version here): a copy
  // whose first page is byte for byte the bank's cannot be told from it.
  other.Exec("PRAGMA user_version = 7; PRAGMA journal_mode = WAL; UPDATE Chapters SET Line = '77'; "
             "PRAGMA wal_checkpoint(TRUNCATE)");
  TempDocuments docs("drill");
  Road road;
  ASSERT_TRUE(road.OpenPumps());
  const QByteArray otherBytes = Bytes(other.BankPath());
  ASSERT_EQ(otherBytes.at(18), 2) << "the other bank is in the log's mode";
  {
    QProcess dd;  // written over in place, as `cat other > bank` does
    dd.start("dd", {"if=" + QString::fromStdString(other.BankPath()), "of=" + QString::fromStdString(docs.BankPath()),
                    "conv=notrunc", "status=none"});
    ASSERT_TRUE(dd.waitForFinished(10000));
  }
  road.AnswerC();
  road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
  EXPECT_EQ(F().messages.shown,
            Strings{"The question bank was replaced by another file while the program ran. Nothing more is stored in "
                    "it, and the file is left as it is."});
  platform::Registry::CloseAll();
  platform::DoEvents();
  platform::CloseAllConnections();
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(docs.BankPath() + "-wal")));
  EXPECT_EQ(Bytes(docs.BankPath()).left(otherBytes.size()), otherBytes) << "the file now there is left as it came";
  EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(docs.Value("SELECT group_concat(Line) FROM Chapters WHERE Line = '77'").empty(), false);
}

// The bank chosen in a file dialog (as a picture to copy in, or as the file
// to write a chart or a page into) is refused: reading or writing it beside
// SQLite would drop the program's locks, or write over the bank.
TEST_F(BrokenBank, TheBankChosenInAFileDialogIsRefused) {
  TempDocuments docs("drill");
  const std::string bank = docs.BankPath();
  const QByteArray before = Bytes(bank);
  Road road;
  road.Step("start", [] { ui::frmSplash(); });
  road.Step("Launch", [] { ui::frmSplash().cmdLaunch().Push(); });
  road.Step("Load Chapter", [] { ui::frmContents().cmdLoadChapter().Push(); });
  ASSERT_TRUE(QuestionWindowOpen());
  road.AnswerC();
  const std::string inUse =
      "That file is in use by the program and cannot be used here.  Please choose another file.";
  F().messages.shown.clear();
  F().system.files = {bank};
  road.Step("Load Image with the bank chosen", [] { ui::frmImage().cmdLoad().Push(); });
  F().saveFiles.answers.push_back({bank, 0});
  std::string saved = "?";
  road.Step("a save dialog given the bank", [&] { saved = platform::SaveFileDialog("Save", "chart", {}, nullptr); });
  EXPECT_EQ(saved, "");
  EXPECT_EQ(F().messages.shown, (Strings{inUse, inUse}));
  EXPECT_TRUE(AnotherProcessSeesOurLock(bank)) << "the program still holds its lock on the bank";
  road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
  EXPECT_EQ(docs.Value("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember"), "1");
}

// ---------------------------------------------------------------- odd content

// Rows and values the program never writes itself: no settings row, NULLs
// and words where numbers belong, questions anywhere between the rowids'
// 64-bit ends (with and without the program's indexes, the whole bank
// counted at Launch). The road runs to its end; whatever cannot be stored is
// told in plain words, never in the database layer's.
TEST_F(BrokenBank, OddValuesAndAMissingSettingsRowDoNotBreakTheRoad) {
  struct Case {
    const char* name;
    std::string sql;
    Strings messages;
  };
  const std::string anywhere =
      testing_support::QuestionsAtTheRowidEnds("Ladders", 100) + "UPDATE Settings1 SET Chapter = 'All';";
  const Case cases[] = {
      {"no Settings1 row", "DELETE FROM Settings1",
       {"This session could not be saved: its row is missing from the question bank."}},
      {"no Recall row", "DELETE FROM Recall", {}},
      {"questions at the rowids' ends, 0 and below, far apart", anywhere, {}},
      {"the same without the program's indexes", anywhere + testing_support::kDropQuestionIndexes, {}},
      {"NULLs in numeric columns",
       "UPDATE Chapters SET Line = NULL, Hours = NULL, Minutes = NULL;"
       "UPDATE Settings1 SET fontbold = NULL, fontItal = NULL, fontColor = NULL, backcolor = NULL, Correct = NULL,"
       " Incorrect = NULL, Score = NULL, Count = NULL, Total = NULL, balloon = NULL;"
       "UPDATE Questions SET QNUM = NULL, Call = NULL;"
       "UPDATE Mark SET ID = NULL, Key = NULL",
       {}},
      {"words in numeric columns",
       "UPDATE Chapters SET Line = 'high', Hours = 'many', Minutes = '1e999';"
       "UPDATE Settings1 SET fontbold = 'big', fontItal = '-0', fontColor = 'red', backcolor = '#zz', Correct = 'x',"
       " Incorrect = 'NaN', Score = 'inf', Count = '99999999999999999999', Total = '-5', balloon = 'soon';"
       "UPDATE Questions SET QNUM = 'one', Call = 'two';"
       "UPDATE Mark SET ID = 'first', Key = 'k'",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      TempDocuments docs("drill");
      docs.Exec(c.sql);
      Road road;
      road.Walk();
      EXPECT_TRUE(road.reachedTheEnd);
      EXPECT_TRUE(F().quit.statuses.empty());
      EXPECT_EQ(F().messages.shown, c.messages);
    }
    platform::Registry::CloseAll();
    platform::DoEvents();
    F().messages.shown.clear();
  }
}

// ---------------------------------------------------------------- a window without a bank

// The table of contents lives on after it could not open the bank (here the
// bank comes back meanwhile, so a question window opens and its own chapter
// list offers "Pumps"): a drill's Exit
// hands its time and score to the table of contents, which has no connection
// and must not use one.
TEST_F(BrokenBank, AWindowWhoseBankDidNotOpenNeverUsesIt) {
  TempDocuments docs("drill");
  const QString bank = QString::fromStdString(docs.BankPath());
  ASSERT_TRUE(QFile::rename(bank, bank + ".away"));
  Road road;
  road.Step("Launch", [] { ui::frmSplash().cmdLaunch().Push(); });
  EXPECT_EQ(F().messages.shown, Strings{kCannotOpen});
  ASSERT_TRUE(QFile::rename(bank + ".away", bank));

  road.Step("open a drill on Pumps", [] {
    ui::frmMain().Show();
    testing_support::ChooseRow(ui::frmMain().cmb1(), "Pumps");
  });
  ASSERT_EQ(ui::frmMain().txtK().Text(), "Pumps");
  road.AnswerC();
  road.Step("Exit", [] { ui::frmMain().cmdExit().Push(); });
  EXPECT_FALSE(QuestionWindowOpen());
  EXPECT_EQ(F().messages.shown, Strings{kCannotOpen});
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Remember"), "1") << "the drill's own connection stores its session";
}

// ---------------------------------------------------------------- encryption

// The splash's hidden "Encrypt" makes the bank unreadable to the program,
// which refuses it as damaged; "Decrypt" undoes it with the key of the
// application's settings, and the program opens the bank again, whole.
TEST_F(BrokenBank, DecryptUndoesEncrypt) {
  if (QStandardPaths::findExecutable("sqlcipher").isEmpty()) GTEST_SKIP() << "the sqlcipher tool is not installed";
  TempDocuments docs("drill");
  const std::string questions = docs.Value("SELECT group_concat(Question, '|') FROM Questions");

  Road road;
  road.Step("start", [] { ui::frmSplash(); });
  platform::DoEvents(200);  // the splash stands a moment, and the bank is opened ahead for the hub
  road.Step("Encrypt", [] { ui::frmSplash().cmdEncrypt().Push(); });
  EXPECT_FALSE(platform::IsPlainDatabaseFile(docs.BankPath()));
  EXPECT_EQ(app::OpenBank(), nullptr);
  road.Step("Launch", [] { ui::frmSplash().cmdLaunch().Push(); });
  EXPECT_EQ(F().messages.shown, Strings{kCannotOpen});

  road.Step("Decrypt", [] { ui::frmSplash().PushButton1().Push(); });
  EXPECT_TRUE(platform::IsPlainDatabaseFile(docs.BankPath()));
  ASSERT_NE(app::OpenBank(), nullptr);
  EXPECT_EQ(docs.Value("SELECT group_concat(Question, '|') FROM Questions"), questions);

  // The program works on it again: a closed splash comes back as it would on
  // the next start, and the road runs to its end.
  platform::Registry::CloseAll();
  platform::DoEvents();
  F().messages.shown.clear();
  F().quit.statuses.clear();
  Road again;
  again.Walk();
  EXPECT_TRUE(again.reachedTheEnd);
  EXPECT_TRUE(F().messages.shown.empty());
}

}  // namespace
