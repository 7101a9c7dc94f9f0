#include "app/pictures.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/folders.h"
#include "platform/picture.h"

namespace app {

namespace {
std::string PathOf(const char* file) {
  std::string resources = platform::Child(platform::ApplicationFolder(), "Resources");
  return resources.empty() ? std::string() : platform::Child(resources, file);
}

// The decodes begun ahead, by file; only the program's thread uses the list.
std::map<std::string, std::unique_ptr<platform::PictureDecode>>& Decoding() {
  static auto* decoding = new std::map<std::string, std::unique_ptr<platform::PictureDecode>>;
  return *decoding;
}

std::set<std::string>& Loaded() {
  static auto* loaded = new std::set<std::string>;
  return *loaded;
}

// Fills the slot on the first successful load (from a decode begun ahead,
// if there is one); a failed load leaves it empty.
platform::PicturePtr Load(platform::PicturePtr& slot, const char* file) {
  if (slot) return slot;
  if (auto ahead = Decoding().extract(file)) slot = ahead.mapped()->Take();
  if (!slot) {
    const std::string path = PathOf(file);
    if (path.empty()) return nullptr;
    slot = platform::Picture::Open(path);
  }
  if (slot) Loaded().insert(file);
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

// Why this way: docs/speed.md, "A click on the splash's first frame: the backdrop decoded on a thread, the bank's size over the smallest index, and a bank without indexes shown first".
void DecodeAhead(platform::PictureAccessor picture) {
  int count = 0;
  const PictureEntry* table = PictureTable(&count);
  for (int i = 0; i < count; ++i) {
    if (table[i].accessor != picture) continue;
    if (Decoding().count(table[i].file) || Loaded().count(table[i].file)) return;
    const std::string path = PathOf(table[i].file);
    if (!path.empty()) Decoding().emplace(table[i].file, std::make_unique<platform::PictureDecode>(path));
    return;
  }
}

}  // namespace app
