#pragma once
// All of an operation's writes or none.

#include "connection.h"

namespace platform {

// One transaction around an operation that changes many rows, so that the
// bank holds all of its writes or none, under a failed write as under a
// kill. The constructor begins it (BEGIN IMMEDIATE: the bank is taken for
// writing at once, so no statement waits for it halfway through); Commit
// ends it; a guard that goes out of scope without Commit (a failure, an early
// return) rolls everything back. The operation's own Commit calls commit
// nothing meanwhile. A guard opened while the connection is in a transaction
// already joins it: the outer transaction decides, and a joined guard left
// without Commit makes the outer one fail.
class Transaction {
 public:
  explicit Transaction(const ConnectionPtr& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  // False when the transaction could not begin (the bank is read-only,
  // locked ...); the connection's error says why. Nothing has been written.
  bool Began() const { return began_; }
  // True when every write is in the bank. False (and the connection's error)
  // when the commit failed or SQLite gave the transaction up after a failed
  // statement: nothing of it is then in the bank.
  bool Commit();

 private:
  ConnectionPtr db_;
  bool began_ = false;
  bool owner_ = false;  // began the transaction (not joined an open one)
  bool done_ = false;
};

}  // namespace platform
