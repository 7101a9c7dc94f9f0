#include "spares.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <vector>

#include "idle.h"
#include "window_core.h"

namespace platform {

// ---------------------------------------------------------------- spares
//
// A spare is made while the program is idle: once no frame has been painted
// and no input has come for a quiet spell, so that the frames of what the
// user just did (a window's opening, a click) are on screen first. It is
// made in slices of a few milliseconds, back to the event loop between them:
// input that comes meanwhile is handled at once, and the making waits for the
// next quiet spell. An access to the class before the spare is finished takes
// it as it stands and makes the rest of its controls itself.

namespace {
struct SpareEntry {
  const std::type_info* type;
  std::unique_ptr<Window> w;
  bool made;  // every control made; false while the idle maker works on it
};
std::vector<SpareEntry>& SpareEntries() {
  static std::vector<SpareEntry> e;
  return e;
}
SpareEntry* EntryOf(const std::type_info& type) {
  for (auto& e : SpareEntries())
    if (*e.type == type) return &e;
  return nullptr;
}
std::vector<std::pair<const std::type_info*, std::function<std::unique_ptr<Window>()>>>& ReadyClasses() {
  static std::vector<std::pair<const std::type_info*, std::function<std::unique_ptr<Window>()>>> r;
  return r;
}

// A spare's slice: works on the class's spare until `timeUp`.
void MakeInSlices(const std::type_info& type, std::function<std::unique_ptr<Window>()> make = nullptr) {
  idle_detail::WhenIdleInSlices(&type, [&type, make = std::move(make)](const std::function<bool()>& timeUp) {
    return Spares::MakeSome(type, timeUp, make);
  });
}

void PrepareLater(const std::type_info& type) {
  if (QCoreApplication::closingDown()) return;
  MakeInSlices(type);
}
}  // namespace

void Spares::Make(const std::type_info& type, const std::function<std::unique_ptr<Window>()>& make) {
  MakeSome(type, nullptr, make);
}

bool Spares::MakeSome(const std::type_info& type, const std::function<bool()>& timeUp,
                      const std::function<std::unique_ptr<Window>()>& make) {
  if (Registry::Find(type)) return true;
  SpareEntry* entry = EntryOf(type);
  if (entry && entry->made) return true;
  if (!entry) {
    std::function<std::unique_ptr<Window>()> maker = make;
    for (auto& [t, m] : ReadyClasses())
      if (!maker && *t == type) maker = m;
    if (!maker) return true;
    std::unique_ptr<Window> w;
    // A failure here is the opening's to report, when the user asks for it.
    try {
      w = maker();
    } catch (...) {
      return true;
    }
    if (!w) return true;
    w->spare_ = true;
    SpareEntries().push_back({&type, std::move(w), false});
    entry = &SpareEntries().back();
    // The window and its layout's table (built at its first use) are a
    // slice of their own, as its handlers and record are (MakeSomeControls):
    // either takes most of a slice, and two in one would take a frame.
    if (timeUp) {
      (void)entry->w->Rows();
      return false;
    }
  }
  bool done = false;
  try {
    done = entry->w->MakeSomeControls(timeUp);
  } catch (...) {
    done = false;
    entry = nullptr;
  }
  if (!entry) {
    // A window whose tables fail leaves no spare.
    if (std::unique_ptr<Window> w = Take(type)) w->closed_ = true;
    return true;
  }
  if (done) entry->made = true;
  return done;
}

std::unique_ptr<Window> Spares::Take(const std::type_info& type) {
  auto& e = SpareEntries();
  for (auto it = e.begin(); it != e.end(); ++it)
    if (*it->type == type) {
      std::unique_ptr<Window> w = std::move(it->w);
      e.erase(it);
      w->spare_ = false;
      return w;
    }
  return nullptr;
}

bool Spares::Pending() { return IdleWorkPending(); }

void Spares::MakeWhenIdle(const std::type_info& type, std::function<std::unique_ptr<Window>()> make) {
  if (QCoreApplication::closingDown() || Registry::Find(type)) return;
  MakeInSlices(type, std::move(make));
}

bool Spares::Has(const std::type_info& type) {
  const SpareEntry* e = EntryOf(type);
  return e && e->made;
}

void Spares::KeepReady(const std::type_info& type, std::function<std::unique_ptr<Window>()> make) {
  bool known = false;
  for (auto& r : ReadyClasses())
    if (*r.first == type) known = true;
  if (!known) ReadyClasses().emplace_back(&type, std::move(make));
  PrepareLater(type);
}

void Spares::Closed(const std::type_info& type) {
  for (auto& r : ReadyClasses())
    if (*r.first == type) return PrepareLater(type);
}

void Spares::Clear() {
  idle_detail::ForgetAll();
  ReadyClasses().clear();
  // Taken out first: a dying window must not find itself listed.
  auto all = std::move(SpareEntries());
  SpareEntries().clear();
  for (auto& e : all) e.w->closed_ = true;
  all.clear();
}

}  // namespace platform
