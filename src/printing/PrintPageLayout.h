#pragma once
// The page layout every printed sheet shares: a header on each page (title in
// 15 pt, "Quillstone Software" and the page number in 10 pt near the bottom),
// a body column from (50, 50) wrapped at 468, and the new-page rule that keeps
// a reserve of text lines free below the next measured text.
//
// A print makes one layout on the page from the print dialog, then for each
// item: BeginFirstPage() (draws page 1's header the first time only),
// NewPageIfNeeded(text) and its own drawing with DrawBody()/Advance(). The
// print sets the typeface and the body size itself; the header leaves the size
// at 10 pt and the colour at the text colour.
//
// The new-page rule measures only the text it is given; every body text is
// measured again as it is drawn, so that long notes or answers never run into
// the footer or off the page: a text that does not fit below the last one
// goes to the next page, and one taller than a page's body goes on over as
// many pages as it needs.
//
// The settings are read when they are used (each header reads the title and
// colours again), so a print can take them from fields that change while it
// runs.

#include <functional>
#include <string>
#include <utility>

#include "platform/layout.h"
#include "platform/printing.h"

namespace platform {
class TextField;
}

namespace printing {

class PrintPageLayout {
 public:
  // Fixed values of the layout.
  static constexpr int kLeft = 50;          // title, footer and body
  static constexpr int kTitleY = 20;
  static constexpr int kFooterY = 730;      // footer text and page number
  static constexpr int kPageNumberX = 300;  // whatever the left edge
  static constexpr int kTopY = 50;          // first body text of every page
  static constexpr int kWrap = 468;
  static constexpr double kTitleSize = 15;
  static constexpr double kFooterSize = 10;
  static constexpr int kReserveLines = 13;  // most prints
  static constexpr const char* kFooterText = "Quillstone Software";
  // The variants: the test without answers draws its title lower; the
  // answer key moves the whole left edge.
  static constexpr int kQuestionTestTitleY = 40;
  static constexpr int kAnswerKeyLeft = 40;

  struct Settings {
    std::function<std::string()> title;             // "" leaves the title blank
    std::function<platform::Color()> title_color;   // title and footer text
    std::function<platform::Color()> text_color;    // page number (and body)
    // The hidden field the page number is written into (as "0"-pattern text)
    // and drawn from; without one the number is drawn directly.
    platform::TextField* page_field = nullptr;
    // Without a field, the form the number is drawn in (as a field would
    // give it back); without either, the number as it is.
    std::function<std::string(const std::string&)> page_form;
  };

  // Settings with fixed values (prints whose title and colours never change).
  static Settings Fixed(const std::string& title, platform::Color title_color, platform::Color text_color,
                        platform::TextField* page_field = nullptr);

  PrintPageLayout(platform::PrintPage& page, Settings settings, int reserve_lines = kReserveLines);

  platform::PrintPage& Page() { return page_; }
  Settings& settings() { return settings_; }

  // Moves the left edge of title, footer and body (the page number stays at
  // x 300). Keeps the title's y.
  void SetLeft(int x);
  int Left() const { return left_; }
  void SetTitlePosition(int x, int y);

  // Where the next body text goes.
  int Y() const { return y_; }
  void SetY(int y) { y_ = y; }
  // 0 while no page has been begun, then the number of the current page.
  int PageNumber() const { return page_number_; }
  bool Begun() const { return page_number_ > 0; }

  // When no page has been begun: page 1, its header drawn. Otherwise nothing.
  void BeginFirstPage();
  // The new-page rule, before the measured text m is drawn: a new page when
  // the page height is less than y + m's height wrapped at 468 + reserve line
  // heights, all in the typeface and size in effect now (equal still fits).
  // Begins page 1 first when none has been begun. True when it began a page.
  bool NewPageIfNeeded(const std::string& m);
  // The same rule for an item whose height the print has measured itself
  // (a whole block, a picture): a new page when the page height is less than
  // y + height + reserve line heights.
  bool NewPageIfNoRoom(int height);
  // For a block drawn whole on one page (texts and a picture): a new page
  // when y + its height would pass the body's bottom (the footer line; the
  // page's edge on a page too short to show it). True when it began a page.
  bool NewPageIfBlockPassesFooter(int height);
  // Starts the next page: y back to 50, the number one more, its header drawn.
  // As the first page (no page begun yet) it only draws page 1's header.
  void NewPage();
  // The header of the current page, in the order title, footer, number.
  void DrawHeader();

  // Draws a body text at (left, y) wrapped at 468 in the current typeface,
  // size and colour; y then grows by its wrapped height plus extra_lines line
  // heights. A text that would reach below the body's bottom begins the next
  // page (in the same style) when it fits there whole; a text taller than a
  // page's body is drawn in parts, as many lines on each page as fit.
  void DrawBody(const std::string& text, int extra_lines = 0);
  // The lowest point a body line may reach: the top of the footer line, or
  // the page's bottom edge on a page too short to show the footer.
  int BodyBottom() const;
  // y grows by n line heights of the current size.
  void Advance(int lines) { y_ += lines * page_.TextHeight(); }

 private:
  platform::PrintPage& page_;
  Settings settings_;
  int reserve_;
  int left_ = kLeft;
  int title_x_ = kLeft;
  int title_y_ = kTitleY;
  // The new page a body text runs over to, drawn in the style it was in.
  void NewPageForBody();
  // How many lines of the current size fit between y and the body's bottom.
  int LinesThatFit(int y) const;

  int y_ = kTopY;
  int page_number_ = 0;
  // The top of the footer text, measured as each header draws it.
  int footer_top_ = kFooterY - int(kFooterSize);
};

}  // namespace printing
