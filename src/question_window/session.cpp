// The drill session and its end: the one place where a session's results
// reach the bank.

#include "question_window/session.h"

#include <algorithm>

#include "app/bank.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/drill.h"

namespace ui::drill {

namespace {

const char* const kWhat = "This session";
constexpr int kRowMissing = 12;  // SQLITE_NOTFOUND: the row is missing

std::string Digits(int64_t n) { return platform::Format(double(n), "0"); }

// The first row of a chapter, matched without regard to case, as every
// chapter lookup of the program finds it.
constexpr const char* kChapterRow =
    "SELECT rowid AS RowNumber, Line, Hours, Minutes FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY rowid LIMIT 1";

// A stored high score is beaten by a better one; "E" and the empty text (no
// result yet) are beaten by any, 0 included, so that the chapter's first
// session is listed with its score.
bool Beats(int64_t score, const std::string& stored) {
  const std::string line = platform::Trim(stored);
  if (line.empty() || Is(line, "E")) return true;
  return platform::Val(line) < double(score);
}

}  // namespace

Session& Session::Current() {
  static Session session;
  return session;
}

bool Session::Drills(const std::string& key) const { return Running() && platform::EqualsIgnoreCase(key_, key); }

void Session::Start(const std::string& key, SessionWindow& w) {
  if (window_ == &w && Drills(key)) return;
  End();
  window_ = &w;
  key_ = key;
  answered_.clear();
  baseRight_ = baseWrong_ = 0;
  rememberRow_ = 0;
  startMicros_ = platform::Microseconds();
  const platform::DateTime now = platform::Now();
  startDate_ = now.LongDate();
  startTime_ = now.LongTime();
  w.ShowSessionCounts();
}

void Session::Continue(int64_t right, int64_t wrong, int64_t rememberRow) {
  if (!Running()) return;
  // A damaged row's figure is held to a count a session can reach.
  constexpr int64_t kMost = 1'000'000'000;
  baseRight_ = std::clamp<int64_t>(right, 0, kMost);
  baseWrong_ = std::clamp<int64_t>(wrong, 0, kMost);
  rememberRow_ = rememberRow;
  window_->ShowSessionCounts();
}

int64_t Session::RememberRowOf(platform::Connection& db, const std::string& chapter, const std::string& score) {
  platform::RecordSetPtr row = db.SQLSelect(
      "SELECT rowid AS RowNumber FROM Remember WHERE UPPER(Chapter) = ? AND Score = ? ORDER BY rowid DESC LIMIT 1",
      {platform::UpperASCII(platform::Trim(chapter)), platform::Trim(score)});
  if (!row) return 0;
  row->MoveFirst();
  return row->AtEnd() ? 0 : row->IntField("RowNumber");
}

void Session::Count(const std::string& questionId, const std::string& chapter, bool right) {
  if (!Running()) return;
  Answers& a = answered_[questionId];
  a.chapter = chapter;
  ++(right ? a.right : a.wrong);
  window_->ShowSessionCounts();
}

void Session::Forget(const std::string& questionId) {
  if (!Running() || answered_.erase(questionId) == 0) return;
  window_->ShowSessionCounts();
}

void Session::RenameChapter(const std::string& from, const std::string& to) {
  if (!Running()) return;
  if (platform::EqualsIgnoreCase(key_, from)) key_ = to;
  for (auto& [id, a] : answered_)
    if (platform::EqualsIgnoreCase(a.chapter, from)) a.chapter = to;
}

namespace {
// A saved list's copies are counted by their position ("#3"), not by an ID.
bool IsCopy(const std::string& key) { return !key.empty() && key[0] == '#'; }
}  // namespace

void Session::ForgetChapter(const std::string& chapter) {
  if (!Running()) return;
  const size_t before = answered_.size();
  for (auto it = answered_.begin(); it != answered_.end();)
    it = !IsCopy(it->first) && platform::EqualsIgnoreCase(it->second.chapter, chapter) ? answered_.erase(it)
                                                                                        : std::next(it);
  if (answered_.size() != before) window_->ShowSessionCounts();
}

void Session::MoveChapter(const std::string& from, const std::string& to) {
  if (!Running()) return;
  for (auto& [id, a] : answered_)
    if (!IsCopy(id) && platform::EqualsIgnoreCase(a.chapter, from)) a.chapter = to;
}

int64_t Session::Right() const {
  int64_t n = baseRight_;
  for (const auto& [id, a] : answered_) n += a.right;
  return n;
}

int64_t Session::Wrong() const {
  int64_t n = baseWrong_;
  for (const auto& [id, a] : answered_) n += a.wrong;
  return n;
}

int64_t Session::Score() const {
  const int64_t right = Right(), all = Answered();
  // Whole numbers: 97 of 97 is 100 (a division in floating point gives 99).
  return all > 0 ? 100 * right / all : 0;
}

bool Session::End() {
  if (!Running()) return true;
  SessionWindow* w = window_;
  // Ended from here on, whatever the bank says: a session ends once.
  window_ = nullptr;
  // The time the session really ran, message boxes of the road ending it included.
  const int64_t seconds = std::max<int64_t>(0, (platform::Microseconds() - startMicros_) / 1'000'000);
  const std::string stopwatch = w->StopwatchReading();
  const std::string shown = w->QuestionNumberShown();
  // The reading of the drill's questions ends with it; what another window
  // reads goes on.
  if (auto* reading = dynamic_cast<platform::Window*>(w)) platform::StopSpeechOf(reading->ClassName());

  platform::ConnectionPtr db = w->SessionBank();
  if (!db) return false;
  platform::Transaction t(db);
  bool ok = t.Began() && Record(*db, seconds, stopwatch, shown) && t.Commit();
  if (!ok) app::Recorded(false, db, kWhat);
  // The file alone now holds the session: it may be copied once it ends.
  app::WriteBackBank(db);
  return ok;
}

// Inside the transaction: false at the first write refused.
bool Session::Record(platform::Connection& db, int64_t seconds, const std::string& stopwatch,
                     const std::string& shown) {
  // No position of the next list counts as answered. Only the marked rows
  // are written (through the index of marked rows): a session that marked
  // nothing leaves the bank, and every figure counted from it, unchanged.
  if (!db.SQLExecute("update Mark set XX='' where XX is not ''")) return false;

  // A session in which nothing was answered (a continued one included)
  // leaves the stored results as they are.
  const bool all = Is(key_, kAll);
  if (!answered_.empty()) {
    const std::string score = Digits(Score());
    // The last session, under its key, for Resume and the hub's report, in
    // the settings row, which the program never creates.
    platform::RecordSetPtr settings = db.SQLSelect("SELECT rowid AS RowNumber FROM Settings1 ORDER BY rowid LIMIT 1");
    if (!settings) return false;
    settings->MoveFirst();
    if (settings->AtEnd()) {
      db.SetError(kRowMissing, "no settings row");
      return false;
    }
    if (!db.SQLExecute("UPDATE Settings1 SET Correct = ?, Incorrect = ?, Score = ?, Count = ?, balloon = ?, "
                       "Date1 = ?, Time1 = ?, Total = ?, Chapter = ? WHERE rowid = ?",
                       {Digits(Right()), Digits(Wrong()), score, Digits(Answered()), platform::Trim(stopwatch),
                        startDate_, startTime_, platform::Trim(shown), key_,
                        int64_t(settings->IntField("RowNumber"))}))
      return false;

    // The score history counts a continued session once: its row is replaced.
    const std::string date = platform::Now().ShortDate();
    bool replaced = false;
    if (rememberRow_ > 0) {
      if (!db.SQLExecute("UPDATE Remember SET Score = ?, Chapter = ?, Date = ? WHERE rowid = ?",
                         {score, key_, date, rememberRow_}))
        return false;
      replaced = db.Changes() > 0;
    }
    if (!replaced && !db.SQLExecute("INSERT INTO Remember (Score, Chapter, Date) VALUES (?, ?, ?)", {score, key_, date}))
      return false;

    // The chapter's high score; "All" is no chapter and has none.
    if (!all) {
      platform::RecordSetPtr row = db.SQLSelect(kChapterRow, {platform::UpperASCII(key_)});
      if (!row) return false;
      row->MoveFirst();
      if (!row->AtEnd() && Beats(Score(), row->Field("Line")) &&
          !db.SQLExecute("UPDATE Chapters SET Line = ? WHERE rowid = ?", {score, int64_t(row->IntField("RowNumber"))}))
        return false;
    }
  }

  // The study time goes to the chapter drilled; a session over the whole
  // bank shares it among the chapters whose questions were answered, in
  // proportion to their answers.
  if (!all) return AddStudyTime(db, key_, seconds);
  std::map<std::string, int64_t> perChapter;
  int64_t recorded = 0;
  for (const auto& [id, a] : answered_) {
    perChapter[platform::UpperASCII(a.chapter)] += a.right + a.wrong;
    recorded += a.right + a.wrong;
  }
  for (const auto& [chapter, n] : perChapter)
    if (!AddStudyTime(db, chapter, seconds * n / recorded)) return false;
  return true;
}

// Whole hours and further minutes, added to the chapter's; a sum of exactly
// 60 minutes stays 60, only 61 and more carry an hour. A session shorter than
// a minute changes nothing.
bool Session::AddStudyTime(platform::Connection& db, const std::string& chapter, int64_t seconds) {
  const int64_t newHours = seconds / 3600, newMinutes = seconds / 60 % 60;
  if (newHours == 0 && newMinutes == 0) return true;
  platform::RecordSetPtr row = db.SQLSelect(kChapterRow, {platform::UpperASCII(chapter)});
  if (!row) return false;
  row->MoveFirst();
  if (row->AtEnd()) return true;  // the chapter is gone
  int64_t minutes = platform::StoredNumber(row->Field("Minutes")) + newMinutes;
  int64_t hours = platform::StoredNumber(row->Field("Hours")) + newHours;
  if (minutes > 60) {
    minutes -= 60;
    ++hours;
  }
  return db.SQLExecute("UPDATE Chapters SET Minutes = ?, Hours = ? WHERE rowid = ?",
                       {Digits(minutes), Digits(hours), int64_t(row->IntField("RowNumber"))});
}

}  // namespace ui::drill
