/*
 * Gives the program its file, colour and spelling dialogs, the clipboard, the font list and the
 * opening of URLs. The free functions go through System(), which answers with the installed seam
 * or, without one, the Qt implementation. ChooseFile adds its own checks around that call, so they
 * hold for either. The spelling dialog keeps no state of the check itself: it drives a session
 * owned by the caller and redraws from it after each step.
 */
#include "dialogs.h"
#include "file_identity.h"
#include "seams.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "spellcheck.h"
#include "window.h"

namespace platform {

namespace {

QString QS(const std::string& s) { return QString::fromStdString(s); }

// Null when no window is in front; the Qt dialogs then open without a parent.
QWidget* FrontWidget() {
  Window* w = Registry::Front();
  return w ? w->content() : nullptr;
}

// "JPEG files (*.jpg *.jpeg)" for each type, as Qt's file dialog wants them.
QString Filter(const std::vector<FileType>& types) {
  // Extensions are split at semicolons, with blanks trimmed and empty parts dropped: "png; gif;"
  // gives "*.png *.gif".
  QStringList filters;
  for (const FileType& t : types) {
    QStringList patterns;
    for (const QString& ext : QS(t.extensions).split(';', Qt::SkipEmptyParts)) patterns << "*." + ext.trimmed();
    filters << QS(t.name) + " (" + patterns.join(' ') + ")";
  }
  return filters.join(";;");
}

// Holds the session by reference, so the session must outlive the dialog. Each button acts on the
// session through Step, and Show then presents the next word or the finished state.
class SpellDialog : public QDialog {
 public:
  SpellDialog(SpellCheckSession& s, QWidget* parent) : QDialog(parent), s_(s) {
    setWindowTitle("Spell Check");
    setModal(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Not in dictionary:"), 0, 0);
    word_ = new QLabel;
    QFont bold = word_->font();
    bold.setBold(true);
    word_->setFont(bold);
    grid->addWidget(word_, 0, 1);
    grid->addWidget(new QLabel("Change to:"), 1, 0);
    change_ = new QLineEdit;
    grid->addWidget(change_, 1, 1);
    grid->addWidget(new QLabel("Suggestions:"), 2, 0, Qt::AlignTop);
    list_ = new QListWidget;
    grid->addWidget(list_, 2, 1);
    auto* buttons = new QVBoxLayout;
    changeButton_ = new QPushButton("Change");
    ignoreButton_ = new QPushButton("Ignore");
    learnButton_ = new QPushButton("Learn");
    cancelButton_ = new QPushButton("Cancel");
    // With auto-default off, a focused button doesn't become the default, so Enter stays with the
    // one set explicitly: Change, and Close at the end.
    for (QPushButton* b : {changeButton_, ignoreButton_, learnButton_, cancelButton_}) {
      b->setAutoDefault(false);
      buttons->addWidget(b);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);
    changeButton_->setDefault(true);

    // Making a suggestion current copies it into the edit field, which is why the double click
    // below can take its text from change_.
    connect(list_, &QListWidget::currentTextChanged, change_, &QLineEdit::setText);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this]() { Step([this]() { s_.Change(change_->text().toStdString()); }); });
    connect(changeButton_, &QPushButton::clicked, this, [this]() { Step([this]() { s_.Change(change_->text().toStdString()); }); });
    connect(ignoreButton_, &QPushButton::clicked, this, [this]() { Step([this]() { s_.Ignore(); }); });
    connect(learnButton_, &QPushButton::clicked, this, [this]() { Step([this]() { s_.Learn(); }); });
    connect(cancelButton_, &QPushButton::clicked, this, [this]() {
      s_.Cancel();
      reject();
    });
    Show();
  }

 private:
  template <class F>
  void Step(F f) {
    f();
    Show();
  }
  void Show() {
    // Emptying the list may also blank change_ through the connection above, so the field is
    // filled only after this.
    list_->clear();
    bool done = s_.Done();
    for (QWidget* w : std::initializer_list<QWidget*>{change_, list_, changeButton_, ignoreButton_, learnButton_})
      w->setEnabled(!done);
    if (done) {
      word_->setText("The spell check is complete.");
      change_->clear();
      cancelButton_->setText("Close");
      cancelButton_->setDefault(true);
      cancelButton_->setFocus();
      return;
    }
    word_->setText(QS(s_.Word()));
    change_->setText(QS(s_.Word()));
    for (const std::string& sug : s_.Suggestions()) list_->addItem(QS(sug));
    // Selecting the first row replaces the word in change_ with the best-placed suggestion; with
    // no suggestions the word itself stays there to be edited.
    if (list_->count() > 0) list_->setCurrentRow(0);
    change_->setFocus();
  }

