// What the editor offers in each of its modes: after every road into a mode
// (or out of typing within one) the editing buttons and the ways off the
// question stand as the table says, the status label naming the mode.

#include <functional>

#include "editing_support.h"
#include "platform/menu.h"

namespace editing_test {
namespace {

// Each control as "name:ve": v when visible, e when enabled, '.' otherwise.
std::string States(Main& w) {
  std::string s;
  // The order here is the order in the table's strings, since the test compares the whole text at
  // once: moving, adding or renaming an entry changes what each row must say.
  const std::pair<const char*, platform::Control*> controls[] = {
      {"New", &w.cmdNew()},     {"Save", &w.cmdSave()}, {"Update", &w.cmdSave2()}, {"Delete", &w.cmdDelete()},
      {"Next", &w.cmdNext()},   {"Exit", &w.cmdExit()}, {"Spell", &w.cmdSpell()},  {"Teach", &w.cmdTeach()},
      {"Answer", &w.txtAnswer()}};
  // A control that is shown but disabled reads "Exit:v.", one that is hidden but still enabled
  // reads "Next:.e"; the two flags are independent, so both are recorded. The separating space is
  // left out before the first entry.
  for (const auto& [name, c] : controls)
    s += std::string(s.empty() ? "" : " ") + name + ":" + (c->Visible() ? "v" : ".") + (c->Enabled() ? "e" : ".");
  // Lock is reported by visibility alone, so it has one flag where the others have two.
  return s + " Lock:" + (w.QuestionsLockQuestions().Visible() ? "v" : ".");
}

// One row of the table: `take` runs on the window just opened on `chapter`, then `mode` and
// `states` must match exactly.
struct Case {
  const char* road;
  const char* chapter;
  std::function<void(Main&)> take;
  const char* mode;
  const char* states;
};

TEST_F(Editing, EachModeOffersItsOwnControls) {
  // Needs an unlocked window, because New is disabled while locked; the rows using it call
  // PressState first.
  const auto NewQuestion = [](Main& w) {
    w.cmdNew().Push();
    Type(w.txtQuestion(), "Which valve drains the pump?");
    Type(w.txtA(), "drain");
    Type(w.txtAnswer(), "A");
  };
  // Neighbouring rows differ in few flags, and those are the point. Typing into a stored question
  // hides Next ("Next:.e"), while typing a new one leaves it shown but disabled ("Next:v.").
  const Case cases[] = {
      {"opened", "Pumps", [](Main&) {}, "Locked",
       "New:v. Save:v. Update:.e Delete:v. Next:ve Exit:ve Spell:.e Teach:.e Answer:.e Lock:."},
      {"unlocked", "Pumps", [](Main& w) { PressState(w); }, "Unlocked",
       "New:ve Save:v. Update:.. Delete:ve Next:ve Exit:ve Spell:ve Teach:ve Answer:ve Lock:v"},
      {"locked again", "Pumps", [](Main& w) { PressState(w), PressState(w); }, "Locked",
       "New:v. Save:v. Update:.. Delete:v. Next:ve Exit:ve Spell:.e Teach:.e Answer:ve Lock:."},
      {"typing undone", "Pumps",
       [](Main& w) {
         // The Backspace takes the "x" out again, so the text equals the stored one: Update is
         // disabled and Next is back, unlike in the "typing" row.
         PressState(w), Type(w.txtC(), "x");
         QTest::keyClick(w.txtC().widget(), Qt::Key_Backspace);
       },
       "Unlocked", "New:ve Save:.. Update:v. Delete:ve Next:ve Exit:ve Spell:ve Teach:ve Answer:ve Lock:v"},
      {"typing", "Pumps", [](Main& w) { PressState(w), Type(w.txtC(), "!"); }, "Unlocked",
       "New:v. Save:.. Update:ve Delete:v. Next:.e Exit:v. Spell:ve Teach:ve Answer:ve Lock:v"},
      {"typing stored", "Pumps", [](Main& w) { PressState(w), Type(w.txtC(), "!"), w.cmdSave2().Push(); },
       "Unlocked", "New:ve Save:.. Update:v. Delete:ve Next:ve Exit:ve Spell:ve Teach:ve Answer:ve Lock:v"},
      {"typing thrown away",
       "Pumps",
       [](Main& w) {
         PressState(w), Type(w.txtC(), "?");
         // The answer must be queued before the push, since leaving a changed question asks first.
         F().messages.Answer(false);
         w.cmdFirst().Push();
       },
       "Unlocked", "New:ve Save:.. Update:v. Delete:ve Next:ve Exit:ve Spell:ve Teach:ve Answer:.e Lock:v"},
      {"stored while locked", "Pumps",
       [](Main& w) {
         // Pushed only when the panel is hidden, so that a panel already open is left alone.
         if (!w.grpExamforge().Visible()) w.cmdTransfer().Push();
         w.txtSelectChapter().SetText("Ladders");
         w.cmdAdd().Push();
       },
       "Locked", "New:v. Save:.. Update:.. Delete:v. Next:ve Exit:ve Spell:.e Teach:.e Answer:.e Lock:."},
      {"new", "Pumps", [](Main& w) { PressState(w), w.cmdNew().Push(); }, "New",
       "New:v. Save:ve Update:.. Delete:v. Next:ve Exit:ve Spell:ve Teach:.e Answer:ve Lock:v"},
      {"typing a new question", "Pumps", [&](Main& w) { PressState(w), NewQuestion(w); }, "New",
       "New:v. Save:ve Update:.. Delete:v. Next:v. Exit:v. Spell:ve Teach:.e Answer:ve Lock:v"},
      {"new question saved", "Pumps", [&](Main& w) { PressState(w), NewQuestion(w), w.cmdSave().Push(); },
       "Unlocked", "New:ve Save:.. Update:ve Delete:ve Next:ve Exit:ve Spell:ve Teach:ve Answer:ve Lock:v"},
      {"new question given up", "Pumps", [](Main& w) { PressState(w), w.cmdNew().Push(), w.cmdFirst().Push(); },
       "Unlocked", "New:ve Save:.. Update:v. Delete:ve Next:ve Exit:ve Spell:ve Teach:ve Answer:.e Lock:v"},
      {"opened on an empty chapter", "Empty", [](Main&) {}, "New",
       "New:v. Save:ve Update:.. Delete:v. Next:ve Exit:ve Spell:.e Teach:.e Answer:ve Lock:v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    Main& w = Open(c.chapter);
    c.take(w);
    EXPECT_EQ(w.lblState().Text(), c.mode);
    // Checks the window's own mode besides the label, so the two cannot drift apart unnoticed.
    EXPECT_STREQ(ui::ModeCaption(w.Mode()), c.mode);
    EXPECT_EQ(States(w), c.states);
    // Each row starts from a newly opened window; closing this one keeps its mode and typing out
    // of the next.
    w.Close();
    F().messages.shown.clear();
  }
}

}  // namespace
}  // namespace editing_test
