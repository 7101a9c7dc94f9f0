#pragma once
// Controls: every kind the windows' layout tables create. A control is looked
// up by name in its window; its position is kept in window coordinates.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "layout.h"

class QWidget;
class QObject;
class QTimer;

namespace platform {

class Window;
class Control;
class Graphics;
class MenuItem;
class ContextMenu;

// Arguments of an event; each event kind fills what it needs.
struct EventArgs {
  std::string key;     // key events: the key as text
  int x = 0, y = 0;    // mouse events, control coordinates
  bool contextual = false;  // mouse down: the click that opens a context menu
  int row = -1, column = -1, row2 = -1;  // list events
  int result = 0;      // CompareRows: -1, 0, 1
  Graphics* g = nullptr;  // paint events
  ContextMenu* menu = nullptr;  // contextual menu events
  std::string text;    // drop: the dropped text; menu action: the chosen item
  int action = 0;      // drop action
};

using Handler = std::function<bool(Control&, EventArgs&)>;

class Control {
 public:
  Control(Window& window, Kind kind, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Kind kind() const { return kind_; }
  Window& window() const { return window_; }
  Control* Parent() const { return parent_; }

  // Window coordinates.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  void SetBounds(int left, int top, int width, int height);

  // "Visible" is the control's own flag, whatever its window or parent shows.
  bool Visible() const;
  void SetVisible(bool v);
  bool Enabled() const;
  void SetEnabled(bool v);
  std::string HelpTag() const { return helpTag_; }
  void SetHelpTag(const std::string& t);
  std::string TextFont() const { return textFont_; }
  void SetTextFont(const std::string& f);
  double TextSize() const { return textSize_; }  // 0 = the system size
  void SetTextSize(double s);
  bool Bold() const { return bold_; }
  void SetBold(bool b);
  bool Italic() const { return italic_; }
  void SetItalic(bool b);
  bool Underline() const { return underline_; }
  void SetUnderline(bool b);
  int TabIndex() const { return tabIndex_; }
  void SetFocus();
  bool HasFocus() const;
  void Refresh();
  void Invalidate() { Refresh(); }

  // Events wired from the layout table.
  void Wire(const std::string& event, Handler h);
  bool IsWired(const std::string& event) const;
  // Runs the handler wired to the event; returns its result (false when none).
  bool Fire(const std::string& event, EventArgs& args);
  bool Fire(const std::string& event);

  QWidget* widget() const { return widget_; }

  // Builder interface.
  void Create(Control* parent);  // makes the widget under the parent
  virtual void ApplyProp(const Prop& p);
  void PlaceWidget();  // window coordinates -> parent coordinates
  QWidget* ContainerForChildren() const;

 protected:
  virtual QWidget* MakeWidget(QWidget* parent) = 0;
  virtual void ApplyFont();
  void InstallFilter();  // key, focus and mouse events of the widget
  bool Silent() const { return silent_ > 0; }
  struct SilentScope {
    explicit SilentScope(Control& c);
    ~SilentScope();
    Control& c;
    bool wasBlocked;
  };
  friend class ControlFilter;

  Window& window_;
  Kind kind_;
  std::string name_;
  Control* parent_ = nullptr;
  QWidget* widget_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::string helpTag_;
  std::string textFont_ = "System";
  double textSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  int tabIndex_ = 0;
  int silent_ = 0;
  std::map<std::string, Handler> handlers_;
  QObject* filter_ = nullptr;
};

class PushButton : public Control {
 public:
  PushButton(Window& w, std::string name) : Control(w, Kind::PushButton, std::move(name)) {}
  std::string Caption() const;
  void SetCaption(const std::string& c);
  // Runs the Action handler at once, to its end, whether visible, hidden or disabled.
  void Push();
  bool Default() const { return default_; }
  bool Cancel() const { return cancel_; }
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  bool default_ = false, cancel_ = false;
};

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
  Color textColor_{0};
  int align_ = 0;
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

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  Color textColor_{0};
  Color backColor_{0xFFFFFF};
};

// Multi-line, styled text area.
class TextArea : public TextField {
 public:
  TextArea(Window& w, std::string name, Kind k = Kind::TextArea) : TextField(w, std::move(name), k) {}
  std::string Text() const override;
  void SetText(const std::string& t) override;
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
  int ScrollPosition() const;
  void SetScrollPosition(int line);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void ApplyFont() override;
};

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

class ListBox : public Control {
 public:
  ListBox(Window& w, std::string name) : Control(w, Kind::ListBox, std::move(name)) {}
  int ColumnCount() const { return columns_; }
  void SetColumnCount(int n);
  std::string ColumnWidths() const { return widths_; }
  void SetColumnWidths(const std::string& w);
  bool HasHeading() const { return hasHeading_; }
  void SetHasHeading(bool h);
  std::string Heading(int column) const;
  void SetHeading(int column, const std::string& text);

