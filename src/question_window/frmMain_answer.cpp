// The road of one answer: the choice is judged and its marks written, the
// answer button shows the verdict, counts the position once per session and
// scores it, the verdict is spoken and the answer light set. The five answer
// modes decide what is shown and whether the window steps on by itself.

#include "app/bank_reports.h"
#include "app/pictures.h"
#include "app/settings.h"
#include "bank/question.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"

namespace ui {

using namespace drill;
using platform::EventArgs;

// Ends an answer's transaction: committed when its writes went through,
// rolled back otherwise or when the commit itself fails, so that no
// transaction stays open behind the window. True with none open.
bool frmMain::EndAnswerWrites(bool ok) {
  if (!answerWrites_) return true;
  const bool committed = ok && answerWrites_->Commit();
  answerWrites_.reset();
  return committed;
}

void frmMain::BeginAnswerWrites() {
  answerWrites_.emplace(TQS8D);
  // Without a transaction (the bank is held by another program) each write
  // goes alone and tells its own failure.
  if (!answerWrites_->Began()) answerWrites_.reset();
}

bool frmMain::AtQuestion() const { return rs && !rs->BOF() && !rs->AtEnd(); }

std::string frmMain::StoredLetter() const {
  return Mode() != EditorMode::New && AtQuestion() ? bank::StoredLetter(rs->Field("Answer")) : std::string();
}

// ---------------------------------------------------------------- answer check

void frmMain::optA_Action(platform::RadioButton& b) { AnswerCheck("A", b); }
void frmMain::optB_Action(platform::RadioButton& b) { AnswerCheck("B", b); }
void frmMain::optC_Action(platform::RadioButton& b) { AnswerCheck("C", b); }
void frmMain::optD_Action(platform::RadioButton& b) { AnswerCheck("D", b); }

void frmMain::AnswerCheck(const std::string& letter, platform::RadioButton& button) {
  // While a new question is composed the list stands on the question shown
  // before "New": no answer is judged, and nothing of that question changes.
  if (Mode() == EditorMode::New) {
    button.SetValue(false);
    return;
  }
  button.SetValue(true);  // already selected: nothing runs a second time
  answerRefusalTold_ = false;  // a new choice is a new answer
  // Without a question on screen (an empty chapter) there is nothing to judge.
  if (!AtQuestion()) {
    button.SetValue(false);
    return;
  }
  // The question's marks and the session mark of its position are written as
  // one transaction: the answer button's mark joins it and commits it.
  BeginAnswerWrites();
  rs->Edit();
  // Judged by the letter stored, not one typed into the answer box since.
  if (!platform::EqualsIgnoreCase(StoredLetter(), letter)) {
    txtSA().SetText("Incorrect");
    txtX().SetText("X");
    txtElephant().SetText("X");
    txtE().SetText("X");
    rs->SetField("X", platform::Trim(txtX().Text()));
    rs->SetField("Elephant", platform::Trim(txtElephant().Text()));
    rs->SetField("E", platform::Trim(txtE().Text()));
  } else {
    txtSA().SetText("Correct");
    txtX().SetText("");
    rs->SetField("X", platform::Trim(txtX().Text()));
  }
  // Counted once the answer button has been pressed for it: in "Use Answer
  // Button" the student may change his choice until then.
  verdict_ = txtSA().Text();
  txtSnoop().SetText(letter);
  txtRemember().SetText("X");
  rs->SetField("snoop", platform::Trim(txtSnoop().Text()));
  rs->SetField("Remember", platform::Trim(txtRemember().Text()));
  if (!rs->Update()) {
    AnswerNotSaved();
    // Nothing of a half-written answer stays in the bank.
    EndAnswerWrites(false);
  }

  if (!Is(txtOption().Text(), kUseAnswerButton)) cmdAnswer2().Push();
  // In "Use Answer Button" (or when the button had nothing to mark) the
  // question's marks are committed here, alone.
  if (!EndAnswerWrites(true)) AnswerNotSaved();
}

void frmMain::AnswerNotSaved() {
  if (answerRefusalTold_) return;
  answerRefusalTold_ = true;
  app::RecordedOrTold(false, TQS8D, "Your answer");
}

// The letter labels: the picture marks follow the choice, then the radio
// button is selected, which runs its check unless it was selected already.
void frmMain::PickLetter(const std::string& letter) {
  const std::pair<const char*, platform::Canvas*> marks[] = {
      {"A", &radA()}, {"B", &radB()}, {"C", &radC()}, {"D", &radD()}};
  for (auto& [l, mark] : marks)
    if (letter == l) mark->SetBackdrop(app::radOn());
  for (auto& [l, mark] : marks)
    if (letter != l) mark->SetBackdrop(app::radOff());
  if (letter == "A") optA().SetValue(true);
  else if (letter == "B") optB().SetValue(true);
  else if (letter == "C") optC().SetValue(true);
  else optD().SetValue(true);
}

bool frmMain::lblA_MouseDown(platform::Label&, EventArgs&) {
  PickLetter("A");
  return false;
}
bool frmMain::lblB1_KeyDown(platform::Label&, EventArgs&) {
  PickLetter("B");
  return false;
}
bool frmMain::lblC_KeyDown(platform::Label&, EventArgs&) {
  PickLetter("C");
  return false;
}
bool frmMain::lblD_KeyDown(platform::Label&, EventArgs&) {
  PickLetter("D");
  return false;
}

// A press on a picture mark that shows "off" turns it on and the others off;
// the choice itself follows through Timer3, once this press is over.
bool frmMain::MarkPicture(platform::Canvas& mark) {
  platform::PicturePtr off = app::radOff();
  if (off && mark.Backdrop() == off) {
    for (platform::Canvas* m : {&radA(), &radB(), &radC(), &radD()}) m->SetBackdrop(m == &mark ? app::radOn() : off);
  }
  Timer3().SetMode(1);
  return false;
}
bool frmMain::radA_MouseDown(platform::Canvas& c, EventArgs&) { return MarkPicture(c); }
bool frmMain::radB_MouseDown(platform::Canvas& c, EventArgs&) { return MarkPicture(c); }
bool frmMain::radC_MouseDown(platform::Canvas& c, EventArgs&) { return MarkPicture(c); }
bool frmMain::radD_MouseDown(platform::Canvas& c, EventArgs&) { return MarkPicture(c); }

void frmMain::Timer3_Action(platform::Timer&) {
  platform::PicturePtr on = app::radOn();
  if (!on) return;
  const std::pair<platform::Canvas*, platform::RadioButton*> pairs[] = {
      {&radA(), &optA()}, {&radB(), &optB()}, {&radC(), &optC()}, {&radD(), &optD()}};
  for (auto& [mark, option] : pairs) {
    if (mark->Backdrop() == on) {
      option->SetValue(true);
      return;
    }
  }
}

// Clears the answer area once a step to the next question has returned.
void frmMain::Timer4_Action(platform::Timer&) {
  for (platform::RadioButton* o : {&optA(), &optB(), &optC(), &optD()}) o->SetValue(false);
  txtAnswer().SetVisible(false);
  txtSA().SetVisible(false);
  for (platform::Canvas* m : {&radA(), &radB(), &radC(), &radD()}) m->SetBackdrop(app::radOff());
}

// ---------------------------------------------------------------- answer button

void frmMain::cmdAnswer2_Action(platform::PushButton&) {
  // Nothing is counted or marked while a new question is composed.
  if (Mode() == EditorMode::New) return;
  platform::Speak(" ", true);
  // Without a question on screen there is no answer to count or mark.
  if (!AtQuestion()) return;
  const std::string mode = txtOption().Text();
  if (Is(mode, kUseAnswerButton)) {
    txtAnswer().SetVisible(true);
    txtSA().SetVisible(true);
  }
  if (Is(mode, kBypassAnswerButton)) {
    txtAnswer().SetVisible(true);
    txtSA().SetVisible(true);
  }
  // A position counts once per list, with the verdict on the choice made for
  // it, in the session this window holds. Answer pressed before any choice
  // counts nothing.
  drill::Session& session = drill::Session::Current();
  if (!Is(lblX().Text(), "X") && !verdict_.empty() && session.HeldBy(*this)) {
    session.Count(AnswerKey(*rs, int(platform::ToInteger(platform::Val(txtSet().Text())))), rs->Field("Chapter"),
                  Is(verdict_, "Correct"));
  }
  // The verdict concerns the question answered, as stored, also after a
  // step has brought the next one on screen.
  const std::string letter = StoredLetter();
  const std::string a = LoadedText(txtA()), b = LoadedText(txtB()), c = LoadedText(txtC()), d = LoadedText(txtD());
  // Without a choice the position stays unanswered: a later choice counts.
  if (!verdict_.empty()) UpDateMark();
  if (Is(mode, kTurboAnswer)) {
    txtSA().SetVisible(true);
    cmdNext().Push();
  }
  if (Is(mode, kDontTell)) cmdNext().Push();
  if (chkSpeak().Value()) CallSpeak(txtSA().Text(), letter, a, b, c, d);
  GetLights();
}

// Nothing shows or pushes the older answer button.
void frmMain::cmdAnswer_Action(platform::PushButton&) {}

// ---------------------------------------------------------------- session mark and light

// The Mark cursor stays on the position's row between answers and steps, so
// the mark is written through it; a position without a Mark row keeps its
// mark in the window for the session.
void frmMain::UpDateMark() {
  if (!TQS8D) return;
  lblX().SetText("X");
  if (!wq || wq->BOF() || wq->AtEnd()) {
    marksBeyondTable_.insert(int(platform::ToInteger(platform::Val(txtSet().Text()))));
    // The answer's own writes end here all the same, before a step can show
    // a message with the bank still held.
    if (!EndAnswerWrites(true)) AnswerNotSaved();
    return;
  }
  // Joins the transaction of the answer being judged, or is one of its own.
  if (!answerWrites_) BeginAnswerWrites();
  wq->Edit();
  wq->SetField("XX", platform::Trim(lblX().Text()));
  const bool updated = wq->Update();
  if (!updated) AnswerNotSaved();
  // Only a transaction of the mark's own, or the answer's, is ended here.
  if (!EndAnswerWrites(updated) || !updated) {
    if (updated) AnswerNotSaved();  // the commit itself failed
    lblX().SetText(wq->Field("XX"));
  }
}

void frmMain::GetLights() {
  const std::string snoop = txtSnoop().Text();
  platform::PicturePtr light;
  if (platform::EqualsIgnoreCase(snoop, StoredLetter())) light = app::green_glass();
  else if (snoop.empty()) light = app::blue_glass();
  else light = app::red_glass();
  Light1().SetSourcePicture(light);
  Light1().Refresh();
}

// ---------------------------------------------------------------- spoken verdict

void frmMain::CallSpeak(const std::string& verdict, const std::string& letter, const std::string& a,
                        const std::string& b, const std::string& c, const std::string& d) {
  if (Is(verdict, "Incorrect")) {
    platform::Speak("Incorrect!", false);
    const std::pair<const char*, const std::string*> phrases[] = {{"The Correct Answer was A! ", &a},
                                                                  {"The Correct Answer was B! ", &b},
                                                                  {"The Correct Answer was C!", &c},
                                                                  {"The Correct Answer was D! ", &d}};
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
      if (platform::EqualsIgnoreCase(letter, letters[i])) {
        platform::Speak(phrases[i].first, false);
        platform::Speak(*phrases[i].second, false);
      }
    }
  } else if (Is(verdict, "Correct")) {
    platform::Speak("Correct!", false);
  }
}

