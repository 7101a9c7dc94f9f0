// The walk's own record of the running session (the questions answered, from
// the bank) and the check of what a session's end stores against it.

#include "walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "platform/text.h"
#include "question_window/session.h"
#include "soak_support.h"
#include "support/fakes.h"

namespace soak::walk {

RandomWalk::OnShow RandomWalk::ShownQuestion() const {
  Main* w = QuestionWindow();
  if (!w || !w->Visible() || !w->List() || w->List()->AtEnd() || w->List()->BOF()) return {};
  const bool copy = platform::EqualsIgnoreCase(w->List()->SourceTable(), "Clone");
  return {Whole(w->txtSet().Text()), copy ? std::nullopt : w->List()->Rowid(),
          copy ? platform::UpperASCII(w->List()->Field("Chapter")) : "", Whole(w->txtCorrect().Text()),
          Whole(w->txtCorrect().Text()) + Whole(w->txtIncorrect().Text()), w->List()};
}

std::set<int> RandomWalk::MarkedPositions() const {
  std::set<int> out;
  std::istringstream in(soak::Value(bank_, "SELECT group_concat(ID, ' ') FROM Mark WHERE XX <> ''"));
  for (int n; in >> n;) out.insert(n);
  return out;
}

// An answer is counted where its position gets its session mark: the
// position on show when the step began (stepping on comes after the count).
// The walk notes that question's row; its chapter comes from the bank.
// A step that loads another list (a filter, an order, a reload) carries the
// session's marks over to the positions its answered questions hold there:
// marks, but no answer. A step that answers and then reads its list again
// in place (an edit stored on the way to the next question) keeps the
// positions: the window's count of answers rose, so the new mark at the
// position answered is that answer.
void RandomWalk::RecordAnswers(const OnShow& before) {
  ForgetDeletedRows();
  const std::set<int> marked = MarkedPositions();
  Main* shown = QuestionWindow();
  const bool counted = shown && Whole(shown->txtCorrect().Text()) + Whole(shown->txtIncorrect().Text()) ==
                                    before.counted + 1;
  const bool sameList = shown && shown->List() && (shown->List() == before.list || counted);
  // An answer on a position the Mark table has no row for leaves no trace.
  if (before.position > markRows_) beyondMarks_ = true;
  for (int p : marked) {
    if (marked_.count(p) || p != before.position || !sameList) continue;
    if (trace_)
      std::printf("  (answer recorded: position %d, %s%s)\n", p,
                  before.row ? ("row " + std::to_string(*before.row)).c_str() : "a copy in ",
                  before.copyChapter.c_str());
    // Right when the window's count of right answers rose with it.
    Main* w = QuestionWindow();
    const bool right = w && Whole(w->txtCorrect().Text()) > before.right;
    if (before.row) {
      answeredRows_.insert(*before.row);
      verdicts_[*before.row] = right;
    } else if (!before.copyChapter.empty()) {
      copyChapters_.insert(before.copyChapter);
      copyVerdicts_["#" + std::to_string(p) + "@" + before.copyChapter] = right;
    }
  }
  marked_ = marked;
}

namespace {
std::string RowList(const std::set<int64_t>& rows) {
  std::string out;
  for (int64_t r : rows) out += (out.empty() ? "" : ",") + std::to_string(r);
  return out;
}
}  // namespace

std::string RandomWalk::Ids() const {
  std::string out;
  for (int64_t row : answeredRows_) out += " row " + std::to_string(row);
  for (const std::string& c : copyChapters_) out += " (a copy in " + c + ")";
  return out;
}

void RandomWalk::ForgetRecord() {
  answeredRows_.clear();
  copyChapters_.clear();
  verdicts_.clear();
  copyVerdicts_.clear();
  beyondMarks_ = false;
}

void RandomWalk::ForgetDeletedRows() {
  if (answeredRows_.empty()) return;
  std::istringstream rows(
      soak::Value(bank_, "SELECT group_concat(rowid, ' ') FROM Questions WHERE rowid IN (" + RowList(answeredRows_) + ")"));
  std::set<int64_t> there;
  for (int64_t r; rows >> r;) there.insert(r);
  for (auto it = answeredRows_.begin(); it != answeredRows_.end();) {
    if (there.count(*it)) {
      ++it;
      continue;
    }
    verdicts_.erase(*it);
    it = answeredRows_.erase(it);
  }
}

// The chapters of these questions as the bank names them now, in one query.
std::set<std::string> RandomWalk::ChaptersOf(const std::set<int64_t>& rows) const {
  std::set<std::string> chapters(copyChapters_);
  if (rows.empty()) return chapters;
  std::istringstream found(soak::Value(bank_,
                                       "SELECT group_concat(c, char(30)) FROM (SELECT DISTINCT UPPER(coalesce(Chapter, "
                                       "'')) AS c FROM Questions WHERE rowid IN (" + RowList(rows) + "))"));
  for (std::string c; std::getline(found, c, char(30));) chapters.insert(c);
  return chapters;
}

// The chapters of the questions answered since the session started, as the
// bank names them now (a rename carries them along; a deleted question is
// no longer an answer of the session).
std::set<std::string> RandomWalk::AnsweredChapters() {
  ForgetDeletedRows();
  return ChaptersOf(answeredRows_);
}

RandomWalk::Stored RandomWalk::StoredSessions() const {
  Stored s;
  s.lastChapter = platform::UpperASCII(soak::Value(bank_, "SELECT coalesce(Chapter,'') FROM Settings1 LIMIT 1"));
  s.lastRest = soak::Value(bank_,
                           "SELECT coalesce(Correct,'') || '|' || coalesce(Incorrect,'') || '|' || "
                           "coalesce(Score,'') || '|' || coalesce(Count,'') || '|' || coalesce(Date1,'') || '|' || "
                           "coalesce(Time1,'') FROM Settings1 LIMIT 1");
  s.lastSession = soak::Value(bank_,
                              "SELECT coalesce(Correct,'') || '|' || coalesce(Incorrect,'') || '|' || "
                              "coalesce(Score,'') || '|' || coalesce(Count,'') || '|' || coalesce(Chapter,'') || '|' "
                              "|| coalesce(Date1,'') || '|' || coalesce(Time1,'') FROM Settings1 LIMIT 1");
  s.history = soak::Value(bank_,
                          "SELECT count(*) || '|' || coalesce(group_concat(rowid || ':' || coalesce(Chapter,'') || ':' "
                          "|| coalesce(Score,'') || ':' || coalesce(Date,''), ','), '') FROM Remember");
  std::istringstream rows(soak::Value(
      bank_, "SELECT group_concat(coalesce(Chapter,'') || char(31) || coalesce(Line,'') || char(31) || "
             "(coalesce(Hours,0) * 60 + coalesce(Minutes,0)), char(30)) FROM Chapters"));
  for (std::string row; std::getline(rows, row, char(30));) {
    const size_t cut = row.find(char(31)), cut2 = cut == std::string::npos ? cut : row.find(char(31), cut + 1);
    const std::string chapter = platform::UpperASCII(row.substr(0, cut));
    // Of two rows of one name, the first is the chapter (as every lookup finds it).
    if (!s.lines.count(chapter))
      s.lines[chapter] = cut == std::string::npos ? "" : row.substr(cut + 1, cut2 - cut - 1);
    s.minutes[chapter] += cut2 == std::string::npos ? 0 : Whole(row.substr(cut2 + 1));
  }
  std::istringstream history(soak::Value(
      bank_, "SELECT group_concat(rowid || char(31) || UPPER(coalesce(Chapter,'')) || char(31) || "
             "coalesce(Score,''), char(30)) FROM Remember"));
  for (std::string row; std::getline(history, row, char(30));) s.rows.insert(row);
  return s;
}

// A step that ran a command which clears or renames the stored results.
// Return in the hub's Destination field commits its rename, merge or copy
// as the button does, so typing there (hostile texts carry line breaks) or a
// Return or Enter key in the hub counts as that command.
bool RandomWalk::StepClearsOrRenames() const {
  static const char* const kCommands[] = {"frmRemember.cmdErase",  "frmRemember.cmdClearChapter",
                                          "frmContents.txtRename", "key Return in frmContents",
                                          "key Enter in frmContents",
                                          "mnuClearStudyChapter",  "mnuClearAllRemember",
                                          "frmContents.cmdRename", "frmContents.cmdDelete",
                                          "frmContents.cmdSave",   "frmMain.cmdClearMemory",
                                          "mnuDeleteStudyAllChapters", "mnuResetTimeCurrentChapter"};
  const std::string prefix = "step " + std::to_string(step_) + ":";
  for (const std::string& h : history_)
    if (h.compare(0, prefix.size(), prefix) == 0)
      for (const char* c : kCommands)
        if (h.find(c) != std::string::npos) return true;
  return false;
}

// A step that records a session ended one with an answer counted, and its
// results went to the chapter drilled ("All" for answers of several
// chapters; no high score then). Outside a session's end only the commands
// that clear or rename them change these rows. A merge or a delete of the
// chapter drilled ends its session first, in the same step: the answers'
// chapters as they stood before the step tell where that session belongs.
// Then the session the walk follows: whether it ended, and what its end
// stored against the walk's record.
void RandomWalk::CheckStoredSessions(const Stored& stored, const std::set<std::string>& chaptersBefore) {
  const Stored now = StoredSessions();
  Stored before = stored;
  FollowRename(before, now);
  std::set<std::string> changedLines;
  for (const auto& [chapter, line] : now.lines) {
    auto was = before.lines.find(chapter);
    if (was != before.lines.end() && was->second != line) changedLines.insert(chapter);
  }
  const bool clears = StepClearsOrRenames() || before.lines.size() != now.lines.size();
  const bool recorded = now.lastSession != before.lastSession || now.history != before.history || !changedLines.empty();
  if (recorded) {
    if (!clears) CheckSessionEnd(AnsweredChapters(), changedLines, before, now);
    else if (now.lastSession != before.lastSession) CheckSessionEnd(chaptersBefore, {}, before, now);
  }
  FollowSession(before, now, clears);
}

// The rows of the score history new in this step (a rename shows its
// chapter's rows as new, under the new name).
namespace {
std::vector<std::string> NewRows(const std::multiset<std::string>& before, const std::multiset<std::string>& now) {
  std::vector<std::string> out;
  std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(out));
  return out;
}
std::string Field(const std::string& row, int n) {
  size_t from = 0;
  for (int k = 0; k < n; ++k) from = row.find(char(31), from) + 1;
  const size_t to = row.find(char(31), from);
  return row.substr(from, to == std::string::npos ? std::string::npos : to - from);
}
std::string RowText(const std::string& row) { return Field(row, 1) + ":" + Field(row, 2) + " (row " + Field(row, 0) + ")"; }
}  // namespace

