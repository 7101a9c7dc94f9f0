#pragma once
// The question bank: where it is, and opening a connection to it. The
// program never creates the folder, the file or a table. Telling the user
// that a write failed is in bank_reports.h, what lies beside the bank in
// bank_beside.h, the settings rows in settings.h, the indexes built while
// the user does nothing in bank_indexes.h.

#include <string>

#include "platform/database.h"

namespace app {

// Documents/"Quillstone Data"/"TQS8D.rsd", as its real path: once the
// program has taken its lock on it (FixBank), the file it locked, whatever
// the name leads to since.
std::string BankPath();
// The bank's real path and its place on disk fixed, as the program takes its
// lock: every later opening opens that file.
void FixBank();
// True when the bank's name, since FixBank, leads to another file (a link
// made to lead elsewhere): no opening connects to it, and the user hears so
// as of a bank replaced.
bool BankNameLeadsElsewhere();

// A new connection to the bank, connected; nullptr when the file is missing
// or cannot be opened (nothing is created), and when it is not a whole bank:
// damaged, empty, or without one of the program's tables. The check reads the
// schema and the first page of each table, never the whole file. A bank
// deleted, or replaced or changed by another program, since the program
// opened it is not opened again: the user is told why (once per action),
// and the caller then says that the bank cannot be opened.
platform::ConnectionPtr OpenBank();

// The bank opened for a window that cannot work without it, or, when it
// cannot be opened, "Cannot open the database.  Aborting." and the program
// ends as Exit ends it (the quit checks first: typing the user keeps keeps
// it running): null then, and the caller returns at once.
platform::ConnectionPtr OpenBankOrQuit();

// The bank opened as OpenBank opens it, ahead of the window that will use it,
// only where that opening has nothing to tell the user (no log put aside, a
// writable and whole bank): null otherwise, and the window's own OpenBank
// tells it when the window opens.
// Why this way: docs/speed.md, "The table of contents' bank opened while the splash stands, a piece at a time".
platform::ConnectionPtr OpenBankAhead();

// A connection handed from the window that opened it ahead to the window it
// was opened for, which takes it as it opens (null when none waits, or it
// no longer has the bank open).
void HandOverBank(platform::ConnectionPtr db);
platform::ConnectionPtr TakeHandedOverBank();

// Once per bank file and run, at its first opening read-only, the user hears
// that nothing will be stored (kBankIsReadOnly). A copy that told the user
// already why it opens the bank read-only says so here, so that the bank
// is not announced twice.
void ReadOnlyBankTold();
// The start tells why it opens the bank read-only (why): in the same message,
// where another copy's log lies beside the bank, that it stays there unread
// (the first opening's notice of it is then not told again).
void TellReadOnlyStart(const std::string& why);
inline constexpr const char* kBankIsReadOnly =
    "The question bank is read-only, so nothing you do will be stored: your answers, scores and study time "
    "are not saved.";

}  // namespace app