// ---------------------------------------------------------------- answer modes

// Stores the mode in the settings row and takes it back from there; without
// the row the mode holds for this run, and the user hears it was not kept.
void frmMain::ChooseMode(const std::string& mode) {
  txtOption().SetText(mode);
  if (!TQS8D) return;
  if (app::StoredOrTold(app::SaveSetting(*TQS8D, "state", platform::Trim(mode)), TQS8D, "The answer mode"))
    txtOption().SetText(app::ReadSetting(*TQS8D, "state"));
}

// What each mode shows is a table of frmMain_control_states.cpp.
bool frmMain::_mnuUserAnswerButton_Action() {
  ChooseMode(kUseAnswerButton);
  ApplyControlStates(control_states::AnswerMode(kUseAnswerButton));
  ShowAllChoices();
  return false;
}

bool frmMain::_mnuBipassAnswerButton_Action() {
  ChooseMode(kBypassAnswerButton);
  ApplyControlStates(control_states::AnswerMode(kBypassAnswerButton));
  ShowAllChoices();
  return false;
}

bool frmMain::_OptionsTurboAnswer_Action() {
  ChooseMode(kTurboAnswer);
  ApplyControlStates(control_states::AnswerMode(kTurboAnswer));
  ShowAllChoices();
  return false;
}