// What the chapters' high scores may be before the walk acts: what they are,
// and the scores of the sessions stored already.
void RandomWalk::KnowHighScores(const Stored& s) {
  for (const auto& [chapter, line] : s.lines) highScores_[chapter].insert(platform::Trim(line));
  for (const std::string& row : s.rows) highScores_[Field(row, 1)].insert(platform::Trim(Field(row, 2)));
}

// Every chapter's high score is a score some stored session of it has had,
// the one the chapter had before the walk began, or none yet ("E", empty).
void RandomWalk::CheckHighScores(const Stored& now) {
  for (const auto& [chapter, line] : now.lines) {
    const std::string l = platform::Trim(line);
    if (l.empty() || platform::EqualsIgnoreCase(l, "E") || highScores_[chapter].count(l)) continue;
    std::string known;
    for (const std::string& k : highScores_[chapter]) known += " " + (k.empty() ? "\"\"" : k);
    Broken("the high score of \"" + chapter + "\" is " + l + ", a score no stored session of it has had (known:" +
           known + ")");
  }
}

// The walk follows the program's sessions one by one: it notes the clock
// when it first sees one running, and checks its end against its own record.
// A window that only asks, or finds nothing, runs none worth a row or a
// minute: such a session begins and ends within one step, with the clock
// standing still.
void RandomWalk::FollowSession(const Stored& before, const Stored& now, bool clears) {
  const std::vector<std::string> added = NewRows(before.rows, now.rows);
  for (const std::string& row : added) highScores_[Field(row, 1)].insert(platform::Trim(Field(row, 2)));
  CheckHighScores(now);

  const ui::drill::Session& session = ui::drill::Session::Current();
  const bool ended = sessionNumber_ != 0 && (session.Started() != sessionNumber_ || !session.Running());
  if (ended && !clears) {
    CheckEndedSession(before, now, added);
  } else if (!ended && !clears) {
    if (!added.empty()) Broken("a score-history row was stored while no session ended: " + RowText(added.front()));
    for (const auto& [chapter, m] : now.minutes) {
      auto was = before.minutes.find(chapter);
      if (was != before.minutes.end() && was->second != m)
        Broken("the study time of \"" + chapter + "\" went from " + std::to_string(was->second) + " to " +
               std::to_string(m) + " minutes while no session ended");
    }
  }
  if (ended) ++sessionsChecked_;
  if (ended || !session.Running()) {
    ForgetRecord();
    sessionNumber_ = 0;
  }
  if (session.Running() && session.Started() != sessionNumber_) {
    ForgetRecord();
    sessionNumber_ = session.Started();
    sessionStart_ = testing_support::F().clock.micros;
    if (trace_) std::printf("  (session %lld begins under \"%s\")\n", static_cast<long long>(sessionNumber_),
                            session.Key().c_str());
  }
  if (session.Running()) sessionKey_ = platform::UpperASCII(session.Key());
}

