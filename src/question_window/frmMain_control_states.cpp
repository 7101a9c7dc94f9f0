// The tables of what the editing and answering controls show, and the one
// function that applies them. A road that leaves a control alone says Keep:
// the lock, for one, leaves the correct letter shown, and the window's
// opening leaves the score panel as the layout built it.

#include "question_window/frmMain_control_states.h"

#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"

namespace ui {

namespace control_states {

namespace {

constexpr Flag K = Flag::Keep, On = Flag::On, Off = Flag::Off;

// ---- the editor's modes, as each begins

// The fields read-only (not a flag of these tables); New, Delete and Update
// go, with the buttons that change the question's teaching text, spelling
// and pictures.
constexpr Row kLocked[] = {
    {"QuestionsUnlockQuestions", On, K}, {"QuestionsLockQuestions", Off, K}, {"cmdSave", K, Off},
    {"cmdSave2", Off, K},                {"cmdDelete", K, Off},             {"cmdNew", K, Off},
    {"cmdTeach", Off, K},                {"cmdSpell", Off, K},              {"cmdImage", Off, K},
};

constexpr Row kUnlocked[] = {
    {"QuestionsUnlockQuestions", Off, K}, {"QuestionsLockQuestions", On, K}, {kEditableFields, On, K},
    {"cmdSave", K, Off},                  {"cmdSave2", Off, K},             {"cmdDelete", K, On},
    {"cmdNew", K, On},                    {"cmdTeach", On, K},              {"cmdSpell", On, K},
    {"cmdImage", On, K},
};

// A new question has no teaching text yet, and is stored by "Save" alone.
constexpr Row kNew[] = {
    {"cmdTeach", Off, K}, {"cmdTeach2", Off, K}, {"cmdNew", K, Off},    {"cmdSave", On, On},
    {"cmdDelete", K, Off}, {"cmdSave2", Off, K}, {kEditableFields, On, K},
};

// ---- a key in an editable field

// "Update" offered, every other way off the question closed (">Next>" hidden).
constexpr Row kTypingUnlocked[] = {
    {"cmdNew", K, Off},  {"cmdSave", Off, K},  {"cmdDelete", K, Off},   {"cmdSave2", On, On}, {"cmdExit", K, Off},
    {"cmdFirst", K, Off}, {"cmdPrevious", K, Off}, {"cmdNext", Off, K}, {"cmdLast", K, Off},
};

// "Save" offered, the moves and Exit disabled.
constexpr Row kTypingNew[] = {
    {"cmdFirst", K, Off}, {"cmdNext", K, Off}, {"cmdPrevious", K, Off}, {"cmdLast", K, Off},
    {"cmdExit", K, Off},  {"cmdSave", On, On}, {"cmdSave2", Off, K},
};

// ---- the stored question shown again

// A question stored while locked (the transfer panel's "Add" and "Update
// Database") leaves no New, Delete or Update on offer.
constexpr Row kStoredLocked[] = {
    {"cmdNew", K, Off},   {"cmdSave", Off, Off},     {"cmdDelete", K, Off}, {"cmdSave2", Off, Off}, {"cmdFirst", K, On},
    {"cmdPrevious", K, On}, {"cmdNext", On, On},     {"cmdLast", K, On},    {"cmdExit", K, On},
};

constexpr Row kStoredUnlocked[] = {
    {"cmdNew", K, On},     {"cmdSave", Off, Off}, {"cmdDelete", K, On}, {"cmdSave2", On, Off}, {"cmdFirst", K, On},
    {"cmdPrevious", K, On}, {"cmdNext", On, On},  {"cmdLast", K, On},   {"cmdExit", K, On},
};

// ---- no typing pending: the typing undone, or none made

// Unlocked, "Update" stays as the last store left it, with nothing to store.
constexpr Row kSettledUnlocked[] = {
    {"cmdNew", K, On},     {"cmdSave", K, Off},   {"cmdDelete", K, On}, {"cmdSave2", K, Off}, {"cmdFirst", K, On},
    {"cmdPrevious", K, On}, {"cmdNext", On, On},  {"cmdLast", K, On},   {"cmdExit", K, On},
};

// Locked, or a new question not typed into (it is given up on the way
// out): the ways off the question open; the mode's own buttons stay as it
// began.
constexpr Row kWaysOpen[] = {
    {"cmdFirst", K, On}, {"cmdPrevious", K, On}, {"cmdNext", On, On}, {"cmdLast", K, On}, {"cmdExit", K, On},
};

constexpr Row kNewEnds[] = {{"cmdTeach", On, K}, {"cmdSpell", On, K}};

constexpr Row kNewSaved[] = {
    {"cmdNew", K, On},     {"cmdSave", Off, Off}, {"cmdDelete", K, On}, {"cmdSave2", On, On}, {"cmdFirst", K, On},
    {"cmdPrevious", K, On}, {"cmdNext", K, On},   {"cmdLast", K, On},   {"cmdExit", K, On},
};

// ---- the window's opening

constexpr Row kOpens[] = {{"QuestionsLockQuestions", Off, K}, {"QuestionsUnlockQuestions", On, K}, {"cmdSave2", Off, K}};

constexpr Row kOpensOnEmptyChapter[] = {
    {"cmdNew", K, On},
    {"QuestionsUnlockQuestions", Off, K},
    {"QuestionsLockQuestions", On, K},
    {kEditableFields, On, K}};

// ---- the answer modes

// The Options menu offers every mode but the one in force; the answer button
// belongs to "Use Answer Button", and "Don't Tell Me How I'm Doing" trades
// the score panel for the peek button. Opening in another mode leaves the
// score panel as built, and opening in "Show Only Correct Answer" leaves the
// peek button as built too: shown.
constexpr Row kUseAnswerButton[] = {
    {"mnuUserAnswerButton", Off, K}, {"mnuBipassAnswerButton", On, K}, {"OptionsTurboAnswer", On, K},
    {"OptionsDontTell", On, K},      {"grp1", On, K, true},           {"cmdCheat", Off, K},
    {"cmdAnswer2", On, K},
};
constexpr Row kBypassAnswerButton[] = {
    {"mnuUserAnswerButton", On, K}, {"mnuBipassAnswerButton", Off, K}, {"OptionsTurboAnswer", On, K},
    {"OptionsDontTell", On, K},     {"grp1", On, K, true},            {"cmdCheat", Off, K},
    {"cmdAnswer2", Off, K},
};
constexpr Row kTurboAnswer[] = {
    {"mnuUserAnswerButton", On, K}, {"mnuBipassAnswerButton", On, K}, {"OptionsTurboAnswer", Off, K},
    {"OptionsDontTell", On, K},     {"grp1", On, K, true},           {"cmdCheat", Off, K},
    {"cmdAnswer2", Off, K},
};
constexpr Row kDontTell[] = {
    {"mnuUserAnswerButton", On, K}, {"mnuBipassAnswerButton", On, K}, {"OptionsTurboAnswer", On, K},
    {"OptionsDontTell", Off, K},    {"grp1", Off, K},                {"cmdCheat", On, K},
    {"cmdAnswer2", Off, K},
};
constexpr Row kShowOnlyCorrect[] = {
    {"mnuUserAnswerButton", On, K}, {"mnuBipassAnswerButton", On, K}, {"OptionsTurboAnswer", On, K},
    {"OptionsDontTell", On, K},     {"grp1", On, K, true},           {"cmdCheat", Off, K, true},
    {"cmdAnswer2", Off, K, true},
};
constexpr Row kOtherAnswerMode[] = {
    {"mnuUserAnswerButton", On, K}, {"mnuBipassAnswerButton", On, K}, {"OptionsTurboAnswer", On, K},
    {"OptionsDontTell", On, K},
};

}  // namespace

Table Begins(EditorMode mode) {
  switch (mode) {
    case EditorMode::Locked: return kLocked;
    case EditorMode::Unlocked: return kUnlocked;
    case EditorMode::New: return kNew;
  }
  return {};
}

Table Typing(EditorMode mode) {
  switch (mode) {
    case EditorMode::Locked: return {};  // the fields take no typing
    case EditorMode::Unlocked: return kTypingUnlocked;
    case EditorMode::New: return kTypingNew;
  }
  return {};
}

// A new question is never stored through "Update": it is saved, or given up
// (NewEnds and NewSaved), and the editor is unlocked then.
Table AfterStore(EditorMode mode) { return mode == EditorMode::Locked ? Table(kStoredLocked) : Table(kStoredUnlocked); }

Table Pending(EditorMode mode, bool typing) {
  if (typing) return Typing(mode);
  switch (mode) {
    case EditorMode::Locked: return kWaysOpen;
    case EditorMode::Unlocked: return kSettledUnlocked;
    case EditorMode::New: return kWaysOpen;
  }
  return {};
}

Table NewEnds() { return kNewEnds; }
Table NewSaved() { return kNewSaved; }
Table Opens() { return kOpens; }
Table OpensOnEmptyChapter() { return kOpensOnEmptyChapter; }

Table AnswerMode(const std::string& mode) {
  using drill::Is;
  if (Is(mode, drill::kUseAnswerButton)) return kUseAnswerButton;
  if (Is(mode, drill::kBypassAnswerButton)) return kBypassAnswerButton;
  if (Is(mode, drill::kTurboAnswer)) return kTurboAnswer;
  if (Is(mode, drill::kDontTell)) return kDontTell;
  if (Is(mode, drill::kShowOnlyCorrect)) return kShowOnlyCorrect;
  return kOtherAnswerMode;
}

}  // namespace control_states

void frmMain::ApplyControlStates(control_states::Table rows, bool opening) {
  using control_states::Flag;
  for (const control_states::Row& row : rows) {
    if (opening && row.chosenOnly) continue;
    if (row.control == std::string(control_states::kEditableFields)) {
      for (platform::TextField* field : editing::EditableFields(*this)) {
        if (row.visible != Flag::Keep) field->SetVisible(row.visible == Flag::On);
        if (row.enabled != Flag::Keep) field->SetEnabled(row.enabled == Flag::On);
      }
      continue;
    }
    if (platform::Control* control = Find(row.control)) {
      if (row.visible != Flag::Keep) control->SetVisible(row.visible == Flag::On);
      if (row.enabled != Flag::Keep) control->SetEnabled(row.enabled == Flag::On);
    } else {
      platform::MenuItem& item = MenuEntry(row.control);
      if (row.visible != Flag::Keep) item.SetVisible(row.visible == Flag::On);
      if (row.enabled != Flag::Keep) item.SetEnabled(row.enabled == Flag::On);
    }
  }
}

}  // namespace ui
