#pragma once
// Which file the program works on at a path (see "The file as it was
// opened" in connection_opened_file.cpp).

#include <string>

namespace platform {

// The file now at path becomes the one the program works on, when the
// program has opened a file there before: connections compare the file with
// it from now on (see "The file as it was opened" in
// connection_opened_file.cpp). For a file the program changed by other means
// than a connection (encryption replaces it) and for a test's set-up, which
// writes the bank as another program would. A path with no file there is
// forgotten: the next file at it is taken as the first.
void AcceptDatabaseFile(const std::string& path);

}  // namespace platform
