#pragma once
// The chapter operations of the question bank: adding, renaming, merging,
// copying and deleting a chapter, clearing the memories of a chapter or of
// the whole bank, and clearing the score history. They know no window: each takes the
// connection and the names, runs as one transaction (the bank holds all of
// its writes or none, under a failed write as under a kill) and says what it
// did or why it did nothing. Telling the windows (the editor's draft, the
// running session, the question window's list, the hub's selection) is the
// caller's part: see chapter_change.h.
//
// Names are compared as every chapter lookup of the program compares them:
// without regard to ASCII case. A name written is the name given, trimmed of
// surrounding blanks.
//
// No chapter is named, renamed, copied or merged into the whole bank's key
// "All" (bank/keys.h): every road that writes a chapter name refuses it
// (WholeBank). A bank made elsewhere may already hold such a chapter. Its
// score history and last session cannot be told from the whole bank's, so
// its rename, delete and reset touch only its questions and its Chapters
// row, never Remember, Settings1 or Clone.

#include <cstdint>
#include <optional>
#include <string>

#include "bank/refusal.h"
#include "platform/database.h"

namespace bank::chapters {

// Why this way: docs/reliability.md, "\"All\" is the whole bank's key".
enum class Outcome {
  Done,       // every write is in the bank
  NoName,     // the name to write is empty
  WholeBank,  // the name to write is the whole bank's key ("All", in any case or spacing)
  NoChapter,  // no chapter bears the name the operation needs (see each)
  Taken,      // a chapter bears the new name already; Result::name is its stored name
  Cancelled,  // not run: the question window's unsaved typing could not be stored
  Failed,     // a statement failed: nothing is changed, and Result::refusal says why
};

struct Result {
  Outcome outcome = Outcome::Failed;
  std::string name;        // the name written, or the chapter found (Taken, FindChapter)
  int64_t questions = 0;   // the questions renamed, moved, copied, deleted or reset
  bank::Refusal refusal{};  // Failed: why, taken as the write failed (the caller tells it)
  bool Done() const { return outcome == Outcome::Done; }
};

// The chapter this name names: Done with its stored name (the first in table
// order), NoChapter, or Failed when the bank could not be read.
Result FindChapter(const platform::ConnectionPtr& db, const std::string& name);

// A new chapter without results (high score "E"). NoName, WholeBank, Taken.
Result AddChapter(const platform::ConnectionPtr& db, const std::string& name);

// The chapter `from` gets the name `to` everywhere a chapter name is stored:
// its questions, its row in Chapters (the first of that name), its score
// history, the last session in Settings1 and the saved question lists
// (Clone). The review titles and the user's name (Recall) and the terms'
// chapters (Terms) are not chapter names and stay. NoName; WholeBank;
// NoChapter when no chapter bears `from`; Taken when one bears `to` (its own
// name in another case included).
Result RenameChapter(const platform::ConnectionPtr& db, const std::string& from, const std::string& to);

// Every question of `from` goes to `into`, with its numbers. The source keeps
// its row, high score, study time and history, and the saved lists keep
// their copies. NoName; WholeBank; NoChapter when no chapter bears `into`.
Result MergeChapter(const platform::ConnectionPtr& db, const std::string& from, const std::string& into);

// A copy of every question of `from`, as it stands when the copy begins, is
// added to `to`: the texts, numbers (QNUM), notes, level, teaching text and
// Remember mark; a new ID and a Call after the bank's largest for each; no
// picture, video or other mark. Only new Questions rows are written. NoName;
// WholeBank; NoChapter when no chapter bears `to`.
Result CopyChapter(const platform::ConnectionPtr& db, const std::string& from, const std::string& to);

// The chapter, its questions and its score history leave the bank. The row
// deleted is the one with rowid chapterRow when it is given (a name that is
// not readable text is found by its row), otherwise the first row bearing
// the name; a chapter without a row still loses its questions and history.
// The saved lists keep their copies, and the last session in Settings1
// stays as it was stored: it is the record of a session that took place.
Result DeleteChapter(const platform::ConnectionPtr& db, const std::string& chapter,
                     std::optional<int64_t> chapterRow = std::nullopt);

// "Reset Stats": every question of the chapter (of the bank for "All", in
// any case) is no longer missed (X empty) nor answered (Remember "R").
Result ClearQuestionMemory(const platform::ConnectionPtr& db, const std::string& key);

// "Reset Stats" of the chapter that bears this name, whatever the name: for
// a chapter named "All" by another program, its questions only.
Result ClearChapterMemory(const platform::ConnectionPtr& db, const std::string& chapter);

// The question window's memory resets and the score history's clears. Each
// writes only the columns it names; the saved lists (Clone) and the E column
// keep theirs. The key is a chapter, or the whole bank for "All" in any case.

// Every question's Snoop (the last choice made) emptied.
Result ClearSnoopMemory(const platform::ConnectionPtr& db);

// Every question's Elephant mark (ever missed) emptied, of the chapter or of
// the bank.
Result ClearElephantMemory(const platform::ConnectionPtr& db, const std::string& key);

// The whole bank's question memory (X emptied, Remember "R") and every
// chapter's high score (Line emptied, kHighScoreReset): the memory panel's
// "Clear" beside "Question Memory/High Scores".
Result ClearQuestionMemoryAndHighScores(const platform::ConnectionPtr& db);

// The score history starts over: no session is left, and every chapter is
// without results (Line kNoResult).
Result EraseHistory(const platform::ConnectionPtr& db);

// The chapter's sessions leave the score history, and the first chapter row
// bearing the name is without results; a chapter without a row loses its
// sessions all the same. A chapter named after the whole bank keeps the
// sessions under that name, which are the whole bank's.
Result ClearChapterHistory(const platform::ConnectionPtr& db, const std::string& chapter);

}  // namespace bank::chapters
