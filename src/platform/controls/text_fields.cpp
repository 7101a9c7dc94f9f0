#include "text_fields.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>

#include "../dialogs.h"
#include "../menu.h"
#include "../spell_words.h"
#include "../spellcheck.h"
#include "support.h"

namespace platform {

// ------------------------------------------------------------------ TextField

namespace {
// A one-line field's length without a limit (LimitText 0): as long as a
// QString can be.
constexpr int kNoLimit = std::numeric_limits<int>::max();
}  // namespace

QWidget* TextField::MakeWidget(QWidget* parent) {
  auto* e = new QLineEdit(parent);
  // A field that shows or carries a stored text never cuts it: only a limit
  // set from the layout (LimitText above 0) bounds what the field takes.
  e->setMaxLength(kNoLimit);
  QObject::connect(e, &QLineEdit::textEdited, [this]() { FromUser(*this, "TextChange"); });
  return e;
}
static QLineEdit* LE(QWidget* w) { return static_cast<QLineEdit*>(w); }
std::string TextField::Text() const {
  if (textHeld_) return held_;
  return LE(widget_)->text().toStdString();
}
void TextField::SetText(const std::string& t) {
  if (holds_ > 0) {
    held_ = HeldForm(t);
    textHeld_ = true;
    return;
  }
  // A hidden field, or one that lies wholly outside its window, keeps
  // another text aside; the text it shows ends the wait, as set (see "A held
  // display").
  if ((widget_->isHidden() || LiesOutside()) && qobject_cast<QLineEdit*>(widget_)) {
    std::string kept = HeldForm(t);
    if (!Shows(kept)) {
      held_ = std::move(kept);
      textHeld_ = true;
      return;
    }
    textHeld_ = false;
    held_.clear();
  }
  SetShownText(t);
}
// The text it shows already is not laid out again (a working field set on
// every row of a walk mostly gets the text it has); what setting it resets
// is reset: the selection, the caret (to the end) and the modified flag.
// Why this way: docs/speed.md, "Texts not laid out when nobody sees them".
void TextField::SetShownText(const std::string& t) {
  SilentScope s(*this);
  QLineEdit* line = LE(widget_);
  const QString text = QS(t);
  if (line->text() != text) {
    line->setText(text);
    return;
  }
  line->deselect();
  line->setCursorPosition(int(text.size()));
  line->setModified(false);
}
// A held display
// --------------
// A walk that sets a shown field over and over where nobody sees the texts
// (the score history's overview sets the key and the session total for every
// chapter; a report sets the question window's key and counters for its pages
// and gives them back at its end) holds the field: laid out, such texts can
// cost more than all the rest of the walk. While a field is held, a text set
// from code is only kept, in the form the widget would give back (AsSet); the
// last one is shown when the hold ends, and at once when the field is used in
// any other way (selection, typing from code, spelling, its state). A held
// text that ends as the one on screen leaves the field untouched: its caret,
// selection and undo history are as they were.
//
// A hidden single-line field keeps the texts set from code aside in the
// same way: the windows keep their working values in hidden fields (the
// score history sets thousands of them per overview), and nobody sees their
// layout. So does a shown one that lies wholly outside its window, where
// the windows keep the rest of them. It keeps only a text other than the
// one it shows, so that the last one set is shown, when the field is shown,
// comes into the window or is used, as it would have been at once (no
// selection, the caret at the end); the text it shows, set again, is set at
// once, as on a shown field.
QLineEdit* TextField::Line() const {
  ShowHeldText();
  return LE(widget_);
}
void TextField::ShowHeldText() const {
  if (!textHeld_) return;
  textHeld_ = false;
  const std::string t = std::move(held_);
  held_.clear();
  if (Shows(t)) return;
  const_cast<TextField*>(this)->ReplaceShownText(t);
}
void TextField::ReleaseDisplay() {
  if (holds_ > 0 && --holds_ == 0) ShowHeldText();
}
std::string TextField::HeldForm(std::string t) const {
  return TextForm::OfLine(std::move(t), LE(widget_)->maxLength());
}
bool TextField::Shows(const std::string& t) const { return LE(widget_)->text() == QS(t); }
void TextField::SetTextColor(Color c) {
  textColor_ = c;
  SetPaletteColor(widget_, QPalette::Text, c);
}
void TextField::SetBackColor(Color c) {
  backColor_ = c;
  SetPaletteColor(widget_, QPalette::Base, c);
}
bool TextField::ReadOnly() const { return LE(widget_)->isReadOnly(); }
// The Edit menu's commands follow the field's state at once.
void TextField::SetReadOnly(bool r) {
  LE(widget_)->setReadOnly(r);
  MenuBar::RefreshAll();
}
int TextField::SelStart() const {
  auto* e = Line();
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
void TextField::SetSelStart(int s) { Line()->setCursorPosition(s); }
int TextField::SelLength() const { return Line()->selectionLength(); }
void TextField::SetSelLength(int n) {
  auto* e = Line();
  int start = SelStart();
  e->setSelection(start, n);
}
std::string TextField::SelText() const { return Line()->selectedText().toStdString(); }
void TextField::SetSelText(const std::string& t) {
  SilentScope s(*this);
  Line()->insert(QS(t));
}
void TextField::SelectAll() {
  ShowHeldText();
  if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->selectAll();
  if (auto* t = qobject_cast<QTextEdit*>(widget_)) t->selectAll();
}

void TextField::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "Text") return SetText(AsText(p));
  ShowHeldText();  // a limit or a form applies to the text as the field has it
  if (k == "TextColor") return SetTextColor(AsColor(p));
  if (k == "BackColor") return SetBackColor(AsColor(p));
  if (k == "ReadOnly") return SetReadOnly(AsBool(p));
  if (k == "Alignment" || k == "TextAlign") {
    int a = AsInt(p);
    Qt::Alignment h = a == 2 ? Qt::AlignHCenter : a == 3 ? Qt::AlignRight : Qt::AlignLeft;
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setAlignment(h | Qt::AlignVCenter);
    if (auto* t = qobject_cast<QTextEdit*>(widget_)) t->setAlignment(h);
    return;
  }
  if (k == "Border") {
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setFrame(AsBool(p));
    if (auto* t = qobject_cast<QTextEdit*>(widget_)) t->setFrameShape(AsBool(p) ? QFrame::StyledPanel : QFrame::NoFrame);
    return;
  }
  if (k == "Password") {
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setEchoMode(AsBool(p) ? QLineEdit::Password : QLineEdit::Normal);
    return;
  }
  if (k == "LimitText") {
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setMaxLength(AsInt(p) > 0 ? AsInt(p) : kNoLimit);
    return;
  }
  if (k == "CueText") {
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setPlaceholderText(QS(AsText(p)));
    return;
  }
  if (k == "AcceptTabs") {
    if (auto* t = qobject_cast<QTextEdit*>(widget_)) t->setTabChangesFocus(!AsBool(p));
    if (qobject_cast<QLineEdit*>(widget_)) widget_->setProperty("acceptTabs", AsBool(p));
    return;
  }
  if (k == "Format" || k == "Mask" || k == "AutomaticallyCheckSpelling" || k == "Multiline" ||
      k == "ScrollbarHorizontal" || k == "ScrollbarVertical" || k == "Styled" || k == "HideSelection")
    return;
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ TextArea

static QTextEdit* TE(QWidget* w) { return static_cast<QTextEdit*>(w); }

namespace {
// Qt lays out a long text lazily: its first screen for the first frame, the
// rest in pieces on a timer, ten milliseconds apart, each moving the scroll
// bar, so that a review of a chapter kept redrawing its scroll bar for some
// 40 ms after its first frame. A text of at most kShownCharacters (all a
// text set from code shows, below) takes some milliseconds to lay out whole:
// it is laid out whole before a paint, and the first frame shows its scroll
// bar as it stays. A longer one (pasted by the user, then the area resized,
// or a text read in pieces once past that length) keeps Qt's pieces.
class WholeLayoutEdit : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QTextDocument* text = document();
    if (QAbstractTextDocumentLayout* layout = text->documentLayout();
        layout && text->characterCount() <= TextArea::kShownCharacters + 2)
      layout->documentSize();
    QTextEdit::paintEvent(e);
  }
};
}  // namespace

