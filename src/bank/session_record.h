#pragma once
// What a drill session's end stores, and the rules it stores by: the last
// session in Settings1, the score-history row in Remember, the chapter's high
// score and its study time (Chapters.Line, Hours, Minutes), in one
// transaction. The session itself (its window, its clocks, what is kept when
// the bank refuses it) is the question window's (question_window/session.h);
// these are its records, which know no window.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bank/refusal.h"
#include "platform/database.h"

namespace bank {

// The answers a session gave to one question (by its ID, or "#" and its
// position for a saved list's copy), and the question's chapter.
struct SessionAnswers {
  std::string chapter{};
  int64_t right = 0, wrong = 0;
};
using AnswersByQuestion = std::map<std::string, SessionAnswers>;

// Everything a session's end writes, taken as it ends.
struct EndedSession {
  std::string key{};  // the chapter drilled, or "All"
  AnswersByQuestion answered{};
  int64_t baseRight = 0, baseWrong = 0;  // the counts a continued session took over
  int64_t seconds = 0;                   // how long it ran
  std::string stopwatch{}, shown{}, startDate{}, startTime{}, endDate{};
};

// What a session's end stored, for the windows that tell it: the hub's "New
// High Score" and the figures it shows come from here, never from comparing
// the bank before and after.
struct StoredSession {
  // False when the bank refused the end's writes: the user has been told,
  // nothing of it is in the bank, and the session still runs or is kept.
  bool ok = true;
  std::string key;            // the key the session drilled ("" when none ran)
  bool scored = false;        // answers were stored: a last session and a history row
  int64_t score = 0;          // the history row's score
  bool newHighScore = false;  // the chapter's high score is now that score
  int64_t minutes = 0;        // the study time credited, whole minutes
};

// Whole percent, the fraction dropped: 97 of 97 is 100; 0 of none is 0.
int64_t Percent(int64_t right, int64_t all);
int64_t RightOf(const AnswersByQuestion& answered, int64_t base = 0);
int64_t WrongOf(const AnswersByQuestion& answered, int64_t base = 0);
// The score of these answers alone (those given since a session began or was
// continued).
int64_t ScoreOf(const AnswersByQuestion& answered);

// Stores one ended session in a transaction of its own: nothing when it is
// all in the bank (`stored` then says what was stored), otherwise why the
// bank refused it, and nothing of it is stored.
//   - The session marks are cleared (a session that marked nothing changes
//     no row).
//   - With answers: the last session, under the session's key, with the
//     counts continued; a score-history row of the answers given here; the
//     chapter's high score when this score beats it ("E" and "" are beaten
//     by any score, 0 included). "All" is no chapter and has none.
//   - The study time in whole minutes, seconds dropped, goes to the chapter
//     drilled (a sum of exactly 60 minutes stays 60, 61 carries an hour); a
//     session over the whole bank shares it among the chapters answered in
//     proportion to their answers, by the largest remainders, adding up to
//     the session's minutes. A chapter gone meanwhile takes none.
std::optional<Refusal> StoreSession(const platform::ConnectionPtr& db, const EndedSession& ended, StoredSession& stored);

// Ended sessions as the text of a file beside the bank, and back: where the
// bank refused them at the program's end, they wait there for the next start.
// Each field ends with a NUL, so that no chapter's name can break the text;
// a text that is not whole, or not of this form, gives nothing.
std::string SessionsAsText(const std::vector<EndedSession>& sessions);
std::optional<std::vector<EndedSession>> SessionsFromText(const std::string& text);

}  // namespace bank
