#pragma once
// The question bank: where it is, opening a connection to it, telling the
// user that a write failed, and what lies beside the bank. The program never
// creates the folder, the file or a table. The settings rows are in
// settings.h, the indexes built while the user does nothing in
// bank_indexes.h.

#include <functional>
#include <string>
#include <vector>

#include "bank/refusal.h"
#include "bank/session_record.h"
#include "platform/database.h"
#include "platform/log_owner.h"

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

// Telling the user that a write failed: one reporter per kind of failure.
// Bank work tells nothing itself; it returns why it failed (bank::Refusal,
// or the connection still holding its failure), and the window tells it
// through one of these. Each failed write is reported in one message box per
// user action (the first failure of the action is the one told; the
// action's later ones are not), in plain words, never the database layer's
// own text. Code run outside any event handler (tests that drive a window
// directly) belongs to no action, and each of its failures is told.
//
// The reason, as the end of a sentence: "the question bank is read-only",
// "another program is using the question bank", "the question bank was
// deleted while the program was using it", ...
std::string WriteFailureReason(const platform::Connection* db);
std::string WriteFailureReason(const bank::Refusal& refusal);
// A store the user asked for (Update, a setting, a review entry): true when
// ok; otherwise "<what> could not be saved: <reason>." (what: "The
// appearance"), a sentence after it saying what becomes of what was refused.
bool StoredOrTold(bool ok, const platform::ConnectionPtr& db, const std::string& what, const std::string& then = "");
// A write the program makes by itself as the student drills (an answer, the
// session marks, the session's results): told as StoredOrTold tells it,
// except on a bank the user was told at its opening is read-only, where its
// refusal is not told again.
bool RecordedOrTold(bool ok, const platform::ConnectionPtr& db, const std::string& what, const std::string& then = "");
bool RecordedOrTold(const bank::Refusal& refusal, const std::string& what, const std::string& then = "");
// Whether the refusal is the read-only bank the user was told of: nothing
// written there is ever stored, and nothing is told again.
bool RefusalToldBefore(const bank::Refusal& refusal);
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
// A change that the program names itself refused (a chapter operation, a
// delete, a renumbering): "<message>: <reason>." (message: "Chapter Pumps
// was not renamed"). Always false.
bool TellChangeRefused(const std::string& message, const platform::Connection* db);
bool TellChangeRefused(const std::string& message, const bank::Refusal& refusal);
// Runs the work as bank::AllOrNothing does, and tells its refusal as
// TellChangeRefused does (failure: the message). True when everything is
// stored.
bool AllOrNothing(const platform::ConnectionPtr& db, const std::string& failure, const std::function<bool()>& work);

// Writes the bank's log back into the file, so that the file alone holds
// every finished session: at a session's end. It never waits: while another
// program reads the bank (a backup, the sqlite3 shell), what that read holds
// back is written at the next session's end, or when the program ends. A
// file that is no longer the bank opened (deleted, or another file put in
// its place or copied over it) takes nothing, and the user is told, once
// per action.
void WriteBackBank(const platform::ConnectionPtr& db);

// When the program ends: if the log could not be written back (another
// program's read still held part of it back), the file alone lacks the
// latest answers, and the user is told where they are
// (kLatestAnswersBesideTheBank).
void TellIfTheLatestAnswersStayBesideTheBank();
// The program was ended by the system with no one to answer (a logout, a
// shutdown, a closed terminal): the questions it answered No and the
// messages it did not show are kept beside the bank (nothing when there were
// none), and told at the next start, once.
void KeepWhatNoOneAnswered(const std::vector<std::string>& texts);
void TellWhatNoOneAnswered();
// The sessions the bank refused at the program's end (a full disk), kept in
// a file beside the bank after any kept there before: false when that file
// could not be written either. The next start stores them on its first
// connection, in their order, before any new session; what the bank still
// refuses stays in the file, and the user is told why.
bool KeepSessionsBesideTheBank(const std::vector<bank::EndedSession>& sessions);
void StoreSessionsKeptBesideTheBank(const platform::ConnectionPtr& db);
inline constexpr const char* kNoOneAnswered =
    "The program was ended by the system last time (a logout, a shutdown or a closed terminal), with no one there "
    "to answer it: it answered No to each question, so typing not yet saved was given up, and it showed no "
    "message. What it would have asked or told you:";
inline constexpr const char* kLatestAnswersBesideTheBank =
    "Your latest answers could not be written into the question bank's file TQS8D.rsd as the program ended "
    "(another program was reading it). They are in the file TQS8D.rsd-wal beside it, which belongs with the bank "
    "until the program has been started and ended once more: until then, copy or move the two files together.";

// What the user is told when a log left beside the bank by another copy of
// it was put aside (platform/log_owner.h): where it went.
std::string LogPutAsideMessage(const platform::LogPutAside& aside);
// And when a log beside the bank was left in place unread, the bank opened
// as the file alone, read-only: another copy's log that could not be moved,
// or the bank's own log, which this opening cannot read.
std::string LogNotReadMessage(platform::LogNotRead what);

// Tells, once, what the first opening of the bank did with a log it found
// beside it: put aside, or left unread. Said by the connection that opened
// it (the splash's, or a window's), so that the user hears it on every road,
// also one that leaves at the splash.
void TellOfTheLogBesideTheBank();


}  // namespace app
