#pragma once
// The missed questions (X marked) of a chapter or of the whole bank, a page
// at a time in table order.

#include <cstdint>
#include <optional>
#include <string>

#include "bank/counts.h"
#include "bank/figures.h"
#include "bank/kept.h"
#include "platform/connection.h"

namespace bank::figures {

// The subject's first page of missed questions, kept while no write of the
// program's own touches it.
inline constexpr SubjectFigure<MissedQuestions> kMissed{"first page of missed questions", OnOwnWrite::Adjusted};

// A page of missed questions, in the order read: a statement giving each
// one's place (rowid), ID and text.
std::optional<MissedQuestions> MissedRead(platform::Connection& db, const std::string& sql,
                                          const platform::SqlParams& params);

// A page of the whole bank's missed questions in table order, after the one
// at `after` (rowid; from the first, below every rowid, without one),
// through the missed questions' index when the bank has it, which holds them
// in that order.
std::optional<MissedQuestions> MissedPageOfBank(platform::Connection& db, std::optional<int64_t> after);

// A page of the missed questions of the chapter `upper` (its name
// upper-cased), counted as `markers`, in table order after the one at
// `after` (rowid; from the first without one).
std::optional<MissedQuestions> MissedPageOfChapter(platform::Connection& db, const std::string& upper,
                                                   const ChapterMarkers& markers, std::optional<int64_t> after);

}  // namespace bank::figures
