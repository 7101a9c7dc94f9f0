// Database encryption through SQLCipher's command-line tool.
//
// The program links Debian's plain SQLite; libsqlcipher would replace it, so
// the tool "sqlcipher" does the work in a separate process: the file is
// exported (sqlcipher_export) into a new file beside it, with the new key or
// none, the new file is checked, and then renamed over the old one. SQL goes
// to the tool on stdin with every key and path quoted as an SQL literal; the
// tool's arguments are fixed ("-init /dev/null" keeps ~/.sqliterc out).

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "encryption.h"

#include "file_identity.h"
#include "folders.h"
#include "text.h"

namespace platform {

namespace {

constexpr int kToolTimeoutMs = 120000;

std::string Literal(const std::string& s) { return "'" + EscapeSQLData(s) + "'"; }

// Runs SQL through the sqlcipher tool on a database file; the tool's output,
// or false when it is missing, fails or reports anything on stderr.
bool RunTool(const std::string& path, const std::string& sql, std::string* out) {
  QString exe = QStandardPaths::findExecutable("sqlcipher");
  if (exe.isEmpty()) return false;
  QProcess p;
  p.setProgram(exe);
  // The path is absolute, so the tool cannot take it for an option.
  p.setArguments({"-batch", "-bail", "-init", "/dev/null", QFileInfo(QString::fromStdString(path)).absoluteFilePath()});
  p.start();
  if (!p.waitForStarted(10000)) return false;
  p.write(sql.data(), qint64(sql.size()));
  p.closeWriteChannel();
  if (!p.waitForFinished(kToolTimeoutMs)) {
    p.kill();
    p.waitForFinished(5000);
    return false;
  }
  QByteArray err = p.readAllStandardError();
  if (out) *out = p.readAllStandardOutput().toStdString();
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && err.trimmed().isEmpty();
}

// The first column of the first row of a query on a plain file (system SQLite).
bool PlainQuery(const std::string& path, const std::string& sql, std::string* out) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      *out = t ? reinterpret_cast<const char*>(t) : "";
      ok = true;
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return ok;
}

// The same, on a file with the given key ("" = plain).
bool KeyedQuery(const std::string& path, const std::string& key, const std::string& sql, std::string* out) {
  if (key.empty()) return PlainQuery(path, sql, out);
  std::string text;
  if (!RunTool(path, "PRAGMA key = " + Literal(key) + ";\n" + sql + ";\n", &text)) return false;
  // SQLCipher 4 answers PRAGMA key with "ok"; the query's answer is the last line.
  text = Trim(text);
  size_t nl = text.rfind('\n');
  *out = Trim(nl == std::string::npos ? text : text.substr(nl + 1));
  return true;
}

// Holds a RESERVED lock on a plain file so that nobody writes it while it is
// copied; the lock goes with the object.
class WriteLock {
 public:
  explicit WriteLock(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
    sqlite3_busy_timeout(db_, 5000);
    // The read after BEGIN IMMEDIATE also rolls back a hot journal first.
    held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) ==
            SQLITE_OK;
  }
  ~WriteLock() {
    if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }
  bool held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

}  // namespace

bool IsPlainDatabaseFile(const std::string& path) {
  std::string count;
  return QFileInfo(QString::fromStdString(path)).isFile() && PlainQuery(path, "SELECT count(*) FROM sqlite_master", &count);
}

std::string EncryptionKey() {
  std::string file = Child(Child(ApplicationFolder(), "settings"), "encryption.key");
  if (file.empty()) return "";
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return "";
  return Trim(line);
}

bool ReKeyDatabaseFile(const std::string& path, const std::string& currentKey, const std::string& newKey) {
  QFileInfo info(QString::fromStdString(path));
  if (!info.isFile()) return false;
  if (currentKey == newKey) {  // nothing to change; true when the key opens it
    std::string count;
    return KeyedQuery(path, currentKey, "SELECT count(*) FROM sqlite_master", &count);
  }
  // The file a link leads to: its log lies beside it, and the copy takes its
  // place there (renamed over the link, it would replace the link).
  const std::string abs = RealPath(path);
  // A WAL file would hold writes that the copy might miss.
  if (QFileInfo::exists(QString::fromStdString(abs + "-wal"))) return false;

  std::unique_ptr<WriteLock> lock;
  if (currentKey.empty()) {
    lock = std::make_unique<WriteLock>(abs);
    if (!lock->held()) return false;
  }
  std::string tables;
  if (!KeyedQuery(abs, currentKey, "SELECT count(*) FROM sqlite_master", &tables)) return false;

  QTemporaryFile tmp(QString::fromStdString(abs) + ".XXXXXX.tmp");
  if (!tmp.open()) return false;
  tmp.close();  // an empty file is an empty database to ATTACH
  std::string tmpPath = tmp.fileName().toStdString();

  std::string sql;
  if (!currentKey.empty()) sql += "PRAGMA key = " + Literal(currentKey) + ";\n";
  sql += "ATTACH DATABASE " + Literal(tmpPath) + " AS drillmate_target KEY " + Literal(newKey) + ";\n";
  sql += "SELECT sqlcipher_export('drillmate_target');\n";
  sql += "DETACH DATABASE drillmate_target;\n";
  std::string out;
  if (!RunTool(abs, sql, &out)) return false;

  // The copy must be whole and readable with the new key only.
  std::string check, copiedTables;
  if (!KeyedQuery(tmpPath, newKey, "PRAGMA integrity_check", &check) || check != "ok") return false;
  if (!KeyedQuery(tmpPath, newKey, "SELECT count(*) FROM sqlite_master", &copiedTables) || copiedTables != tables)
    return false;
  if (!newKey.empty() && IsPlainDatabaseFile(tmpPath)) return false;

  QFile::setPermissions(tmp.fileName(), QFile::permissions(QString::fromStdString(abs)));
  if (std::rename(tmpPath.c_str(), abs.c_str()) != 0) return false;
  tmp.setAutoRemove(false);
  return true;
}

bool EncryptDatabaseFile(const std::string& path, const std::string& key) {
  if (IsPlainDatabaseFile(path)) return key.empty() || ReKeyDatabaseFile(path, "", key);
  std::string current = EncryptionKey();
  if (current.empty()) return false;  // encrypted with a key we do not know
  return ReKeyDatabaseFile(path, current, key);
}

}  // namespace platform
