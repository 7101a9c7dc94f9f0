// Finding the chapter of a row of the hub's chapter list by its row in the
// bank (see frmContents_chapter_rows.h).

#include "contents/frmContents_chapter_rows.h"

#include "contents/frmContents.h"
#include "platform/seams.h"
#include "platform/text.h"

namespace ui::chapter_rows {

namespace {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing past U+10FFFF): only such a name is shown as it is stored.
bool IsUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int more = 0;
    uint32_t code = 0, least = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      more = 1, code = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2, code = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3, code = c & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (i + size_t(more) >= s.size()) return false;  // cut short
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += size_t(more) + 1;
  }
  return true;
}

// What the list shows in place of bytes that are not UTF-8.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

}  // namespace

bool Find(class frmContents& w, int row, int64_t& rowid, std::string& stored) {
  if (!w.TQS8D || row < 0 || row >= w.List1().ListCount()) return false;
  platform::RecordSetPtr found = w.TQS8D->SQLSelect(
      "SELECT rowid AS ChapterRow, Chapter FROM Chapters ORDER BY rowid LIMIT 1 OFFSET ?", {int64_t(row)});
  if (!found || found->AtEnd()) return false;
  const std::string name = found->Field("Chapter");
  const std::string shown = w.List1().List(row);
  // The row still shows this chapter: its very name, or, for a name that
  // cannot be shown as stored, the replacement the list shows for it.
  if (IsUtf8(name) ? name != shown : shown.find(kReplacement) == std::string::npos) return false;
  rowid = found->IntField("ChapterRow");
  stored = name;
  return true;
}

bool RefuseUnreadable(class frmContents& w) {
  const int chosen = w.List1().ListIndex();
  if (chosen < 0 || !platform::EqualsIgnoreCase(w.List1().List(chosen), w.txtK().Text())) return false;
  int64_t rowid = 0;
  std::string stored;
  if (!Find(w, chosen, rowid, stored) || IsUtf8(stored)) return false;
  platform::MsgBox("Chapter " + w.txtChapter().Text() +
                   " cannot be drilled: its name in the question bank is not readable text.");
  return true;
}

}  // namespace ui::chapter_rows
