// The walk's own record of the running session (the questions answered, from
// the bank) and the check of what a session's end stores against it.

#include "walk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "platform/text.h"
#include "soak_support.h"

namespace soak::walk {

RandomWalk::OnShow RandomWalk::ShownQuestion() const {
  Main* w = QuestionWindow();
  if (!w || !w->Visible() || !w->rs || w->rs->AtEnd() || w->rs->BOF()) return {};
  const bool copy = platform::EqualsIgnoreCase(w->rs->SourceTable(), "Clone");
  return {Whole(w->txtSet().Text()), copy ? "" : w->rs->Field("ID"),
          copy ? platform::UpperASCII(w->rs->Field("Chapter")) : ""};
}

std::set<int> RandomWalk::MarkedPositions() const {
  std::set<int> out;
  std::istringstream in(soak::Value(bank_, "SELECT group_concat(ID, ' ') FROM Mark WHERE XX <> ''"));
  for (int n; in >> n;) out.insert(n);
  return out;
}

// An answer is counted where its position gets its session mark: the
// position on show when the step began (stepping on comes after the count).
// The walk notes that question's ID; its chapter comes from the bank.
void RandomWalk::RecordAnswers(const OnShow& before) {
  const std::set<int> marked = MarkedPositions();
  // An answer on a position the Mark table has no row for leaves no trace.
  if (before.position > markRows_) beyondMarks_ = true;
  for (int p : marked) {
    if (marked_.count(p) || p != before.position) continue;
    if (trace_)
      std::printf("  (answer recorded: position %d, question %s%s)\n", p, before.id.c_str(),
                  before.copyChapter.c_str());
    if (!before.id.empty()) answeredIds_.insert(before.id);
    else if (!before.copyChapter.empty()) copyChapters_.insert(before.copyChapter);
  }
  marked_ = marked;
}

std::string RandomWalk::Ids() const {
  std::string out;
  for (const std::string& id : answeredIds_) out += " " + id;
  for (const std::string& c : copyChapters_) out += " (a copy in " + c + ")";
  return out;
}

void RandomWalk::ForgetRecord() {
  answeredIds_.clear();
  copyChapters_.clear();
  beyondMarks_ = false;
}

// The chapters of these questions as the bank names them now, in one query.
std::set<std::string> RandomWalk::ChaptersOf(const std::set<std::string>& ids) const {
  std::set<std::string> chapters(copyChapters_);
  if (ids.empty()) return chapters;
  std::string in;
  for (const std::string& id : ids) in += (in.empty() ? "'" : ",'") + platform::EscapeSQLData(id) + "'";
  std::istringstream rows(soak::Value(bank_,
                                      "SELECT group_concat(c, char(30)) FROM (SELECT DISTINCT UPPER(coalesce(Chapter, "
                                      "'')) AS c FROM Questions WHERE ID IN (" + in + "))"));
  for (std::string c; std::getline(rows, c, char(30));) chapters.insert(c);
  return chapters;
}

// The chapters of the questions answered since the session started, as the
// bank names them now (a rename carries them along; a deleted question is
// no longer an answer of the session).
std::set<std::string> RandomWalk::AnsweredChapters() {
  std::set<std::string> chapters(copyChapters_);
  for (auto it = answeredIds_.begin(); it != answeredIds_.end();) {
    const std::string chapter =
        soak::Value(bank_, "SELECT coalesce(Chapter, '') || '#' FROM Questions WHERE ID = '" +
                               platform::EscapeSQLData(*it) + "' LIMIT 1");
    if (chapter.empty()) {
      it = answeredIds_.erase(it);
      continue;
    }
    chapters.insert(platform::UpperASCII(chapter.substr(0, chapter.size() - 1)));
    ++it;
  }
  return chapters;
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
      bank_, "SELECT group_concat(coalesce(Chapter,'') || char(31) || coalesce(Line,''), char(30)) FROM Chapters"));
  for (std::string row; std::getline(rows, row, char(30));) {
    const size_t cut = row.find(char(31));
    s.lines[platform::UpperASCII(row.substr(0, cut))] = cut == std::string::npos ? "" : row.substr(cut + 1);
  }
  return s;
}

// A step that ran a command which clears or renames the stored results.
bool RandomWalk::StepClearsOrRenames() const {
  static const char* const kCommands[] = {"frmRemember.cmdErase",  "frmRemember.cmdClearChapter",
                                          "mnuClearStudyChapter",  "mnuClearAllRemember",
                                          "frmContents.cmdRename", "frmContents.cmdDelete",
                                          "frmContents.cmdSave",   "frmMain.cmdClearMemory"};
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
void RandomWalk::CheckStoredSessions(const Stored& stored, const std::set<std::string>& chaptersBefore) {
  const Stored now = StoredSessions();
  Stored before = stored;
  FollowRename(before, now);
  std::set<std::string> changedLines;
  for (const auto& [chapter, line] : now.lines) {
    auto was = before.lines.find(chapter);
    if (was != before.lines.end() && was->second != line) changedLines.insert(chapter);
  }
  const bool recorded = now.lastSession != before.lastSession || now.history != before.history || !changedLines.empty();
  if (!recorded) {
    if (!QuestionWindow() || !QuestionWindow()->Visible()) ForgetRecord();  // no drill: no session
    return;
  }
  if (StepClearsOrRenames() || before.lines.size() != now.lines.size()) {
    if (now.lastSession != before.lastSession) {
      CheckSessionEnd(chaptersBefore, {}, before, now);
      ForgetRecord();
      return;
    }
    // The command changed them; a drill that goes on keeps its answers.
    Main* w = QuestionWindow();
    if (!w || !w->Visible() || Whole(w->txtCount1().Text()) == 0) ForgetRecord();
    return;
  }
  CheckSessionEnd(AnsweredChapters(), changedLines, before, now);
  ForgetRecord();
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
  if (before.lastChapter == gone[0] && now.lastChapter == added[0] && before.lastRest == now.lastRest) {
    before.lastChapter = now.lastChapter;
    before.lastSession = now.lastSession;
  }
}

void RandomWalk::CheckSessionEnd(const std::set<std::string>& chapters, const std::set<std::string>& changedLines,
                     const Stored& before, const Stored& now) {
  ++sessionsChecked_;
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
