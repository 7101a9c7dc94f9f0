#pragma once
// The program's three menu bars, each one instance built on first use and
// kept until the program ends:
//   MenuBar1  the application's bar and the table of contents' bar;
//   MenuBar2  the question window's bar;
//   MenuBar3  the score-history window's bar.
// Windows find items by name and register their handlers under those names;
// an item is available only while the front window has a handler for it.

#include "platform/menu.h"

namespace ui {

platform::MenuBar& MenuBar1();
platform::MenuBar& MenuBar2();
platform::MenuBar& MenuBar3();

}  // namespace ui
