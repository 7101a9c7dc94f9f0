#pragma once
// Encrypting the bank's file, and the key.

#include <string>

namespace platform {

// Encryption through SQLCipher's command-line tool "sqlcipher" (the program's
// own SQLite library stays as it is and cannot read an encrypted file).
//
// EncryptDatabaseFile(path, key) with a key: a plain file is encrypted with
// key; a file already encrypted with EncryptionKey() is re-keyed to key.
// With an empty key: a file encrypted with EncryptionKey() becomes plain
// again; a plain file stays as it is (true). The new file is written beside
// the old one, checked, and then renamed over it, so the file is either the
// old one or the complete new one. False when it cannot be done (no tool,
// wrong key, not a database, a WAL file beside it); the file is then unchanged.
bool EncryptDatabaseFile(const std::string& path, const std::string& key);
// The same with the current key given: "" for a plain file.
bool ReKeyDatabaseFile(const std::string& path, const std::string& currentKey, const std::string& newKey);
// True when the file is an SQLite database that this layer can read unencrypted.
bool IsPlainDatabaseFile(const std::string& path);

// The database key, a setting in the application's folder:
// <app>/settings/encryption.key (its first line, without surrounding blanks);
// "" when the file is missing. The key is never compiled into the program.
std::string EncryptionKey();

}  // namespace platform