  int ListCount() const;
  void AddRow(const std::string& text);  // first cell; silent
  void AddRow(const std::vector<std::string>& cells);
  void InsertRow(int row, const std::string& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  std::string List(int row) const { return Cell(row, 0); }
  std::string Cell(int row, int column) const;
  void SetCell(int row, int column, const std::string& text);
  int LastIndex() const { return ListCount() - 1; }
  // Selected row, -1 for none. Setting it from code runs the Change handler.
  int ListIndex() const;
  void SetListIndex(int row);
  bool Selected(int row) const;
  std::string Text() const { return ListIndex() >= 0 ? Cell(ListIndex(), 0) : ""; }
  int SortedColumn() const { return sortColumn_; }
  void SetSortedColumn(int c) { sortColumn_ = c; }
  int ColumnSortDirection(int c) const;
  void SetColumnSortDirection(int c, int dir);  // 1 ascending, -1 descending, 0 none
  // Sorts the rows by the sorted column, asking the CompareRows handler first.
  // A click on a heading sorts by its column too: ascending first, and the
  // other way round when the column is clicked again.
  void Sort();
  // How a column's cells are aligned: 0 default (left), 1 left, 2 centred, 3 right.
  int ColumnAlignment(int column) const;
  void SetColumnAlignment(int column, int align);
  int DefaultRowHeight() const;
  void ScrollToRow(int row);
  int MouseCursor() const { return cursor_; }
  void SetMouseCursor(int c);  // 0 arrow, 1 wait, 2 pointing hand, 3 I-beam
  // Draws the visible rows into a picture the list's size (as the screen shows them).
  PicturePtr Render();
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void ApplyWidths();
  int columns_ = 1;
  std::string widths_;
  bool hasHeading_ = false;
  int sortColumn_ = -1;
  std::map<int, int> sortDir_;
  std::map<int, int> columnAlign_;
  int cursor_ = 0;
  friend class ListDelegate;
};

// Popup menu (non-editable) and combo box (editable).
class PopupMenu : public Control {
 public:
  PopupMenu(Window& w, std::string name, Kind k = Kind::PopupMenu) : Control(w, k, std::move(name)) {}
  int ListCount() const;
  void AddRow(const std::string& text);  // silent
  void InsertRow(int row, const std::string& text);
  void RemoveRow(int row);
  void DeleteAllRows();  // silent
  std::string List(int row) const;
  int ListIndex() const;
  void SetListIndex(int row);  // runs the Change handler when the row changes
  std::string Text() const;
  void SetText(const std::string& t);  // silent
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
};

class ComboBox : public PopupMenu {
 public:
  ComboBox(Window& w, std::string name) : PopupMenu(w, std::move(name), Kind::ComboBox) {}

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
};

class CheckBox : public Control {
 public:
  CheckBox(Window& w, std::string name) : Control(w, Kind::CheckBox, std::move(name)) {}
  std::string Caption() const;
  void SetCaption(const std::string& c);
  bool Value() const;
  void SetValue(bool v);  // silent
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
};

class RadioButton : public Control {
 public:
  RadioButton(Window& w, std::string name) : Control(w, Kind::RadioButton, std::move(name)) {}
  std::string Caption() const;
  void SetCaption(const std::string& c);
  bool Value() const;
  // True clears the other radio buttons of the same parent and runs the Action
  // handler when the button was not already selected; false just clears it.
  void SetValue(bool v);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void Select(bool fire);
  friend class RadioHooks;
};

class GroupBox : public Control {
 public:
  GroupBox(Window& w, std::string name) : Control(w, Kind::GroupBox, std::move(name)) {}
  std::string Caption() const;
  void SetCaption(const std::string& c);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
};

class Canvas : public Control {
 public:
  Canvas(Window& w, std::string name, Kind k = Kind::Canvas) : Control(w, k, std::move(name)) {}
  PicturePtr Backdrop() const { return backdrop_; }
  void SetBackdrop(PicturePtr p);
  int MouseCursor() const { return cursor_; }
  void SetMouseCursor(int c);
  void ApplyProp(const Prop& p) override;
  virtual void PaintContent(Graphics& g);

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  PicturePtr backdrop_;
  int cursor_ = 0;
};

// Canvas that draws its source picture stretched to its size.
class ScalingCanvas : public Canvas {
 public:
  ScalingCanvas(Window& w, std::string name) : Canvas(w, std::move(name), Kind::ScalingCanvas) {}
  PicturePtr SourcePicture() const { return source_; }
  void SetSourcePicture(PicturePtr p);
  void PaintContent(Graphics& g) override;
  void ApplyProp(const Prop& p) override;

