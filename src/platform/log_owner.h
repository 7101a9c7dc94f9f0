#pragma once
// Whose log lies beside a bank.
//
// SQLite plays any log it finds beside a file into that file, whatever the
// file's own mode says. After a kill, a crash or a power cut the program's
// log stays beside the bank, and a user who then restores an older copy of
// the bank would get the killed run's pages played into it: the copy's own
// answers overwritten, or, where its pages differ, a damaged bank. Neither
// the mode nor the inode tells a restored copy (`cp` keeps the inode, and a
// copy taken while the program ran is in the log's mode).
//
// So while the bank is in the log's mode the program keeps a record beside
// it, "<bank>-logowner" (beside, not in the temporary folder, which a reboot
// after a power cut empties): the file's header as the log expects to find
// it, written when the program puts the bank in the log's mode, after each
// of its write-backs and after each change of the header by another SQLite
// program. Each write-back leaves a header of its own in the file (see
// Connection::WriteBackLog), so the header tells one state of the bank from
// every other. The record goes when the program leaves the bank in the
// rollback journal's mode with no log beside it.
//
// Before SQLite opens the bank while the process has no connection to it,
// a log beside it (one holding frames) is the bank's own when the file is in
// the log's mode and its header is the recorded one, or the header that
// writing back part of that very log leaves (a kill inside a write-back).
// Otherwise it belongs to another copy: the log and its index ("-wal" and
// "-shm") are renamed together, with the date, and never deleted. A log is
// left alone when another program has the file open (it is that program's
// log), and when there is no record (a log of another program, or of a copy
// of the program that kept none): SQLite plays it as it always did.
//
// The file is read here only while no connection of the process has it open
// (file_identity.h says why). Every path here is taken by its real path
// (RealPath in file_identity.h): the log lies beside the file a link leads
// to, and a notice of a log put aside is found by whichever name.

#include <string>

namespace platform {

// The record's file beside the bank at path.
std::string LogOwnerRecord(const std::string& path);

// Writes the record for the bank at path: its header (the first 100 bytes)
// as the log now expects it. Written whole or not at all, and kept on disk
// before it is relied on; a record that cannot be written is removed, so
// that a stale one never decides.
void RecordLogOwner(const std::string& path, const std::string& header);

// Removes the record (the bank is left without a log).
void ForgetLogOwner(const std::string& path);

// Where the log files of another copy went.
struct LogPutAside {
  std::string log, index;  // the new paths of "-wal" and "-shm" ("" for one that was not there)
};

// Whether a log beside the bank at path belongs to another copy (see above),
// and would be put aside. Call only while no connection of the process has
// the file open.
bool AnotherCopysLogBeside(const std::string& path);

// Whether a log beside the bank at path holds frames (answers not yet in the
// file).
bool LogWithFramesBeside(const std::string& path);

// Puts aside a log beside the bank at path that belongs to another copy (see
// above). Call only while no connection of the process has the file open.
// What was moved, and where; nothing moved when log is "". What was moved is
// also kept for TakeLogPutAside.
// Why this way: docs/reliability.md, "A log left beside the bank by a killed run".
LogPutAside PutAsideAnotherCopysLog(const std::string& path);

// What the last PutAsideAnotherCopysLog moved for path, once: true and the
// names the first time it is asked after a move, then false.
bool TakeLogPutAside(const std::string& path, LogPutAside* aside);

// Whether a log put aside for path is still to be told of.
bool LogPutAsidePending(const std::string& path);

// A log left beside the bank that SQLite was kept from reading, so that the
// bank was opened as the file alone, read-only: another copy's log that
// could not be put aside (a folder that cannot be changed, or a copy that
// may only read), or the bank's own log, which a read-only opening cannot
// read without its index ("-shm", deleted, and none can be made there).
// Why this way: docs/reliability.md, "A log beside the bank that belongs to another copy and cannot be put aside".
enum class LogNotRead { None, AnotherCopys, OwnNewest };
void NoteLogNotRead(const std::string& path, LogNotRead what);
// What was noted for path, once: the first time it is asked, then None.
LogNotRead TakeLogNotRead(const std::string& path);

}  // namespace platform
