// Random user actions over every window the program opens, seeded and
// repeatable: pushes, menu items, list and popup rows, hostile typing, clicks,
// resizes, close boxes, timers and dialogs answered at random. The bank must
// stay sound, no message may show what only a developer should read, and
// after every step the drill must hold together: the question shown is the
// list's row at the position label, the session-mark cursor stands there,
// the counts add up, the table of contents' counts are possible ones, and a
// session is recorded only when it ends with an answer counted, to the
// chapter it drilled: the walk keeps its own record of the questions
// answered, from the bank, to check that.
//
//   DRILLMATE_SOAK_SEEDS   how many seeds (20)
//   DRILLMATE_SOAK_FIRST   the first seed (1); a failing seed N is rerun with
//                          DRILLMATE_SOAK_FIRST=N DRILLMATE_SOAK_SEEDS=1
//   DRILLMATE_SOAK_STEPS   actions per seed (1000)
//   DRILLMATE_SOAK_TRACE   1 prints every action as it is taken
//   DRILLMATE_SOAK_KEEP_GOING  1 goes on past a failing seed (the long run)

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <typeinfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/start.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/menu.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmImage.h"
#include "question_window/frmMain.h"
#include "question_window/session.h"
#include "question_window/frmTeach.h"
#include "soak_support.h"
#include "support/bank.h"
#include "support/fakes.h"

using testing_support::F;
using Main = class ui::frmMain;
using Hub = class ui::frmContents;

namespace {

// Words that only a developer should read: the database layer's, an
// exception's, the standard library's.
const char* const kInternal[] = {
    "sql",          "syntax error",  "no such table",    "no such column", "constraint failed",
    "exception",    "std::",         "no current row",   "update:",        "unrecognized token",
    "near \"",      "malformed",     "what()",           "out_of_range",   "basic_string",
    "stoi",         "stod",          "null pointer",     "nullptr",        "disk i/o",
    "readonly database", "attempt to write", "unable to open", "database is locked", "sigsegv",
    "no connection", "bad_alloc",    "invalid_argument", "vector::",       "assert"};

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

std::string Internal(const std::string& text) {
  const std::string l = Lower(text);
  for (const char* w : kInternal)
    if (l.find(w) != std::string::npos) return w;
  return "";
}

// What a user might type: quotes, LIKE's wildcards, SQL, numbers out of any
// range, other scripts, control characters, nothing, and a very long line.
std::vector<std::string> HostileTexts() {
  std::string longText;
  const char* parts[] = {"O'Brien ", "\"quoted\" ", "100% ", "_x_ ", "Brandschutz ", "ü火 "};
  for (int i = 0; longText.size() < 10000; ++i) longText += parts[i % 6];
  longText.resize(10000);
  return {"",
          "'",
          "\"",
          "O'Brien said \"hose\"",
          "%",
          "_",
          "%_%",
          "a%b_c",
          "'; DROP TABLE Questions; --",
          "\" OR 1=1 --",
          "0",
          "-1",
          "99999999999999999999999",
          "1e308",
          "-1e308",
          "NaN",
          "3.5",
          "12/31/1899",
          "Löschfahrzeug ÄÖÜ ß",
          "火災 消防 🔥🚒",
          "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",  // right-to-left script
          "tab\there",
          "line\nbreak",
          "   ",
          "A",
          "c",
          longText};
}

// Failures of the running test so far.
int Failures() {
  const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int n = 0;
  for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed() ? 1 : 0;
  return n;
}

// Holds back the timer events of every QTimer but the one let through.
class TimerGate : public QObject {
 public:
  explicit TimerGate(QObject* allowed) : allowed_(allowed) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    return e->type() == QEvent::Timer && o != allowed_ && qobject_cast<QTimer*>(o) != nullptr;
  }

 private:
  QObject* allowed_;
};

class RandomWalk {
 public:
  RandomWalk(uint32_t seed, int steps)
      : seed_(seed), steps_(steps), rng_(seed), popupRng_(seed ^ 0x9E3779B9u), texts_(HostileTexts()) {
    trace_ = soak::EnvNumber("DRILLMATE_SOAK_TRACE", 0) != 0;
  }

  void Run() {
    testing_support::TempDocuments docs("");
    bank_ = docs.BankPath();
    ASSERT_TRUE(soak::CopySampleBank(bank_)) << "no sample bank to copy";

    // Dialogs nobody scripted are answered at random; a file dialog may pick
    // a picture, a movie, a sound, a file that is not there, or cancel.
    auto pick = [this](int n) { return Pick(n); };
    F().messages.pick = pick;
    F().system.pick = pick;
    F().saveFiles.pick = pick;
    F().saveFiles.folder = docs.Documents();
    const std::string app = DRILLMATE_APP_DIR;
    F().system.anyFiles = {app + "/Resources/TQS8-Splash1.jpg", app + "/Pictures/none.jpg", app + "/splash1.aif",
                           docs.Documents() + "/missing.mov", bank_};

    // Context menus and any modal dialog of Qt's own are answered while they
    // run: a menu picks an item or is dismissed; a dialog outside the seams
    // is a fault.
    QTimer popups;
    popups.setInterval(5);
    QObject::connect(&popups, &QTimer::timeout, [this]() { AnswerPopups(); });
    popups.start();

    // The program's timers fire only when the walk says so, never by the
    // wall clock, so that a seed takes the same road on any machine. SQLite's
    // random() (the random tests' order) is seeded too.
    TimerGate gate(&popups);
    qApp->installEventFilter(&gate);
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, int(seed_), nullptr);


