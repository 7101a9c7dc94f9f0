#include "bank/kept.h"

#include <algorithm>

namespace bank::figures {

Kept& KeptFigures() {
  static Kept kept;
  return kept;
}

// The shelves of connections closed and let go of go with them.
Kept::Shelf& Kept::Of(const platform::Connection& db) {
  std::erase_if(shelves_, [](const std::unique_ptr<Shelf>& s) { return s->connection_.expired(); });
  Shelf* shelf = nullptr;
  for (auto& s : shelves_)
    if (s->stamp_.connection == &db) shelf = s.get();
  if (!shelf && shelves_.size() >= kShelves) {
    auto least = std::min_element(shelves_.begin(), shelves_.end(),
                                  [](const auto& a, const auto& b) { return a->used_ < b->used_; });
    shelves_.erase(least);
  }
  if (!shelf) {
    shelves_.push_back(std::make_unique<Shelf>());
    shelf = shelves_.back().get();
    shelf->connection_ = db.weak_from_this();
  }
  shelf->used_ = ++asked_;
  shelf->FollowChanges(db);
  return *shelf;
}

std::vector<Kept::Shelf*> Kept::UnchangedShelves() {
  std::vector<Shelf*> unchanged;
  for (auto& s : shelves_) {
    const std::shared_ptr<const platform::Connection> db = s->connection_.lock();
    if (!db) continue;
    s->FollowChanges(*db);
    unchanged.push_back(s.get());
  }
  return unchanged;
}

void Kept::Shelf::Clear() {
  kept_.clear();
  subjectKept_.clear();
  subject_.clear();
  perChapter_.clear();
}

void Kept::Shelf::Choose(const std::string& subject) {
  if (subject == subject_) return;
  if (!subject_.empty()) {
    Figures own;
    for (auto& [key, figure] : subjectKept_)
      if (key->KeptPerChapter()) own.emplace(key, std::move(figure));
    if (!own.empty()) perChapter_[subject_] = std::move(own);
  }
  subjectKept_.clear();
  subject_ = subject;
  if (auto it = perChapter_.find(subject_); it != perChapter_.end()) {
    subjectKept_ = std::move(it->second);
    perChapter_.erase(it);
  }
}

// The program's own writes adjust the figures they change: at 2,000,000
// questions an answer would otherwise cost the next look at the hub a pass
// over an index for the bank's size (34 ms) and one for the whole bank's
// counts (150 ms), where its row alone tells what changed.
// Why this way: docs/speed.md, "Statistics kept until the bank changes".
void Kept::Shelf::FollowChanges(const platform::Connection& db) {
  if (platform::ChangedSince(db, stamp_)) {
    const std::optional<std::vector<platform::OwnRowWrite>> writes = platform::OwnWritesSince(db, mark_);
    if (!writes || !Adjust(*writes)) Clear();
  }
  mark_ = platform::OwnWritesNow(db);
}

}  // namespace bank::figures
