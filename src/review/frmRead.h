#pragma once
// Review mode: the question window's loaded questions as one readable text
// (each question, its correct answer and its teaching text), numbered or not,
// or with all four choices; read aloud entry by entry, and printed as a
// review sheet. It has no connection of its own: it walks the question
// window's list (printing/question_list.h).

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/database.h"
#include "platform/scaling.h"

namespace printing {
class ListWalk;
}

namespace ui {

class frmRead : public platform::ScalingWindow {
 public:
  explicit frmRead(platform::BuildToken t) : ScalingWindow(t) {}
  const char* ClassName() const override { return "frmRead"; }
  const platform::WindowRecord& Record() const override;
  const std::vector<platform::ControlRow>& Rows() const override;
  void RegisterHandlers() override;

  void Event_Open() override;

  // Controls, in creation order.
  platform::GroupBox& frm1() const { return Get<platform::GroupBox>("frm1"); }
  platform::TextArea& txtRead() const { return Get<platform::TextArea>("txtRead"); }
  platform::PushButton& cmdRead() const { return Get<platform::PushButton>("cmdRead"); }
  platform::PushButton& cmdStop() const { return Get<platform::PushButton>("cmdStop"); }
  platform::PushButton& cmdNo() const { return Get<platform::PushButton>("cmdNo"); }
  platform::PushButton& cmdYes() const { return Get<platform::PushButton>("cmdYes"); }
  platform::PushButton& PushButton1() const { return Get<platform::PushButton>("PushButton1"); }
  platform::PushButton& cmdPrint() const { return Get<platform::PushButton>("cmdPrint"); }
  platform::PushButton& cmdExit() const { return Get<platform::PushButton>("cmdExit"); }
  platform::TextField& txtV() const { return Get<platform::TextField>("txtV"); }
  // hidden: "Show All" while the review lists every choice, else empty; the print reads it
  platform::TextField& txtGuide() const { return Get<platform::TextField>("txtGuide"); }

  void cmdRead_Action(platform::PushButton&);
  void cmdStop_Action(platform::PushButton&);
  void cmdNo_Action(platform::PushButton&);
  void cmdYes_Action(platform::PushButton&);
  void PushButton1_Action(platform::PushButton&);
  void cmdPrint_Action(platform::PushButton&);
  void cmdExit_Action(platform::PushButton&);

 private:
  // What a build of the review text puts into each entry.
  struct Builder {
    bool numbered;
    bool choiceList;  // all four choices before the answer ("Show Me All Answers")
    bool allAbove;    // a correct D reading "All (of) the above." brings in A to C
    bool speak;       // each entry is queued for speech as it is appended
    bool fromFirst;   // from the list's first row rather than the question shown
  };
  // To the list's end; the question window is back on its question afterwards.
  void ReviewWalk(const Builder& b);
  void SetReviewTitle();
  // Entries from the walk's row on, added to `text` until it holds `upTo`
  // bytes (0: to the list's end), spoken too where the build speaks.
  void WalkEntries(printing::ListWalk& walk, std::string& text, size_t upTo);
  // The next piece of the text onto the area; whether any is left after it.
  bool ReadNextPiece();

  // What the review text holds past the pieces shown: the text built and
  // not yet shown, and the list still to walk (null: walked to its end).
  struct Rest {
    Builder build{};
    int number = 0;  // the running number of the last entry built
    std::string text;
    size_t textAt = 0;  // where its part not shown yet begins
    platform::RecordSetPtr rows;
    int row = 0;
  } rest_;
};

class frmRead& frmRead();

}  // namespace ui
