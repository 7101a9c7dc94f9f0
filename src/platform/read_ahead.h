#pragma once
// Pages of a database file read ahead of need, on threads of their own: a
// click that needs them finds them in the system's file cache instead of
// waiting for the disk, page after page, on a cold start.

#include <string>
#include <vector>

#include "sql_value.h"

namespace platform {

struct StatementAhead {
  std::string sql;
  SqlParams params;
};

struct PagesAhead {
  // Indexes read whole: every page of each, asked of the disk all at once.
  std::vector<std::string> indexes;
  // Statements run, each on a thread of its own, their rows let go of.
  std::vector<StatementAhead> statements;
};

// Reads `ahead` of the database file at `path` and lets it go: the pages
// read are in the system's cache when the program's own connections read
// them. The connections used read the file as it lies on the disk: they
// take no lock (no other connection ever waits for them), write nothing and
// read no log beside the file. Nothing of the program's state is touched;
// what fails (no such index, a file that is no database, or one changed
// meanwhile) is let be. Returns at once; the program's end stops the
// reading and waits for it.
void ReadAhead(const std::string& path, PagesAhead ahead);

// Whether reading ahead still runs (for tests).
bool ReadingAhead();

}  // namespace platform
