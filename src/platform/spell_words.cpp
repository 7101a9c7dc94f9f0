/*
 * Finds checkable words by taking whole runs of word characters, then trimming outer apostrophes
 * and refusing runs with a digit; the range scan and the position lookup share both steps.
 */
#include "spell_words.h"

#include <algorithm>

namespace platform {

namespace {

bool IsApostrophe(QChar c) { return c == QChar('\'') || c == QChar(0x2019); }

}  // namespace

bool TrimSpellWord(const QString& text, int start, int end, WordSpan& out) {
  while (start < end && IsApostrophe(text[start])) ++start;
  while (end > start && IsApostrophe(text[end - 1])) --end;
  if (start >= end) return false;
  for (int i = start; i < end; ++i)
    if (text[i].isDigit()) return false;
  out = WordSpan{start, end - start};
  return true;
}

bool IsSpellWordChar(QChar c) { return c.isLetterOrNumber() || c.isMark() || IsApostrophe(c); }

std::vector<WordSpan> SpellWords(const QString& text, int from, int to) {
  std::vector<WordSpan> out;
  int n = int(text.size());
  if (to < 0 || to > n) to = n;
  from = std::clamp(from, 0, n);
  // Cut from the start of the run that holds `from`, so that words keep their
  // bounds; words that begin before `from` are left out.
  int i = from;
  while (i > 0 && IsSpellWordChar(text[i - 1])) --i;
  while (i < to) {
    if (!IsSpellWordChar(text[i])) {
      ++i;
      continue;
    }
    // The run is read up to n, not to, so a word that begins before the limit comes out whole.
    int j = i;
    while (j < n && IsSpellWordChar(text[j])) ++j;
    WordSpan w;
    // The trimmed start counts: in "'cat'" with from 1, the run starts at 0 but the word at 1, so
    // it is kept.
    if (TrimSpellWord(text, i, j, w) && w.start >= from) out.push_back(w);
    i = j;
  }
  return out;
}

bool SpellWordAt(const QString& text, int position, WordSpan& word) {
  int n = int(text.size());
  if (position < 0 || position > n) return false;
  int i = position, j = position;
  while (i > 0 && IsSpellWordChar(text[i - 1])) --i;
  while (j < n && IsSpellWordChar(text[j])) ++j;
  if (!TrimSpellWord(text, i, j, word)) return false;
  // Trimming may leave the position outside: in "'cat'" the word spans 1 to 4, so 0 and 5 fail.
  return word.start <= position && position <= word.end();
}

}  // namespace platform
