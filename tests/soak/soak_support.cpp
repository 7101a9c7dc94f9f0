/*
 * Gives the soak tests a fresh bank file and ways to look at it from inside and outside the
 * process. IntegrityCheck and Value go through Query, which opens a connection of its own and
 * closes it before returning; the AsAnotherProgram functions run a child process and wait a
 * limited time. Trouble comes back as text or false, so callers must compare the result with what
 * they expect.
 */
#include "soak_support.h"

#include <QFile>
#include <QProcess>
#include <sqlite3.h>

#include "platform/database.h"

namespace soak {

// QFile::copy never overwrites, so the old file is removed first; a failed copy can leave no bank
// at the path.
bool CopySampleBank(const std::string& to) {
  const QString from = QString::fromStdString(std::string(DRILLMATE_APP_DIR) + "/../bank/TQS8D.rsd");
  QFile::remove(QString::fromStdString(to));
  if (!QFile::copy(from, QString::fromStdString(to))) return false;
  // A new file in the old one's place, put there on purpose.
  platform::AcceptDatabaseFile(to);
  // A copy keeps the source's modes; the bank must be writable.
  return QFile::setPermissions(QString::fromStdString(to),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

namespace {

// Opened for writing, as the program opens it: a journal left by a killed
// writer is rolled back first.
std::string Query(const std::string& path, const std::string& sql, bool all, const char* param = nullptr) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails: it holds the message and still
    // has to be closed.
    std::string why = std::string("cannot open: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return why;
  }
  sqlite3_busy_timeout(db, 5000);
  std::string out;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    out = std::string("cannot ask: ") + sqlite3_errmsg(db);
  } else {
    if (param) sqlite3_bind_text(st, 1, param, -1, SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      // Rows "a", NULL, "b" give "a\n\nb", but empty rows before the first text leave no trace.
      if (!out.empty()) out += "\n";
      if (t) out += reinterpret_cast<const char*>(t);
      if (!all) break;
    }
    // A single-row read breaks out with rc still SQLITE_ROW, so that counts as success too.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) out += std::string("\nfailed: ") + sqlite3_errmsg(db) + " " + std::to_string(sqlite3_extended_errcode(db));
  }
  // The statement goes first: sqlite3_close refuses while one is open.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

}  // namespace

std::string ReadAsAnotherProgram(const std::string& path) {
  QProcess shell;
  // The empty init file keeps a user's .sqliterc out. A NULL Question fails the length test and is
  // not counted.
  shell.start("sqlite3", {"-batch", "-init", "/dev/null", QString::fromStdString(path),
                          "SELECT count(*) || ' ' || (SELECT quick_check FROM pragma_quick_check) FROM Questions "
                          "WHERE length(Question) >= 0"});
  // Also false when the shell could not be started, not only after 20 seconds.
  if (!shell.waitForFinished(20000)) {
    shell.kill();
    shell.waitForFinished(5000);
    return "the sqlite3 shell did not answer";
  }
  return (shell.readAllStandardOutput() + shell.readAllStandardError()).trimmed().toStdString();
}

std::string WriteAsAnotherProgram(const std::string& path, int n) {
  QProcess shell;
  shell.start("sqlite3", {"-batch", "-init", "/dev/null", QString::fromStdString(path),
                          QString::fromStdString("CREATE TABLE IF NOT EXISTS OutsideNotes (n INTEGER); INSERT INTO "
                                                 "OutsideNotes VALUES (" +
                                                 std::to_string(n) + "); PRAGMA wal_checkpoint(TRUNCATE);")});
  if (!shell.waitForFinished(20000)) {
    shell.kill();
    shell.waitForFinished(5000);
    return "the sqlite3 shell did not answer";
  }
  // The write-back prints its three figures: "0|n|n" when it went through,
  // or "1|..." when a read held it back (also a peer's way).
  const std::string said = (shell.readAllStandardOutput() + shell.readAllStandardError()).trimmed().toStdString();
  // "rror" matches both "Error" and "error"; "0|3|3" returns "".
  return said.find('|') != std::string::npos && said.find("rror") == std::string::npos ? "" : said;
}

bool CopyAsAnotherProgram(const std::string& from, const std::string& to) {
  QProcess cp;
  cp.start("cp", {QString::fromStdString(from), QString::fromStdString(to)});
  // The exit code means something only after a normal exit.
  return cp.waitForFinished(20000) && cp.exitStatus() == QProcess::NormalExit && cp.exitCode() == 0;
}

std::string IntegrityCheck(const std::string& path) { return Query(path, "PRAGMA integrity_check", true); }

std::string Value(const std::string& path, const std::string& sql, const char* param) {
  return Query(path, sql, false, param);
}

}  // namespace soak
