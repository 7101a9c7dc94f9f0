#pragma once
// A chapter or memory operation as the user starts it: in the table of
// contents (the chapter group's add, rename, merge, copy and delete, and
// "Reset Stats"), in the question window (the memory panel's and the
// Questions menu's resets, "Clear Question Markers") or in the score history
// (its clears). The bank's operation (chapters.h) with every owner of what
// it changes told around it, in one place and in this order:
//   1. before the transaction, the question window's draft is asked, when
//      the window holds anything of the chapter or, for a reset, when it is
//      open at all; a refusal (a save that failed) cancels;
//   2. what the user confirms, where the operation asks after the draft;
//   3. the transaction; a failed write is told at once, while the connection
//      still holds the reason;
//   4. after the commit, the running session follows: a rename renames its
//      key and its answers' chapters; a merge moves its answers with their
//      questions, and a drill of the merged chapter goes on under the
//      destination's name, where its questions now are; a delete drops the
//      answers to the questions gone;
//   5. the question window reads its list again in place, so that its rows
//      and its chapter field name the chapters as the bank now does, and
//      its chapter list offers them;
//   6. the hub's selection follows: a chapter added is listed, the renamed
//      chapter stays chosen under its new name, a deleted one leaves none
//      chosen, and otherwise the statistics are read again.
// A delete of the chapter being drilled leaves the drill nothing: its
// session ends first (its results go with the chapter's history) and the
// question window closes. "Reset Stats" closes an open question window
// whatever the user answered (the marks its list holds would be out of
// date). The question window's own resets ask its draft and close nothing:
// they run in the window that shows their message, and "Clear Question
// Markers" goes on with a drill there. The score history's clears tell no
// other window.
//
// What each operation does at each step is its row of one table
// (contents/chapter_change.cpp, which tells every window, and so sits with
// the table of contents above them; this header lies below, so that the
// question window and the score history start their operations without
// including the table of contents); a new operation is a row there and its
// function in the bank.

#include <cstdint>
#include <optional>
#include <functional>
#include <string>

#include "bank/chapters.h"

namespace ui {
class frmContents;
class frmMain;
class frmRemember;
}

namespace ui::chapter_change {

enum class Operation {
  // the table of contents'
  Add,
  Rename,
  Merge,
  Copy,
  Delete,
  ResetStats,
  // the question window's
  ClearSnoop,             // the whole bank's Snoop memory
  ClearMemoryAndScores,   // the whole bank's question memory and every high score
  ClearMemory,            // the question memory of the chapter, or of the whole bank for "All"
  ClearElephant,          // the Elephant memory of the chapter, or of the whole bank for "All"
  ClearMarkers,           // every question unanswered (and so missed no more)
  // the score history's
  EraseHistory,
  ClearChapterHistory,
  Count  // not an operation: how many there are, for the table of their rules
};

// What an operation acts on.
struct Subject {
  std::string chapter{};  // as stored ("" for Add; for a reset or a clear, the key, "All" for the whole bank)
  std::string shown{};    // as the hub shows it, for the messages
  std::optional<int64_t> row{};  // its row in Chapters, where the name alone might not find it (any rowid)
  std::string to{};       // the name written: the new chapter, the new name, the destination
  bool wholeBank = false;  // a reset of the whole bank, not of the chapter that bears the name
};

// Runs the operation through its row, from the window whose operation it is
// and on that window's connection. `confirm` is asked after the draft,
// before the transaction; declined, the operation is Cancelled. The result
// says what the bank did; a failure is told here.
bank::chapters::Result Run(class frmContents& hub, Operation operation, const Subject& subject,
                     const std::function<bool()>& confirm = nullptr);
bank::chapters::Result Run(class frmMain& questions, Operation operation, const Subject& subject,
                     const std::function<bool()>& confirm = nullptr);
bank::chapters::Result Run(class frmRemember& history, Operation operation, const Subject& subject,
                     const std::function<bool()>& confirm = nullptr);

}  // namespace ui::chapter_change
