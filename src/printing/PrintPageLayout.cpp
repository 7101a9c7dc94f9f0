#include "printing/PrintPageLayout.h"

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

  if (settings_.text_color) page_.SetForeColor(settings_.text_color());
  std::string number = platform::Format(page_number_, "0");
  if (settings_.page_field) {
    settings_.page_field->SetText(number);
    number = settings_.page_field->Text();
  }
  page_.DrawString(number, kPageNumberX, kFooterY, 0);
}

void PrintPageLayout::DrawBody(const std::string& text, int extra_lines) {
  page_.DrawString(text, left_, y_, kWrap);
  y_ += page_.StringHeight(text, kWrap) + extra_lines * page_.TextHeight();
}

}  // namespace printing
