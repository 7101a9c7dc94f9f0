#pragma once
// The printing centre: prints the question window's current list as tests,
// keys, answer sheets, a picture sheet and flash cards, prints term tests from
// the terminology tables, and keeps the title, typeface, print size and the
// two print colours that every printed sheet takes from its fields.

#include <string>

#include "platform/control.h"
#include "platform/database.h"
#include "platform/scaling.h"
#include "printing/PrintPageLayout.h"
#include "printing/question_texts.h"

namespace ui {

class frmBuild : public platform::ScalingWindow {
 public:
  explicit frmBuild(platform::BuildToken t) : ScalingWindow(t) {}
  const char* ClassName() const override { return "frmBuild"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  // The window's working record set (the settings row, or a term test's
  // rows) and its own connection to the bank.
  platform::RecordSetPtr rs;
  platform::ConnectionPtr TQS8D;

  void Event_Open() override;
  void Event_Resized() override;
  void Event_Resizing() override;

  // Controls, in creation order.
  platform::GroupBox& GroupBox1() const { return Get<platform::GroupBox>("GroupBox1"); }
  platform::RadioButton& optNoAnswers() const { return Get<platform::RadioButton>("optNoAnswers"); }
  platform::RadioButton& optAnswers() const { return Get<platform::RadioButton>("optAnswers"); }
  platform::RadioButton& optNotes() const { return Get<platform::RadioButton>("optNotes"); }
  platform::RadioButton& optNotesAnswers() const { return Get<platform::RadioButton>("optNotesAnswers"); }
  platform::PushButton& cmdAnswers() const { return Get<platform::PushButton>("cmdAnswers"); }
  platform::PushButton& cmdBuild() const { return Get<platform::PushButton>("cmdBuild"); }
  platform::PushButton& cmdAnswerSheet() const { return Get<platform::PushButton>("cmdAnswerSheet"); }
  platform::PushButton& cmdCorrection() const { return Get<platform::PushButton>("cmdCorrection"); }
  platform::Line& Line1() const { return Get<platform::Line>("Line1"); }
  platform::PushButton& cmdExit() const { return Get<platform::PushButton>("cmdExit"); }
  platform::PushButton& cmdPrintPictures() const { return Get<platform::PushButton>("cmdPrintPictures"); }
  platform::TextField& txtTerms() const { return Get<platform::TextField>("txtTerms"); }
  platform::TextField& txtDef() const { return Get<platform::TextField>("txtDef"); }
  platform::TextField& txtN() const { return Get<platform::TextField>("txtN"); }
  platform::TextField& txtP() const { return Get<platform::TextField>("txtP"); }
  platform::GroupBox& GroupBox3() const { return Get<platform::GroupBox>("GroupBox3"); }
  platform::PushButton& cmCustomTest() const { return Get<platform::PushButton>("cmCustomTest"); }
  platform::PushButton& cmdCustomJeopardy() const { return Get<platform::PushButton>("cmdCustomJeopardy"); }
  platform::PushButton& cmdGlossary() const { return Get<platform::PushButton>("cmdGlossary"); }
  platform::CheckBox& chkNumbered() const { return Get<platform::CheckBox>("chkNumbered"); }
  platform::PushButton& cmdTermTest() const { return Get<platform::PushButton>("cmdTermTest"); }
  platform::PushButton& cmdRanJep() const { return Get<platform::PushButton>("cmdRanJep"); }
  platform::TextField& txtRanTest() const { return Get<platform::TextField>("txtRanTest"); }
  platform::TextField& txtJep() const { return Get<platform::TextField>("txtJep"); }
  platform::Label& StaticText4() const { return Get<platform::Label>("StaticText4"); }
  platform::Label& StaticText5() const { return Get<platform::Label>("StaticText5"); }
  platform::GroupBox& GroupBox4() const { return Get<platform::GroupBox>("GroupBox4"); }
  platform::PushButton& cmdFlash1() const { return Get<platform::PushButton>("cmdFlash1"); }
  platform::PushButton& cmdFlash2() const { return Get<platform::PushButton>("cmdFlash2"); }
  platform::PushButton& cmdRead() const { return Get<platform::PushButton>("cmdRead"); }
  platform::GroupBox& GroupBox5() const { return Get<platform::GroupBox>("GroupBox5"); }
  platform::GroupBox& GroupBox2() const { return Get<platform::GroupBox>("GroupBox2"); }
  platform::RadioButton& optDefaultTitle() const { return Get<platform::RadioButton>("optDefaultTitle"); }
  platform::TextField& txtTestTitle() const { return Get<platform::TextField>("txtTestTitle"); }
  platform::Label& StaticText1() const { return Get<platform::Label>("StaticText1"); }
  platform::RadioButton& optCustomTitle() const { return Get<platform::RadioButton>("optCustomTitle"); }
  platform::Rectangle& recTitleColor() const { return Get<platform::Rectangle>("recTitleColor"); }
  platform::Rectangle& recTextColor() const { return Get<platform::Rectangle>("recTextColor"); }
  platform::PopupMenu& popFont() const { return Get<platform::PopupMenu>("popFont"); }
  platform::TextField& txtFont() const { return Get<platform::TextField>("txtFont"); }
  platform::PushButton& cmdRestore() const { return Get<platform::PushButton>("cmdRestore"); }
  platform::TextField& txtFontSize() const { return Get<platform::TextField>("txtFontSize"); }
  platform::Label& StaticText2() const { return Get<platform::Label>("StaticText2"); }
  platform::Label& StaticText3() const { return Get<platform::Label>("StaticText3"); }
  platform::PushButton& cmdChange() const { return Get<platform::PushButton>("cmdChange"); }
  platform::Label& StaticText6() const { return Get<platform::Label>("StaticText6"); }
  platform::Label& StaticText7() const { return Get<platform::Label>("StaticText7"); }
  platform::Label& StaticText8() const { return Get<platform::Label>("StaticText8"); }
  platform::TextField& txtPrintFont() const { return Get<platform::TextField>("txtPrintFont"); }
  platform::Label& StaticText10() const { return Get<platform::Label>("StaticText10"); }
  platform::TextField& txtCount() const { return Get<platform::TextField>("txtCount"); }
  platform::PushButton& cmdTitleColor() const { return Get<platform::PushButton>("cmdTitleColor"); }
  platform::PushButton& cmdTextColor() const { return Get<platform::PushButton>("cmdTextColor"); }
  platform::PushButton& PushButton1() const { return Get<platform::PushButton>("PushButton1"); }
  platform::Label& StaticText9() const { return Get<platform::Label>("StaticText9"); }
  platform::Label& StaticText11() const { return Get<platform::Label>("StaticText11"); }
  platform::Label& StaticText12() const { return Get<platform::Label>("StaticText12"); }
  platform::Label& StaticText13() const { return Get<platform::Label>("StaticText13"); }

  // Control handlers.
  void optNoAnswers_Action(platform::RadioButton&);
  void optAnswers_Action(platform::RadioButton&);
  void optNotes_Action(platform::RadioButton&);
  void optNotesAnswers_Action(platform::RadioButton&);
  void cmdAnswers_Action(platform::PushButton&);
  void cmdBuild_Action(platform::PushButton&);
  void cmdAnswerSheet_Action(platform::PushButton&);
  void cmdCorrection_Action(platform::PushButton&);
  void cmdExit_Action(platform::PushButton&);
  void cmdPrintPictures_Action(platform::PushButton&);
  // The term tests print from the terminology tables (frmBuild_terms.cpp).
  void cmCustomTest_Action(platform::PushButton&);
  void cmdCustomJeopardy_Action(platform::PushButton&);
  void cmdGlossary_Action(platform::PushButton&);
  void cmdTermTest_Action(platform::PushButton&);
  void cmdRanJep_Action(platform::PushButton&);
  void cmdFlash1_Action(platform::PushButton&);
  void cmdFlash2_Action(platform::PushButton&);
  void cmdRead_Action(platform::PushButton&);
  void optDefaultTitle_Action(platform::RadioButton&);
  void optCustomTitle_Action(platform::RadioButton&);
  bool recTitleColor_MouseDown(platform::Rectangle&, platform::EventArgs&);
  bool recTextColor_KeyDown(platform::Rectangle&, platform::EventArgs&);
  bool recTextColor_MouseDown(platform::Rectangle&, platform::EventArgs&);
  void popFont_Open(platform::PopupMenu&);
  void popFont_Change(platform::PopupMenu&);
  void cmdRestore_Action(platform::PushButton&);
  void txtFontSize_LostFocus(platform::TextField&);
  void cmdChange_Action(platform::PushButton&);
  void cmdTitleColor_Action(platform::PushButton&);
  void cmdTextColor_Action(platform::PushButton&);
  void PushButton1_Action(platform::PushButton&);

  // The printed sheets over the question window's list.
  void PrintAnswersAndNotes();
  void PrintNotesNoAnswers();
  void PrintAnswers();
  void PrintQuestions();
  // A plain answer sheet, one numbered line per question; no control calls it.
  void AnswerSheet();

  // What every sheet takes from this window while it prints: the title, the
  // title and text colours read at each page header, the page number written
  // into `pageField`.
  printing::PrintPageLayout::Settings PageSettings(platform::TextField& pageField) const;
  // The same for a print of another window, which writes none of this
  // window's fields: the page number is drawn as it is.
  printing::PrintPageLayout::Settings PageSettings() const;
  // The body size: the number the printer-size field begins with (0 without one).
  double BodySize() const;

 private:
  // The question sheets of "Build Test " and "Print Question And Correct
  // Answer": per row the numbered question under the new-page rule, then
  // `rest` draws the remainder of the block.
  void PrintQuestionSheet(int titleY, void (frmBuild::*rest)(printing::PrintPageLayout&, const QuestionTexts&));
  void ChoicesBlock(printing::PrintPageLayout& layout, const QuestionTexts& q);
  void ChoicesAndAnswerBlock(printing::PrintPageLayout& layout, const QuestionTexts& q);
  void ChoicesNotesBlock(printing::PrintPageLayout& layout, const QuestionTexts& q);
  void ChoicesAnswerNotesBlock(printing::PrintPageLayout& layout, const QuestionTexts& q);
  void CorrectAnswerNotesBlock(printing::PrintPageLayout& layout, const QuestionTexts& q);
  // The answer key, answer sheet and correction key: a grid of four columns.
  enum class GridSheet { AnswerKey, AnswerSheet, CorrectionKey };
  void PrintGrid(GridSheet sheet);
  // Both sides of the flash cards: side 1 the question, side 2 the correct choice.
  void PrintFlashCards(int side);
  // Selects the settings row into rs and writes the columns given.
  void StoreSettings(const std::vector<std::pair<std::string, std::string>>& columns);
  void PickColor(platform::Rectangle& swatch, const char* column);
};

class frmBuild& frmBuild();

}  // namespace ui
