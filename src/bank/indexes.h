#pragma once
// The program's indexes of the bank: their names, what each one is, and how
// a statement finds the one the bank holds. An index is no table: the bank
// works without any of them, only slower; the application builds those a
// writable bank lacks (app/bank_indexes.h, BuildMissingIndexesWhenIdle).

#include <string>

#include "platform/connection.h"

namespace bank {

// Every chapter query and the statistics select by UPPER(Chapter) = ?: on a
// large bank this index spares a scan of the whole table for each. It holds
// that expression alone, so that a chapter's rows still come in table order
// (an index with more columns would hand them over in its own order). The
// shipped bank has it; a writable bank without it gets it while the user does
// nothing (BuildMissingIndexesWhenIdle). An index is no table and changes no row; a bank
// without it (until then, or read-only) is used as it is, only slower.
inline constexpr const char* kChapterIndex = "QuestionsByChapter";

// The question window clears the session marks left behind when it opens
// ("... where XX is not ''"): the Mark table has a row per position, as many
// as the bank's largest list, and only a few ever hold a mark. This partial
// index holds just those rows, so the clearing reads them alone instead of
// the whole table. Made like the chapter index: shipped, or added to a
// writable bank that lacks it, never required.
// Why this way: docs/speed.md, "A session's end writes only the marked positions".
inline constexpr const char* kMarkIndex = "MarksHeld";

// The statistics list the missed questions (UPPER(X) = 'X'), of the bank or
// of a chapter, at every refresh: this partial index holds those rows alone,
// under one key, so that they still come in table order. Made like the
// chapter index.
inline constexpr const char* kMissedIndex = "QuestionsMissed";

// A chapter's statistics count its questions by their markers (Remember, X):
// this index holds both after the chapter's key, so that the count reads the
// chapter's index entries alone, not a page of the table per question, and
// its missed questions are found there before their rows are read. Only the
// statistics name it (INDEXED BY, their rows put in table order): the
// narrower chapter index stays the cheaper one for every other chapter
// query, whose rows come in its order. Made like the chapter index.
// Why this way: docs/speed.md, "The counting indexes (`QuestionsCounted`, `QuestionsCountedByChapter`, `QuestionsMissed`)".
inline constexpr const char* kChapterCountIndex = "QuestionsCountedByChapter";
// The name of that index in the bank open on this connection: the index
// made as the program makes it (on Questions, of those columns, not partial),
// whatever its name (another index may hold the name, and the program's is
// then made under a name that is free); "" when the bank has none, and the
// statistics count without it.
// Why this way: docs/reliability.md, "The statistics count a chapter through the program's counting index".
std::string ChapterCountIndex(platform::Connection& db);
// The same for the chapter index; a bank without the chapters' counting
// index finds a chapter's missed questions through it.
std::string ChapterIndex(platform::Connection& db);
// The same for the markers' index, through which the whole bank's figures
// are counted as index ranges.
std::string CountedIndex(platform::Connection& db);

// The score history reads a chapter's sessions by UPPER(Chapter) = ?, once
// per listed chapter: with years of sessions each read was a scan of the
// whole Remember table. Made like the chapter index (shipped, or added to a
// writable bank that lacks it, never required); a chapter's sessions still
// come in table order.
inline constexpr const char* kRememberIndex = "RememberByChapter";

// The statistics of the whole bank count its questions by their two markers,
// answered (Remember) and missed (X): this index holds both columns, so that
// the count is one pass over it, a small part of the bank's pages, not a read
// of every question. Plain columns, so that the count reads the index alone;
// no query selects rows by them, so no list comes in its order. Made like the
// chapter index.
inline constexpr const char* kCountedIndex = "QuestionsCounted";

inline constexpr const char* kChapterCountDefinition = "ON Questions (UPPER(Chapter), Remember, X)";

// The terminology library and the vocabulary list read the terms' texts in
// their lists' order, a page at a time: without this index every page is a
// sort of the whole Terms table, read a page per term with its definition;
// the index holds the texts alone, in that order (texts that compare alike
// by rowid). Made like the chapter index.
// Why this way: docs/speed.md, "Terminology's rows made as the terms are read, from an index of the terms' texts".
inline constexpr const char* kTermsIndex = "TermsByText";

// Every index the program makes, by the name it takes and what it is.
struct ProgramIndex {
  const char* name;
  const char* definition;
};
inline constexpr ProgramIndex kIndexes[] = {
    {kChapterIndex, "ON Questions (UPPER(Chapter))"},
    {kMarkIndex, "ON Mark (XX) WHERE XX IS NOT ''"},
    {kRememberIndex, "ON Remember (UPPER(Chapter))"},
    {kMissedIndex, "ON Questions (UPPER(X)) WHERE UPPER(X) = 'X'"},
    {kCountedIndex, "ON Questions (Remember, X)"},
    {kChapterCountIndex, kChapterCountDefinition},
    {kTermsIndex, "ON Terms (terms COLLATE NOCASE)"},
};

// The name of an index of the bank made exactly as definition says ("ON
// <table> (<columns>) [WHERE ...]"): the same table, the same columns in the
// same order, partial only where the definition is, under a plain name; ""
// when there is none.
std::string IndexAs(platform::Connection& db, const std::string& definition);
// An index's definition as SQLite keeps it, with what does not change its
// meaning left out, for comparing two definitions.
std::string Shape(const std::string& sql);

// Letters, digits and "_", not starting with a digit.
bool IsPlainIdentifier(const std::string& name);

}  // namespace bank
