/*
 * Holds the look of every skin in one constant table and finds a row by the skin's name. The
 * picture columns hold accessor functions, not pictures, so building or searching the table loads
 * no image; a file is read only when a window calls the accessor. FindSkin walks the rows in
 * order, and ListTextColor rests on it, adding a fallback colour for names it does not find.
 */
#include "app/skins.h"

#include "app/pictures.h"
#include "platform/text.h"

namespace ui {

using platform::Color;
using platform::RGB;

namespace {
// Short names that keep the table's rows readable; they fill its three label columns: contents at
// open, contents after choosing, and question window.
constexpr LabelScheme W = LabelScheme::White;
constexpr LabelScheme B = LabelScheme::Black;
constexpr LabelScheme M = LabelScheme::Mixed;
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kGrey = RGB(80, 80, 80);
constexpr Color kSilver = RGB(182, 184, 186);  // the selected-row colour most skins share
// "Bluff" and "Breakers" use it too, while "Beach 2" has a selected-row colour of its own.
constexpr Color kSea = RGB(84, 123, 141);      // the selected-row colour of the beach skins
}  // namespace

// Values are matched to SkinStyle's fields by position alone. Five columns share the accessor type
// and three the label scheme, so two swapped entries still compile and show only on screen. In
// "Beach 2" the W, B pair means white labels when the contents open and black ones after the skin
// is chosen there; the later W is for the question window.
const std::vector<SkinStyle>& SkinStyles() {
  // Some rows break the pattern on purpose: "Blue Linin" paints no question
  // window picture, "Dune" paints over a different backdrop, "Quillstone 1"
  // and "Popcycle" borrow the white canvas, and "Quillstone 1" has no row colours.
  static const std::vector<SkinStyle> table = {
      {"Apple", &app::Apple2, B, B, &app::Apple2, &app::Apple2, &app::Apple2c, &app::Apple2c, B,
       RGB(218, 218, 218), RGB(148, 148, 148), kBlack},
      {"Beach 1", &app::beach1, W, W, &app::beach1, &app::beach1, &app::beach1C, &app::beach1C, W,
       RGB(81, 119, 158), kSea, kWhite},
      {"Beach 2", &app::Beach22, W, B, &app::Beach22, &app::Beach22, &app::Beach22c, &app::Beach22c, W,
       RGB(110, 151, 183), RGB(160, 165, 169), kWhite},
      {"Beach 3", &app::Beach3, W, W, &app::Beach3, &app::Beach3, &app::Beach3c, &app::Beach3c, W,
       RGB(133, 150, 168), kSea, kWhite},
      {"Beach 4", &app::Beach4, B, B, &app::Beach4, &app::Beach4, &app::Beach4c, &app::Beach4c, B,
       RGB(88, 126, 165), kSea, kWhite},
      {"Beach 5", &app::Beach5, W, W, &app::Beach5, &app::Beach5, &app::Beach5c, &app::Beach5c, W,
       RGB(88, 126, 165), kSea, kWhite},
      {"Blue Linin", &app::back1, W, W, &app::back1, nullptr, &app::bluec, &app::bluec, W,
       RGB(94, 131, 182), kSilver, kWhite},
      {"Bluff", &app::Bluff, W, B, &app::Bluff, &app::Bluff, &app::Bluffc, &app::Bluffc, W,
       RGB(108, 144, 159), kSea, kWhite},
      {"Breakers", &app::breakers, M, M, &app::breakers, &app::breakers, &app::BreakersC, &app::BreakersC, M,
       RGB(89, 114, 97), kSea, kWhite},
      {"Dune", &app::Dune2, B, B, &app::Dune3, &app::Dune2, &app::Dune3c, &app::Dune3c, B,
       RGB(214, 221, 233), kSilver, kBlack},
      {"Fire", &app::Fire, W, W, &app::Fire, &app::Fire, &app::FireC, &app::FireC, W,
       RGB(50, 50, 50), kSilver, kWhite},
      {"Gray", &app::Gray, W, W, &app::Gray, &app::Gray, &app::Grayc, &app::Grayc, W,
       RGB(154, 159, 163), kSilver, kWhite},
      {"Quillstone 1", &app::Quillstone11, B, B, &app::Quillstone13, &app::Quillstone13, &app::Whitec, &app::Whitec, B,
       std::nullopt, std::nullopt, kGrey},
      {"Quillstone 2", &app::QuillstoneNite, W, W, &app::QuillstoneNite, &app::QuillstoneNite, &app::QuillstoneNitec,
       &app::QuillstoneNitec, W, RGB(60, 84, 108), kSilver, kWhite},
      {"Popcycle", &app::popcycle, W, W, &app::popcycle, &app::popcycle, &app::Whitec, &app::Whitec, W,
       RGB(84, 161, 237), RGB(249, 128, 1), kWhite},
      {"Plasma", &app::Plasma, W, W, &app::Plasma, &app::Plasma, &app::Plasmac, &app::Plasmac, W,
       RGB(5, 89, 154), kSilver, kWhite},
      {"Tamsel Cherry", &app::Cherry, W, W, &app::Cherry, &app::Cherry, &app::Cherryc, &app::Cherryc, W,
       RGB(235, 235, 235), RGB(248, 247, 173), kGrey},
      {"Sunset", &app::sunset, W, W, &app::sunset, &app::sunset, &app::sunsetc, &app::sunsetc, W,
       RGB(127, 96, 84), RGB(232, 136, 49), kWhite},
      {"White", &app::White, B, B, &app::White, &app::White, &app::Whitec, &app::Whitec, B,
       RGB(255, 255, 255), kSilver, kGrey},
  };
  return table;
}

// The pointer leads into the static table, so it stays valid for the rest of the run and must not
// be deleted. "sunset" finds "Sunset", but "Beach1" without the blank gives nullptr, which a
// caller has to check for.
const SkinStyle* FindSkin(const std::string& name) {
  for (const SkinStyle& s : SkinStyles())
    if (platform::EqualsIgnoreCase(name, s.name)) return &s;
  return nullptr;
}

Color ListTextColor(const std::string& name) {
  const SkinStyle* s = FindSkin(name);
  // "apple" gives black from its row; an empty or unknown name gives white instead of failing, so
  // the lists have a text colour even without a skin.
  return s ? s->textColor : kWhite;
}

}  // namespace ui
