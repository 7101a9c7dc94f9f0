/*
 * Ties a database transaction to an object's lifetime: without a successful Commit, its changes
 * are rolled back. The first object on a connection opens the transaction and owns it; later ones
 * join, counted on the connection. A joined object destroyed uncommitted marks the whole as lost,
 * and the owner's Commit then rolls back.
 */
#include "transaction.h"

#include <sqlite3.h>

namespace platform {

Transaction::Transaction(const ConnectionPtr& db) : db_(db) {
  if (!db_ || !db_->Ready()) return;
  // With autocommit off, a transaction is already open, and SQLite refuses a BEGIN inside another.
  if (db_->transactions_ > 0 || !sqlite3_get_autocommit(db_->db_)) {
    began_ = true;  // joins the transaction under way
  } else {
    began_ = db_->SQLExecute("BEGIN IMMEDIATE");
    owner_ = began_;
    db_->transactionLost_ = false;
  }
  if (began_) ++db_->transactions_;
}

Transaction::~Transaction() {
  if (!began_ || done_) return;
  --db_->transactions_;
  if (!owner_) {
    db_->transactionLost_ = true;
    return;
  }
  // The error that ended the operation stays the connection's to report.
  const int code = db_->errorCode_;
  const std::string message = db_->errorMessage_;
  if (db_->db_ && !sqlite3_get_autocommit(db_->db_)) sqlite3_exec(db_->db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (code != 0) db_->SetError(code, message);
}

bool Transaction::Commit() {
  if (!began_ || done_) return false;
  // Set even if the commit fails, so the destructor doesn't lower the count twice.
  done_ = true;
  --db_->transactions_;
  // Nothing is stored yet: the owner still decides.
  if (!owner_) return true;
  if (!db_->db_ || sqlite3_get_autocommit(db_->db_)) {
    // SQLite rolled the transaction back itself (a full disk, an I/O error).
    if (db_->errorCode_ == 0) db_->SetError(SQLITE_ABORT, "the transaction was rolled back");
    return false;
  }
  if (db_->transactionLost_) {
    sqlite3_exec(db_->db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (db_->errorCode_ == 0) db_->SetError(SQLITE_ABORT, "a part of the transaction failed");
    return false;
  }
  if (db_->SQLExecute("COMMIT")) return true;
  const int code = db_->errorCode_;
  const std::string message = db_->errorMessage_;
  // A failed COMMIT can leave the transaction open, which would block the next BEGIN.
  if (!sqlite3_get_autocommit(db_->db_)) sqlite3_exec(db_->db_, "ROLLBACK", nullptr, nullptr, nullptr);
  db_->SetError(code, message);
  return false;
}

}  // namespace platform
