#pragma once
// The terminology library: the glossary table Terms, one term per row, looked
// up from an alphabetical list or a search field, shown in editable fields and
// in large type beside a picture, edited, read aloud, and the way into the
// custom vocabulary list.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/database.h"
#include "platform/scaling.h"

namespace ui {

class frmTerms : public platform::ScalingWindow {
 public:
  explicit frmTerms(platform::BuildToken t) : ScalingWindow(t) {}
  const char* ClassName() const override { return "frmTerms"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  void Event_Open() override;
  void Event_Resized() override;

  // Shows the current row of rs in the two fields and the two large labels.
  void UpDateDisplay();

  // The window's own connection, replaced on every change of the list's
  // selection, and its current result: the row the fields show.
  platform::ConnectionPtr TQS8D;
  platform::RecordSetPtr rs;

  // Controls, in creation order.
  platform::Canvas& Canvas2() const { return Get<platform::Canvas>("Canvas2"); }
  platform::Canvas& Canvas1() const { return Get<platform::Canvas>("Canvas1"); }
  platform::Label& lblTerm() const { return Get<platform::Label>("lblTerm"); }
  platform::Label& lblDef() const { return Get<platform::Label>("lblDef"); }
  platform::PushButton& cmdRead() const { return Get<platform::PushButton>("cmdRead"); }
  platform::Label& lblSearch() const { return Get<platform::Label>("lblSearch"); }
  platform::TextField& txtSearch() const { return Get<platform::TextField>("txtSearch"); }
  platform::PagedList& List1() const { return Get<platform::PagedList>("List1"); }
  platform::SpellCheckTextArea& txtTerm() const { return Get<platform::SpellCheckTextArea>("txtTerm"); }
  platform::SpellCheckTextArea& txtDef() const { return Get<platform::SpellCheckTextArea>("txtDef"); }
  platform::Label& StaticText1() const { return Get<platform::Label>("StaticText1"); }
  platform::TextField& txtCount() const { return Get<platform::TextField>("txtCount"); }
  platform::GroupBox& GroupBox1() const { return Get<platform::GroupBox>("GroupBox1"); }
  platform::PushButton& cmdNew() const { return Get<platform::PushButton>("cmdNew"); }
  platform::PushButton& cmdSave() const { return Get<platform::PushButton>("cmdSave"); }
  platform::PushButton& cmdDelete() const { return Get<platform::PushButton>("cmdDelete"); }
  platform::PushButton& cmdCreate() const { return Get<platform::PushButton>("cmdCreate"); }
  platform::PushButton& cmdExit() const { return Get<platform::PushButton>("cmdExit"); }
  platform::PushButton& PushButton1() const { return Get<platform::PushButton>("PushButton1"); }
  // hidden: the term chosen in the list; no program code reads it
  platform::TextField& txtK() const { return Get<platform::TextField>("txtK"); }
  // hidden: "New" while the fields stand for a new term, which Update inserts
  platform::TextField& txtLook() const { return Get<platform::TextField>("txtLook"); }

  // Handlers.
  void List1_Change(platform::PagedList&);
  void txtSearch_KeyUp(platform::TextField&);
  bool lblSearch_MouseDown(platform::Label&, platform::EventArgs&);
  bool txtTerm_KeyDown(platform::SpellCheckTextArea&, platform::EventArgs&);
  void txtTerm_KeyUp(platform::SpellCheckTextArea&);
  void txtDef_KeyUp(platform::SpellCheckTextArea&);
  void cmdNew_Action(platform::PushButton&);
  void cmdSave_Action(platform::PushButton&);
  void cmdDelete_Action(platform::PushButton&);
  void cmdRead_Action(platform::PushButton&);
  void cmdCreate_Action(platform::PushButton&);
  void cmdExit_Action(platform::PushButton&);
  void PushButton1_Action(platform::PushButton&);
  bool GroupBox1_KeyDown(platform::GroupBox&, platform::EventArgs&);

 private:
  // A new connection in place of the old one; false (after the message and
  // the request to quit) when the bank cannot be opened.
  bool Connect();
  // The table's first row: the result after opening and after a deletion.
  void SelectFirstTerm();
  // The number of terms stored, in txtCount.
  void ShowTermCount();
  // Whether rs's current row is the one the fields were filled from. Only
  // that row may be changed by Update or deleted by Delete; after a deletion
  // rs holds the whole table, which the fields do not show.
  bool rowShown_ = false;
};

class frmTerms& frmTerms();

// The texts of a query's rows (rowid, text), listed in place of the list's
// rows and sorted, as one change (for a short table: the terms' lists read
// the terms a page at a time, through TermTexts); texts that compare alike ("WYE" and "Wye")
// keep the order of their table rows (the rows may come in an index's
// order). The table rows in the list's order: none when the query fails.
std::vector<int64_t> ListTextsSorted(platform::ListBox& list, platform::Connection& db, const char* sql);

}  // namespace ui