// A session's end, from the walk's record: one score-history row when an
// answer was given since it started or was continued, with the score of
// those answers, under its key; none when none was; and the whole minutes
// it ran added to its chapter (to the answered chapters for "All", when one
// of them is still there).
void RandomWalk::CheckEndedSession(const Stored& before, const Stored& now, const std::vector<std::string>& added) {
  const std::set<std::string> chapters = AnsweredChapters();  // drops the questions deleted meanwhile
  int right = 0, answers = 0;
  for (const auto& [row, isRight] : verdicts_)
    if (answeredRows_.count(row)) {
      ++answers;
      right += isRight ? 1 : 0;
    }
  for (const auto& [copy, isRight] : copyVerdicts_) {
    ++answers;
    right += isRight ? 1 : 0;
  }
  const std::string what = "the session under \"" + sessionKey_ + "\" ended with " + std::to_string(answers) +
                           " answer(s) in the walk's record (" + std::to_string(right) + " right;" + Ids() + ")";
  if (added.size() > 1 || (!beyondMarks_ && added.size() != (answers > 0 ? 1u : 0u))) {
    std::string rows;
    for (const std::string& r : added) rows += " " + RowText(r);
    Broken(what + ", and stored " + std::to_string(added.size()) + " score-history row(s):" + rows);
  } else if (added.size() == 1 && !beyondMarks_) {
    const std::string score = std::to_string(100 * right / answers);
    if (Field(added[0], 1) != sessionKey_ || platform::Trim(Field(added[0], 2)) != score)
      Broken(what + ", its score " + score + "; the score history stored " + RowText(added[0]));
    // Its duration is its own stopwatch's: never longer than the session ran
    // by the walk's clock (the student's stops and resets only shorten it),
    // whatever the window ran before the session started in it.
    const std::string duration = soak::Value(bank_, "SELECT coalesce(balloon, '') FROM Settings1 LIMIT 1");
    const size_t colon = duration.find(':');
    const int64_t seconds = colon == std::string::npos
                                ? -1
                                : int64_t(Whole(duration.substr(0, colon))) * 60 + Whole(duration.substr(colon + 1));
    const int64_t ranSeconds = (testing_support::F().clock.micros - sessionStart_) / 1'000'000;
    if (seconds < 0 || seconds > ranSeconds + 1)
      Broken(what + " after " + std::to_string(ranSeconds) + " second(s) by the walk's clock; its stored duration is \"" +
             duration + "\"");
  }

  int64_t minutes = 0;
  for (const auto& [chapter, m] : now.minutes)
    if (auto was = before.minutes.find(chapter); was != before.minutes.end()) minutes += m - was->second;
  bool there = false;
  if (sessionKey_ == "ALL") {
    for (const std::string& c : chapters) there = there || now.lines.count(c) > 0;
  } else {
    there = now.lines.count(sessionKey_) > 0;
  }
  const int64_t ran = (testing_support::F().clock.micros - sessionStart_) / 60'000'000;
  const int64_t want = there ? ran : 0;
  // An answer beyond the Mark rows leaves no trace the walk can read: a
  // session over "All" may then have answered chapters the record lacks.
  const bool unknown = beyondMarks_ && sessionKey_ == "ALL";
  if (minutes != want && !(unknown && minutes == ran))
    Broken(what + " after " + std::to_string(ran) + " whole minute(s); the chapters' study time grew by " +
           std::to_string(minutes) + ", not " + std::to_string(want));
}

