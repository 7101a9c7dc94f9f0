#pragma once
// What lies beside the bank's file: its log, written back at a session's
// end; what the system's end left unanswered; the sessions a full disk
// refused; and another copy's log put aside or left unread.

#include <string>
#include <vector>

#include "bank/session_record.h"
#include "platform/database.h"
#include "platform/log_owner.h"

namespace app {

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