    // Only what this walk shows is its business (the fakes live as long as the test).
    markRows_ = Whole(soak::Value(bank_, "SELECT count(*) FROM Mark"));
    shownSeen_ = F().messages.shown.size();
    askedSeen_ = F().messages.asked.size();
    failuresAtStart_ = Failures();
    Start();
    for (step_ = 1; step_ <= steps_; ++step_) {
      const auto t0 = std::chrono::steady_clock::now();
      const Stored storedBefore = StoredSessions();
      const OnShow shownBefore = ShownQuestion();
      const std::set<std::string> chaptersBefore = ChaptersOf(answeredIds_);
      const StoreTargets targets = StoreTargetsBefore();
      Act();
      platform::DoEvents();
      CheckMessages();
      RecordAnswers(shownBefore);
      CheckStoredSessions(storedBefore, chaptersBefore);
      CheckDrill();
      CheckHubCounts();
      CheckHubSelection();
      if (HasFailure()) break;
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      if (trace_ && ms > 100) std::printf("  (%.0f ms)\n", ms);
      if (ms > slowestMs_) {
        slowestMs_ = ms;
        slowest_ = history_.empty() ? "" : history_.back();
      }
      if (step_ % 50 == 0 || step_ == steps_) CheckBank();
      CheckEditedBank();
      CheckTeachingAndPictures(targets);
      if (HasFailure()) break;
      for (platform::Window* w : platform::Registry::Open()) reached_.insert(w->ClassName());
    }
    popups.stop();
    platform::Registry::CloseAll();
    qApp->removeEventFilter(&gate);
    platform::DoEvents();
    CheckBank();
  }

  const std::set<std::string>& Reached() const { return reached_; }
  const std::map<std::string, int>& Roads() const { return roads_; }
  int Restarts() const { return restarts_; }
  int SessionsChecked() const { return sessionsChecked_; }
  double SlowestMs() const { return slowestMs_; }
  const std::string& Slowest() const { return slowest_; }

 private:
  int Pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  bool HasFailure() const { return Failures() > failuresAtStart_; }

  void Log(const std::string& what) {
    std::ostringstream s;
    s << "step " << step_ << ": " << what;
    history_.push_back(s.str());
    if (history_.size() > 25) history_.pop_front();
    if (trace_) {
      std::printf("%s\n", s.str().c_str());
      std::fflush(stdout);
    }
  }

  std::string Recent() const {
    std::string out = "seed " + std::to_string(seed_) + ", the last actions:\n";
    for (const std::string& h : history_) out += "  " + h + "\n";
    return out;
  }

  // The program as it starts: the application's bar and the splash.
  void Start() {
    F().quit.statuses.clear();
    app::Startup();
    platform::DoEvents();
  }

  // A window the user can see and reach.
  static bool Shown(const platform::Window* w) { return w && !w->IsClosed() && w->host() && w->host()->isVisible(); }
  static bool Usable(const platform::Control& c) {
    return c.widget() && c.widget()->isVisible() && c.widget()->isEnabled();
  }

  std::vector<platform::Window*> ShownWindows() const {
    std::vector<platform::Window*> out;
    for (platform::Window* w : platform::Registry::Open())
      if (Shown(w)) out.push_back(w);
    return out;
  }

  template <class T>
  std::vector<T*> UsableControls(platform::Window& w) const {
    std::vector<T*> out;
    for (const auto& c : w.Controls())
      if (auto* t = dynamic_cast<T*>(c.get()); t && Usable(*t)) out.push_back(t);
    return out;
  }

  std::string Name(platform::Window& w) const { return w.ClassName(); }
  std::string Name(platform::Control& c) const { return std::string(c.window().ClassName()) + "." + c.Name(); }

  // The program quit or closed its last window: the user starts it again.
  bool Restart() {
    bool quit = !F().quit.statuses.empty();
    if (!quit && !ShownWindows().empty()) return false;
    Log(quit ? "the program quit; started again" : "no window left; started again");
    ++restarts_;
    platform::Registry::CloseAll();
    platform::DoEvents();
    Start();
    return true;
  }

  void Act() {
    if (Restart()) {
      plan_.clear();
      return;
    }
    if (!plan_.empty()) return FollowRoad();
    // Now and then, mostly once something has been answered, the user leaves
    // a running drill by one of the roads that end it from elsewhere.
    if (DrillShown() && Chance(RecordEmpty() ? 2 : 5) && TakeRoad()) return;
    std::vector<platform::Window*> shown = ShownWindows();
    platform::Window* front = platform::Registry::Front();
    platform::Window* w = Shown(front) && Chance(75) ? front : shown[Pick(int(shown.size()))];
    const int roll = Pick(100);
    if (roll < 26) PushButton(*w);
    else if (roll < 40) ChooseMenuItem(*w);
    else if (roll < 52) ClickList(*w);
    else if (roll < 58) ChoosePopupRow(*w);
    else if (roll < 68) Type(*w);
    else if (roll < 80) Click(*w);
    else if (roll < 84) PressKey(*w);
    else if (roll < 88) Resize(*w);
    else if (roll < 90) CloseBox(*w);
    else if (roll < 91) PushHiddenEntry();
    else Time();
  }

  // Some windows are opened only by buttons that the layout hides and that
  // nothing shows (or shows only while the bank is being edited). So that the
  // walk gets into those windows too, it now and then pushes one from code.
  void PushHiddenEntry() {
    static const char* const kHidden[] = {"frmContents.cmdReview", "frmMain.cmdImage"};
    std::vector<platform::PushButton*> entries;
    for (platform::Window* w : ShownWindows())
      for (const auto& c : w->Controls())
        if (auto* b = dynamic_cast<platform::PushButton*>(c.get()); b && b->widget() && b->widget()->isEnabled())
          for (const char* h : kHidden)
            if (Name(*b) == h) entries.push_back(b);
    if (entries.empty()) return Time();
    platform::PushButton* b = entries[Pick(int(entries.size()))];
    Log("hidden entry " + Name(*b) + " \"" + b->Caption() + "\"");
    platform::Guarded([b]() {
      b->Push();
      return false;
    });
  }

  // What ends the program: taken less often, so that a walk gets somewhere.
  static bool Leaves(const std::string& name) {
    return name == "FileQuit" || name == "FileEnd" || name == "frmSplash.cmdExit" || name == "frmContents.cmdExit";
  }

  void PushButton(platform::Window& w) {
    auto buttons = UsableControls<platform::PushButton>(w);
    if (!Chance(3))
      buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [this](auto* b) { return Leaves(Name(*b)); }),
                    buttons.end());
    if (buttons.empty()) return Click(w);
    platform::PushButton* b = buttons[Pick(int(buttons.size()))];
    Log("push " + Name(*b) + " \"" + b->Caption() + "\"");
    // A push from the screen runs guarded, as the button's click does.
    platform::Guarded([b]() {
      b->Push();
      return false;
    });
  }

  void ChooseMenuItem(platform::Window& w) {
    platform::MenuBar* bar = w.GetMenuBar() ? w.GetMenuBar() : platform::ApplicationMenuBar();
    if (!bar) return PushButton(w);
    bar->Refresh();
    std::vector<platform::MenuItem*> items;
    const bool leave = Chance(3);
    for (platform::MenuItem* m : bar->Entries()) {
      if (m->Count() > 0 || m->IsSeparator() || !m->Available()) continue;
      bool visible = true;
      for (platform::MenuItem* p = m; p; p = p->ParentItem()) visible = visible && p->Visible();
      if (visible && (!Leaves(m->Name()) || leave)) items.push_back(m);
    }
    if (items.empty()) return PushButton(w);
    platform::MenuItem* m = items[Pick(int(items.size()))];
    Log("menu " + Name(w) + " " + m->Name() + " \"" + m->Text() + "\"");
    m->Invoke();
  }

  void ClickList(platform::Window& w) {
    auto lists = UsableControls<platform::ListBox>(w);
    if (lists.empty()) return Click(w);
    platform::ListBox* l = lists[Pick(int(lists.size()))];
    // Any item view: what the list is drawn with is the platform's business.
    auto* view = qobject_cast<QAbstractItemView*>(l->widget());
    if (!view || !view->model()) return;
    QHeaderView* h = nullptr;
    if (auto* tree = qobject_cast<QTreeView*>(view)) h = tree->header();
    else if (auto* table = qobject_cast<QTableView*>(view)) h = table->horizontalHeader();
    QAbstractItemModel* model = view->model();
    const int how = Pick(10);
    if (how == 0 && h && h->isVisible() && h->count() > 0) {
      // A click on a heading.
      const int col = Pick(h->count());
      const int x = h->sectionViewportPosition(col) + std::max(1, h->sectionSize(col) / 2);
      Log("heading " + Name(*l) + " column " + std::to_string(col));
      QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(std::max(1, x), h->height() / 2));
      return;
    }
    if (model->rowCount() == 0) {
      Log("click empty list " + Name(*l));
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
      return;
    }
    const int row = Pick(model->rowCount());
    const QModelIndex index = model->index(row, 0);
    view->scrollTo(index);
    QRect r = view->visualRect(index);
    if (!r.isValid()) return;
    const QPoint at(std::min(r.center().x(), view->viewport()->width() - 2), r.center().y());
    if (how < 4) {
      Log("double click " + Name(*l) + " row " + std::to_string(row));
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    } else {
      Log("click " + Name(*l) + " row " + std::to_string(row));
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
  }

  void ChoosePopupRow(platform::Window& w) {
    auto popups = UsableControls<platform::PopupMenu>(w);
    if (popups.empty()) return Click(w);
    platform::PopupMenu* p = popups[Pick(int(popups.size()))];
    if (p->ListCount() == 0) return;
    const int row = Pick(p->ListCount());
    Log("popup " + Name(*p) + " row " + std::to_string(row) + " \"" + p->List(row) + "\"");
    SelectPopupRow(*p, row);
  }
  // The combo box's own signal, as a choice in its list would send it.
  static void SelectPopupRow(platform::PopupMenu& p, int row) {
    auto* combo = qobject_cast<QComboBox*>(p.widget());
    if (combo) {
      combo->setCurrentIndex(row);
      emit combo->activated(row);
    } else {
      p.SetListIndex(row);
    }
  }

  void Type(platform::Window& w) {
    auto fields = UsableControls<platform::TextField>(w);
    if (fields.empty()) return Click(w);
    platform::TextField* f = fields[Pick(int(fields.size()))];
    const std::string& text = texts_[Pick(int(texts_.size()))];
    QWidget* target = f->widget();
    if (auto* te = qobject_cast<QTextEdit*>(target)) target = te->viewport();
    Log("type into " + Name(*f) + " " + std::to_string(text.size()) + " bytes \"" + text.substr(0, 40) + "\"");
    f->SetFocus();
    auto* line = qobject_cast<QLineEdit*>(f->widget());
    auto* area = qobject_cast<QTextEdit*>(f->widget());
    if (Chance(40)) {
      // Everything there is replaced: select all, then delete.
      QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(target, Qt::Key_Delete);
    }
    if (text.size() <= 60) {
      TypeKeys(target, QString::fromStdString(text));
    } else if (line && !line->isReadOnly()) {
      line->insert(QString::fromStdString(text));  // as a paste would (none into a read-only field)
    } else if (area && !area->isReadOnly()) {
      area->insertPlainText(QString::fromStdString(text));
    }
    if (Chance(70)) QTest::keyClick(target, Qt::Key_Return);
  }

  // One key press and release per character, any script (QTest's own
  // typing knows only ASCII).
  static void TypeKeys(QWidget* target, const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
      QString ch = text.mid(i, text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
      i += ch.size() - 1;
      int key = 0;
      const char16_t u = ch.at(0).unicode();
      if (u == '\t') key = Qt::Key_Tab;
      else if (u == '\n') key = Qt::Key_Return;
      else if (u < 128) key = QChar(u).toUpper().unicode();
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, ch);
      QApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, ch);
      QApplication::sendEvent(target, &release);
    }
  }

  // A left or right click somewhere on a control or on the window itself.
  void Click(platform::Window& w) {
    std::vector<QWidget*> targets{w.content()};
    std::vector<std::string> names{Name(w)};
    for (const auto& c : w.Controls()) {
      if (!Usable(*c) || c->kind() == platform::Kind::Timer) continue;
      targets.push_back(c->widget());
      names.push_back(Name(*c));
    }
    int i = Pick(int(targets.size()));
    for (int k = 0; k < 5 && Leaves(names[i]) && !Chance(5); ++k) i = Pick(int(targets.size()));
    QWidget* t = targets[i];
    if (auto* te = qobject_cast<QTextEdit*>(t)) t = te->viewport();
    if (auto* view = qobject_cast<QAbstractItemView*>(t)) t = view->viewport();
    const bool right = Chance(25);
    const QPoint at(Pick(std::max(1, t->width())), Pick(std::max(1, t->height())));
    Log(std::string(right ? "right" : "left") + " click " + names[i] + " at " + std::to_string(at.x()) + "," +
        std::to_string(at.y()));
    QTest::mouseClick(t, right ? Qt::RightButton : Qt::LeftButton, {}, at);
  }

  void PressKey(platform::Window& w) {
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Left,
                                   Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Space, Qt::Key_A,
                                   Qt::Key_B,      Qt::Key_C,     Qt::Key_D,      Qt::Key_Delete, Qt::Key_Backspace};
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != w.host()) target = w.content();
    const Qt::Key k = keys[Pick(int(std::size(keys)))];
    Log("key " + QKeySequence(k).toString().toStdString() + " in " + Name(w));
    QTest::keyClick(target, k);
  }

  void Resize(platform::Window& w) {
    const int how = Pick(8);
    if (how == 0) {
      Log("maximize " + Name(w));
      w.host()->showMaximized();
    } else if (how == 1) {
      Log("restore " + Name(w));
      w.host()->showNormal();
    } else {
      const int width = 50 + Pick(1600), height = 50 + Pick(1200);
      Log("resize " + Name(w) + " to " + std::to_string(width) + "x" + std::to_string(height));
      w.host()->resize(width, height);
    }
  }

  void CloseBox(platform::Window& w) {
    // The last window's close box ends the program: taken less often.
    if (ShownWindows().size() == 1 && !Chance(30)) return Resize(w);
    Log("close box of " + Name(w));
    w.host()->close();
  }

  // Time passes: the clock moves on and the running timers fire.
  void Time() {
    F().clock.micros += int64_t(Pick(120'000)) * 1000;
    F().clock.now.second = (F().clock.now.second + Pick(60)) % 60;
    std::vector<platform::Timer*> running;
    for (platform::Window* w : platform::Registry::Open())
      for (const auto& c : w->Controls())
        if (auto* t = dynamic_cast<platform::Timer*>(c.get()); t && t->Running()) running.push_back(t);
    if (running.empty() || Chance(30)) {
      Log("wait");
      platform::DoEvents();
      return;
    }
    platform::Timer* t = running[Pick(int(running.size()))];
    Log("timer " + Name(*t));
    platform::Guarded([t]() {
      t->Fire();
      return false;
    });
  }

  // ---------------------------------------------------------------- roads that end a running drill

  // A road is taken one action a step, so that every step's checks see what
  // each action stored: bring the hub beside the drill, choose a row, push.
  // A leg that is not needed lets the next one act in the same step; one
  // that cannot be reached any more (a random answer closed a window) ends
  // the road there.
  enum class Leg { Done, Skip, Lost };
  using Plan = std::vector<std::function<Leg()>>;

  bool DrillShown() const {
    Main* w = QuestionWindow();
    return w && Shown(w) && ui::drill::Session::Current().HeldBy(*w);
  }
  static Hub* OpenHub() {
    platform::Window* found = platform::Registry::Find(typeid(Hub));
    return found && !found->IsClosed() ? static_cast<Hub*>(found) : nullptr;
  }
  platform::Window* ShownOf(const std::string& windowClass) const {
    for (platform::Window* w : platform::Registry::Open())
      if (Shown(w) && windowClass == w->ClassName()) return w;
    return nullptr;
  }
  template <class T>
  T* Reachable(const std::string& windowClass, const std::string& name) const {
    platform::Window* w = ShownOf(windowClass);
    auto* c = w ? dynamic_cast<T*>(w->Find(name)) : nullptr;
    return c && Usable(*c) ? c : nullptr;
  }
  // The chapter the drill runs under; "" for "All".
  static std::string DrilledChapter() {
    const std::string key = ui::drill::Session::Current().Key();
    return platform::EqualsIgnoreCase(key, "All") ? "" : key;
  }

  void FollowRoad() {
    while (!plan_.empty()) {
      std::function<Leg()> leg = std::move(plan_.front());
      plan_.erase(plan_.begin());
      const Leg done = leg();
      if (done == Leg::Done) return;
      if (done == Leg::Lost) {
        plan_.clear();
        break;
      }
    }
    Log("road " + road_ + ": left off; wait");
    platform::DoEvents();
  }

  // The hub as the user finds it beside the drill: brought forward when a
  // drill hid it. Not an action of its own.
  Leg HubBeside() {
    Hub* hub = OpenHub();
    if (!hub) return Leg::Lost;
    if (!Shown(hub)) {
      Log("road " + road_ + ": the table of contents brought beside the drill");
      hub->Show();
      platform::DoEvents();
    }
    return Shown(hub) ? Leg::Skip : Leg::Lost;
  }
  // A push by name; `yes` answers the first question it asks with Yes.
  // `road` names the road reached by it.
  Leg RoadPush(const std::string& windowClass, const std::string& name, bool yes = false, const char* road = nullptr) {
    auto* b = Reachable<platform::PushButton>(windowClass, name);
    if (!b) return Leg::Lost;
    Log("road " + road_ + ": push " + Name(*b) + " \"" + b->Caption() + "\"" + (yes ? ", answered Yes" : ""));
    if (road) ++roads_[road];
    if (yes) F().messages.answers.assign(1, true);
    platform::Guarded([b]() {
      b->Push();
      return false;
    });
    F().messages.answers.clear();
    return Leg::Done;
  }
  // A click on the first row that `wanted` accepts, from a random row on.
  Leg RoadRow(const std::string& windowClass, const std::string& name, std::function<bool(const std::string&)> wanted) {
    auto* l = Reachable<platform::ListBox>(windowClass, name);
    if (!l || l->ListCount() == 0) return Leg::Lost;
    const int n = l->ListCount(), from = Pick(n);
    for (int k = 0; k < n; ++k) {
      const int row = (from + k) % n;
      if (!wanted(l->List(row))) continue;
      Log("road " + road_ + ": click " + Name(*l) + " row " + std::to_string(row) + " \"" + l->List(row) + "\"");
      auto* view = qobject_cast<QAbstractItemView*>(l->widget());
      QRect r;
      if (view && view->model()) {
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        r = view->visualRect(index);
      }
      if (r.isValid() && r.center().y() < view->viewport()->height())
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(std::min(r.center().x(), view->viewport()->width() - 2), r.center().y()));
      else
        l->SetListIndex(row);  // a list squeezed too small to click in
      return Leg::Done;
    }
    return Leg::Lost;
  }
  Leg RoadType(const std::string& windowClass, const std::string& name, const std::string& text) {
    auto* f = Reachable<platform::TextField>(windowClass, name);
    if (!f) return Leg::Lost;
    Log("road " + road_ + ": type into " + Name(*f) + " \"" + text + "\"");
    f->SetFocus();
    QTest::keyClick(f->widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f->widget(), Qt::Key_Delete);
    TypeKeys(f->widget(), QString::fromStdString(text));
    return Leg::Done;
  }
  // The hub's row of the chapter drilled, or of another one.
  static std::function<bool(const std::string&)> Chapter(const std::string& drilled, bool same) {
    return [drilled, same](const std::string& row) {
      return !row.empty() && platform::EqualsIgnoreCase(row, drilled) == same;
    };
  }

  // A choice clicked for the question shown (the answer button follows
  // where the mode asks for it).
  Leg RoadAnswer() {
    std::vector<platform::Control*> choices;
    for (const char* name : {"optA", "optB", "optC", "optD"})
      if (auto* c = Reachable<platform::Control>("frmMain", name)) choices.push_back(c);
    if (choices.empty()) return Leg::Skip;
    platform::Control* c = choices[Pick(int(choices.size()))];
    Log("road " + road_ + ": answer with " + Name(*c));
    QTest::mouseClick(c->widget(), Qt::LeftButton);
    return Leg::Done;
  }

  // Chooses one road among those the drill now allows and takes its first
  // leg; false when none could be taken.
  bool TakeRoad() {
    const std::string drilled = DrilledChapter();
    const bool second = Chance(50);  // which end a two-ended road takes
    std::vector<std::pair<std::string, Plan>> roads;
    auto hubPush = [this](const char* control, bool yes, const char* road) {
      return Plan{[this] { return HubBeside(); }, [=, this] { return RoadPush("frmContents", control, yes, road); }};
    };
    roads.push_back({"Resume", hubPush("cmdReLoad", Chance(75), "hub: Resume Test")});
    roads.push_back({"New Questions", hubPush("cmdFindNew", false, "hub: New Questions")});
    roads.push_back({"Updated Questions", hubPush("cmdChange", false, "hub: Updated Questions")});
    roads.push_back({"Scenario Questions", hubPush("cmdScene", false, "hub: Scenario Questions")});
    roads.push_back({"Print Test Results", hubPush("cmdPrint", false, "hub: Print Test Results")});
    roads.push_back({"Reset Stats", hubPush("cmdReset", false, "hub: Reset Stats")});
    roads.push_back({"Load Chapter", {[this] { return HubBeside(); },
                                      [=, this] { return RoadRow("frmContents", "List1", Chapter(drilled, false)); },
                                      [this] { return RoadPush("frmContents", "cmdLoadChapter", false,
                                                               "hub: Load Chapter of another chapter"); }}});
    if (!drilled.empty()) {
      const std::string renamed = "Renamed " + std::to_string(seed_) + "-" + std::to_string(step_);
      roads.push_back({"rename", {[this] { return HubBeside(); },
                                  [=, this] { return RoadRow("frmContents", "List1", Chapter(drilled, true)); },
                                  [this] { return RoadPush("frmContents", "cmdInput"); },
                                  [=, this] { return RoadType("frmContents", "txtRename", renamed); },
                                  [this] { return RoadPush("frmContents", "cmdRename", true,
                                                           "hub: rename of the chapter drilled"); }}});
      // The merge goes into another chapter as the hub lists it.
      auto target = std::make_shared<std::string>();
      roads.push_back({"merge", {[this] { return HubBeside(); },
                                 [=, this] {
                                   Hub* hub = OpenHub();
                                   for (int k = 0; hub && k < 5; ++k) {
                                     const int row = Pick(std::max(1, hub->List1().ListCount()));
                                     if (row < hub->List1().ListCount() && Chapter(drilled, false)(hub->List1().List(row)))
                                       *target = hub->List1().List(row);
                                   }
                                   return target->empty() ? Leg::Lost : RoadRow("frmContents", "List1", Chapter(drilled, true));
                                 },
                                 [this] { return RoadPush("frmContents", "cmdMerge"); },
                                 [=, this] { return RoadType("frmContents", "txtRename", *target); },
                                 [this] { return RoadPush("frmContents", "cmdRename", true,
                                                          "hub: merge of the chapter drilled"); }}});
      roads.push_back({"delete", {[this] { return HubBeside(); },
                                  [=, this] { return RoadRow("frmContents", "List1", Chapter(drilled, true)); },
                                  [this] { return RoadPush("frmContents", "cmdDelete", true,
                                                           "hub: delete of the chapter drilled"); }}});
    }
    roads.push_back({"score history", {[this] { return HubBeside(); },
                                       [this] { return RoadPush("frmContents", "cmdCharts"); },
                                       [this] {
                                         // A first visit asks for a name first.
                                         if (ShownOf("frmRemember")) return Leg::Skip;
                                         return RoadType("frmContents", "txtEnterName", "Student");
                                       },
                                       [this] {
                                         if (ShownOf("frmRemember")) return Leg::Skip;
                                         return RoadPush("frmContents", "cmdOK");
                                       },
                                       [this] { return RoadPush("frmRemember", "PushButton2", false,
                                                                "score history: Load Incorrectly Answered Questions Only"); }}});
    roads.push_back({"launcher", {[this] { return HubBeside(); },
                                  [this] { return RoadPush("frmContents", "cmdNR"); },
                                  [this] { return RoadRow("frmNR", "List1", [](const std::string& r) { return !r.empty(); }); },
                                  [this] { return RoadPush("frmNR", "cmdLaunch", false, "launcher: Launch Chapter"); }}});
    roads.push_back({"saved list", {[this] {
                                      // None saved yet: the drill's list is saved first.
                                      if (Whole(soak::Value(bank_, "SELECT count(*) FROM Clone")) > 0) return Leg::Skip;
                                      return RoadPush("frmMain", "cmdClone");
                                    },
                                    [this] { return RoadPush("frmMain", "cmdRecall"); },
                                    [this] {
                                      return RoadRow("frmMain", "List2", [](const std::string& r) { return !r.empty(); });
                                    },
                                    [this] { return RoadPush("frmMain", "cmdLoad", true, "question window: saved list loaded"); }}});
    roads.push_back({"chapter list", {[=, this] {
                       auto* p = Reachable<platform::PopupMenu>("frmMain", "cmb1");
                       if (!p) return Leg::Lost;
                       std::vector<int> rows;
                       for (int r = 1; r < p->ListCount(); ++r)
                         if (!platform::EqualsIgnoreCase(p->List(r), ui::drill::Session::Current().Key())) rows.push_back(r);
                       if (rows.empty()) return Leg::Lost;
                       const int row = rows[Pick(int(rows.size()))];
                       Log("road " + road_ + ": popup " + Name(*p) + " row " + std::to_string(row) + " \"" + p->List(row) + "\"");
                       ++roads_["question window: chapter list"];
                       SelectPopupRow(*p, row);
                       return Leg::Done;
                     }}});
    // After the drill has ended: the vocabulary list printed (the printing
    // centre builds a question window hidden), then its Exit or "Reset Stats".
    roads.push_back({"vocabulary print", {[this] { return RoadPush("frmMain", "cmdExit"); },
                                          [this] { return HubBeside(); },
                                          [this] { return RoadPush("frmContents", "cmdTerms"); },
                                          [this] { return RoadPush("frmTerms", "cmdCreate"); },
                                          [this] { return RoadPush("frmVocab", "cmdPirint", false, "vocabulary list printed"); },
                                          [=, this] {
                                            if (second) return RoadPush("frmBuild", "cmdExit", false, "printing centre: Exit after the drill");
                                            HubBeside();
                                            return RoadPush("frmContents", "cmdReset", Chance(50), "hub: Reset Stats beside a hidden window");
                                          }}});
    // Review mode, left open while the drill ends: its "Read" builds a
    // question window hidden; then its Exit or "Reset Stats".
    if (!drilled.empty())
      roads.push_back({"review", {[this] { return RoadPush("frmMain", "cmdReview1"); },
                                  [this] { return RoadPush("frmMain", "cmdExit"); },
                                  [this] { return RoadPush("frmRead", "cmdRead", false, "review: Read after the drill"); },
                                  [=, this] {
                                    if (second) return RoadPush("frmRead", "cmdExit", false, "review: Exit after the drill");
                                    HubBeside();
                                    return RoadPush("frmContents", "cmdReset", Chance(50), "hub: Reset Stats beside a hidden window");
                                  }}});
    auto& chosen = roads[Pick(int(roads.size()))];
    road_ = chosen.first;
    plan_ = std::move(chosen.second);
    // Mostly the session leaves with an answer in it, so that its end stores
    // something to check.
    if (RecordEmpty() && Chance(70))
      plan_.insert(plan_.begin(), {[this] { return RoadAnswer(); },
                                   [this] {
                                     return Reachable<platform::PushButton>("frmMain", "cmdAnswer2")
                                                ? RoadPush("frmMain", "cmdAnswer2")
                                                : Leg::Skip;
                                   }});
    std::function<Leg()> first;
    while (!plan_.empty()) {
      first = std::move(plan_.front());
      plan_.erase(plan_.begin());
      const Leg done = first();
      if (done == Leg::Done) return true;
      if (done == Leg::Lost) break;
    }
    plan_.clear();
    return false;
  }

  void AnswerPopups() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      std::vector<QAction*> actions;
      for (QAction* a : menu->actions())
        if (a->isEnabled() && !a->isSeparator() && a->isVisible()) actions.push_back(a);
      auto pick = [this](int n) { return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(popupRng_); };
      if (actions.empty() || pick(10) < 3) {
        Log("  context menu dismissed");
        menu->close();
      } else {
        QAction* a = actions[pick(int(actions.size()))];
        Log("  context menu item \"" + a->text().toStdString() + "\"");
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
      }
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    for (platform::Window* w : platform::Registry::Open())
      if (modal && w->host() == modal) modal = nullptr;  // the program's own modal windows
    if (modal) {
      ADD_FAILURE() << "a dialog outside the seams: " << modal->metaObject()->className() << " \""
                    << modal->windowTitle().toStdString() << "\"\n"
                    << Recent();
      if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
      else modal->close();
    }
  }

  void CheckMessages() {
    auto check = [this](const std::vector<std::string>& texts, size_t& seen, const char* kind) {
      for (; seen < texts.size(); ++seen) {
        const std::string bad = Internal(texts[seen]);
        if (!bad.empty())
          ADD_FAILURE() << "a " << kind << " shows internal text (\"" << bad << "\"):\n" << texts[seen] << "\n"
                        << Recent();
      }
    };
    check(F().messages.shown, shownSeen_, "message box");
    check(F().messages.asked, askedSeen_, "question");
    // The print fake keeps every call; only the latest matter.
    if (F().printer.calls.size() > 10000) F().printer.calls.clear();
  }

  // ---------------------------------------------------------------- the drill's invariants

  static int Whole(const std::string& text) { return int(platform::ToInteger(platform::Val(text))); }

  static Main* QuestionWindow() {
    platform::Window* w = platform::Registry::Find(typeid(Main));
    return w && !w->IsClosed() ? static_cast<Main*>(w) : nullptr;
  }

  void Broken(const std::string& what) { ADD_FAILURE() << "after step " << step_ << ": " << what << "\n" << Recent(); }

  // The question window's place and counts, unless a new question is being
  // composed (its fields then belong to no row).
  void CheckDrill() {
    Main* found = QuestionWindow();
    if (!found || found->AddMode) return;
    Main& w = *found;
    const int position = Whole(w.txtSet().Text());
    if (w.rs && w.rs->RecordCount() > 0) {
      std::ostringstream s;
      if (w.rs->Position() != position - 1) {
        s << "the list stands on row " << w.rs->Position() + 1 << " under the position label " << position;
      } else if (w.txtCall().Text() != w.rs->Field("Call") || w.txtQNUM().Text() != w.rs->Field("QNUM")) {
        s << "position " << position << " shows question " << w.txtCall().Text().substr(0, 40) << " (#"
          << w.txtQNUM().Text().substr(0, 40) << "), its row holds " << w.rs->Field("Call").substr(0, 40) << " (#"
          << w.rs->Field("QNUM").substr(0, 40) << ")";
      } else if (w.wq) {
        const int want = std::min(position - 1, w.wq->RecordCount());
        if (w.wq->BOF() || std::min(w.wq->Position(), w.wq->RecordCount()) != want)
          s << "the session-mark cursor stands on row " << w.wq->Position() + 1 << ", the position is " << position;
      }
      if (!s.str().empty()) Broken(s.str());
    }
    const int answered = Whole(w.txtCount1().Text()), right = Whole(w.txtCorrect().Text()),
              wrong = Whole(w.txtIncorrect().Text());
    const int score = right + wrong > 0 ? int(int64_t(100) * right / (right + wrong)) : 0;
    if (answered != right + wrong || right < 0 || wrong < 0 || Whole(w.txtScore().Text()) != score)
      Broken("the counts do not add up: " + w.txtCount1().Text() + " answered, " + w.txtCorrect().Text() +
             " right, " + w.txtIncorrect().Text() + " wrong, " + w.txtScore().Text() + "%");
  }

  // ---------------------------------------------------------------- the walk's own record of the session

  // The question on show before a step: its position and ID.
  // A saved list is drilled on copies, which carry no ID: the copy's
  // chapter stands for it.
  struct OnShow {
    int position = 0;
    std::string id, copyChapter;
  };
  OnShow ShownQuestion() const {
    Main* w = QuestionWindow();
    if (!w || !w->Visible() || !w->rs || w->rs->AtEnd() || w->rs->BOF()) return {};
    const bool copy = platform::EqualsIgnoreCase(w->rs->SourceTable(), "Clone");
    return {Whole(w->txtSet().Text()), copy ? "" : w->rs->Field("ID"),
            copy ? platform::UpperASCII(w->rs->Field("Chapter")) : ""};
  }
  std::set<int> MarkedPositions() const {
    std::set<int> out;
    std::istringstream in(soak::Value(bank_, "SELECT group_concat(ID, ' ') FROM Mark WHERE XX <> ''"));
    for (int n; in >> n;) out.insert(n);
    return out;
  }

  // An answer is counted where its position gets its session mark: the
  // position on show when the step began (stepping on comes after the count).
  // The walk notes that question's ID; its chapter comes from the bank.
  void RecordAnswers(const OnShow& before) {
    const std::set<int> marked = MarkedPositions();
    // An answer on a position the Mark table has no row for leaves no trace.
    if (before.position > markRows_) beyondMarks_ = true;
    for (int p : marked) {
      if (marked_.count(p) || p != before.position) continue;
      if (trace_)
        std::printf("  (answer recorded: position %d, question %s%s)\n", p, before.id.c_str(),
                    before.copyChapter.c_str());
      if (!before.id.empty()) answeredIds_.insert(before.id);
      else if (!before.copyChapter.empty()) copyChapters_.insert(before.copyChapter);
    }
    marked_ = marked;
  }
  std::string Ids() const {
    std::string out;
    for (const std::string& id : answeredIds_) out += " " + id;
    for (const std::string& c : copyChapters_) out += " (a copy in " + c + ")";
    return out;
  }
  bool RecordEmpty() const { return answeredIds_.empty() && copyChapters_.empty(); }
  void ForgetRecord() {
    answeredIds_.clear();
    copyChapters_.clear();
    beyondMarks_ = false;
  }
  // The chapters of these questions as the bank names them now, in one query.
  std::set<std::string> ChaptersOf(const std::set<std::string>& ids) const {
    std::set<std::string> chapters(copyChapters_);
    if (ids.empty()) return chapters;
    std::string in;
    for (const std::string& id : ids) in += (in.empty() ? "'" : ",'") + platform::EscapeSQLData(id) + "'";
    std::istringstream rows(soak::Value(bank_,
                                        "SELECT group_concat(c, char(30)) FROM (SELECT DISTINCT UPPER(coalesce(Chapter, "
                                        "'')) AS c FROM Questions WHERE ID IN (" + in + "))"));
    for (std::string c; std::getline(rows, c, char(30));) chapters.insert(c);
    return chapters;
  }
  // The chapters of the questions answered since the session started, as the
  // bank names them now (a rename carries them along; a deleted question is
  // no longer an answer of the session).
  std::set<std::string> AnsweredChapters() {
    std::set<std::string> chapters(copyChapters_);
    for (auto it = answeredIds_.begin(); it != answeredIds_.end();) {
      const std::string chapter =
          soak::Value(bank_, "SELECT coalesce(Chapter, '') || '#' FROM Questions WHERE ID = '" +
                                 platform::EscapeSQLData(*it) + "' LIMIT 1");
      if (chapter.empty()) {
        it = answeredIds_.erase(it);
        continue;
      }
      chapters.insert(platform::UpperASCII(chapter.substr(0, chapter.size() - 1)));
      ++it;
    }
    return chapters;
  }

  // What a session's end records: the last-session row, the score history
  // and every chapter's high score.
  struct Stored {
    std::string lastSession, history;
    std::string lastChapter, lastRest;  // the last session's chapter, and the rest of its row
    std::map<std::string, std::string> lines;
  };
  Stored StoredSessions() const {
    Stored s;
    s.lastChapter = platform::UpperASCII(soak::Value(bank_, "SELECT coalesce(Chapter,'') FROM Settings1 LIMIT 1"));
    s.lastRest = soak::Value(bank_,
                             "SELECT coalesce(Correct,'') || '|' || coalesce(Incorrect,'') || '|' || "
                             "coalesce(Score,'') || '|' || coalesce(Count,'') || '|' || coalesce(Date1,'') || '|' || "
                             "coalesce(Time1,'') FROM Settings1 LIMIT 1");
    s.lastSession = soak::Value(bank_,
                                "SELECT coalesce(Correct,'') || '|' || coalesce(Incorrect,'') || '|' || "
                                "coalesce(Score,'') || '|' || coalesce(Count,'') || '|' || coalesce(Chapter,'') || '|' "
                                "|| coalesce(Date1,'') || '|' || coalesce(Time1,'') FROM Settings1 LIMIT 1");
    s.history = soak::Value(bank_,
                            "SELECT count(*) || '|' || coalesce(group_concat(rowid || ':' || coalesce(Chapter,'') || ':' "
                            "|| coalesce(Score,'') || ':' || coalesce(Date,''), ','), '') FROM Remember");
    std::istringstream rows(soak::Value(
        bank_, "SELECT group_concat(coalesce(Chapter,'') || char(31) || coalesce(Line,''), char(30)) FROM Chapters"));
    for (std::string row; std::getline(rows, row, char(30));) {
      const size_t cut = row.find(char(31));
      s.lines[platform::UpperASCII(row.substr(0, cut))] = cut == std::string::npos ? "" : row.substr(cut + 1);
    }
    return s;
  }
  // A step that ran a command which clears or renames the stored results.
  bool StepClearsOrRenames() const {
    static const char* const kCommands[] = {"frmRemember.cmdErase",  "frmRemember.cmdClearChapter",
                                            "mnuClearStudyChapter",  "mnuClearAllRemember",
                                            "frmContents.cmdRename", "frmContents.cmdDelete",
                                            "frmContents.cmdSave",   "frmMain.cmdClearMemory"};
    const std::string prefix = "step " + std::to_string(step_) + ":";
    for (const std::string& h : history_)
      if (h.compare(0, prefix.size(), prefix) == 0)
        for (const char* c : kCommands)
          if (h.find(c) != std::string::npos) return true;
    return false;
  }

  // A step that records a session ended one with an answer counted, and its
  // results went to the chapter drilled ("All" for answers of several
  // chapters; no high score then). Outside a session's end only the commands
  // that clear or rename them change these rows. A merge or a delete of the
  // chapter drilled ends its session first, in the same step: the answers'
  // chapters as they stood before the step tell where that session belongs.
  void CheckStoredSessions(const Stored& stored, const std::set<std::string>& chaptersBefore) {
    const Stored now = StoredSessions();
    Stored before = stored;
    FollowRename(before, now);
    std::set<std::string> changedLines;
    for (const auto& [chapter, line] : now.lines) {
      auto was = before.lines.find(chapter);
      if (was != before.lines.end() && was->second != line) changedLines.insert(chapter);
    }
    const bool recorded = now.lastSession != before.lastSession || now.history != before.history || !changedLines.empty();
    if (!recorded) {
      if (!QuestionWindow() || !QuestionWindow()->Visible()) ForgetRecord();  // no drill: no session
      return;
    }
    if (StepClearsOrRenames() || before.lines.size() != now.lines.size()) {
      if (now.lastSession != before.lastSession) {
        CheckSessionEnd(chaptersBefore, {}, before, now);
        ForgetRecord();
        return;
      }
      // The command changed them; a drill that goes on keeps its answers.
      Main* w = QuestionWindow();
      if (!w || !w->Visible() || Whole(w->txtCount1().Text()) == 0) ForgetRecord();
      return;
    }
    CheckSessionEnd(AnsweredChapters(), changedLines, before, now);
    ForgetRecord();
  }

  // A chapter renamed in this step (one name gone from Chapters, one new,
  // the same count): the copies answered and the stored last session follow
  // its name, so that the rename alone records no session.
  void FollowRename(Stored& before, const Stored& now) {
    if (before.lines.size() != now.lines.size()) return;
    std::vector<std::string> gone, added;
    for (const auto& [chapter, line] : before.lines)
      if (!now.lines.count(chapter)) gone.push_back(chapter);
    for (const auto& [chapter, line] : now.lines)
      if (!before.lines.count(chapter)) added.push_back(chapter);
    if (gone.size() != 1 || added.size() != 1) return;
    if (copyChapters_.erase(gone[0])) copyChapters_.insert(added[0]);
    if (before.lastChapter == gone[0] && now.lastChapter == added[0] && before.lastRest == now.lastRest) {
      before.lastChapter = now.lastChapter;
      before.lastSession = now.lastSession;
    }
  }

  void CheckSessionEnd(const std::set<std::string>& chapters, const std::set<std::string>& changedLines,
                       const Stored& before, const Stored& now) {
    ++sessionsChecked_;
    if (chapters.empty()) {
      if (!beyondMarks_) Broken("a session was recorded with no answer counted in it (the walk's record is empty)");
      return;
    }
    const std::string stored = soak::Value(bank_, "SELECT coalesce(Chapter,'') FROM Settings1 LIMIT 1");
    const std::string key = platform::UpperASCII(stored);
    const bool all = key == "ALL";
    if (!all && (chapters.size() != 1 || *chapters.begin() != key))
      Broken("the session's answers were in " + std::to_string(chapters.size()) + " chapter(s) (first \"" +
             *chapters.begin() + "\"), its results went to \"" + stored + "\"; questions answered:" + Ids());
    for (const std::string& c : changedLines) {
      if (all || c != key)
        Broken("the session's end changed the high score of \"" + c + "\", drilled: \"" + stored + "\"");
      else if (platform::Val(now.lines.at(c)) < platform::Val(before.lines.at(c)))
        Broken("the session's end lowered the high score of \"" + c + "\" from " + before.lines.at(c) + " to " +
               now.lines.at(c));
    }
  }

  // The table of contents' statistics: 0 <= correct <= answered <= questions.
  void CheckHubCounts() {
    platform::Window* found = platform::Registry::Find(typeid(Hub));
    if (!found || found->IsClosed()) return;
    auto& hub = static_cast<Hub&>(*found);
    const int correct = Whole(hub.txtDCorrect().Text()), answered = Whole(hub.txtDTotalAnswered().Text()),
              questions = Whole(hub.txtDTotalQuestions().Text());
    if (correct < 0 || correct > answered || answered > questions)
      Broken("the table of contents counts " + hub.txtDCorrect().Text() + " correct of " +
             hub.txtDTotalAnswered().Text() + " answered of " + hub.txtDTotalQuestions().Text() + " questions");
  }

  // What the shown table of contents highlights is what its key and the
  // chapter on show name: one chapter (in any case), or "All" with "All"
  // shown; no row highlighted goes with no chapter named.
  void CheckHubSelection() {
    platform::Window* found = platform::Registry::Find(typeid(Hub));
    if (!Shown(found)) return;
    auto& hub = static_cast<Hub&>(*found);
    const std::string key = hub.txtK().Text(), shown = hub.txtChapter().Text();
    const int row = hub.List1().ListIndex();
    const std::string highlighted = row >= 0 ? hub.List1().List(row) : "";
    const bool same = platform::EqualsIgnoreCase(key, shown) && platform::EqualsIgnoreCase(key, highlighted);
    const bool all = platform::EqualsIgnoreCase(key, "All") && platform::EqualsIgnoreCase(shown, "All");
    if (!same && !all)
      Broken("the table of contents highlights \"" + highlighted + "\" while its key is \"" + key +
             "\" and it shows \"" + shown + "\"");
  }

  // Another program reads the bank beside the walk, as a backup tool would;
  // then SQLite checks it.
  void CheckBank() {
    const std::string read = soak::ReadAsAnotherProgram(bank_);
    if (read.size() < 3 || read.substr(read.size() - 3) != " ok")
      ADD_FAILURE() << "another program reading the bank after step " << step_ << " found: " << read << "\n"
                    << Recent();
    const std::string result = soak::IntegrityCheck(bank_);
    if (result != "ok") ADD_FAILURE() << "integrity check after step " << step_ << ": " << result << "\n" << Recent();
  }

  // What the editor must leave after every step: every question in a
  // chapter that exists; no two questions sharing a Call (every road that
  // adds a question, the chapter copy included, numbers it after the bank's
  // largest Call, and a deleted question's Call goes with it); and a question's texts
  // changed only by a step that stores the question shown.
  void CheckEditedBank() {
    const std::string orphans =
        soak::Value(bank_,
                    "SELECT group_concat(DISTINCT coalesce(Chapter, '<none>')) FROM Questions q WHERE NOT EXISTS "
                    "(SELECT 1 FROM Chapters c WHERE UPPER(c.Chapter) = UPPER(q.Chapter))");
    if (!orphans.empty())
      ADD_FAILURE() << "after step " << step_ << " questions are in chapters that do not exist: " << orphans << "\n"
                    << Recent();
    const std::string shared = soak::Value(
        bank_, "SELECT group_concat(Call, ', ') FROM (SELECT Call FROM Questions GROUP BY Call HAVING count(*) > 1)");
    if (!shared.empty())
      ADD_FAILURE() << "after step " << step_ << " questions share the Calls " << shared << "\n" << Recent();

    std::map<std::string, std::string> texts;
    const std::string all = soak::Value(
        bank_,
        "SELECT group_concat(ID || char(31) || coalesce(Question, '') || char(31) || coalesce(A, '') || char(31) "
        "|| coalesce(B, '') || char(31) || coalesce(C, '') || char(31) || coalesce(D, '') || char(31) || "
        "coalesce(Answer, '') || char(31) || coalesce(FF, ''), char(30)) FROM Questions WHERE coalesce(ID, '') "
        "<> ''");
    std::istringstream rows(all);
    for (std::string row; std::getline(rows, row, char(30));) {
      const size_t cut = row.find(char(31));
      texts[row.substr(0, cut)] = row.substr(cut == std::string::npos ? row.size() : cut + 1);
    }
    // A store: Update, Update Database, the transfer's Add, the teaching-text,
    // picture and notes-copy buttons, or a "save first?" answered on a road.
    bool stores = false;
    for (size_t i = askedAtLastCheck_; i < F().messages.asked.size(); ++i)
      stores = stores || F().messages.asked[i].find("save") != std::string::npos;
    askedAtLastCheck_ = F().messages.asked.size();
    const std::string prefix = "step " + std::to_string(step_) + ":";
    for (const std::string& h : history_) {
      if (h.compare(0, prefix.size(), prefix) != 0) continue;
      for (const char* s : {"frmMain.cmdSave2", "frmMain.cmdUpdateDatabase", "frmMain.cmdAdd", "frmMain.cmdCopy",
                            "frmTeach", "frmImage"})
        stores = stores || h.find(s) != std::string::npos;
    }
    if (!stores) {
      for (const auto& [id, now] : texts) {
        auto was = questionTexts_.find(id);
        if (was != questionTexts_.end() && was->second != now)
          ADD_FAILURE() << "step " << step_ << " changed the texts of question " << id
                        << " without storing a question:\n  was: " << was->second << "\n  now: " << now << "\n"
                        << Recent();
      }
    }
    questionTexts_ = std::move(texts);
  }

  // ---------------------------------------------------------------- teaching texts and pictures

  // The questions a step may store, as they stand before it: the question
  // the editor's fields hold, and those the teaching-text and picture
  // windows were opened for ("" where there is none).
  struct StoreTargets {
    std::string fields, teach, image;
  };
  static StoreTargets StoreTargetsBefore() {
    StoreTargets t;
    if (Main* w = QuestionWindow(); w && !w->draft.fresh) t.fields = w->draft.id;
    if (platform::Window* f = platform::Registry::Find(typeid(class ui::frmTeach)); f && !f->IsClosed())
      t.teach = static_cast<class ui::frmTeach*>(f)->questionId;
    if (platform::Window* f = platform::Registry::Find(typeid(class ui::frmImage)); f && !f->IsClosed())
      t.image = static_cast<class ui::frmImage*>(f)->questionId;
    return t;
  }

  // Each question's teaching text and picture, as a fingerprint by ID (in
  // hex, so that no text can pass for a separator).
  std::map<std::string, size_t> TeachingAndPictures() const {
    std::map<std::string, size_t> out;
    std::istringstream rows(soak::Value(
        bank_, "SELECT group_concat(hex(coalesce(ID, '')) || ':' || hex(coalesce(Teach, '')) || ':' || "
               "hex(coalesce(Picture, '')), ',') FROM Questions"));
    for (std::string row; std::getline(rows, row, ',');) {
      const size_t cut = row.find(':');
      size_t& print = out[row.substr(0, cut)];
      print = print * 31 + std::hash<std::string>()(cut == std::string::npos ? "" : row.substr(cut + 1));
    }
    return out;
  }

  // A question's teaching text and picture change only in a step that
  // stores that question: an update of the question in the editor's fields
  // (its buttons, the notes' Copy, a "save first?" answered Yes), or a save
  // of the side window opened for it, which stores through the fields when
  // it was opened for the question they hold.
  void CheckTeachingAndPictures(const StoreTargets& before) {
    std::map<std::string, size_t> now = TeachingAndPictures();
    std::set<std::string> may;
    bool fieldsStored = false;
    for (size_t i = askedAtTeachCheck_; i < F().messages.asked.size(); ++i)
      fieldsStored = fieldsStored || F().messages.asked[i].find("save") != std::string::npos;
    askedAtTeachCheck_ = F().messages.asked.size();
    const std::string prefix = "step " + std::to_string(step_) + ":";
    for (const std::string& h : history_) {
      if (h.compare(0, prefix.size(), prefix) != 0) continue;
      for (const char* s : {"frmMain.cmdSave2", "frmMain.cmdUpdateDatabase", "frmMain.cmdAdd", "frmMain.cmdCopy"})
        fieldsStored = fieldsStored || h.find(s) != std::string::npos;
      for (const auto& [window, id] : {std::pair{"frmTeach", before.teach}, std::pair{"frmImage", before.image}}) {
        if (h.find(window) == std::string::npos) continue;
        if (id.empty() || id == before.fields) fieldsStored = true;
        else may.insert(id);
      }
    }
    if (fieldsStored && !before.fields.empty()) may.insert(before.fields);
    for (const auto& [hexId, print] : now) {
      auto was = teachingAndPictures_.find(hexId);
      if (was == teachingAndPictures_.end() || was->second == print) continue;
      const std::string id = QByteArray::fromHex(QByteArray::fromStdString(hexId)).toStdString();
      if (!may.count(id))
        ADD_FAILURE() << "step " << step_ << " changed the teaching text or picture of question " << id
                      << ", which it did not store (it could store: "
                      << (may.empty() ? std::string("none") : *may.begin()) << ")\n"
                      << Recent();
    }
    teachingAndPictures_ = std::move(now);
  }

  uint32_t seed_;
  int steps_;
  // The walk's own record of the running session: the questions answered
  // since it started, by ID, and the positions marked in the bank.
  std::set<std::string> answeredIds_;
  std::set<std::string> copyChapters_;  // of a saved list's copies answered
  std::set<int> marked_;
  int markRows_ = 0;
  bool beyondMarks_ = false;
  int sessionsChecked_ = 0;
  int step_ = 0;
  // Each question's texts by ID as the last step left them (none before the first).
  std::map<std::string, std::string> questionTexts_;
  size_t askedAtLastCheck_ = 0;
  // Each question's teaching text and picture by ID (in hex), as the last step left them.
  std::map<std::string, size_t> teachingAndPictures_;
  size_t askedAtTeachCheck_ = 0;
  std::mt19937 rng_;
  std::mt19937 popupRng_;  // for menus and dialogs answered while they run
  std::vector<std::string> texts_;
  std::string bank_;
  bool trace_ = false;
  std::deque<std::string> history_;
  size_t shownSeen_ = 0, askedSeen_ = 0;
  int failuresAtStart_ = 0;
  std::set<std::string> reached_;
  // The road being taken beside the drill, its legs still to come, and how
  // often each road was reached.
  std::string road_;
  Plan plan_;
  std::map<std::string, int> roads_;
  int restarts_ = 0;
  double slowestMs_ = 0;
  std::string slowest_;
};

