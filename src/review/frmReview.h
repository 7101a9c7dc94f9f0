#pragma once
// The chapter review: short review texts, each under a title, kept in the
// rows of Recall (title in Chapter, text in Time). They can be listed, shown,
// written, changed, deleted and read aloud. Reached from the hub's hidden
// "Try New Review Feature" button; "Exit" goes back to the hub.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/database.h"
#include "platform/window.h"

namespace ui {

class frmReview : public platform::Window {
 public:
  explicit frmReview(platform::BuildToken t) : platform::Window(t) {}
  const char* ClassName() const override { return "frmReview"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  void Event_Open() override;

  // The window's connection, replaced on every list selection, and the
  // record set whose current row is the entry that Update edits.
  platform::ConnectionPtr TQS8D;
  platform::RecordSetPtr rs;

  // Controls, in creation order.
  platform::ListBox& List1() const { return Get<platform::ListBox>("List1"); }
  platform::SpellCheckTextArea& txtTerm() const { return Get<platform::SpellCheckTextArea>("txtTerm"); }
  platform::SpellCheckTextArea& txtDef() const { return Get<platform::SpellCheckTextArea>("txtDef"); }
  platform::Label& StaticText1() const { return Get<platform::Label>("StaticText1"); }
  platform::TextField& txtCount() const { return Get<platform::TextField>("txtCount"); }
  // hidden: the title of the entry chosen in the list; no program code reads it
  platform::TextField& txtK() const { return Get<platform::TextField>("txtK"); }
  // hidden: "New" while the fields stand for a new entry, which Update inserts
  platform::TextField& txtLook() const { return Get<platform::TextField>("txtLook"); }
  platform::Canvas& Canvas1() const { return Get<platform::Canvas>("Canvas1"); }
  platform::Label& lblTerm() const { return Get<platform::Label>("lblTerm"); }
  platform::Label& lblDef() const { return Get<platform::Label>("lblDef"); }
  platform::Label& StaticText2() const { return Get<platform::Label>("StaticText2"); }
  platform::Label& StaticText3() const { return Get<platform::Label>("StaticText3"); }
  platform::PushButton& cmdRead() const { return Get<platform::PushButton>("cmdRead"); }
  platform::GroupBox& GroupBox1() const { return Get<platform::GroupBox>("GroupBox1"); }
  platform::PushButton& cmdUnlock() const { return Get<platform::PushButton>("cmdUnlock"); }
  platform::PushButton& cmdNew() const { return Get<platform::PushButton>("cmdNew"); }
  platform::PushButton& cmdSave() const { return Get<platform::PushButton>("cmdSave"); }
  platform::PushButton& cmdDelete() const { return Get<platform::PushButton>("cmdDelete"); }
  platform::PushButton& PushButton1() const { return Get<platform::PushButton>("PushButton1"); }
  platform::PushButton& cmdExit() const { return Get<platform::PushButton>("cmdExit"); }

  // Handlers, in the order of the class's table.
  void List1_Change(platform::ListBox&);
  void txtDef_KeyUp(platform::SpellCheckTextArea&, platform::EventArgs&);
  void txtTerm_KeyUp(platform::SpellCheckTextArea&, platform::EventArgs&);
  bool txtTerm_KeyDown(platform::SpellCheckTextArea&, platform::EventArgs&);
  void txtTerm_TextChange(platform::SpellCheckTextArea&, platform::EventArgs&);
  bool GroupBox1_KeyDown(platform::GroupBox&, platform::EventArgs&);
  void cmdUnlock_Action(platform::PushButton&);
  void cmdNew_Action(platform::PushButton&);
  void cmdSave_Action(platform::PushButton&);
  void cmdDelete_Action(platform::PushButton&);
  void PushButton1_Action(platform::PushButton&);
  void cmdExit_Action(platform::PushButton&);
  void cmdRead_Action(platform::PushButton&);

  // Shows the current row of rs in the fields and their label copies.
  void UpDateDisplay();

 private:
  // A new connection into TQS8D; false (after the message and the quit)
  // when the bank cannot be opened.
  bool Connect();
  void SetEditing(bool newOn, bool saveOn, bool deleteOn);
  // Stores the fields as a new Recall row, lists it and makes it the entry
  // shown; false (after a message) when the bank refused the row.
  bool InsertEntry();
  // The Recall row behind the fields; none when none stands behind them.
  std::optional<int64_t> ShownRow() const;
  // The list row of a Recall row, or -1.
  int ListRowOf(int64_t row) const;

  // The Recall row behind each list row, in list order: a list row names its
  // own entry, whatever other entries share its title.
  std::vector<int64_t> rows_;
  // The first Recall row: it holds the user's name and the window-size mode
  // that other windows read, so it is never deleted or retitled here.
  // None while the table has no row. Any rowid is a row, 0 and negative
  // ones included (another program may insert them).
  std::optional<int64_t> settingsRow_;
};

class frmReview& frmReview();

}  // namespace ui
