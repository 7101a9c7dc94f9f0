#pragma once
// A file system under SQLite that fails where a commit writes: a test VFS
// over the unix one, made the default while it lives, so that every
// connection the program opens goes through it. Armed with a code, each
// write to a log or journal fails with it (SQLITE_FULL, SQLITE_IOERR_WRITE,
// SQLITE_READONLY), or, for SQLITE_BUSY, each request for the write lock is
// refused, as another program holding the bank would refuse it.

namespace testing_support {

class FailingVfs {
 public:
  FailingVfs();
  ~FailingVfs();
  FailingVfs(const FailingVfs&) = delete;
  FailingVfs& operator=(const FailingVfs&) = delete;

  // 0: nothing fails.
  void Fail(int code);
  // How many times a failure was handed to SQLite since the last Fail.
  int Failures() const;
};

}  // namespace testing_support
