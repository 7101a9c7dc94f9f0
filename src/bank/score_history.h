#pragma once
// A chapter's finished sessions (its rows of the Remember table) and the
// figures the score history shows of them: the low score, the averages over
// all sessions and over the newest ones, the five score bands. Plain
// functions knowing no window; what they read is kept with the bank's other
// figures until the bank changes (bank/kept.h).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/connection.h"

namespace bank::history {

// One session as the table stores it, and its score as a whole number
// (clamped when read, so that sums of them cannot overflow).
struct Session {
  std::string chapter, date, score;
  int64_t whole = 0;
};

// A chapter's sessions, read once for all the figures that go through them:
// every score as a whole number, and the newest ones as far back as a figure
// looks (ten), the newest first.
struct ChapterSessions {
  static constexpr size_t kNewestKept = 10;
  std::vector<int64_t> whole;   // every session's score, in no particular order
  std::vector<Session> newest;  // at most kNewestKept, the newest first
  std::string firstDate;        // the oldest session's date
  size_t Count() const { return whole.size(); }
  // Takes the sessions one by one from the newest to the oldest.
  void AddOlder(std::string_view chapter, std::string_view date, std::string_view score);
};

// The sessions of a chapter, matched without regard to case (the newest
// last in the table, whatever their dates); null when they cannot be read.
std::shared_ptr<const ChapterSessions> SessionsOf(platform::Connection& db, const std::string& chapter);

// Every chapter's sessions in one pass over the table, by the chapter's name
// in ASCII upper case; null when they cannot be read. While they are kept,
// SessionsOf takes a chapter's from them.
using EveryChapter = std::unordered_map<std::string, ChapterSessions>;
// Why this way: docs/speed.md, "The score history in one pass".
std::shared_ptr<const EveryChapter> SessionsOfEveryChapter(platform::Connection& db);

// The newest sessions (at most `most`) back to the first without a score,
// which ends the walk: their average, and the last session looked at (null
// without sessions).
struct Recent {
  int64_t average = 0;
  const Session* last = nullptr;
};
Recent RecentAverage(const ChapterSessions& s, size_t most);

// The score bands: 0-49, 50-69, 70-79, 80-99 and 100. A stored score above
// 100 is no session result and falls in no band; a negative one reads as 0.
constexpr std::array<std::pair<int64_t, int64_t>, 5> kBands = {{{0, 49}, {50, 69}, {70, 79}, {80, 99}, {100, 100}}};

// A chapter's figures as its row of the chapter table shows them. Averages
// keep their whole part; nothing counted has an average of 0.
struct ChapterFigures {
  int64_t sessions = 0;
  int64_t low = 100;  // 100 without sessions
  int64_t average = 0, last10 = 0, last5 = 0;
  std::array<int64_t, 5> bands{};
};
ChapterFigures FiguresOf(const ChapterSessions& s);

// The record as the overview lists it, read when asked for and kept with the
// bank's other figures until the bank changes: every chapter with a high
// score (not "E"), with the name its newest session stored (its own without
// sessions), its average and its number of sessions; a chapter whose
// sessions cannot be read is not listed. The weakest first: the lowest
// average, then table order.
struct ListedChapter {
  std::string name;
  int64_t average = 0, sessions = 0;
};
struct Overview {
  std::vector<ListedChapter> weakestFirst;
  int64_t sessions = 0;  // of the chapters listed
};
// Null when the bank cannot be read.
std::shared_ptr<const Overview> OverviewOf(platform::Connection& db);

}  // namespace bank::history
