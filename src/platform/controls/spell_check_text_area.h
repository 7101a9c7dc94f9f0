#pragma once
// The text area that checks its spelling.

#include <memory>
#include <string>
#include <vector>

#include "text_fields.h"

namespace platform {

// Text area that marks misspelled words: a word the user has finished typing
// at once, all of them when asked. Marks are drawn over the text, never
// written into it. The checking itself is the spell checker's.
class SpellCheckTextArea : public TextArea {
 public:
  SpellCheckTextArea(Window& w, std::string name);
  ~SpellCheckTextArea() override;
  // Marks every misspelled word of the text.
  void CheckSpelling();
  // The marked words, in text order.
  std::vector<std::string> MarkedWords() const;
  // Builds the context menu for a click on a text position (x, y: control
  // coordinates): up to the maximum of suggestions and "Learn" when a marked
  // word lies there, then what the window's "SpellChecker_ConstructContextualMenu"
  // handler appends. True when the menu is to be shown.
  bool BuildContextMenu(int position, ContextMenu& menu, int x = 0, int y = 0);
  // Runs the item of the menu last built, as a choice of the user: a suggestion
  // replaces the word, "Learn" adds it to the dictionary, a window item raises
  // "ContextualMenuAction" (and Copy, Paste and Cut that no handler claims work
  // on the area's selection).
  void ChooseContextItem(int index);

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void PopUpMenu(int vx, int vy);

  struct Marks;
  std::unique_ptr<Marks> marks_;
  friend void RecheckSpellMarks();
};

// Drops the marks of every spell-checking text area that are now right.
void RecheckSpellMarks();

}  // namespace platform
