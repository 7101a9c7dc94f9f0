#include "text_fields.h"

#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cctype>

#include "../dialogs.h"
#include "../menu.h"
#include "../spell_words.h"
#include "../spellcheck.h"
#include "support.h"

namespace platform {

// ------------------------------------------------------------------ TextField

QWidget* TextField::MakeWidget(QWidget* parent) {
  auto* e = new QLineEdit(parent);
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
// A walk over the question window's list (a printed test, review mode, the
// reports) sets the window's fields once per question and reads them back,
// and at its end gives every field its own text again; none of those texts
// is ever seen. Laid out, they cost more than all the rest of the walk (a
// printed test of 10,000 questions spent seconds on it). While a field is
// held, a text set from code is only kept, in the form the widget would give
// back; the last one is shown when the hold ends, and at once when the field
// is used in any other way (selection, typing from code, spelling, its
// state). A held text that ends as the one on screen leaves the field
// untouched: its caret, selection and undo history are as they were.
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
std::string TextField::HeldForm(const std::string& t) const {
  const int most = LE(widget_)->maxLength();
  // A text of no more bytes than the limit has no more characters either.
  if (t.size() <= size_t(std::max(most, 0))) return t;
  const QString q = QS(t);
  return q.size() > most ? q.left(most).toStdString() : t;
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
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setMaxLength(AsInt(p) > 0 ? AsInt(p) : 32767);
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

QWidget* TextArea::MakeWidget(QWidget* parent) {
  auto* t = new QTextEdit(parent);
  t->setAcceptRichText(false);
  t->setTabChangesFocus(true);
  QObject::connect(t, &QTextEdit::textChanged, [this]() {
    if (!Silent()) FromUser(*this, "TextChange");
  });
  return t;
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
// each line once, instead of at word boundaries.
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

void TextArea::ShowText(const std::string& t) {
  SilentScope s(*this);
  QTextEdit* edit = Edit();
  QString text = QS(t);
  partShown_ = text.size() > kShownCharacters;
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
  return partShown_ ? whole_ == t : TE(widget_)->document()->toPlainText() == QS(t);
}
// As the document gives a plain text back: line and paragraph breaks as
// line feeds, no-break spaces as spaces. A text only partly shown is kept whole.
std::string TextArea::HeldForm(const std::string& t) const {
  // ASCII without a carriage return is its own held form (a walk over a
  // list sets thousands of such texts): nothing below changes it.
  if (std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\r'; }))
    return t;
  QString q = QS(t);
  if (q.size() > kShownCharacters) return t;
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
  if (Edit()->document()->characterCount() > kShownCharacters) ShowText(Text());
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
int TextArea::ScrollPosition() const { return Edit()->verticalScrollBar()->value(); }
void TextArea::SetScrollPosition(int line) { Edit()->verticalScrollBar()->setValue(line); }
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

// ------------------------------------------------------------------ SpellCheckTextArea

namespace {

std::vector<SpellCheckTextArea*>& SpellAreas() {
  static std::vector<SpellCheckTextArea*> areas;
  return areas;
}

// "Cu&t" -> "cut": window items carry their menu captions.
std::string CommandName(const std::string& caption) {
  std::string out;
  for (char ch : caption)
    if (ch != '&') out += char(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

// The marks of one area: each a cursor selecting a marked word. Cursors follow
// edits of the document, so marks stay on their words while the text changes.
struct SpellCheckTextArea::Marks : public QObject {
  QTextEdit* edit = nullptr;
  QList<QTextCursor> words;
  // A word the user was still typing: checked once the caret leaves it.
  QTextCursor pending;
  // The menu last built.
  QTextCursor menuWord;
  std::vector<std::string> menuItems;
  int menuSuggestions = 0;
  int menuSpellItems = 0;

  QString Text() const { return edit->document()->toPlainText(); }

  void Show() {
    QList<QTextEdit::ExtraSelection> shown;
    QList<QTextCursor> kept;
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    f.setUnderlineColor(Qt::red);
    f.setForeground(QColor(204, 0, 0));
    for (const QTextCursor& c : words) {
      if (!c.hasSelection()) continue;
      kept.append(c);
      shown.append({c, f});
    }
    words = kept;
    edit->setExtraSelections(shown);
  }

  void Mark(const WordSpan& w) {
    QTextCursor c(edit->document());
    c.setPosition(w.start);
    c.setPosition(w.end(), QTextCursor::KeepAnchor);
    words.append(c);
  }

  // Drops the marks that overlap or touch [from, to].
  void Unmark(int from, int to) {
    words.erase(std::remove_if(words.begin(), words.end(),
                               [&](const QTextCursor& c) { return c.selectionStart() <= to && c.selectionEnd() >= from; }),
                words.end());
  }

  // Checks the words of [from, to); the one the caret is in waits.
  void CheckRange(int from, int to, int caret) {
    QString text = Text();
    for (const WordSpan& w : SpellWords(text, from, to)) {
      if (caret >= w.start && caret <= w.end()) {
        pending = QTextCursor(edit->document());
        pending.setPosition(w.start);
        continue;
      }
      if (!SpellChecker::Check(text.mid(w.start, w.length).toStdString())) Mark(w);
    }
  }

  void CheckAll() {
    words.clear();
    pending = QTextCursor();
    CheckRange(0, -1, -1);
    Show();
  }

  // The document changed at `pos`; by the user, the finished words around it
  // are checked, otherwise only the stale marks go.
  void Edited(int pos, int added, bool byUser) {
    KeepCursorsAlive();
    QString text = Text();
    int n = int(text.size());
    int a = std::clamp(pos, 0, n), b = std::clamp(pos + added, 0, n);
    while (a > 0 && IsSpellWordChar(text[a - 1])) --a;
    while (b < n && IsSpellWordChar(text[b])) ++b;
    Unmark(a, b);
    if (byUser) CheckRange(a, b, edit->textCursor().position());
    else pending = QTextCursor();  // text from code waits until it is asked for
    Show();
  }

  // A document being cleared (a text set from code) reports its change while
  // it holds its cursors aside: a cursor freed now would stay in its list and
  // be written to when the document goes. Copies share the cursors and keep
  // them alive until the event loop runs again.
  QList<QTextCursor> retired;
  void KeepCursorsAlive() {
    if (retired.isEmpty()) QTimer::singleShot(0, this, [this]() { retired.clear(); });
    retired.append(words);
    retired.append(pending);
    retired.append(menuWord);
  }

  // Checks the word that was waiting, once the caret has left it (or always).
  void Finish(bool always) {
    if (pending.isNull()) return;
    QString text = Text();
    WordSpan w;
    if (!SpellWordAt(text, pending.position(), w)) {
      pending = QTextCursor();
      return;
    }
    int caret = edit->textCursor().position();
    if (!always && caret >= w.start && caret <= w.end()) return;
    pending = QTextCursor();
    Unmark(w.start, w.end());
    if (!SpellChecker::Check(text.mid(w.start, w.length).toStdString())) Mark(w);
    Show();
  }

  void Recheck() {
    words.erase(std::remove_if(words.begin(), words.end(),
                               [](const QTextCursor& c) {
                                 return SpellChecker::Check(c.selectedText().toStdString());
                               }),
                words.end());
    Show();
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) Finish(true);
    return false;
  }
};

void RecheckSpellMarks() {
  for (SpellCheckTextArea* area : SpellAreas())
    if (area->marks_->edit) {
      area->ShowHeldText();
      area->marks_->Recheck();
    }
}

SpellCheckTextArea::SpellCheckTextArea(Window& w, std::string name)
    : TextArea(w, std::move(name), Kind::SpellCheckTextArea), marks_(std::make_unique<Marks>()) {
  SpellAreas().push_back(this);
}

SpellCheckTextArea::~SpellCheckTextArea() {
  SpellChecker::RemoveField(this);
  auto& areas = SpellAreas();
  areas.erase(std::remove(areas.begin(), areas.end(), this), areas.end());
  // The marks go first: their connections to the widget, which lives a little
  // longer, go with them.
  if (marks_->edit) marks_->edit->setExtraSelections({});
  marks_.reset();
}

QWidget* SpellCheckTextArea::MakeWidget(QWidget* parent) {
  QWidget* w = TextArea::MakeWidget(parent);
  QTextEdit* t = TE(w);
  Marks* m = marks_.get();
  m->edit = t;
  t->installEventFilter(m);
  t->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(t->document(), &QTextDocument::contentsChange, m,
                   [this, m](int pos, int, int added) { m->Edited(pos, added, !Silent()); });
  QObject::connect(t, &QTextEdit::cursorPositionChanged, m, [this, m]() {
    if (!Silent()) m->Finish(false);
  });
  QObject::connect(t, &QTextEdit::customContextMenuRequested, m, [this](const QPoint& p) {
    Guarded([this, p]() {
      PopUpMenu(p.x(), p.y());
      return false;
    });
  });
  return w;
}

void SpellCheckTextArea::CheckSpelling() {
  ShowHeldText();
  marks_->CheckAll();
}

std::vector<std::string> SpellCheckTextArea::MarkedWords() const {
  ShowHeldText();
  QList<QTextCursor> words = marks_->words;
  std::sort(words.begin(), words.end(),
            [](const QTextCursor& a, const QTextCursor& b) { return a.selectionStart() < b.selectionStart(); });
  std::vector<std::string> out;
  for (const QTextCursor& c : words)
    if (c.hasSelection()) out.push_back(c.selectedText().toStdString());
  return out;
}

bool SpellCheckTextArea::BuildContextMenu(int position, ContextMenu& menu, int x, int y) {
  ShowHeldText();
  Marks& m = *marks_;
  m.menuWord = QTextCursor();
  m.menuSuggestions = 0;
  for (const QTextCursor& c : m.words) {
    if (!c.hasSelection() || position < c.selectionStart() || position > c.selectionEnd()) continue;
    m.menuWord = c;
    std::string word = c.selectedText().toStdString();
    // A read-only text takes no replacement; learning the word is still useful.
    if (!ReadOnly()) {
      for (const std::string& s : SpellChecker::Suggest(word)) {
        menu.Append(s);
        ++m.menuSuggestions;
      }
    }
    menu.Append("Learn");
    break;
  }
  m.menuSpellItems = int(menu.Items().size());
  bool show = true;
  if (IsWired("SpellChecker_ConstructContextualMenu")) {
    EventArgs a;
    a.menu = &menu;
    a.x = x;
    a.y = y;
    show = Fire("SpellChecker_ConstructContextualMenu", a);
  }
  m.menuItems = menu.Items();
  return show && !m.menuItems.empty();
}

void SpellCheckTextArea::ChooseContextItem(int index) {
  ShowHeldText();
  Marks& m = *marks_;
  if (index < 0 || index >= int(m.menuItems.size())) return;
  const std::string item = m.menuItems[size_t(index)];
  if (index < m.menuSpellItems) {
    QTextCursor word = m.menuWord;
    if (!word.hasSelection()) return;
    if (index < m.menuSuggestions) {
      word.insertText(QS(item));
      TE(widget_)->setTextCursor(word);
    } else {
      SpellChecker::Learn(word.selectedText().toStdString());
    }
    return;
  }
  EventArgs a;
  a.text = item;
  if (Fire("ContextualMenuAction", a)) return;
  // The window's Edit items need no handler of their own.
  std::string command = CommandName(item);
  QTextCursor c = TE(widget_)->textCursor();
  if (command == "copy" || command == "cut") {
    if (c.hasSelection()) SetClipboardText(SelText());
    if (command == "cut" && !ReadOnly()) c.removeSelectedText();
  } else if (command == "paste" && !ReadOnly()) {
    c.insertText(QS(ClipboardText()));
  }
}

void SpellCheckTextArea::PopUpMenu(int vx, int vy) {
  QTextEdit* t = TE(widget_);
  QPoint vp(vx, vy);
  QPoint at = t->viewport()->mapTo(t, vp);
  ContextMenu menu;
  if (!BuildContextMenu(t->cursorForPosition(vp).position(), menu, at.x(), at.y())) return;
  QMenu popup(t);
  const auto& items = menu.Items();
  for (int i = 0; i < int(items.size()); ++i) {
    if (i > 0 && (i == marks_->menuSuggestions || i == marks_->menuSpellItems)) popup.addSeparator();
    if (items[size_t(i)] == "-") {
      popup.addSeparator();
      continue;
    }
    popup.addAction(QS(items[size_t(i)]))->setData(i);
  }
  if (QAction* chosen = popup.exec(t->viewport()->mapToGlobal(vp))) ChooseContextItem(chosen->data().toInt());
}

}  // namespace platform
