#pragma once
// A statement that builds part of a bank's schema (an index of it) run
// apart from the program: on a connection of its own, on a thread of its
// own, so that no piece of the program's thread waits for it however large
// the bank. It touches nothing of the program's state and reports only how
// it ended.
//
// Such a statement holds the bank's write lock for its whole length. The
// program's own writes never wait for it: a connection of the program that
// finds the bank locked asks the build to give way (GiveWayToTheProgram,
// from the busy handler), and the build stops and is rolled back at once,
// letting go of the lock; it is taken up again later by whoever started it.
// Nothing else stops it: the program's reads do not wait for it (the bank is
// in the log's mode, or it is not built apart at all).

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "connection.h"

namespace platform {

enum class BuiltApart {
  Done,      // committed
  GaveWay,   // stopped for a write of the program's own, rolled back
  Locked,    // another program was writing the bank
  NotInLog,  // the bank is not in the log's mode: its readers would wait
  Failed,    // any other failure (`why` says it)
  Stopped,   // the program's end
};

// Runs `sql` on the database file at `path` apart; `done` is called on the
// program's thread, from its event loop, with how it ended and, for a
// failure, what kind it was and SQLite's message. False (and nothing runs)
// while another runs or once the program is ending. `done` (and what it
// holds) is destroyed on the program's thread, told or not, except when the
// application object is already gone as it ends.
using BuiltApartTold = std::function<void(BuiltApart, Connection::Failure, const std::string& why)>;
bool BuildApart(const std::string& path, const std::string& sql, BuiltApartTold done);

// Whether a build runs apart now.
bool BuildingApart();

// A connection of the program found the bank locked: a build running apart
// stops and lets go of the lock. Returns once it has (at most a few
// milliseconds), at once when none runs; true when one gave way.
bool GiveWayToTheProgram();

// The program's end: a build running apart is stopped and waited for.
void StopBuildingApart();

// A number read apart in the same way: `sql` (a count) on a connection of
// its own, on a thread of its own, from the file at `path` as long as it is
// the file at `place` (the one the program has open) before and after the
// read. It reads, it never writes, and only in the log's mode, where no
// write of the program waits for a reader. `done` is called on the
// program's thread, from its event loop, with the number, or nullopt when
// it could not be read so; not at all once the program ends. Whether the
// bank changed meanwhile is the caller's to judge. False (and nothing runs)
// while another count runs or once the program is ending.
using CountedApartTold = std::function<void(std::optional<int64_t>)>;
bool CountApart(const std::string& path, const FileStamp& place, const std::string& sql, CountedApartTold done);

// Whether a count runs apart now, or has ended and is not told yet.
bool CountingApart();
// How many counts apart have begun: one that began and ended (waited for
// within a piece) between two looks at CountingApart shows here.
uint64_t CountsApartBegun();

// A count apart that has ended is told now, where the program's thread
// needs it before its event loop's next turn (a window's first frame);
// nothing when none has.
void TellCountedApart();

// Waits at most `most` for a count running apart to end, and tells it when
// it has; at once when none runs.
void WaitForCountApart(std::chrono::milliseconds most);

// The program's end: a count running apart is stopped and waited for.
void StopCountingApart();

// The log written back into the file at `path` apart, as far as no reader
// of the bank needs it (a passive write-back), while that is the file at
// `place`: on a connection of its own, on a thread of its own, so that the
// program's thread never waits for it. It takes no lock the program's reads
// or writes wait for; the log is not started anew, which the program's next
// commit does. Nothing is told. False (and nothing runs) while another runs
// or once the program is ending.
bool WriteBackApart(const std::string& path, const FileStamp& place);

// Whether a write-back runs apart now.
bool WritingBackApart();

// A write-back running apart is waited for, not stopped: stopped, it would
// leave all it wrote to be written again. The last connection to the bank
// waits for it before its own write-back, which would find the log taken.
void FinishWritingBackApart();

}  // namespace platform
