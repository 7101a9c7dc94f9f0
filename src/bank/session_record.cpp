#include "bank/session_record.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "bank/keys.h"
#include "bank/last_session.h"
#include "bank/questions.h"
#include "bank/refusal.h"
#include "bank/transaction.h"
#include "platform/text.h"

namespace bank {

int64_t Percent(int64_t right, int64_t all) { return all > 0 ? 100 * right / all : 0; }

int64_t RightOf(const AnswersByQuestion& answered, int64_t base) {
  for (const auto& [id, a] : answered) base += a.right;
  return base;
}

int64_t WrongOf(const AnswersByQuestion& answered, int64_t base) {
  for (const auto& [id, a] : answered) base += a.wrong;
  return base;
}

int64_t ScoreOf(const AnswersByQuestion& answered) {
  return Percent(RightOf(answered), RightOf(answered) + WrongOf(answered));
}

namespace {

// A stored high score is beaten by a better one; "E" and the empty text (no
// result yet) are beaten by any, 0 included, so that the chapter's first
// session is listed with its score.
bool Beats(int64_t score, const std::string& stored) {
  const std::string line = platform::Trim(stored);
  if (line == kHighScoreReset || platform::EqualsIgnoreCase(line, kNoResult)) return true;
  return platform::Val(line) < double(score);
}

bool AddStudyTime(platform::Connection& db, const std::string& chapter, int64_t minutes);

// In proportion to their answers, by the largest remainders: the shares are
// whole minutes and add up to the session's. A chapter gone meanwhile (a
// saved list's copies keep their old chapter) takes no share.
bool ShareStudyTime(platform::Connection& db, const EndedSession& e, int64_t minutes) {
  std::map<std::string, int64_t> perChapter;  // answers by chapter, upper-cased
  for (const auto& [id, a] : e.answered) perChapter[platform::UpperASCII(a.chapter)] += a.right + a.wrong;
  struct Share {
    std::string chapter;
    int64_t answers = 0, minutes = 0, remainder = 0;
  };
  std::vector<Share> shares;
  int64_t answers = 0;
  for (const auto& [chapter, n] : perChapter) {
    platform::RecordSetPtr row = ChapterRow(db, chapter);
    if (!row) return false;
    if (row->AtEnd()) continue;
    shares.push_back({chapter, n});
    answers += n;
  }
  if (answers == 0 || minutes == 0) return true;
  int64_t given = 0;
  for (Share& s : shares) {
    s.minutes = minutes * s.answers / answers;
    s.remainder = minutes * s.answers % answers;
    given += s.minutes;
  }
  // The minutes left over, one each, to the largest remainders; among equal
  // ones to the chapter with more answers, then in the chapters' order.
  std::vector<Share*> order;
  for (Share& s : shares) order.push_back(&s);
  std::stable_sort(order.begin(), order.end(), [](const Share* a, const Share* b) {
    return a->remainder != b->remainder ? a->remainder > b->remainder : a->answers > b->answers;
  });
  for (size_t i = 0; given < minutes && i < order.size(); ++i, ++given) ++order[i]->minutes;
  for (const Share& s : shares)
    if (!AddStudyTime(db, s.chapter, s.minutes)) return false;
  return true;
}

// Whole hours and further minutes, added to the chapter's; a sum of exactly
// 60 minutes stays 60, only 61 and more carry an hour. Less than a minute
// changes nothing.
bool AddStudyTime(platform::Connection& db, const std::string& chapter, int64_t minutes) {
  const int64_t newHours = minutes / 60, newMinutes = minutes % 60;
  if (newHours == 0 && newMinutes == 0) return true;
  platform::RecordSetPtr row = ChapterRow(db, chapter);
  if (!row) return false;
  if (row->AtEnd()) return true;  // the chapter is gone
  int64_t stored = platform::StoredNumber(row->Field("Minutes")) + newMinutes;
  int64_t hours = platform::StoredNumber(row->Field("Hours")) + newHours;
  if (stored > 60) {
    stored -= 60;
    ++hours;
  }
  return db.SQLExecute("UPDATE Chapters SET Minutes = ?, Hours = ? WHERE rowid = ?",
                       {platform::Str(stored), platform::Str(hours), int64_t(row->IntField("ChapterRow"))});
}

// Inside the transaction: false at the first write refused.
// Why this way: docs/speed.md, "A session's end writes only the marked positions".
bool Record(platform::Connection& db, const EndedSession& e, StoredSession& stored) {
  // No position of the next list counts as answered. Only the marked rows
  // are written (through the index of marked rows): a session that marked
  // nothing leaves the bank, and every figure counted from it, unchanged.
  if (!db.SQLExecute("update Mark set XX='' where XX is not ''")) return false;

  // A session in which nothing was answered (a continued one included)
  // leaves the stored results as they are.
  const bool all = IsWholeBankKey(e.key);
  if (!e.answered.empty()) {
    const int64_t right = RightOf(e.answered, e.baseRight), wrong = WrongOf(e.answered, e.baseWrong);
    // The last session, under its key, for Resume and the hub's report, in
    // the settings row, which the program never creates.
    const LastSession last{platform::Str(right),         platform::Str(wrong),
                           platform::Str(Percent(right, right + wrong)),
                           platform::Str(right + wrong), platform::Trim(e.stopwatch),
                           e.startDate,                  e.startTime,
                           platform::Trim(e.shown),      e.key};
    if (!WriteLastSession(db, last)) return false;

    // The score history and the high score: the answers given in this
    // session, since it was continued. A continued session's earlier answers
    // are in the row of the session that gave them.
    stored.scored = true;
    stored.score = ScoreOf(e.answered);
    const std::string here = platform::Str(stored.score);
    if (!db.SQLExecute("INSERT INTO Remember (Score, Chapter, Date) VALUES (?, ?, ?)", {here, e.key, e.endDate}) ||
        !WroteOneRow(db, "the score history was not changed"))
      return false;

    // The chapter's high score; "All" is no chapter and has none.
    if (!all) {
      platform::RecordSetPtr row = ChapterRow(db, e.key);
      if (!row) return false;
      if (!row->AtEnd() && Beats(stored.score, row->Field("Line"))) {
        if (!db.SQLExecute("UPDATE Chapters SET Line = ? WHERE rowid = ?", {here, int64_t(row->IntField("ChapterRow"))}))
          return false;
        stored.newHighScore = true;
      }
    }
  }

  // The study time in whole minutes, the seconds dropped, goes to the
  // chapter drilled; a session over the whole bank shares it among the
  // chapters whose questions were answered.
  stored.minutes = e.seconds / 60;
  return all ? ShareStudyTime(db, e, stored.minutes) : AddStudyTime(db, e.key, stored.minutes);
}

}  // namespace

std::optional<Refusal> StoreSession(const platform::ConnectionPtr& db, const EndedSession& ended, StoredSession& stored) {
  if (!db) return RefusalOf(nullptr);
  Transaction t(db);
  StoredSession s{.key = ended.key};
  if (!(t.Began() && Record(*db, ended, s) && t.Commit())) return RefusalOf(db);
  stored = s;
  return std::nullopt;
}

namespace {
constexpr const char* kSessionsHeader = "ended sessions 1";

void Put(std::string& out, const std::string& field) {
  out += field;
  out += '\0';
}

// The fields of a text, in their order; nothing when its last one is not ended.
std::optional<std::vector<std::string>> Fields(const std::string& text) {
  std::vector<std::string> fields;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\0', at);
    if (end == std::string::npos) return std::nullopt;
    fields.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

std::optional<int64_t> Number(const std::string& field) {
  if (field.empty() || field.size() > 18 ||
      !std::all_of(field.begin() + (field[0] == '-' ? 1 : 0), field.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      field == "-")
    return std::nullopt;
  return std::stoll(field);
}
}  // namespace

std::string SessionsAsText(const std::vector<EndedSession>& sessions) {
  std::string out;
  Put(out, kSessionsHeader);
  Put(out, std::to_string(sessions.size()));
  for (const EndedSession& e : sessions) {
    for (const std::string* f : {&e.key, &e.stopwatch, &e.shown, &e.startDate, &e.startTime, &e.endDate}) Put(out, *f);
    for (int64_t n : {e.baseRight, e.baseWrong, e.seconds}) Put(out, std::to_string(n));
    Put(out, std::to_string(e.answered.size()));
    for (const auto& [id, a] : e.answered) {
      Put(out, id);
      Put(out, a.chapter);
      Put(out, std::to_string(a.right));
      Put(out, std::to_string(a.wrong));
    }
  }
  return out;
}

std::optional<std::vector<EndedSession>> SessionsFromText(const std::string& text) {
  const std::optional<std::vector<std::string>> fields = Fields(text);
  if (!fields || fields->size() < 2 || (*fields)[0] != kSessionsHeader) return std::nullopt;
  size_t at = 1;
  auto next = [&]() -> const std::string* { return at < fields->size() ? &(*fields)[at++] : nullptr; };
  auto number = [&]() -> std::optional<int64_t> {
    const std::string* f = next();
    return f ? Number(*f) : std::nullopt;
  };
  const std::optional<int64_t> count = number();
  if (!count || *count < 0) return std::nullopt;
  std::vector<EndedSession> sessions;
  for (int64_t i = 0; i < *count; ++i) {
    EndedSession e;
    for (std::string* f : {&e.key, &e.stopwatch, &e.shown, &e.startDate, &e.startTime, &e.endDate}) {
      const std::string* read = next();
      if (!read) return std::nullopt;
      *f = *read;
    }
    for (int64_t* n : {&e.baseRight, &e.baseWrong, &e.seconds}) {
      const std::optional<int64_t> read = number();
      if (!read) return std::nullopt;
      *n = *read;
    }
    const std::optional<int64_t> answers = number();
    if (!answers || *answers < 0) return std::nullopt;
    for (int64_t j = 0; j < *answers; ++j) {
      const std::string* id = next();
      const std::string* chapter = next();
      const std::optional<int64_t> right = number(), wrong = number();
      if (!id || !chapter || !right || !wrong) return std::nullopt;
      e.answered[*id] = SessionAnswers{*chapter, *right, *wrong};
    }
    sessions.push_back(std::move(e));
  }
  if (at != fields->size()) return std::nullopt;
  return sessions;
}

}  // namespace bank