QWidget* TextArea::MakeWidget(QWidget* parent) {
  auto* t = new WholeLayoutEdit(parent);
  t->setAcceptRichText(false);
  t->setTabChangesFocus(true);
  QObject::connect(t, &QTextEdit::textChanged, [this]() {
    if (!Silent()) FromUser(*this, "TextChange");
  });
  QObject::connect(t->verticalScrollBar(), &QScrollBar::valueChanged, [this]() { ReadMoreIfNearEnd(); });
  QObject::connect(t->verticalScrollBar(), &QScrollBar::rangeChanged, [this]() { ReadMoreIfNearEnd(); });
  return t;
}

// A text read as it is scrolled
// -----------------------------
// A text the program builds for reading (a review of a chapter of thousands
// of questions: megabytes) is no field's to cut, and no one reads more of it
// at once than a screen: the area takes it in pieces (SetMoreText), the
// first one at once and the next whenever the view comes within a screen of
// the end (scrolled, or a window taller than the text), so that the first
// frame reads and lays out a piece, whatever the text's length. The piece
// is read once the event that moved the view has ended, never inside Qt's
// layout, and one at a time.
void TextArea::SetMoreText(std::function<bool()> more) {
  moreText_ = std::move(more);
  ReadMoreIfNearEnd();
}
void TextArea::ReadMoreIfNearEnd() {
  if (!moreText_ || moreAsked_ || !widget_) return;
  const QScrollBar* bar = TE(widget_)->verticalScrollBar();
  if (bar->value() < bar->maximum() - bar->pageStep()) return;
  moreAsked_ = true;
  QTimer::singleShot(0, widget_, [this]() {
    moreAsked_ = false;
    Guarded([this]() {
      ReadMoreText();
      return false;
    });
  });
}
void TextArea::ReadMoreText() {
  if (!moreText_) return;
  // Kept apart: the piece may set the next source, or a new text.
  std::function<bool()> more = std::move(moreText_);
  moreText_ = nullptr;
  if (more() && !moreText_) moreText_ = std::move(more);
  ReadMoreIfNearEnd();
}
void TextArea::ApplyFont() {
  Control::ApplyFont();
  if (widget_) TE(widget_)->document()->setDefaultFont(widget_->font());
}
// A text too long to lay out
// ---------------------------
// Qt lays out a paragraph whole, at some microseconds a character, and twice
// when the scroll bar comes in; a text of a megabyte (pasted data, a damaged
// row) would hold the window for seconds, and one without blanks, which its
// word wrapping searches for a break again at every line, for minutes. No one
// reads that much in a field of a few lines: beyond kShownCharacters the area
// shows the text's beginning and "…", and keeps the whole text, which Text()
// gives back unchanged. The beginning keeps its character positions, so that
// selections mean the same in both. While only a part is shown the area is
// read-only, so that no typing can stand for the whole; changes from code
// (AppendText, SetSelText) are made to the whole text. A word longer than
// kLongestWord (no line holds it) makes the area wrap anywhere, which looks at
// each line once, instead of at word boundaries. An area the program fills
// for reading (SetShowsWhole) shows every character: it is read-only, and
// its text comes in pieces of a few screens (see "A text read as it is
// scrolled").
namespace {
constexpr int kLongestWord = 1000;
bool HasVeryLongWord(const QString& text) {
  int run = 0;
  for (QChar c : text)
    if (c.isSpace()) run = 0;
    else if (++run > kLongestWord) return true;
  return false;
}
}  // namespace

