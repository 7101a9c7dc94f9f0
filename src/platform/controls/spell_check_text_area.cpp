#include "spell_check_text_area.h"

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

// ------------------------------------------------------------------ SpellCheckTextArea

static QTextEdit* TE(QWidget* w) { return static_cast<QTextEdit*>(w); }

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
