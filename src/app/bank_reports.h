#pragma once
// Telling the user that a write to the bank failed: one reporter per kind of
// failure. Bank work tells nothing itself; it returns why it failed
// (bank::Refusal, or the connection still holding its failure), and the
// window tells it through one of these. Each failed write is reported in
// one message box per user action (the first failure of the action is the
// one told; the action's later ones are not), in plain words, never the
// database layer's own text. Code run outside any event handler (tests that
// drive a window directly) belongs to no action, and each of its failures
// is told.

#include <functional>
#include <string>

#include "bank/refusal.h"
#include "platform/database.h"

namespace app {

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
// A change that the program names itself refused (a chapter operation, a
// delete, a renumbering): "<message>: <reason>." (message: "Chapter Pumps
// was not renamed"). Always false.
bool TellChangeRefused(const std::string& message, const platform::Connection* db);
bool TellChangeRefused(const std::string& message, const bank::Refusal& refusal);
// Runs the work as bank::AllOrNothing does, and tells its refusal as
// TellChangeRefused does (failure: the message). True when everything is
// stored.
bool AllOrNothing(const platform::ConnectionPtr& db, const std::string& failure, const std::function<bool()>& work);

}  // namespace app
