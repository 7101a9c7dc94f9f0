// Encryption through the sqlcipher tool: the file becomes unreadable to the
// program's SQLite, readable with the key, and plain again after decrypting.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/database.h"
#include "support/bank.h"

using testing_support::TempDocuments;

namespace {

// What the sqlcipher tool answers to SQL on a file ("" when it fails).
std::string Tool(const std::string& path, const std::string& sql) {
  QProcess p;
  p.start(QStandardPaths::findExecutable("sqlcipher"), {"-batch", "-init", "/dev/null", QString::fromStdString(path)});
  p.waitForStarted();
  p.write(QByteArray::fromStdString(sql));
  p.closeWriteChannel();
  p.waitForFinished();
  if (p.exitCode() != 0) return "";
  return p.readAllStandardOutput().trimmed().toStdString();
}

}  // namespace

TEST(Encryption, KeyComesFromTheApplicationFolder) {
  EXPECT_EQ(platform::EncryptionKey(), "mekr2081");
}

TEST(Encryption, EncryptAndDecryptAFile) {
  if (QStandardPaths::findExecutable("sqlcipher").isEmpty()) GTEST_SKIP() << "no sqlcipher tool";
  TempDocuments docs;
  const std::string path = docs.BankPath();
  const std::string key = platform::EncryptionKey();
  ASSERT_FALSE(key.empty());
  ASSERT_TRUE(platform::IsPlainDatabaseFile(path));

  ASSERT_TRUE(platform::EncryptDatabaseFile(path, key));
  EXPECT_FALSE(platform::IsPlainDatabaseFile(path));
  auto db = platform::Connection::New();
  db->SetDatabaseFile(path);
  EXPECT_FALSE(db->Connect());  // the program's SQLite cannot read it
  EXPECT_EQ(Tool(path, "PRAGMA key = '" + key + "';\nSELECT count(*) FROM Questions;"), "7");
  EXPECT_EQ(Tool(path, "PRAGMA key = 'wrong';\nSELECT count(*) FROM Questions;"), "");
  // Encrypting again with the same key changes nothing and succeeds.
  EXPECT_TRUE(platform::EncryptDatabaseFile(path, key));
  // A wrong current key fails and leaves the file alone.
  EXPECT_FALSE(platform::ReKeyDatabaseFile(path, "wrong", ""));
  EXPECT_FALSE(platform::IsPlainDatabaseFile(path));

  ASSERT_TRUE(platform::EncryptDatabaseFile(path, ""));
  EXPECT_TRUE(platform::IsPlainDatabaseFile(path));
  ASSERT_TRUE(db->Connect()) << db->ErrorMessage();
  auto rs = db->SQLSelect("SELECT * FROM Questions WHERE Chapter = ?", {std::string("Officer's Duties")});
  ASSERT_NE(rs, nullptr);
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(docs.Value("SELECT typeof(fontColor) || ':' || fontColor FROM Settings1"), "integer:16711680");
  // Decrypting a plain file is nothing to do.
  EXPECT_TRUE(platform::EncryptDatabaseFile(path, ""));
}

TEST(Encryption, ConnectionEncryptReconnectsWhenPlain) {
  if (QStandardPaths::findExecutable("sqlcipher").isEmpty()) GTEST_SKIP() << "no sqlcipher tool";
  TempDocuments docs;
  auto db = platform::Connection::New();
  db->SetDatabaseFile(docs.BankPath());
  ASSERT_TRUE(db->Connect());
  EXPECT_TRUE(db->Encrypt(platform::EncryptionKey()));
  EXPECT_FALSE(db->Connected());
  EXPECT_TRUE(db->Encrypt(""));
  EXPECT_TRUE(db->Connected());
  auto rs = db->SQLSelect("SELECT * FROM Chapters");
  ASSERT_NE(rs, nullptr);
  EXPECT_EQ(rs->RecordCount(), 2);
}

TEST(Encryption, MissingFileFails) {
  TempDocuments docs("small", TempDocuments::Variant::NoFile);
  EXPECT_FALSE(platform::EncryptDatabaseFile(docs.BankPath(), "k"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(docs.BankPath())));
}
