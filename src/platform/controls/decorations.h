/*
 * Declares the display controls as thin layers over Control, each adding a few typed properties,
 * its own MakeWidget and an ApplyProp for its layout keys. Getters of colours, widths and
 * directions answer from fields, while texts and progress values are read back from the Qt widget
 * and need it to exist.
 */
#pragma once
// Controls that show without being edited: labels, group boxes, shapes and
// progress bars.
#include <string>
#include <vector>

#include "control_base.h"

namespace platform {

class Label : public Control {
 public:
  Label(Window& w, std::string name) : Control(w, Kind::Label, std::move(name)) {}
  std::string Text() const;
  void SetText(const std::string& t);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color c);
  int TextAlign() const { return align_; }
  void SetTextAlign(int a);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  // Holds 0 until SetTextColor runs; up to then the label is painted in its palette's own colour,
  // not from this field.
  Color textColor_{0};
  int align_ = 0;
};

// Keeps no state of its own: the caption lives in the QGroupBox.
class GroupBox : public Control {
 public:
  GroupBox(Window& w, std::string name) : Control(w, Kind::GroupBox, std::move(name)) {}
  std::string Caption() const;
  void SetCaption(const std::string& c);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
};

class Rectangle : public Control {
 public:
  Rectangle(Window& w, std::string name) : Control(w, Kind::Rectangle, std::move(name)) {}
  Color FillColor() const { return fill_; }
  void SetFillColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  // Answers for the whole border with the top left colour, the one it is painted in.
  Color BorderColor() const { return topLeft_; }
  void SetBorderColor(Color c);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  Color fill_{0xFFFFFF}, topLeft_{0}, bottomRight_{0};
  // At 0 or below no border is drawn and only the fill shows.
  int borderWidth_ = 1;
  // The widget that paints the shape reads the protected fields directly.
  friend class ShapeWidget;
};

class Line : public Control {
 public:
  Line(Window& w, std::string name) : Control(w, Kind::Line, std::move(name)) {}
  Color BorderColor() const { return color_; }
  void SetBorderColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  Color color_{0};
  // Used as the pen's width, where Qt draws 0 as a one pixel line, so 0 does not hide it.
  int borderWidth_ = 1;
  friend class ShapeWidget;
};

// Value and maximum live in the QProgressBar, whose range rules therefore decide what a setter
// achieves.
class ProgressBar : public Control {
 public:
  ProgressBar(Window& w, std::string name) : Control(w, Kind::ProgressBar, std::move(name)) {}
  int Value() const;
  void SetValue(int v);
  int Maximum() const;
  void SetMaximum(int m);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
};

class PopupArrow : public Control {
 public:
  PopupArrow(Window& w, std::string name) : Control(w, Kind::PopupArrow, std::move(name)) {}
  int Facing() const { return facing_; }
  void SetFacing(int f);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  // 1 points left; every other number, the starting 0 included, points right.
  int facing_ = 0;
  friend class ShapeWidget;
};

}  // namespace platform
