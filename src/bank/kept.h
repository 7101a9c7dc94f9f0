#pragma once
// The cache of the figures the windows show: what was read from the bank is
// kept until the bank changes. The program's own writes (answers, marks, a
// session's end, the editor's stores), through any of its connections,
// adjust the counts they change instead (platform/own_writes.h); any other
// change of the bank lets go of them.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/change_stamp.h"
#include "platform/connection.h"
#include "platform/own_writes.h"

namespace bank::figures {

// What becomes of a kept figure when the program itself writes to the bank.
enum class OnOwnWrite {
  Adjusted,   // brought up to date by the rows written (the counts)
  Restarted,  // work under way, which cannot tell which of the rows written it has seen: let go of
  ReadAgain,  // a figure of another table than the questions' and the marks': let go of after a write there
};

// A figure's key. Its type is the type kept under it, so a figure is found
// as what it was kept as; each key is one object, found by its address.
class FigureKey {
 public:
  constexpr FigureKey(const char* what, OnOwnWrite onOwnWrite, bool keptPerChapter = false)
      : what_(what), onOwnWrite_(onOwnWrite), keptPerChapter_(keptPerChapter) {}
  FigureKey(const FigureKey&) = delete;
  FigureKey& operator=(const FigureKey&) = delete;
  const char* What() const { return what_; }
  OnOwnWrite OnWrite() const { return onOwnWrite_; }
  bool KeptPerChapter() const { return keptPerChapter_; }

 private:
  const char* what_;
  OnOwnWrite onOwnWrite_;
  bool keptPerChapter_;
};

// A figure of the whole bank (its size, its counts, its study time).
template <class T>
class BankFigure : public FigureKey {
 public:
  constexpr BankFigure(const char* what, OnOwnWrite onOwnWrite) : FigureKey(what, onOwnWrite) {}
};

// A figure of one subject (a chapter, or "All"). One kept per chapter
// (`keptPerChapter`, a chapter's counts) stays kept for its chapter when
// another subject is chosen, and comes back with it; the others go.
template <class T>
class SubjectFigure : public FigureKey {
 public:
  constexpr SubjectFigure(const char* what, OnOwnWrite onOwnWrite, bool keptPerChapter = false)
      : FigureKey(what, onOwnWrite, keptPerChapter) {}
};

// Figures read from the bank, each under its key, kept while the bank is as
// it was when they were read: the whole bank's, and those of one subject,
// the last one asked for (a chapter, or "All": its first page of missed
// questions). Each connection keeps its own shelf, since a connection's
// change stamp tells only what happened since it was taken on that
// connection; a window's connection keeps its figures while the window
// lives, whatever other windows read meanwhile.
// Why this way: docs/speed.md, "Statistics kept until the bank changes".
class Kept {
 public:
  class Shelf {
   public:
    // The figure kept under `key`; read by `read` (which returns an
    // optional of it, empty when the bank could not be read) when none is.
    // What could not be read is not kept: it is tried again at the next call.
    template <class T, class Read>
    std::shared_ptr<const T> Get(const BankFigure<T>& key, Read read) {
      return GetIn<T>(kept_, key, read);
    }
    template <class T>
    std::shared_ptr<const T> Find(const BankFigure<T>& key) const {
      return FindIn<T>(kept_, key);
    }
    // Keeps `value` under `key` in place of what was kept (work counted in
    // pieces keeps how far it got).
    template <class T>
    void Put(const BankFigure<T>& key, std::type_identity_t<T> value) {
      kept_[&key] = std::make_shared<const T>(std::move(value));
    }
    void Drop(const FigureKey& key) { kept_.erase(&key); }

    // The same for a figure of `subject` (a chapter's name in ASCII upper
    // case, or "ALL"): another subject's figures are let go of, but for
    // those kept per chapter, which stay kept for the chapter and are
    // adjusted by the program's own writes as the subject's are: a click on
    // a chapter counted before counts nothing again.
    template <class T, class Read>
    std::shared_ptr<const T> GetOf(const std::string& subject, const SubjectFigure<T>& key, Read read) {
      Choose(subject);
      return GetIn<T>(subjectKept_, key, read);
    }
    template <class T>
    std::shared_ptr<const T> FindOf(const std::string& subject, const SubjectFigure<T>& key) const {
      if (subject == subject_) return FindIn<T>(subjectKept_, key);
      if (!key.KeptPerChapter()) return nullptr;
      auto it = perChapter_.find(subject);
      return it == perChapter_.end() ? nullptr : FindIn<T>(it->second, key);
    }
    // Keeps `value` under `key` for `subject` in place of what was kept
    // (work counted in pieces keeps how far it got).
    template <class T>
    void PutOf(const std::string& subject, const SubjectFigure<T>& key, std::type_identity_t<T> value) {
      Choose(subject);
      subjectKept_[&key] = std::make_shared<const T>(std::move(value));
    }