bool frmMain::_OptionsDontTell_Action() {
  ChooseMode(kDontTell);
  ApplyControlStates(control_states::AnswerMode(kDontTell));
  ShowAllChoices();
  return false;
}

bool frmMain::_OptionShowCorrect_Action() {
  ChooseMode(kShowOnlyCorrect);
  ApplyControlStates(control_states::AnswerMode(kShowOnlyCorrect));
  ShowChoicesForMode();
  return false;
}

void frmMain::CallAnswerShow() {
  // The stored answer, as every judgement reads it, never typing not yet stored.
  const std::string letter = StoredLetter();
  platform::TextField* fields[] = {&txtA(), &txtB(), &txtC(), &txtD()};
  int shown = -1;
  if (platform::EqualsIgnoreCase(letter, "A")) shown = 0;
  else if (platform::EqualsIgnoreCase(letter, "B")) shown = 1;
  else if (platform::EqualsIgnoreCase(letter, "C")) shown = 2;
  else if (platform::EqualsIgnoreCase(letter, "D")) shown = 3;
  else return;
  // "All the above." points at the other choices, so they stay in view.
  const std::string d = LoadedText(txtD());
  if (shown == 3 && (Is(d, "All the above.") || Is(d, "All of the above"))) {
    ShowAllChoices();
    return;
  }
  for (int i = 0; i < 4; ++i) fields[i]->SetVisible(i == shown);
}

}  // namespace ui
