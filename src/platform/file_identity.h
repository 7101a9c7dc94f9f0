#pragma once
// Which file a connection works on, known without ever opening the file
// behind SQLite's back.
//
// On Linux, closing any descriptor of a file drops all of the process's POSIX
// locks on it, and SQLite's locks are POSIX locks: a descriptor of our own,
// opened and closed beside a connection, would leave the process holding no
// lock on its own bank. Another program would then take itself for the
// bank's last user, write the log back and delete it while we still write to
// it. So while the process has a connection to a file, the place on disk is
// taken with stat on the path, and the header is read through the handle
// SQLite itself holds. A file is read directly only while no connection of
// the process has it open.

#include <cstdint>
#include <string>

struct sqlite3;

namespace platform {

// The file at a path as the program knows it: where it lies on disk (device
// and inode) and, from its header, whether it is in the write-ahead log's
// mode, and the header itself.
struct FileStamp {
  bool exists = false;
  uint64_t device = 0, inode = 0;
  bool wal = false;
  bool header = false;  // the header was read
  std::string image{};  // the header's first 100 bytes, as read
  // (Every member has its initializer: a stamp is often written as its
  // place alone, {true, device, inode}, and the rest stays empty.)
};

// The bank's one real path: the file as SQLite itself names it, every link
// (of the file or of a folder on the way), "." and ".." resolved, made
// absolute. SQLite keeps "-wal" and "-shm" beside that name, not beside a
// link to it, so every file the program keeps or looks for beside a bank is
// named from it, and it keys what the program remembers of the file. A link
// that leads nowhere is followed as far as it goes (the file may have been
// deleted); a path that resolves to nothing is given back as it is.
// Why this way: docs/reliability.md, "The bank's name may lead to its file through a link".
std::string RealPath(const std::string& path);

// The place on disk of the file at path (stat only: nothing is opened).
FileStamp PlaceOf(const std::string& path);

// The place of the file at path and its header, read through a connection of
// the process that has that file open, or from the file itself when none has.
FileStamp StampOf(const std::string& path);

// The header of the file that the connection db has open ("main"), through
// SQLite's own file handle; the stamp's place is the one given.
FileStamp StampThroughHandle(sqlite3* db, FileStamp place);

// True when the two stamps name the same place on disk.
bool SamePlace(const FileStamp& a, const FileStamp& b);

// Connections of the process, by the file they have open. A file with a
// connection on it is never opened by other code of the process.
void NoteConnection(sqlite3* db, const FileStamp& place);
void ForgetConnection(sqlite3* db);
bool HasConnectionOn(const FileStamp& place);

// True when a connection of the process has the file at path open: other
// code must not open it (a file chosen by the user in a dialog may be the
// bank). The message that says so.
// Why this way: docs/reliability.md, "A file chosen in a dialog that is the bank itself is refused".
bool FileInUseByDatabase(const std::string& path);
inline constexpr const char* kFileInUse = "That file is in use by the program and cannot be used here.  Please choose another file.";

// A quick look at a file before SQLite opens it: "" when it looks whole, else
// why not. Looks only while no connection of the process has the file open
// (such a file was looked at when it was first opened): "" then.
std::string DamagedFile(const std::string& path);

// The files as the process first opened them, by path: where they lie on
// disk. Remember sets the stamp of path; Known gives it (false when the path
// is not known).
bool KnownFile(const std::string& path, FileStamp* stamp);
void RememberFile(const std::string& path, const FileStamp& stamp);
void ForgetFile(const std::string& path);

// The file's header as the program last saw it and took it for its bank's:
// as it first opened it, after each of its own commits outside the log's
// mode, after each of its write-backs, and after each change of it that was
// another SQLite program's doing (see "The file as it was opened" in
// connection_opened_file.cpp). A header that differs from it is a change the
// program has not yet explained.
void RememberHeader(const std::string& path, const std::string& image);
bool RememberedHeader(const std::string& path, std::string* image);
// The log's own header as the program last saw it, at the same moments and
// after each of its commits in the log (peer_writes.h).
void RememberLogHeader(const std::string& path, const std::string& header);
bool RememberedLogHeader(const std::string& path, std::string* header);

}  // namespace platform
