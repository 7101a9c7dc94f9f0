/*
 * Keeps one host pointer without owning it; a later call replaces it.
 */
#include "app/random_test_host.h"

namespace app {

namespace {
RandomTestHost* installed = nullptr;
}

void SetRandomTestHost(RandomTestHost* host) { installed = host; }
RandomTestHost* GetRandomTestHost() { return installed; }

}  // namespace app