namespace {
// A UTF-8 byte sequence gives at least one UTF-16 unit per four bytes, and
// at most one per byte: a text of more bytes than this has more characters
// than an area shows, and only its first bytes are converted.
constexpr size_t kShownBytes = 4 * size_t(TextArea::kShownCharacters + 2);
}  // namespace

void TextArea::ShowText(const std::string& t) {
  SilentScope s(*this);
  QTextEdit* edit = Edit();
  QString text = showsWhole_ ? QS(t) : QString::fromUtf8(t.data(), qsizetype(std::min(t.size(), kShownBytes)));
  partShown_ = !showsWhole_ && (t.size() > kShownBytes || text.size() > kShownCharacters);
  if (partShown_) {
    whole_ = t;
    int end = kShownCharacters;
    if (text[end - 1].isHighSurrogate()) --end;  // never half a character
    text = text.left(end) + QChar(0x2026);
  } else {
    whole_.clear();
  }
  if (edit->isReadOnly() != (readOnlyWanted_ || partShown_)) {
    edit->setReadOnly(readOnlyWanted_ || partShown_);
    MenuBar::RefreshAll();
  }
  // The mode changes where neither text is laid out the slow way: before a
  // text that wraps anywhere, after one that wraps at words.
  const bool anywhere = HasVeryLongWord(text);
  if (anywhere) edit->setWordWrapMode(QTextOption::WrapAnywhere);
  edit->setPlainText(text);
  if (!anywhere) edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}
