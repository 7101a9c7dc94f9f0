#pragma once
// Reading and writing the small files the program keeps beside the bank.
//
// The bank's folder may be one other users can write to, or a folder the
// user shares. A name there may hold a link planted to another file (which a
// plain open would truncate, or read without end, as with /dev/zero), a named
// pipe (whose open waits for a writer that never comes, with the event loop
// stopped), or a huge file. So every such file is opened without following a
// link at its name and without waiting, taken only when it is a regular
// file, and read up to a bound. It is written whole as a new file of its own
// ("<name>.new", made with O_EXCL, so no link or pipe there is written
// through), synced, and renamed over the name, which replaces whatever stood
// there and never writes into it. The file has the bank's own modes: a bank
// kept from other users keeps what is written beside it so.

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// The text of the regular file at path, or nothing when there is none, when
// the name holds anything else (a link, a pipe, a device, a folder), when it
// cannot be read, or when it is longer than `limit` bytes (no file of the
// program's is; a longer one is not read at all).
std::optional<std::string> ReadFileBeside(const std::string& path, size_t limit);

// Writes `text` as the file at path, whole or not at all, with the modes of
// the file at `modesOf` (the bank; 0600 when it cannot be read). False when
// it could not be written; the name is then left as it was.
bool WriteFileBeside(const std::string& path, const std::string& text, const std::string& modesOf);

// Removes the name at path, whatever it holds (a link goes, not its target).
void RemoveFileBeside(const std::string& path);

}  // namespace platform
