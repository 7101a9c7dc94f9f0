#include "contents/frmSkill.h"

#include "app/hub.h"
#include "app/printed.h"
#include "platform/folders.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/printing.h"
#include "platform/text.h"

namespace ui {

class frmSkill& frmSkill() { return platform::Instance<class frmSkill>(); }

namespace {

struct Station {
  const char* name;
  const char* picture;  // in <app>/Pictures
};

constexpr Station kStations[] = {
    {"Patient Assessment/Management - Medical", "Med.jpg"},
    {"Patient Assessment/Management - Trauma", "Tra.jpg"},
    {"Cardiac Arrest Management/AED", "Card.jpg"},
    {"Bag Valve Mask - Apneac Patient", "Bag.jpg"},
    {"Spinal Immobilzation - Supine Patient", "Board.jpg"},
    {"Spinal Immobilzation - Seated Patient", "KED.jpg"},
    {"Immobilization Skills - Long Bone Injury", "LongBone.jpg"},
    {"Immobilization Skills - Joint Injury", "JointInjury.jpg"},
    {"Immobilization Skills - Traction Splints", "Traction.jpg"},
    {"Bleeding Control / Shock Management", "Bleeding.jpg"},
    {"Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction", "Airway.jpg"},
    {"Mouth To Mask With Supplemental Oxygen", "Mouth.jpg"},
    {"Oxygen Administration", "O2.jpg"},
    {"Ventilation Management - Endotracheal", "Edo.jpg"},
    {"Ventilation Management - Dual Lumen Insertion", "Dual.jpg"},
    {"Ventilation Management - Esophageal Obturator Airway Insertion", "Eso.jpg"},
};

// The sheet last chosen; no picture when its file is missing or unreadable.
platform::PicturePtr OpenSheet(const std::string& file) {
  if (file.empty()) return nullptr;
  return platform::Picture::Open(platform::Child(platform::Child(platform::ApplicationFolder(), "Pictures"), file));
}

}  // namespace

void frmSkill::RegisterHandlers() {
  On("List1_Change", &frmSkill::List1_Change);
  On("cmdPrint_Action", &frmSkill::cmdPrint_Action);
  On("PushButton1_Action", &frmSkill::PushButton1_Action);
}

// The hub's skin picture, copied once: a skin chosen later does not change it.
void frmSkill::Event_Open() {
  SetBackdrop(app::hub::SkinPicture());
  for (const Station& s : kStations) List1().AddRow(s.name);
}

// Shows the chosen station's sheet scaled to 400 x 500 in the canvas's top
// left corner, whatever the picture's own proportions. A cleared selection
// keeps the sheet shown and the file name.
void frmSkill::List1_Change(platform::ListBox&) {
  for (const Station& s : kStations)
    if (platform::EqualsIgnoreCase(List1().Text(), s.name)) {
      txtImage().SetText(s.picture);
      break;
    }
  txtTitle().SetText(List1().Text());
  if (txtTitle().Text().empty()) {
    cmdPrint().SetEnabled(false);
    return;
  }
  cmdPrint().SetEnabled(true);
  auto sheet = std::make_shared<platform::Picture>(Canvas4().Width(), Canvas4().Height());
  // A missing sheet shows an empty canvas rather than the previous station's.
  if (platform::PicturePtr p = OpenSheet(txtImage().Text()))
    sheet->NewGraphics()->DrawPictureStretched(*p, 0, 0, 400, 500);
  Canvas4().SetBackdrop(sheet);
}

// One page: the top left 2000 x 1200 of the sheet scaled to 1200 x 700 at the
// page's corner. Without a sheet there is nothing to print and no dialog.
void frmSkill::cmdPrint_Action(platform::PushButton&) {
  platform::PicturePtr p = OpenSheet(txtImage().Text());
  if (!p) return;
  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  page->DrawPicture(*p, 0, 0, 1200, 700, 0, 0, 2000, 1200);
  app::PrintedOrTold(*page, "The skill sheet");
}

void frmSkill::PushButton1_Action(platform::PushButton&) { Close(); }

}  // namespace ui
