// The chapter operations of the question bank (see chapters.h). Each checks
// its names again inside its transaction: another program may change the
// bank between the user's choice and the write.

#include "bank/chapters.h"

#include <vector>

#include "bank/keys.h"
#include "bank/question.h"
#include "bank/questions.h"
#include "bank/transaction.h"
#include "platform/long_work.h"
#include "platform/text.h"

namespace bank::chapters {

namespace {

using platform::ConnectionPtr;
using platform::Trim;
using platform::UpperASCII;

Result Of(Outcome outcome, std::string name = {}, int64_t questions = 0) {
  return Result{outcome, std::move(name), questions};
}

// Why a name cannot be written as a chapter's; Done when it can.
Outcome Writable(const std::string& trimmed) {
  if (trimmed.empty()) return Outcome::NoName;
  if (bank::IsWholeBankKey(trimmed)) return Outcome::WholeBank;
  return Outcome::Done;
}

// Failed, with why as the connection holds it now.
Result Refused(const ConnectionPtr& db) {
  Result result = Of(Outcome::Failed);
  result.refusal = bank::RefusalOf(db);
  return result;
}

// Runs the work in one transaction; Failed (with why) when
// it could not begin, a write failed or the commit did. The work gives its
// own result; anything but Done from it rolls back whatever it wrote.
// A chapter spread through a large bank takes a while: the user sees it go on
// (platform/long_work.h).
// Why this way: docs/speed.md, "Chapter operations on a chapter spread through the bank (measured, December 16, 2026)".
// Why this way: docs/speed.md, "Progress painted while a long operation runs".
template <class Work>
Result InOneTransaction(const ConnectionPtr& db, Work work) {
  if (!db) return Refused(db);
  platform::LongWork progress(*db);
  bank::Transaction transaction(db);
  if (!transaction.Began()) return Refused(db);
  Result result = work();
  if (result.outcome != Outcome::Done) return result;
  if (!transaction.Commit()) return Refused(db);
  return result;
}

// The first chapter row bearing the name as given (a name to be written is
// trimmed first): Done (rowid, stored name), NoChapter or Failed.
Result FirstRow(const ConnectionPtr& db, const std::string& name, int64_t& rowid) {
  platform::RecordSetPtr row = bank::ChapterRow(db, name);
  if (!row) return Refused(db);
  if (row->AtEnd()) return Of(Outcome::NoChapter);
  rowid = row->IntField("ChapterRow");
  return Of(Outcome::Done, row->Field("Chapter"));
}

// The questions of `from` under the name `to`; how many, or -1 on failure.
int64_t MoveQuestions(const ConnectionPtr& db, const std::string& from, const std::string& to) {
  if (!db->SQLExecute("UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = ?", {to, UpperASCII(from)})) return -1;
  return db->Changes();
}

}  // namespace

Result FindChapter(const ConnectionPtr& db, const std::string& name) {
  if (!db) return Refused(db);
  int64_t rowid = 0;
  return FirstRow(db, Trim(name), rowid);
}

Result AddChapter(const ConnectionPtr& db, const std::string& name) {
  const std::string chapter = Trim(name);
  if (const Outcome refused = Writable(chapter); refused != Outcome::Done) return Of(refused);
  return InOneTransaction(db, [&] {
    int64_t rowid = 0;
    Result found = FirstRow(db, chapter, rowid);
    if (found.Done()) return Of(Outcome::Taken, found.name);
    if (found.outcome != Outcome::NoChapter) return found;
    platform::DatabaseRecord r;
    r.Column("Chapter", chapter);
    r.Column("Line", bank::kNoResult);
    if (!db->InsertRecord("Chapters", r)) return Refused(db);
    return Of(Outcome::Done, chapter);
  });
}

Result RenameChapter(const ConnectionPtr& db, const std::string& from, const std::string& to) {
  const std::string target = Trim(to);
  if (const Outcome refused = Writable(target); refused != Outcome::Done) return Of(refused);
  return InOneTransaction(db, [&] {
    int64_t rowid = 0, taken = 0;
    Result source = FirstRow(db, from, rowid);
    if (!source.Done()) return source;
    Result existing = FirstRow(db, target, taken);
    if (existing.Done()) return Of(Outcome::Taken, existing.name);
    if (existing.outcome != Outcome::NoChapter) return existing;

    const int64_t questions = MoveQuestions(db, from, target);
    if (questions < 0) return Refused(db);
    const platform::SqlParams renamed = {target, UpperASCII(from)};
    // The score history, the last session (Resume and the session report
    // find its chapter by name) and the saved lists (a list loaded later
    // stores its session under its questions' chapter). Under the whole
    // bank's name they are the whole bank's, and stay.
    if (!bank::IsWholeBankKey(from))
      for (const char* sql : {"UPDATE Remember SET Chapter = ? WHERE UPPER(Chapter) = ?",
                              "UPDATE Settings1 SET Chapter = ? WHERE UPPER(Chapter) = ?",
                              "UPDATE Clone SET Chapter = ? WHERE UPPER(Chapter) = ?"})
        if (!db->SQLExecute(sql, renamed)) return Refused(db);
    if (!db->SQLExecute("UPDATE Chapters SET Chapter = ? WHERE rowid = ?", {target, rowid}))
      return Refused(db);
    return Of(Outcome::Done, target, questions);
  });
}

Result MergeChapter(const ConnectionPtr& db, const std::string& from, const std::string& into) {
  const std::string target = Trim(into);
  if (const Outcome refused = Writable(target); refused != Outcome::Done) return Of(refused);
  return InOneTransaction(db, [&] {
    int64_t rowid = 0;
    Result destination = FirstRow(db, target, rowid);
    if (!destination.Done()) return destination;
    const int64_t questions = MoveQuestions(db, from, target);
    if (questions < 0) return Refused(db);
    return Of(Outcome::Done, target, questions);
  });
}

Result CopyChapter(const ConnectionPtr& db, const std::string& from, const std::string& to) {
  const std::string target = Trim(to);
  if (const Outcome refused = Writable(target); refused != Outcome::Done) return Of(refused);
  return InOneTransaction(db, [&] {
    int64_t rowid = 0;
    Result destination = FirstRow(db, target, rowid);
    if (!destination.Done()) return destination;
    // Each copy is a question of its own: a new ID, and a Call after the
    // bank's largest, so that no two questions share one; they follow in
    // table order. Its other columns are copied as text, as the question
    // window shows them (nothing where the source holds NULL). One
    // statement: a chapter spread through the bank is read once, and a
    // chapter copied into itself (the statement reads its source whole
    // before it writes) doubles once.
    // Why this way: docs/speed.md, "Chapter operations on a chapter spread through the bank (measured, December 16, 2026)".
    std::string columns, values;
    for (const bank::QuestionColumn& c : bank::QuestionColumns())
      if (c.uses & bank::kChapterCopy) {
        columns += std::string(", ") + c.column;
        values += std::string(", ifnull(CAST(") + c.column + " AS TEXT), '')";
      }
    const bank::NextNumbers next = bank::NextIDAndCall(db);
    if (!db->SQLExecute("INSERT INTO Questions (ID, Call, Chapter" + columns +
                            ") SELECT CAST(?1 + n AS TEXT), CAST(?2 + n AS TEXT), ?3" + values +
                            " FROM (SELECT row_number() OVER (ORDER BY rowid) - 1 AS n, * FROM Questions "
                            "WHERE UPPER(Chapter) = ?4)",
                        {next.id, next.call, target, UpperASCII(from)}))
      return Refused(db);
    const int64_t questions = db->Changes();
    return Of(Outcome::Done, target, questions);
  });
}

Result DeleteChapter(const ConnectionPtr& db, const std::string& chapter, std::optional<int64_t> chapterRow) {
  return InOneTransaction(db, [&] {
    const platform::SqlParams name = {UpperASCII(chapter)};
    // The history under the whole bank's name is the whole bank's.
    if (!bank::IsWholeBankKey(chapter) && !db->SQLExecute("DELETE FROM Remember WHERE UPPER(Chapter) = ?", name))
      return Refused(db);
    if (!db->SQLExecute("DELETE FROM Questions WHERE UPPER(Chapter) = ?", name)) return Refused(db);
    const int64_t questions = db->Changes();
    // A bank made elsewhere may hold the row at any rowid, 0 and below included.
    std::optional<int64_t> rowid = chapterRow;
    if (!rowid) {
      int64_t found = 0;
      Result row = FirstRow(db, chapter, found);
      if (row.outcome == Outcome::Failed) return row;
      if (row.outcome == Outcome::Done) rowid = found;
    }
    if (rowid && !db->SQLExecute("DELETE FROM Chapters WHERE rowid = ?", {*rowid})) return Refused(db);
    return Of(Outcome::Done, chapter, questions);
  });
}

namespace {
// The questions of the chapter, or of the whole bank, get the columns set
// (a constant of this file, never a value given).
Result ClearMemory(const ConnectionPtr& db, const std::string& key, bool wholeBank,
                   const std::string& set = "X = '', Remember = 'R'") {
  return InOneTransaction(db, [&] {
    const bool cleared = wholeBank ? db->SQLExecute("UPDATE Questions SET " + set)
                                   : db->SQLExecute("UPDATE Questions SET " + set + " WHERE UPPER(Chapter) = ?",
                                                    {UpperASCII(key)});
    if (!cleared) return Refused(db);
    return Of(Outcome::Done, key, db->Changes());
  });
}
}  // namespace

Result ClearQuestionMemory(const ConnectionPtr& db, const std::string& key) {
  return ClearMemory(db, key, bank::IsWholeBankKey(key));
}

Result ClearChapterMemory(const ConnectionPtr& db, const std::string& chapter) {
  return ClearMemory(db, chapter, false);
}

Result ClearSnoopMemory(const ConnectionPtr& db) {
  return ClearMemory(db, bank::kWholeBank, true, "Snoop = ''");
}

Result ClearElephantMemory(const ConnectionPtr& db, const std::string& key) {
  return ClearMemory(db, key, bank::IsWholeBankKey(key), "Elephant = ''");
}

Result ClearQuestionMemoryAndHighScores(const ConnectionPtr& db) {
  return InOneTransaction(db, [&] {
    if (!db->SQLExecute("UPDATE Questions SET X = ''")) return Refused(db);
    const int64_t questions = db->Changes();
    if (!db->SQLExecute("UPDATE Chapters SET Line = ?", {bank::kHighScoreReset}) ||
        !db->SQLExecute("UPDATE Questions SET Remember = 'R'"))
      return Refused(db);
    return Of(Outcome::Done, bank::kWholeBank, questions);
  });
}

// The sessions first, then the chapters' marks. Result::questions counts the
// sessions.
Result EraseHistory(const ConnectionPtr& db) {
  return InOneTransaction(db, [&] {
    if (!db->SQLExecute("DELETE FROM Remember")) return Refused(db);
    const int64_t sessions = db->Changes();
    if (!db->SQLExecute("UPDATE Chapters SET Line = ?", {bank::kNoResult})) return Refused(db);
    return Of(Outcome::Done, bank::kWholeBank, sessions);
  });
}

// The chapter's mark first, then its sessions. Result::questions counts the
// sessions.
Result ClearChapterHistory(const ConnectionPtr& db, const std::string& chapter) {
  return InOneTransaction(db, [&] {
    int64_t rowid = 0;
    const Result row = FirstRow(db, chapter, rowid);
    if (row.outcome == Outcome::Failed) return row;
    if (row.Done() && !db->SQLExecute("UPDATE Chapters SET Line = ? WHERE rowid = ?", {bank::kNoResult, rowid}))
      return Refused(db);
    // The history under the whole bank's name is the whole bank's, as the
    // delete keeps it: a chapter named so (a bank made elsewhere) loses only
    // its mark.
    if (bank::IsWholeBankKey(chapter)) return Of(Outcome::Done, chapter, 0);
    if (!db->SQLExecute("DELETE FROM Remember WHERE UPPER(Chapter) = ?", {UpperASCII(chapter)}))
      return Refused(db);
    return Of(Outcome::Done, chapter, db->Changes());
  });
}

}  // namespace bank::chapters
