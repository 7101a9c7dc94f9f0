#pragma once
// The nineteen skins: for each, the pictures and label schemes of the table of
// contents and of the question window, and the colours of the hub's chapter
// lists. One table for both windows, in the order the skin popup lists them.

#include <optional>
#include <string>
#include <vector>

#include "platform/layout.h"

namespace ui {

// Which of a window's three label colour schemes a skin applies.
enum class LabelScheme { White, Black, Mixed };

struct SkinStyle {
  const char* name;
  // Table of contents: its backdrop, drawn stretched over the window.
  platform::PictureAccessor contentsPicture;
  LabelScheme contentsLabelsAtOpen;
  LabelScheme contentsLabelsAfterChoosing;
  // Question window; nullptr means nothing is set or drawn.
  platform::PictureAccessor questionBackdrop;
  platform::PictureAccessor questionPainted;
  platform::PictureAccessor canvasAtOpen;       // the canvas backdrop, unscaled
  platform::PictureAccessor canvasAfterResize;  // drawn to the canvas's size
  LabelScheme questionLabels;
  // Chapter lists of the table of contents; a skin may leave the row colours unset.
  std::optional<platform::Color> rowColor;
  std::optional<platform::Color> selectedRowColor;
  platform::Color textColor;
};

// All rows, in popup order.
const std::vector<SkinStyle>& SkinStyles();

// The row whose name equals the text as a whole, without regard to letter
// case; nullptr for any other text (blanks around a name included).
const SkinStyle* FindSkin(const std::string& name);

// The text colour of the chapter lists for a skin name: the row's, or white
// for a name without a row.
platform::Color ListTextColor(const std::string& name);

}  // namespace ui