// The windows a walk can reach from the splash.
const char* const kAllWindows[] = {"frmSplash", "frmContents", "frmMain",   "frmAbout", "frmInput",
                                   "frmRemember", "frmReview", "frmRead",   "frmVocab", "frmTerms",
                                   "frmBuild",  "frmTeach",    "frmImage",  "frmSkill", "frmNR"};

// The roads that leave a running drill from elsewhere, as the walk counts them.
const char* const kAllRoads[] = {"hub: Resume Test",
                                 "hub: New Questions",
                                 "hub: Updated Questions",
                                 "hub: Scenario Questions",
                                 "hub: Print Test Results",
                                 "hub: Reset Stats",
                                 "hub: Load Chapter of another chapter",
                                 "hub: rename of the chapter drilled",
                                 "hub: merge of the chapter drilled",
                                 "hub: delete of the chapter drilled",
                                 "score history: Load Incorrectly Answered Questions Only",
                                 "launcher: Launch Chapter",
                                 "question window: saved list loaded",
                                 "question window: chapter list",
                                 "vocabulary list printed",
                                 "printing centre: Exit after the drill",
                                 "review: Read after the drill",
                                 "review: Exit after the drill",
                                 "hub: Reset Stats beside a hidden window"};

// The offscreen platform says so each time a window comes to the front.
QtMessageHandler previousHandler = nullptr;
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("does not support raise()") || message.contains("does not support grabbing")) return;
  if (previousHandler) previousHandler(type, context, message);
}

