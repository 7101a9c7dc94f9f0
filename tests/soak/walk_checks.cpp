// The checks after each step: messages a user may read, the drill holding
// together, the table of contents' counts and selection, the bank sound and
// edited only by steps that store, teaching texts and pictures changed only
// with the question stored. (The sessions stored are checked against the
// walk's own record, in walk_record.cpp.) A new check is called from Run.

#include "walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <typeinfo>

#include "platform/text.h"
#include "question_window/frmImage.h"
#include "question_window/frmMain_editing.h"
#include "question_window/frmTeach.h"
#include "soak_support.h"
#include "support/fakes.h"

using testing_support::F;

namespace soak::walk {

namespace {
// The teaching-text window's question about typing not stored.
constexpr const char* kTeachingTyped = "The teaching text you typed";
}  // namespace

namespace {

// Words that only a developer should read: the database layer's, an
// exception's, the standard library's.
const char* const kInternal[] = {
    "sql",          "syntax error",  "no such table",    "no such column", "constraint failed",
    "exception",    "std::",         "no current row",   "update:",        "unrecognized token",
    "near \"",      "malformed",     "what()",           "out_of_range",   "basic_string",
    "stoi",         "stod",          "null pointer",     "nullptr",        "disk i/o",
    "readonly database", "attempt to write", "unable to open", "database is locked", "sigsegv",
    "no connection", "bad_alloc",    "invalid_argument", "vector::",       "assert"};

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

std::string Internal(const std::string& text) {
  const std::string l = Lower(text);
  for (const char* w : kInternal)
    if (l.find(w) != std::string::npos) return w;
  return "";
}

// Nobody replaces or deletes the bank during the walk: the other program
// beside it only reads it and writes it through SQLite, a peer's work.
const char* const kTakenAway[] = {"was replaced", "can no longer be used", "was deleted while"};

std::string TakenAway(const std::string& text) {
  for (const char* w : kTakenAway)
    if (text.find(w) != std::string::npos) return w;
  return "";
}

}  // namespace

void RandomWalk::CheckMessages() {
  auto check = [this](const std::vector<std::string>& texts, size_t& seen, const char* kind) {
    for (; seen < texts.size(); ++seen) {
      const std::string bad = Internal(texts[seen]);
      if (!bad.empty())
        ADD_FAILURE() << "a " << kind << " shows internal text (\"" << bad << "\"):\n" << texts[seen] << "\n"
                      << Recent();
      const std::string gone = TakenAway(texts[seen]);
      if (!gone.empty())
        ADD_FAILURE() << "a " << kind << " takes the bank for one taken away (\"" << gone << "\"):\n" << texts[seen]
                      << "\n"
                      << Recent();
    }
  };
  check(F().messages.shown, shownSeen_, "message box");
  check(F().messages.asked, askedSeen_, "question");
  // The print fake keeps every call; only the latest matter.
  if (F().printer.calls.size() > 10000) F().printer.calls.clear();
}

// ---------------------------------------------------------------- the drill's invariants

Main* RandomWalk::QuestionWindow() {
  platform::Window* w = platform::Registry::Find(typeid(Main));
  return w && !w->IsClosed() ? static_cast<Main*>(w) : nullptr;
}

void RandomWalk::Broken(const std::string& what) { ADD_FAILURE() << "after step " << step_ << ": " << what << "\n" << Recent(); }

// The question window's place and counts, unless a new question is being
// composed (its fields then belong to no row).
void RandomWalk::CheckDrill() {
  Main* found = QuestionWindow();
  if (!found) return;
  // The ways off the question follow the pending edit: closed while the
  // fields hold typing, open otherwise (a key that changed nothing, typing
  // stored, thrown away or undone).
  if (Shown(found)) {
    const bool typing = found->DraftHasTyping();
    if (found->cmdExit().Enabled() == typing || found->cmdFirst().Enabled() == typing)
      Broken(std::string("the ways off the question are ") + (typing ? "open" : "closed") + " with " +
             (typing ? "typing pending" : "nothing pending") + " (" + ui::ModeCaption(found->Mode()) + ")");
    // Locked, no road changes the question's texts (nothing could store
    // them): the fields hold the question as loaded.
    if (found->Mode() == ui::EditorMode::Locked) {
      for (platform::TextField* f : ui::editing::EditableFields(*found)) {
        const std::string loaded = found->LoadedText(*f);
        if (f->Text() == loaded) continue;
        Broken("locked, " + f->Name() + " reads \"" + f->Text().substr(0, 60) + "\" where the question as loaded reads \"" +
               loaded.substr(0, 60) + "\"");
        break;
      }
    }
  }
  if (found->Mode() == ui::EditorMode::New) return;
  Main& w = *found;
  const int position = Whole(w.txtSet().Text());
  if (w.List() && w.List()->RecordCount() > 0) {
    std::ostringstream s;
    if (w.List()->Position() != position - 1) {
      s << "the list stands on row " << w.List()->Position() + 1 << " under the position label " << position;
    } else if (w.txtCall().Text() != w.List()->Field("Call") || w.txtQNUM().Text() != w.List()->Field("QNUM")) {
      s << "position " << position << " shows question " << w.txtCall().Text().substr(0, 40) << " (#"
        << w.txtQNUM().Text().substr(0, 40) << "), its row holds " << w.List()->Field("Call").substr(0, 40) << " (#"
        << w.List()->Field("QNUM").substr(0, 40) << ")";
    } else if (w.MarkCursor()) {
      const int want = std::min(position - 1, w.MarkCursor()->RecordCount());
      if (w.MarkCursor()->BOF() || std::min(w.MarkCursor()->Position(), w.MarkCursor()->RecordCount()) != want)
        s << "the session-mark cursor stands on row " << w.MarkCursor()->Position() + 1 << ", the position is " << position;
    }
    if (!s.str().empty()) Broken(s.str());
  }
  const int answered = Whole(w.txtCount1().Text()), right = Whole(w.txtCorrect().Text()),
            wrong = Whole(w.txtIncorrect().Text());
  const int score = right + wrong > 0 ? int(int64_t(100) * right / (right + wrong)) : 0;
  if (answered != right + wrong || right < 0 || wrong < 0 || Whole(w.txtScore().Text()) != score)
    Broken("the counts do not add up: " + w.txtCount1().Text() + " answered, " + w.txtCorrect().Text() +
           " right, " + w.txtIncorrect().Text() + " wrong, " + w.txtScore().Text() + "%");
}

// The table of contents' statistics: 0 <= correct <= answered <= questions.
void RandomWalk::CheckHubCounts() {
  platform::Window* found = platform::Registry::Find(typeid(Hub));
  if (!found || found->IsClosed()) return;
  auto& hub = static_cast<Hub&>(*found);
  const int correct = Whole(hub.txtDCorrect().Text()), answered = Whole(hub.txtDTotalAnswered().Text()),
            questions = Whole(hub.txtDTotalQuestions().Text());
  if (correct < 0 || correct > answered || answered > questions)
    Broken("the table of contents counts " + hub.txtDCorrect().Text() + " correct of " +
           hub.txtDTotalAnswered().Text() + " answered of " + hub.txtDTotalQuestions().Text() + " questions");
}

// What the shown table of contents highlights is what its key and the
// chapter on show name: one chapter (in any case), or "All" with "All"
// shown; no row highlighted goes with no chapter named.
void RandomWalk::CheckHubSelection() {
  platform::Window* found = platform::Registry::Find(typeid(Hub));
  if (!Shown(found)) return;
  auto& hub = static_cast<Hub&>(*found);
  const std::string key = hub.txtK().Text(), shown = hub.txtChapter().Text();
  const int row = hub.List1().ListIndex();
  const std::string highlighted = row >= 0 ? hub.List1().List(row) : "";
  const bool same = platform::EqualsIgnoreCase(key, shown) && platform::EqualsIgnoreCase(key, highlighted);
  const bool all = platform::EqualsIgnoreCase(key, "All") && platform::EqualsIgnoreCase(shown, "All");
  if (!same && !all)
    Broken("the table of contents highlights \"" + highlighted + "\" while its key is \"" + key +
           "\" and it shows \"" + shown + "\"");
}

// Another program reads the bank beside the walk, as a backup tool would;
// then SQLite checks it.
void RandomWalk::CheckBank() {
  const std::string read = soak::ReadAsAnotherProgram(bank_);
  if (read.size() < 3 || read.substr(read.size() - 3) != " ok")
    ADD_FAILURE() << "another program reading the bank after step " << step_ << " found: " << read << "\n"
                  << Recent();
  // Every other time it also writes: a row of a table of its own, then the
  // log written back and emptied, as a backup script or a bank tool does.
  // Every row it wrote must stay, and the program must take none of it for
  // a file put in the bank's place (CheckMessages).
  if (step_ % 100 == 50) {
    const std::string wrote = soak::WriteAsAnotherProgram(bank_, step_);
    if (!wrote.empty())
      ADD_FAILURE() << "another program writing the bank after step " << step_ << " found: " << wrote << "\n"
                    << Recent();
    else
      ++outsideRows_;
  }
  if (outsideRows_ > 0) {
    const std::string rows = soak::Value(bank_, "SELECT count(*) FROM OutsideNotes");
    if (rows != std::to_string(outsideRows_))
      ADD_FAILURE() << "after step " << step_ << " the other program's table holds " << rows << " of its "
                    << outsideRows_ << " rows\n"
                    << Recent();
  }
  const std::string result = soak::IntegrityCheck(bank_);
  if (result != "ok") ADD_FAILURE() << "integrity check after step " << step_ << ": " << result << "\n" << Recent();
}

// What the editor must leave after every step: every question in a
// chapter that exists; no two questions sharing a Call (every road that
// adds a question, the chapter copy included, numbers it after the bank's
// largest Call, and a deleted question's Call goes with it); and a question's texts
// changed only by a step that stores the question shown.
void RandomWalk::CheckEditedBank() {
  const std::string orphans =
      soak::Value(bank_,
                  "SELECT group_concat(DISTINCT coalesce(Chapter, '<none>')) FROM Questions q WHERE NOT EXISTS "
                  "(SELECT 1 FROM Chapters c WHERE UPPER(c.Chapter) = UPPER(q.Chapter))");
  if (!orphans.empty())
    ADD_FAILURE() << "after step " << step_ << " questions are in chapters that do not exist: " << orphans << "\n"
                  << Recent();
  // "All" is the whole bank's key: no road may give a chapter that name.
  // The chapter "all " that another program made before the walk began
  // (its row 9001) is the only one that may bear it.
  const std::string wholeBank = soak::Value(
      bank_, "SELECT group_concat(DISTINCT '\"' || Chapter || '\"') FROM (SELECT Chapter, ID FROM Chapters UNION ALL "
             "SELECT Chapter, '9001' FROM Questions) WHERE UPPER(TRIM(Chapter)) = 'ALL' AND "
             "NOT (Chapter = 'all ' AND ID = '9001')");
  if (!wholeBank.empty())
    ADD_FAILURE() << "after step " << step_ << " a chapter bears the whole bank's name: " << wholeBank << "\n"
                  << Recent();
  const std::string shared = soak::Value(
      bank_, "SELECT group_concat(Call, ', ') FROM (SELECT Call FROM Questions GROUP BY Call HAVING count(*) > 1)");
  if (!shared.empty())
    ADD_FAILURE() << "after step " << step_ << " questions share the Calls " << shared << "\n" << Recent();

  std::map<int64_t, std::string> texts;
  const std::string all = soak::Value(
      bank_,
      "SELECT group_concat(rowid || char(31) || coalesce(Question, '') || char(31) || coalesce(A, '') || char(31) "
      "|| coalesce(B, '') || char(31) || coalesce(C, '') || char(31) || coalesce(D, '') || char(31) || "
      "coalesce(Answer, '') || char(31) || coalesce(FF, ''), char(30)) FROM Questions WHERE coalesce(ID, '') "
      "<> ''");
  std::istringstream rows(all);
  for (std::string row; std::getline(rows, row, char(30));) {
    const size_t cut = row.find(char(31));
    texts[RowOf(row.substr(0, cut))] = row.substr(cut == std::string::npos ? row.size() : cut + 1);
  }
  // A store: Update, Update Database, the transfer's Add, or a "save
  // first?" answered on a road. The teaching-text and picture windows and
  // the notes' Copy store their own column alone, never these texts, also
  // while the editor holds typing.
  bool stores = false;
  for (size_t i = askedAtLastCheck_; i < F().messages.asked.size(); ++i)
    stores = stores || (F().messages.asked[i].find("save") != std::string::npos &&
                        F().messages.asked[i].find(kTeachingTyped) == std::string::npos);
  askedAtLastCheck_ = F().messages.asked.size();
  const std::string prefix = "step " + std::to_string(step_) + ":";
  for (const std::string& h : history_) {
    if (h.compare(0, prefix.size(), prefix) != 0) continue;
    for (const char* s : {"frmMain.cmdSave2", "frmMain.cmdUpdateDatabase", "frmMain.cmdAdd"})
      stores = stores || h.find(s) != std::string::npos;
  }
  // A question the transfer's Add stored is one "Update" would take: a
  // letter answer and a level, whatever list it was copied from.
  bool added = false;
  for (const std::string& h : history_)
    added = added || (h.compare(0, prefix.size(), prefix) == 0 && h.find("frmMain.cmdAdd") != std::string::npos);
  if (added && !questionTexts_.empty()) {
    for (const auto& [row, now] : texts) {
      if (questionTexts_.count(row)) continue;
      // The texts end in the answer and the level.
      std::vector<std::string> parts;
      std::istringstream fields(now);
      for (std::string part; std::getline(fields, part, char(31));) parts.push_back(part);
      if (now.empty() || now.back() == char(31)) parts.push_back("");
      const std::string level = parts.back();
      const std::string answer = parts.size() > 1 ? parts[parts.size() - 2] : "";
      if (answer.size() != 1 || std::string("ABCDabcd").find(answer) == std::string::npos ||
          (level != "1" && level != "2"))
        ADD_FAILURE() << "step " << step_ << " copied the question at row " << row << " with the answer \"" << answer
                      << "\" and the level \"" << level << "\", which Update refuses\n"
                      << Recent();
    }
  }
  if (!stores) {
    for (const auto& [row, now] : texts) {
      auto was = questionTexts_.find(row);
      if (was != questionTexts_.end() && was->second != now)
        ADD_FAILURE() << "step " << step_ << " changed the texts of the question at row " << row
                      << " without storing a question:\n  was: " << was->second << "\n  now: " << now << "\n"
                      << Recent();
    }
  }
  questionTexts_ = std::move(texts);
}

// ---------------------------------------------------------------- teaching texts and pictures

RandomWalk::StoreTargets RandomWalk::StoreTargetsBefore() {
  StoreTargets t;
  if (Main* w = QuestionWindow(); w && w->Mode() != ui::EditorMode::New) t.fields = w->draft().row;
  if (platform::Window* f = platform::Registry::Find(typeid(class ui::frmTeach)); f && !f->IsClosed()) {
    auto* teach = static_cast<class ui::frmTeach*>(f);
    t.teach = teach->question.row;
    t.teachTyped = teach->HasTyping();
  }
  if (platform::Window* f = platform::Registry::Find(typeid(class ui::frmImage)); f && !f->IsClosed()) {
    auto* image = static_cast<class ui::frmImage*>(f);
    t.image = image->question.row;
  }
  return t;
}

// Each question's teaching text and picture, as a fingerprint by row (the
// texts in hex, so that no text can pass for a separator).
std::map<int64_t, size_t> RandomWalk::TeachingAndPictures() const {
  std::map<int64_t, size_t> out;
  std::istringstream rows(soak::Value(
      bank_, "SELECT group_concat(rowid || ':' || hex(coalesce(Teach, '')) || ':' || "
             "hex(coalesce(Picture, '')), ',') FROM Questions"));
  for (std::string row; std::getline(rows, row, ',');) {
    const size_t cut = row.find(':');
    out[RowOf(row.substr(0, cut))] =
        std::hash<std::string>()(cut == std::string::npos ? "" : row.substr(cut + 1));
  }
  return out;
}

// A question's teaching text and picture change only in a step that
// stores that question: an update of the question in the editor's fields
// (its buttons, the notes' Copy, a "save first?" answered Yes), or a save
// of the side window opened for it. A side window opened on no question of
// the bank (a saved list's copy, a new question) stores nothing, whatever
// the list shows by then.
void RandomWalk::CheckTeachingAndPictures(const StoreTargets& before) {
  std::map<int64_t, size_t> now = TeachingAndPictures();
  std::set<int64_t> may;
  bool fieldsStored = false;
  for (size_t i = askedAtTeachCheck_; i < F().messages.asked.size(); ++i) {
    // The teaching-text window's own question stores into its question.
    if (F().messages.asked[i].find(kTeachingTyped) != std::string::npos) {
      if (before.teach) may.insert(*before.teach);
    } else {
      fieldsStored = fieldsStored || F().messages.asked[i].find("save") != std::string::npos;
    }
  }
  const std::string prefix = "step " + std::to_string(step_) + ":";
  for (const std::string& h : history_) {
    if (h.compare(0, prefix.size(), prefix) != 0) continue;
    for (const char* s : {"frmMain.cmdSave2", "frmMain.cmdUpdateDatabase", "frmMain.cmdAdd", "frmMain.cmdCopy"})
      fieldsStored = fieldsStored || h.find(s) != std::string::npos;
    if (h.find("frmTeach") != std::string::npos && before.teach) may.insert(*before.teach);
    if (h.find("frmImage") != std::string::npos && before.image) may.insert(*before.image);
  }
  if (fieldsStored && before.fields) may.insert(*before.fields);
  for (const auto& [row, print] : now) {
    auto was = teachingAndPictures_.find(row);
    if (was == teachingAndPictures_.end() || was->second == print) continue;
    if (!may.count(row))
      ADD_FAILURE() << "step " << step_ << " changed the teaching text or picture of the question at row " << row
                    << ", which it did not store (it could store: "
                    << (may.empty() ? std::string("none") : "row " + std::to_string(*may.begin())) << ")\n"
                    << Recent();
  }
  teachingAndPictures_ = std::move(now);
  CheckTeachingTyping(before);
  askedAtTeachCheck_ = F().messages.asked.size();
}

bool RandomWalk::StepDid(const std::string& what) const {
  const std::string prefix = "step " + std::to_string(step_) + ":";
  for (const std::string& h : history_)
    if (h.compare(0, prefix.size(), prefix) == 0 && h.find(what) != std::string::npos) return true;
  return false;
}

void RandomWalk::CheckTeachingTyping(const StoreTargets& before) {
  if (!before.teachTyped) return;
  platform::Window* f = platform::Registry::Find(typeid(class ui::frmTeach));
  auto* t = f && !f->IsClosed() ? static_cast<class ui::frmTeach*>(f) : nullptr;
  if (t && t->question.row == before.teach && t->HasTyping()) return;
  // Asked, or the user's own word in the window; a restart of the program
  // after it quit is no road of the window's.
  for (size_t i = askedAtTeachCheck_; i < F().messages.asked.size(); ++i)
    if (F().messages.asked[i].find(kTeachingTyped) != std::string::npos) return;
  // Anything the user did in the window itself (its Save, its Cancel or the
  // Escape that pushes it, keys in its text) is his word.
  for (const char* word : {"frmTeach", "started again"})
    if (StepDid(word)) return;
  ADD_FAILURE() << "step " << step_ << " dropped the typing of the teaching-text window (the question at row "
                << (before.teach ? std::to_string(*before.teach) : std::string("none")) << ") without asking\n"
                << Recent();
}

}  // namespace soak::walk