// A chapter renamed in this step (one name gone from Chapters, one new,
// the same count): the copies answered and the stored last session follow
// its name, so that the rename alone records no session.
void RandomWalk::FollowRename(Stored& before, const Stored& now) {
  if (before.lines.size() != now.lines.size()) return;
  std::vector<std::string> gone, added;
  for (const auto& [chapter, line] : before.lines)
    if (!now.lines.count(chapter)) gone.push_back(chapter);
  for (const auto& [chapter, line] : now.lines)
    if (!before.lines.count(chapter)) added.push_back(chapter);
  if (gone.size() != 1 || added.size() != 1) return;
  if (copyChapters_.erase(gone[0])) copyChapters_.insert(added[0]);
  const std::set<std::string> scores = highScores_[gone[0]];
  highScores_[added[0]].insert(scores.begin(), scores.end());
  if (sessionKey_ == gone[0]) sessionKey_ = added[0];
  if (before.lastChapter == gone[0] && now.lastChapter == added[0] && before.lastRest == now.lastRest) {
    before.lastChapter = now.lastChapter;
    before.lastSession = now.lastSession;
  }
}

void RandomWalk::CheckSessionEnd(const std::set<std::string>& chapters, const std::set<std::string>& changedLines,
                     const Stored& before, const Stored& now) {
  if (chapters.empty()) {
    if (!beyondMarks_) Broken("a session was recorded with no answer counted in it (the walk's record is empty)");
    return;
  }
  const std::string stored = soak::Value(bank_, "SELECT coalesce(Chapter,'') FROM Settings1 LIMIT 1");
  const std::string key = platform::UpperASCII(stored);
  const bool all = key == "ALL";
  if (!all && (chapters.size() != 1 || *chapters.begin() != key))
    Broken("the session's answers were in " + std::to_string(chapters.size()) + " chapter(s) (first \"" +
           *chapters.begin() + "\"), its results went to \"" + stored + "\"; questions answered:" + Ids());
  for (const std::string& c : changedLines) {
    if (all || c != key)
      Broken("the session's end changed the high score of \"" + c + "\", drilled: \"" + stored + "\"");
    else if (platform::Val(now.lines.at(c)) < platform::Val(before.lines.at(c)))
      Broken("the session's end lowered the high score of \"" + c + "\" from " + before.lines.at(c) + " to " +
             now.lines.at(c));
  }
}

}  // namespace soak::walk
