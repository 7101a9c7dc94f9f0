#pragma once
// What the bank file's topics (bank_file.cpp, bank_reports.cpp,
// bank_beside.cpp, bank_indexes.cpp, printed.cpp) share among themselves:
// the state of this run's notices and the checks more than one of them
// makes. Included by those files only.

#include <string>

#include "platform/database.h"

namespace app::bank_file {

// The bank file whose first opening in this run found it whole and writable
// but without some of the program's indexes: they are built while the user
// does nothing (bank_indexes.cpp).
extern std::string indexesWantedFor;
// The bank file whose read-only opening the user was told of in this run.
extern std::string readOnlyToldFor;
// The bank's file whose log left beside it by another copy the start told
// of, with its read-only opening.
extern std::string logUnreadToldFor;

// Documents/"Quillstone Data", as named (not followed through a link).
std::string NamedBankFolder();

// The schema names the program's tables, and the first page of each one
// reads: a file whose pages were overwritten fails here instead of showing
// empty lists later. Reads a few pages, whatever the size of the bank.
bool HoldsTheProgramsTables(platform::Connection& db);

// Whether the bank lacks one of the program's indexes (bank::kIndexes),
// found by what each is rather than by its name.
bool LacksAnIndex(platform::Connection& db);

// Whether a failure now is the first of the user's action, and so told.
// Code that runs outside any event handler (a test driving a window
// directly) belongs to no user action: each of its failures is told.
bool FirstReportOfAction();

// The words for a write refused in one of the ways a connection tells a
// refusal; `otherwise` for any other.
std::string ReasonOf(platform::Connection::Failure failure, const std::string& otherwise);

}  // namespace app::bank_file
