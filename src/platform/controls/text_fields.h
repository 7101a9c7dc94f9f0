#pragma once
// Text fields, text areas and the spell-checking text area.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "control_base.h"

class QLineEdit;
class QTextEdit;

namespace platform {

// The form a text takes in a text control of a layout row once set from
// code, as the control would give it back, known without the control: a
// walk that reads the texts of a window that is not open gives them as the
// window's fields would.
class TextForm {
 public:
  // A one-line field's form, cut at its LimitText; a text area's; any other
  // row's, and that of no row, is the text as it is.
  TextForm() = default;
  explicit TextForm(const ControlRow& row);
  std::string Of(std::string t) const;

  // At most `limit` characters (as Qt counts them).
  static std::string OfLine(std::string t, int limit);
  // Line and paragraph breaks as line feeds, no-break spaces as spaces; an
  // area that shows only a long text's beginning keeps such a text whole.
  static std::string OfArea(std::string t, bool showsWhole);

 private:
  enum class Shape { Kept, Line, Area } shape_ = Shape::Kept;
  int limit_ = 0;
};

// Single-line text field.
class TextField : public Control {
 public:
  TextField(Window& w, std::string name, Kind k = Kind::TextField) : Control(w, k, std::move(name)) {}
  virtual std::string Text() const;
  virtual void SetText(const std::string& t);  // silent
  Color TextColor() const { return textColor_; }
  virtual void SetTextColor(Color c);
  Color BackColor() const { return backColor_; }
  virtual void SetBackColor(Color c);
  virtual bool ReadOnly() const;
  virtual void SetReadOnly(bool r);
  virtual int SelStart() const;
  virtual void SetSelStart(int s);
  virtual int SelLength() const;
  virtual void SetSelLength(int n);
  virtual std::string SelText() const;
  virtual void SetSelText(const std::string& t);
  void SelectAll();
  void ApplyProp(const Prop& p) override;

  // While held, texts set from code are kept, not shown; the last one is
  // shown when the last hold ends or the field is used in any other way.
  // See "A held display" in text_fields.cpp.
  void HoldDisplay() { ++holds_; }
  void ReleaseDisplay();
  // Shows a held text now (the hold goes on for texts set later).
  void ShowHeldText() const;
  // A text as the field would give it back once set from code (a text
  // area's breaks as line feeds, a line cut at its limit), without setting
  // it: a value shown elsewhere reads as the field would show it.
  // A text passed as a temporary comes back moved, not copied, where it is
  // its own form (a walk reads thousands).
  std::string AsSet(std::string t) const { return HeldForm(std::move(t)); }

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  // A text as the widget would give it back once shown.
  virtual std::string HeldForm(std::string t) const;
  // Whether the widget shows this text now.
  virtual bool Shows(const std::string& t) const;
  virtual void SetShownText(const std::string& t);
  // Shows a text known to differ from the one shown.
  virtual void ReplaceShownText(const std::string& t) { SetShownText(t); }
  bool TextHeld() const { return textHeld_; }
  const std::string& HeldText() const { return held_; }
  Color textColor_{0};
  Color backColor_{0xFFFFFF};

 private:
  QLineEdit* Line() const;  // the widget, showing any held text first
  int holds_ = 0;
  mutable bool textHeld_ = false;
  mutable std::string held_;  // the text set while held, not yet shown
};

// Multi-line, styled text area.
class TextArea : public TextField {
 public:
  TextArea(Window& w, std::string name, Kind k = Kind::TextArea) : TextField(w, std::move(name), k) {}
  std::string Text() const override;
  void AppendText(const std::string& t);
  void SetTextColor(Color c) override;
  void SetBackColor(Color c) override;
  bool ReadOnly() const override;
  void SetReadOnly(bool r) override;
  int SelStart() const override;
  void SetSelStart(int s) override;
  int SelLength() const override;
  void SetSelLength(int n) override;
  std::string SelText() const override;
  void SetSelText(const std::string& t) override;
  void ApplyProp(const Prop& p) override;

  // Texts longer than this many characters show their beginning only; see
  // "A text too long to lay out" in text_fields.cpp.
  // Why this way: docs/reliability.md, "A text of a megabyte shows at once".
  static constexpr int kShownCharacters = 32768;
  // An area the program fills for reading shows every character it is
  // given, however long: see "A text read as it is scrolled".
  void SetShowsWhole(bool whole) { showsWhole_ = whole; }
  // A text read in pieces as the user scrolls, for a text far longer than
  // any screen: when the user comes within a screen of the text's end,
  // `more` appends the next piece (AppendText) and answers whether any are
  // left after it. A text set from code ends it; null: the area holds all
  // its text.
  void SetMoreText(std::function<bool()> more);
  bool HasMoreText() const { return bool(moreText_); }
  void ReadMoreText();

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void ApplyFont() override;
  std::string HeldForm(std::string t) const override;
  bool Shows(const std::string& t) const override;
  void SetShownText(const std::string& t) override;
  void ReplaceShownText(const std::string& t) override {
    moreText_ = nullptr;
    ShowText(t);
  }

 private:
  QTextEdit* Edit() const;  // the widget, showing any held text first
  void ShowText(const std::string& t);
  // Reads the next piece when the view stands within a screen of the end.
  void ReadMoreIfNearEnd();
  std::string whole_;      // the whole text while only its beginning is shown
  bool partShown_ = false;
  bool showsWhole_ = false;
  std::function<bool()> moreText_;
  bool moreAsked_ = false;  // a piece is asked for and not read yet
  bool readOnlyWanted_ = false;  // as the program set it
};

}  // namespace platform
