#pragma once
// What the random-action suite and the kill suite share: their settings from
// the environment, a bank to work on, and SQLite's own check of a bank file.

#include <cstdint>
#include <cstdlib>
#include <string>

namespace soak {

// A whole number from the environment, or the fallback when unset or not a number.
inline int64_t EnvNumber(const char* name, int64_t fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  long long n = std::strtoll(v, &end, 10);
  return end && *end == '\0' ? int64_t(n) : fallback;
}

// Copies the sample question bank (built beside the application's folder) to
// the path. False when it cannot.
bool CopySampleBank(const std::string& to);

// "ok" when SQLite finds the file sound; its findings (or why it could not
// look) otherwise.
std::string IntegrityCheck(const std::string& path);

// The first column of the first row of a query on the bank, "" when none;
// `param`, when given, is bound to the query's one "?".
std::string Value(const std::string& path, const std::string& sql, const char* param = nullptr);
inline std::string Value(const std::string& path, const std::string& sql, const std::string& param) {
  return Value(path, sql, param.c_str());
}

// Another program reads the bank as a backup tool or the sqlite3 shell would:
// a process of its own opens it, reads every question and asks SQLite for a
// quick check, and closes it. What it printed: "<questions> ok" when all went
// well.
std::string ReadAsAnotherProgram(const std::string& path);

// Another program writes the bank as a backup script or a bank tool might:
// the sqlite3 shell, in a process of its own, adds a row (n) to a table of
// its own that the program never reads (OutsideNotes, made when missing),
// then writes the log back and empties it. "" when all went well, else what
// it printed.
std::string WriteAsAnotherProgram(const std::string& path, int n);

// Copies the file alone (without anything beside it) as another program
// would, from a process of its own. False when it cannot.
bool CopyAsAnotherProgram(const std::string& from, const std::string& to);

}  // namespace soak
