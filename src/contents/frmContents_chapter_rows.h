#pragma once
// The chapter a row of the hub's chapter list shows, found by its row in the
// bank rather than by the text shown. A name stored as bytes that are not
// UTF-8 is shown with replacement characters, and that text names no stored
// chapter: a delete by the text shown would delete nothing, and a drill by
// it would select no question.

#include <cstdint>
#include <string>

namespace ui {
class frmContents;
}

namespace ui::chapter_rows {

// The Chapters row that the list's row shows (the list holds the chapters in
// table order, one row each) and the name as it is stored. False when the
// row shows no chapter of the bank as it is now.
bool Find(class frmContents& w, int row, int64_t& rowid, std::string& stored);

// Whether the chapter chosen in the list (the hub's key) has a stored name
// that cannot be shown as it is stored; then the user is told that it cannot
// be drilled, and the result is true.
bool RefuseUnreadable(class frmContents& w);

}  // namespace ui::chapter_rows
