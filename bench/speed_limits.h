// The bench's targets: every figure judged against a limit, and its limit,
// in one table, so that a limit is read in one place and not implied by
// the loop or the program that prints its line. Plain C++: bench_user links
// no Qt and shares it.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Limit {
  const char* operation;  // the target line's name as printed
  const char* figure;     // what is judged: median_ms, worst_ms, ms, ratio, peak_mb, growth
  double limit;           // the figure holds at or under it
  // The row holds for banks of more than this many questions; of the rows
  // of one operation, the one with the largest such bound that applies wins.
  int above = 0;
  // And for banks of at most this many (0: any size).
  int upTo = 0;
  // Where the least SQL itself takes longer than the limit, the figure holds
  // within this many times the least SQL's instead (0: the limit alone).
  double orTimesBare = 0;
};

const std::vector<Limit>& Limits();

// Prints "target <operation> <questions> <figure>=<value> limit=<limit>
// holds=<yes|no>" with the figure and limit of the operation's row; an
// operation without a row stops the bench, so no target goes unjudged.
// `bare`, the least SQL's figure where the caller measures one (else
// negative), moves the limit of a row with `orTimesBare` when the least SQL
// exceeds it.
void Target(const std::string& operation, int questions, double value, double bare = -1);

// The line of a target whose figure this run could not measure.
void TargetUnknown(const std::string& operation, int questions, const char* why);

// The row that applies to a bank of this size, or nullptr (a target judged
// at some sizes only).
const Limit* LimitOf(const std::string& operation, int questions);

}  // namespace bench
