#pragma once
// Inside the platform layer only: how the spell checker cuts a text into the
// words it checks, shared by the text areas and the spell-check dialog.

#include <QString>
#include <vector>

namespace platform {

struct WordSpan {
  int start = 0;   // UTF-16 position, as text widgets count
  int length = 0;
  int end() const { return start + length; }
};

// Letters, digits and apostrophes make a word; a word with a digit, or made of
// apostrophes only, is none to check. Apostrophes at either end are quotes.
// The words that begin in [from, to); to -1 is the end of the text.
std::vector<WordSpan> SpellWords(const QString& text, int from = 0, int to = -1);
// The checkable word that contains or touches the position, if any.
bool SpellWordAt(const QString& text, int position, WordSpan& word);
bool IsSpellWordChar(QChar c);
// Trims quote marks from a run of word characters [start, end); false when
// nothing checkable is left.
bool TrimSpellWord(const QString& text, int start, int end, WordSpan& out);

}  // namespace platform