std::string TextArea::Text() const {
  if (TextHeld()) return HeldText();
  return partShown_ ? whole_ : Edit()->toPlainText().toStdString();
}
void TextArea::SetShownText(const std::string& t) {
  moreText_ = nullptr;
  // The same text again needs no new document and layout (the question
  // window sets its areas at every step): the cursor goes to the start and
  // the undo history is cleared, as a new text does.
  if (Shows(t)) {
    SilentScope s(*this);
    Edit()->setTextCursor(QTextCursor(Edit()->document()));
    Edit()->document()->clearUndoRedoStacks();
    Edit()->document()->setModified(false);
    return;
  }
  ShowText(t);
}
QTextEdit* TextArea::Edit() const {
  ShowHeldText();
  return TE(widget_);
}
bool TextArea::Shows(const std::string& t) const {
  if (partShown_) return whole_ == t;
  // A text of fewer bytes than the document's characters, or of more than
  // four bytes to each, is another text: it is not converted to be compared
  // (a character to spare either way).
  const QTextDocument* document = TE(widget_)->document();
  const size_t shown = size_t(std::max(document->characterCount() - 1, 0));
  if (t.size() + 1 < shown || t.size() > 4 * (shown + 1)) return false;
  return document->toPlainText() == QS(t);
}
namespace {
// Whether a text is ASCII without a carriage return, looked at eight bytes at
// a time: a walk over a list (review mode over a chapter of thousands of
// questions) asks it of every text it reads, and a byte at a time it cost
// more than reading the text.
bool AsciiWithoutReturn(const std::string& t) {
  constexpr uint64_t kHigh = 0x8080808080808080u, kOnes = 0x0101010101010101u, kReturns = 0x0D0D0D0D0D0D0D0Du;
  size_t i = 0;
  for (; i + 8 <= t.size(); i += 8) {
    uint64_t bytes = 0;
    std::memcpy(&bytes, t.data() + i, 8);
    const uint64_t returns = bytes ^ kReturns;  // a zero byte for each return
    if ((bytes | ((returns - kOnes) & ~returns)) & kHigh) return false;
  }
  for (; i < t.size(); ++i)
    if (static_cast<unsigned char>(t[i]) >= 0x80 || t[i] == '\r') return false;
  return true;
}
}  // namespace

// As the document gives a plain text back. A text only partly shown is kept whole.
std::string TextArea::HeldForm(std::string t) const { return TextForm::OfArea(std::move(t), showsWhole_); }

// ------------------------------------------------------------------- TextForm

TextForm::TextForm(const ControlRow& row) {
  switch (row.kind) {
    case Kind::TextField:
      shape_ = Shape::Line;
      // As the field applies its keys: the last limit set wins.
      limit_ = kNoLimit;
      for (const Prop& p : row.props)
        if (p.key == "LimitText") limit_ = AsInt(p) > 0 ? AsInt(p) : kNoLimit;
      break;
    case Kind::TextArea:
    case Kind::SpellCheckTextArea:
      shape_ = Shape::Area;
      break;
    default:
      break;
  }
}

