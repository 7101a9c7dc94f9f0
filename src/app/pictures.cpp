#include "app/pictures.h"

#include "platform/folders.h"
#include "platform/picture.h"

namespace app {

namespace {
// Fills the slot on the first successful load; a failed load leaves it empty.
platform::PicturePtr Load(platform::PicturePtr& slot, const char* file) {
  if (slot) return slot;
  std::string resources = platform::Child(platform::ApplicationFolder(), "Resources");
  if (resources.empty()) return nullptr;
  slot = platform::Picture::Open(platform::Child(resources, file));
  return slot;
}
}  // namespace

#define DRILLMATE_DEFINE_PICTURE(name, file) \
  platform::PicturePtr name() {              \
    static platform::PicturePtr slot;        \
    return Load(slot, file);                 \
  }
DRILLMATE_PICTURES(DRILLMATE_DEFINE_PICTURE)
#undef DRILLMATE_DEFINE_PICTURE

const PictureEntry* PictureTable(int* count) {
#define DRILLMATE_PICTURE_ENTRY(name, file) {#name, file, &name},
  static const PictureEntry table[] = {DRILLMATE_PICTURES(DRILLMATE_PICTURE_ENTRY)};
#undef DRILLMATE_PICTURE_ENTRY
  *count = int(sizeof(table) / sizeof(table[0]));
  return table;
}

}  // namespace app
