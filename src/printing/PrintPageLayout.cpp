#include "printing/PrintPageLayout.h"

#include <algorithm>
#include <vector>

#include "platform/control.h"
#include "platform/text.h"

namespace printing {

PrintPageLayout::Settings PrintPageLayout::Fixed(const std::string& title, platform::Color title_color,
                                                 platform::Color text_color, platform::TextField* page_field) {
  Settings s;
  s.title = [title] { return title; };
  s.title_color = [title_color] { return title_color; };
  s.text_color = [text_color] { return text_color; };
  s.page_field = page_field;
  return s;
}

PrintPageLayout::PrintPageLayout(platform::PrintPage& page, Settings settings, int reserve_lines)
    : page_(page), settings_(std::move(settings)), reserve_(reserve_lines) {}

void PrintPageLayout::SetLeft(int x) {
  left_ = x;
  title_x_ = x;
}

void PrintPageLayout::SetTitlePosition(int x, int y) {
  title_x_ = x;
  title_y_ = y;
}

void PrintPageLayout::BeginFirstPage() {
  if (Begun()) return;
  page_number_ = 1;
  DrawHeader();
}

// Page 1's header comes first, so the measure is taken in the size it leaves.
bool PrintPageLayout::NewPageIfNeeded(const std::string& m) {
  BeginFirstPage();
  return NewPageIfNoRoom(page_.StringHeight(m, kWrap));
}

bool PrintPageLayout::NewPageIfNoRoom(int height) {
  BeginFirstPage();
  int need = height + reserve_ * page_.TextHeight();
  if (page_.Height() < y_ + need) {
    NewPage();
    return true;
  }
  return false;
}

bool PrintPageLayout::NewPageIfBlockPassesFooter(int height) {
  BeginFirstPage();
  if (BodyBottom() < y_ + height) {
    NewPage();
    return true;
  }
  return false;
}

void PrintPageLayout::NewPage() {
  if (!Begun()) {
    BeginFirstPage();
    return;
  }
  page_.NextPage();
  y_ = kTopY;
  ++page_number_;
  DrawHeader();
}

void PrintPageLayout::DrawHeader() {
  page_.SetTextSize(kTitleSize);
  if (settings_.title_color) page_.SetForeColor(settings_.title_color());
  std::string title = settings_.title ? settings_.title() : std::string();
  if (!title.empty()) page_.DrawString(title, title_x_, title_y_, 0);

  page_.SetTextSize(kFooterSize);
  page_.DrawString(kFooterText, left_, kFooterY, 0);
  footer_top_ = kFooterY - page_.TextAscent();

  if (settings_.text_color) page_.SetForeColor(settings_.text_color());
  std::string number = platform::Format(page_number_, "0");
  if (settings_.page_field) {
    settings_.page_field->SetText(number);
    number = settings_.page_field->Text();
  } else if (settings_.page_form) {
    number = settings_.page_form(number);
  }
  page_.DrawString(number, kPageNumberX, kFooterY, 0);
}

int PrintPageLayout::BodyBottom() const { return std::min(footer_top_, page_.Height()); }

// A line drawn with its baseline at y reaches down to y + line height - ascent
// (its descent and the leading below it).
int PrintPageLayout::LinesThatFit(int y) const {
  const int lh = page_.TextHeight();
  if (lh <= 0) return 0;
  const int below = lh - page_.TextAscent();
  const int room = BodyBottom() - below - y;
  return room < 0 ? 0 : room / lh + 1;
}

void PrintPageLayout::NewPageForBody() {
  const double size = page_.TextSize();
  const platform::Color color = page_.ForeColor();
  const bool bold = page_.Bold();
  NewPage();
  page_.SetTextSize(size);
  page_.SetForeColor(color);
  page_.SetBold(bold);
}

void PrintPageLayout::DrawBody(const std::string& text, int extra_lines) {
  const int lh = page_.TextHeight();
  const int height = page_.StringHeight(text, kWrap);
  const int count = lh > 0 ? height / lh : 0;
  // The page's body holds something already when y has moved off its top.
  const bool bodyUsed = y_ > kTopY;
  if (count <= LinesThatFit(y_) || (bodyUsed && count <= LinesThatFit(kTopY))) {
    if (count > LinesThatFit(y_)) NewPageForBody();
    page_.DrawString(text, left_, y_, kWrap);
    y_ += height + extra_lines * lh;
    return;
  }
  // Taller than a page's body: the lines that fit here, the rest on the pages
  // that follow, at least one line a page so that the text always goes on.
  const std::vector<std::string> lines = page_.WrapLines(text, kWrap);
  size_t next = 0;
  while (next < lines.size()) {
    size_t fit = size_t(std::max(0, LinesThatFit(y_)));
    if (fit == 0 && y_ > kTopY) {
      NewPageForBody();
      continue;
    }
    fit = std::clamp<size_t>(fit, 1, lines.size() - next);
    std::string part;
    for (size_t i = next; i < next + fit; ++i) part += (i > next ? "\n" : "") + lines[i];
    page_.DrawString(part, left_, y_, kWrap);
    y_ += int(fit) * lh;
    next += fit;
    if (next < lines.size()) NewPageForBody();
  }
  y_ += extra_lines * lh;
}

}  // namespace printing