TEST(RandomActions, EveryWindowSurvivesSeededRandomUse) {
  previousHandler = qInstallMessageHandler(QuietRaise);
  const int64_t first = soak::EnvNumber("DRILLMATE_SOAK_FIRST", 1);
  const int64_t seeds = soak::EnvNumber("DRILLMATE_SOAK_SEEDS", 20);
  const int steps = int(soak::EnvNumber("DRILLMATE_SOAK_STEPS", 1000));
  // The long run goes on past a failing seed and lists the failures at the end.
  const bool keepGoing = soak::EnvNumber("DRILLMATE_SOAK_KEEP_GOING", 0) != 0;
  std::string failed;
  std::set<std::string> reached;
  std::map<std::string, int> roads;
  int64_t total = 0, sessions = 0;
  for (int64_t seed = first; seed < first + seeds; ++seed) {
    std::printf("seed %lld: %d steps (rerun: DRILLMATE_SOAK_FIRST=%lld DRILLMATE_SOAK_SEEDS=1)\n",
                static_cast<long long>(seed), steps, static_cast<long long>(seed));
    std::fflush(stdout);
    const auto t0 = std::chrono::steady_clock::now();
    const int failuresBefore = Failures();
    RandomWalk walk(uint32_t(seed), steps);
    walk.Run();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int taken = 0;
    for (const auto& [road, n] : walk.Roads()) taken += n;
    std::printf(
        "seed %lld: %.1f s, %zu windows, %d restarts, %d sessions stored, %d roads taken, slowest step %.0f ms (%s)\n",
        static_cast<long long>(seed), s, walk.Reached().size(), walk.Restarts(), walk.SessionsChecked(), taken,
        walk.SlowestMs(), walk.Slowest().c_str());
    std::fflush(stdout);
    reached.insert(walk.Reached().begin(), walk.Reached().end());
    for (const auto& [road, n] : walk.Roads()) roads[road] += n;
    sessions += walk.SessionsChecked();
    if (Failures() > failuresBefore) {
      failed += " " + std::to_string(seed);
      if (!keepGoing) break;
    } else {
      total += steps;
    }
  }
  if (!failed.empty()) std::printf("soak: failed seeds:%s\n", failed.c_str());
  std::string missed;
  for (const char* w : kAllWindows)
    if (!reached.count(w)) missed += std::string(" ") + w;
  std::printf("soak: %lld seeds, %lld steps in clean seeds; windows reached: %zu; never reached:%s\n",
              static_cast<long long>(seeds), static_cast<long long>(total), reached.size(),
              missed.empty() ? " none" : missed.c_str());
  std::string taken, untaken;
  int reachedRoads = 0;
  for (const char* r : kAllRoads) {
    if (!roads.count(r)) {
      untaken += std::string(" \"") + r + "\"";
      continue;
    }
    ++reachedRoads;
    taken += std::string(taken.empty() ? "" : ", ") + r + " " + std::to_string(roads.at(r));
  }
  std::printf("soak: %lld sessions stored and checked; roads that end a running drill reached: %d of %zu (%s); never "
              "reached:%s\n",
              static_cast<long long>(sessions), reachedRoads, std::size(kAllRoads), taken.c_str(),
              untaken.empty() ? " none" : untaken.c_str());
  qInstallMessageHandler(previousHandler);
}

}  // namespace