  SpellCheckSession& s_;
  QLabel* word_;
  QLineEdit* change_;
  QListWidget* list_;
  QPushButton *changeButton_, *ignoreButton_, *learnButton_, *cancelButton_;
};

class QtSystem : public SystemSeam {
 public:
  std::string ChooseFile(const std::string& title, const std::vector<FileType>& types,
                         const std::string& folder) override {
    return QFileDialog::getOpenFileName(FrontWidget(), QS(title), QS(folder), Filter(types)).toStdString();
  }
  void ShowURL(const std::string& url) override { QDesktopServices::openUrl(QUrl(QS(url))); }
  bool SelectColor(Color& color, const std::string& prompt) override {
    QColor c = QColorDialog::getColor(QColor(color.Red(), color.Green(), color.Blue()), FrontWidget(), QS(prompt));
    // An invalid colour means the user cancelled; the caller's colour is then left as it was.
    if (!c.isValid()) return false;
    color = RGB(c.red(), c.green(), c.blue());
    return true;
  }
  std::vector<std::string> FontFamilies() override {
    std::vector<std::string> out;
    for (const QString& f : QFontDatabase::families()) out.push_back(f.toStdString());
    return out;
  }
  std::string ClipboardText() override { return QGuiApplication::clipboard()->text().toStdString(); }
  void SetClipboardText(const std::string& text) override { QGuiApplication::clipboard()->setText(QS(text)); }
  void SpellCheckDialog(SpellCheckSession& session) override {
    SpellDialog d(session, FrontWidget());
    d.exec();
    // Covers closing by Escape or the window frame, which bypass the Cancel button. After that
    // button it is a second call, so Cancel must bear being repeated.
    session.Cancel();
  }
};

QtSystem qtSystem;
SystemSeam* installed = nullptr;

}  // namespace

SystemSeam& System() { return installed ? *installed : qtSystem; }
// The seam is borrowed, not owned: it must live until another is set. Null brings the Qt
// implementation back.
void SetSystem(SystemSeam* seam) { installed = seam; }

// Corrects the case of a path from the root down by resolving the parent first. If only
// /data/photos/a.jpg exists, /Data/Photos/A.JPG recurses up to "/", then matches "data", "photos"
// and "a.jpg" on the way back. A missing last name is kept as given below the corrected folder; if
// the folder itself can't be found, the path comes back unchanged.
std::string FindIgnoringCase(const std::string& path) {
  if (path.empty()) return path;
  QString p = QDir::cleanPath(QS(path));
  QFileInfo fi(p);
  if (fi.exists()) return path;
  QString parent = fi.path();
  // Ends the recursion at a root, which is its own parent.
  if (parent == p || fi.fileName().isEmpty()) return path;
  QDir dir(QS(FindIgnoringCase(parent.toStdString())));
  if (!dir.exists()) return path;
  const QString name = fi.fileName();
  // Hidden entries are listed too, so they can match; among names differing only in case the first
  // listed wins.
  for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry).toStdString();
  return dir.filePath(name).toStdString();
}

// A file the program's database has open is never handed on to be read or
// copied: opening and closing it beside SQLite would drop the program's locks.
std::string ChooseFile(const std::string& title, const std::vector<FileType>& types, const std::string& folder) {
  // The starting folder may differ in case from the one on disk. A file in use gives the same
  // empty result as a cancelled dialog, after a message, so callers need only test for empty.
  std::string chosen = System().ChooseFile(title, types, FindIgnoringCase(folder));
  if (!chosen.empty() && FileInUseByDatabase(chosen)) {
    MsgBox(kFileInUse);
    return "";
  }
  return chosen;
}
void ShowURL(const std::string& url) { System().ShowURL(url); }
bool SelectColor(Color& color, const std::string& prompt) { return System().SelectColor(color, prompt); }
std::vector<std::string> FontFamilies() { return System().FontFamilies(); }
std::string ClipboardText() { return System().ClipboardText(); }
void SetClipboardText(const std::string& text) { System().SetClipboardText(text); }

}  // namespace platform
