#pragma once
// The last session as the settings row keeps it: written once by the drill
// session as it ends, read by Resume, the session report and the table of
// contents. Every field is text as stored, so that each reader shows or
// converts it as it always has.

#include <optional>
#include <string>

#include "platform/database.h"

namespace bank {

struct LastSession {
  std::string correct, incorrect;  // Correct, Incorrect: the answers right and wrong
  std::string score;               // Score: the percent right
  std::string count;               // Count: the questions answered
  std::string stopwatch;           // balloon: the stopwatch as it read at the end ("mm:ss")
  std::string date, time;          // Date1, Time1: when it started
  std::string shown;               // Total: the number of the question on show, where Resume goes on
  std::string chapter;             // Chapter: its key, a chapter or "All"
};

// The last session from the settings row; every field empty when the bank
// has no settings row, nothing when the read failed (the connection's error
// says why).
std::optional<LastSession> ReadLastSession(platform::Connection& db);

// Stores it in the settings row, which the program never creates: false,
// with the connection's error, when the row is missing or the write refused.
bool WriteLastSession(platform::Connection& db, const LastSession& last);

}  // namespace bank