std::string TextForm::Of(std::string t) const {
  switch (shape_) {
    case Shape::Line: return OfLine(std::move(t), limit_);
    case Shape::Area: return OfArea(std::move(t), false);
    case Shape::Kept: break;
  }
  return t;
}

std::string TextForm::OfLine(std::string t, int limit) {
  // A text of no more bytes than the limit has no more characters either.
  if (t.size() <= size_t(std::max(limit, 0))) return t;
  const QString q = QS(t);
  return q.size() > limit ? q.left(limit).toStdString() : t;
}

std::string TextForm::OfArea(std::string t, bool showsWhole) {
  // ASCII without a carriage return is its own form (a walk over a list
  // sets thousands of such texts): nothing below changes it.
  if (AsciiWithoutReturn(t)) return t;
  QString q = QS(t);
  if (q.size() > TextArea::kShownCharacters && !showsWhole) return t;
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (QChar& c : q) {
    if (c == QChar('\r') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QChar('\n');
    else if (c == QChar::Nbsp) c = QChar(' ');
  }
  return q.toStdString();
}
void TextArea::AppendText(const std::string& t) {
  ShowHeldText();
  if (partShown_) return ShowText(whole_ + t);
  SilentScope s(*this);
  QTextCursor c = Edit()->textCursor();
  c.movePosition(QTextCursor::End);
  c.insertText(QS(t));
  if (!showsWhole_ && Edit()->document()->characterCount() > kShownCharacters) ShowText(Text());
}
void TextArea::SetTextColor(Color c) {
  textColor_ = c;
  SetPaletteColor(widget_, QPalette::Text, c);
}
void TextArea::SetBackColor(Color c) {
  backColor_ = c;
  SetPaletteColor(widget_, QPalette::Base, c);
}
bool TextArea::ReadOnly() const { return TE(widget_)->isReadOnly(); }
void TextArea::SetReadOnly(bool r) {
  readOnlyWanted_ = r;
  TE(widget_)->setReadOnly(r || partShown_);
  MenuBar::RefreshAll();
}
int TextArea::SelStart() const { return Edit()->textCursor().selectionStart(); }
void TextArea::SetSelStart(int s) {
  QTextCursor c = Edit()->textCursor();
  c.setPosition(std::clamp(s, 0, int(Edit()->document()->characterCount()) - 1));
  Edit()->setTextCursor(c);
}
int TextArea::SelLength() const {
  QTextCursor c = Edit()->textCursor();
  return c.selectionEnd() - c.selectionStart();
}
void TextArea::SetSelLength(int n) {
  QTextCursor c = Edit()->textCursor();
  int start = c.selectionStart();
  c.setPosition(start);
  c.setPosition(std::clamp(start + n, 0, int(Edit()->document()->characterCount()) - 1), QTextCursor::KeepAnchor);
  Edit()->setTextCursor(c);
}
std::string TextArea::SelText() const {
  return Edit()->textCursor().selectedText().replace(QChar(0x2029), '\n').toStdString();
}
void TextArea::SetSelText(const std::string& t) {
  ShowHeldText();
  if (partShown_) {
    QTextCursor c = Edit()->textCursor();
    const QString whole = QS(whole_);
    const int start = std::min(c.selectionStart(), int(whole.size()));
    const int end = std::min(c.selectionEnd(), int(whole.size()));
    return ShowText((whole.left(start) + QS(t) + whole.mid(end)).toStdString());
  }
  SilentScope s(*this);
  Edit()->textCursor().insertText(QS(t));
}
void TextArea::ApplyProp(const Prop& p) {
  if (p.key == "ScrollbarHorizontal") {
    TE(widget_)->setLineWrapMode(AsBool(p) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    return;
  }
  if (p.key == "ScrollbarVertical") {
    TE(widget_)->setVerticalScrollBarPolicy(AsBool(p) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return;
  }
  if (p.key == "Multiline") return;
  TextField::ApplyProp(p);
}

}  // namespace platform
