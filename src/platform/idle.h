#pragma once
// Work done on the program's thread a piece at a time, from its event loop,
// with input handled between the pieces. Every such piece goes through here:
// it belongs to the window (or object) that asked for it and is dropped once
// that closes, and it is told to the watch as it ends, so that a test can
// hold every piece of a whole scenario to a frame.

#include <chrono>
#include <cstdint>
#include <functional>

class QObject;

namespace platform {

class Window;

// One piece of work; true when nothing is left to do.
using Piece = std::function<bool()>;

// Work the user did not ask for, done while the program is idle: `piece` is
// called from the event loop, never while a handler runs, once neither a
// frame nor input has come for a quiet spell and no input for `quietMs`,
// and no work the user waits for (Soon) is under way, and again after each
// piece, until it returns true. Input that comes
// between two pieces is handled first, so a piece should take no more than
// a few milliseconds. Work asked for earlier goes first. The piece is
// dropped, uncalled, once `owner` is closed (or, for an object, deleted).
// Nothing runs once the application is closing down.
void WhenIdle(const Window& owner, Piece piece, int quietMs = 0);
void WhenIdle(const QObject& owner, Piece piece, int quietMs = 0);
// Work of the program itself, which no window owns (the bank's indexes):
// dropped once the program's windows have all closed.
void WhenIdle(Piece piece, int quietMs = 0);

// Work the user waits for, done a piece at a time from the event loop as
// soon as it is free (the figures a window shows after its first frame):
// the first piece once the frames asked for by then are painted, and
// `piece` called again after each piece until it returns true, with any
// input and frames that came meanwhile handled first, and no idle work in
// between.
// Dropped once `owner` is closed.
void Soon(const Window& owner, Piece piece);

// Whether idle work (WhenIdle, or a spare window's slices) is still to be
// done.
bool IdleWorkPending();

// Told of each piece (idle work, a spare window's slice, work run after a
// window's first frame, the pieces of Soon) as it ends, with the processor
// time it took on the program's thread and the bank's pages the program's
// connections fetched meanwhile: what a piece holds the thread for,
// whatever else the machine runs. Nothing is told when empty (the default).
void WatchIdlePieces(std::function<void(std::chrono::nanoseconds, int64_t pages)> watch);

// The processor time the calling thread has taken so far: the measure of a
// piece's work that the machine's other load does not stretch.
std::chrono::nanoseconds ThreadTime();

// For the platform's own pieces run from elsewhere (work after a first
// paint): runs `piece` once as a watched piece and gives back what it gave.
bool RunWatched(const Piece& piece);

namespace idle_detail {
// A spare window's making, in slices: `slice` works until `timeUp` says so
// and is true when nothing is left. One per `key` at a time. Dropped with
// ForgetAll.
void WhenIdleInSlices(const void* key, std::function<bool(const std::function<bool()>& timeUp)> slice);
// Drops every piece waiting (the program's windows have all closed).
void ForgetAll();
}  // namespace idle_detail

}  // namespace platform
