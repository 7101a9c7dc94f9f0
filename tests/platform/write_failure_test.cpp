// Why a file could not be written, as the user reads it: the picture save
// (a file written beside its place and moved in) and the PDF print (a file
// opened where it stands) share one reading of the system's error numbers
// and differ only where the file itself can be the cause.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/folders.h"

namespace {

using platform::FileInPlace;
using platform::FileWriteFailure;

struct FailureCase {
  int error;
  const char* beside;        // the file written beside its place
  const char* newFile;       // opened in place, not there before
  const char* existingFile;  // opened in place, there before
};

TEST(WriteFailure, EachErrorNumberIsToldInPlainWords) {
  const FailureCase cases[] = {
      {ENOSPC, "the disk is full", "the disk is full", "the disk is full"},
      {EDQUOT, "the disk is full", "the disk is full", "the disk is full"},
      {ENOENT, "the folder /data/out does not exist", "the folder /data/out does not exist",
       "the folder /data/out does not exist"},
      {ENOTDIR, "the folder /data/out does not exist", "the folder /data/out does not exist",
       "the folder /data/out does not exist"},
      {EACCES, "the folder /data/out cannot be written to", "the folder /data/out cannot be written to",
       "the file /data/out/test.pdf is read-only"},
      {EPERM, "the folder /data/out cannot be written to", "the folder /data/out cannot be written to",
       "the file /data/out/test.pdf is read-only"},
      {EROFS, "the folder /data/out cannot be written to", "the folder /data/out is read-only",
       "the folder /data/out is read-only"},
      {EISDIR, "is a directory", "/data/out/test.pdf is a folder", "/data/out/test.pdf is a folder"},
      {EFBIG, "file too large", "", ""},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(FileWriteFailure(c.error, "/data/out"), c.beside);
    EXPECT_EQ(FileWriteFailure(c.error, "/data/out", FileInPlace{"/data/out/test.pdf", false}), c.newFile);
    EXPECT_EQ(FileWriteFailure(c.error, "/data/out", FileInPlace{"/data/out/test.pdf", true}), c.existingFile);
  }
}

}  // namespace