 protected:
  PicturePtr source_;
};

class Rectangle : public Control {
 public:
  Rectangle(Window& w, std::string name) : Control(w, Kind::Rectangle, std::move(name)) {}
  Color FillColor() const { return fill_; }
  void SetFillColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  Color BorderColor() const { return topLeft_; }
  void SetBorderColor(Color c);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  Color fill_{0xFFFFFF}, topLeft_{0}, bottomRight_{0};
  int borderWidth_ = 1;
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
  int borderWidth_ = 1;
  friend class ShapeWidget;
};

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
  int facing_ = 0;
  friend class ShapeWidget;
};

class SegmentedControl : public Control {
 public:
  SegmentedControl(Window& w, std::string name) : Control(w, Kind::SegmentedControl, std::move(name)) {}
  int Count() const;
  void AddSegment(const std::string& caption);
  std::string Segment(int i) const;
  int Selected() const { return selected_; }
  // Selecting a segment from code runs the Action handler with its index in row.
  void SetSelected(int i);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void Rebuild();
  std::vector<std::string> segments_;
  int selected_ = -1;
};

class ImageWell : public Control {
 public:
  ImageWell(Window& w, std::string name) : Control(w, Kind::ImageWell, std::move(name)) {}
  PicturePtr Image() const { return image_; }
  void SetImage(PicturePtr p);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  PicturePtr image_;
  friend class ImageWidget;
};

class MoviePlayer : public Control {
 public:
  MoviePlayer(Window& w, std::string name) : Control(w, Kind::MoviePlayer, std::move(name)) {}
  ~MoviePlayer() override;
  // The movie is a file path; "" for none.
  std::string Movie() const { return movie_; }
  void SetMovie(const std::string& path);
  void Play();
  void Stop();
  bool Speaker() const { return speaker_; }
  void SetSpeaker(bool s) { speaker_ = s; }
  bool HasStep() const { return hasStep_; }
  void SetHasStep(bool s) { hasStep_ = s; }
  int Controller() const { return controller_; }
  void SetController(int c);
  bool AutoPlay() const { return autoPlay_; }
  bool AutoResize() const { return autoResize_; }
  // Resizes the player to the movie's own size (when the movie gives one),
  // with room for the controller bar when it shows one.
  void SizeToMovie();
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  QWidget* surface_ = nullptr;  // where the picture plays
  QWidget* bar_ = nullptr;      // the controller bar
  std::string movie_;
  bool speaker_ = true, hasStep_ = true, autoPlay_ = false, autoResize_ = false, looping_ = false;
  int controller_ = 0;
  int playerId_ = 0;
};

class Timer : public Control {
 public:
  Timer(Window& w, std::string name) : Control(w, Kind::Timer, std::move(name)) {}
  ~Timer() override;
  int Mode() const { return mode_; }
  void SetMode(int m);  // 0 off, 1 once, 2 repeating; setting restarts the count
  int Period() const { return period_; }
  void SetPeriod(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  void Reset();
  // Fires as if the period had elapsed: runs the Action (a single shot turns off).
  void Fire();
  bool Running() const;
  void Stop();  // used when the window closes
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void Restart();
  QTimer* timer_ = nullptr;
  int mode_ = 0, period_ = 1000;
  bool enabled_ = true;
  bool stopped_ = false;
};

// Makes a control object of a kind (the builder's factory). A Custom row
// names its class, which must have been registered before the window is built.
std::unique_ptr<Control> MakeControl(Window& w, Kind kind, const std::string& name,
                                     const std::string& className = "");
using ControlFactory = std::unique_ptr<Control> (*)(Window& w, const std::string& name);
void RegisterControlClass(const std::string& className, ControlFactory factory);

}  // namespace platform
