#pragma once
// The program's indexes that the bank lacks, built apart from the program.

namespace app {

// The program's indexes that the bank lacks (one from an older version of
// the program, or one another tool rebuilt), when the first opening of the
// bank in this run found it whole and writable without them, are built one
// at a time apart from the program (platform/build_apart.h): on a connection
// of their own on a thread of their own, touching nothing of the program's
// state, so that no click waits for them at any size of the bank. The first
// once the user has done nothing for `quietMs` (a second: a student who has
// stopped for a second is reading, and the build takes a processor and the
// disk), each next one as soon as the one before is done. A build holds the
// bank's write lock while it runs: a write of the program's own makes it
// give way (it is rolled back, and the write does not wait for it), and it
// is taken up again after the next quiet second; each index built stays
// built. Not while the splash's connection opened ahead waits for Launch
// (the bank's schema would change under it): the first window's opening of
// the bank asks for them. Until they are there every statement runs without
// them. The program's end stops a build under way and builds none: a start
// that follows at once is not kept waiting, nor is the end. Says nothing
// unless a build fails for another reason than another program's write
// (then tried again later, a few times); then, in the usual words, why.
// Why this way: docs/speed.md, "The program's indexes built while the user does nothing (built when it ends, before)".
inline constexpr int kIndexQuietMs = 1000;
void BuildMissingIndexesWhenIdle(int quietMs = kIndexQuietMs);
// All of them built now (where no user waits).
void BuildMissingIndexes();
// The indexes not built yet wait for the next run: a build under way is
// stopped and waited for, the builder's connection is closed, and the end
// of a build told after this asks for no next one (the program's end).
// The bank's next opening asks for them again.
void LetTheIndexesWait();

}  // namespace app