   private:
    friend class Kept;
    // Each figure is held as a shared pointer to its key's type.
    using Figures = std::unordered_map<const FigureKey*, std::any>;
    template <class T>
    static std::shared_ptr<const T> FindIn(const Figures& figures, const FigureKey& key) {
      auto it = figures.find(&key);
      if (it == figures.end()) return nullptr;
      const auto* held = std::any_cast<std::shared_ptr<const T>>(&it->second);
      return held ? *held : nullptr;
    }
    template <class T, class Read>
    static std::shared_ptr<const T> GetIn(Figures& figures, const FigureKey& key, Read& read) {
      if (auto kept = FindIn<T>(figures, key)) return kept;
      std::optional<T> value = read();
      if (!value) return nullptr;
      auto shared = std::make_shared<const T>(std::move(*value));
      figures[&key] = shared;
      return shared;
    }
    void Clear();
    // Makes `subject` the one whose figures are kept: the figures kept per
    // chapter of the one let go of are kept apart, and those of the chosen
    // one, when kept, come back.
    void Choose(const std::string& subject);
    // Brings the figures up to date with the program's own writes since they
    // were read; false when they cannot be (then they are let go of).
    bool Adjust(const std::vector<platform::OwnRowWrite>& writes);
    // Since the stamp was taken: the figures kept, adjusted by the program's
    // own writes where only those changed the bank, or let go of.
    void FollowChanges(const platform::Connection& db);

    std::weak_ptr<const platform::Connection> connection_;
    platform::ChangeStamp stamp_;
    platform::OwnWritesMark mark_;
    uint64_t used_ = 0;
    Figures kept_;
    std::string subject_;
    Figures subjectKept_;
    // The figures kept per chapter of the chapters counted before the
    // subject, by chapter.
    std::unordered_map<std::string, Figures> perChapter_;
  };

  // The figures read through `db`, emptied first when the bank may have
  // changed since they were last asked for (a new connection, or one opened
  // again, has none). The stamp is taken before the figures are read, so
  // that a write while they are read shows as a change at the next call.
  Shelf& Of(const platform::Connection& db);

  // A figure kept on any window's shelf whose connection saw no change of
  // the bank since it was read (each shelf asked as Of asks it): what one
  // window counted, another takes while the bank is unchanged.
  template <class T>
  std::shared_ptr<const T> FindUnchanged(const BankFigure<T>& key) {
    for (Shelf* shelf : UnchangedShelves())
      if (auto kept = shelf->Find(key)) return kept;
    return nullptr;
  }
  // Keeps `value` under `key` on every shelf whose connection saw no change
  // of the bank since it was read, as `db`'s connection sees it now: a
  // figure a window counts outlives the window on the others' shelves.
  template <class T>
  void PutUnchanged(const platform::Connection& db, const BankFigure<T>& key, const std::type_identity_t<T>& value) {
    Of(db).Put(key, value);
    for (Shelf* shelf : UnchangedShelves()) shelf->Put(key, value);
  }
  template <class T>
  std::shared_ptr<const T> FindOfUnchanged(const std::string& subject, const SubjectFigure<T>& key) {
    for (Shelf* shelf : UnchangedShelves())
      if (auto kept = shelf->FindOf(subject, key)) return kept;
    return nullptr;
  }

 private:
  // A few windows' connections at a time; the one asked least recently goes
  // when another comes.
  static constexpr size_t kShelves = 4;
  std::vector<Shelf*> UnchangedShelves();
  std::vector<std::unique_ptr<Shelf>> shelves_;
  uint64_t asked_ = 0;
};

// The program's one cache of figures.
Kept& KeptFigures();

}  // namespace bank::figures
