#pragma once
// One running program per file: a lock that names the process working on a
// file, kept while that process runs. A process that ends in any way, killed
// too, leaves nothing that stops the next one: a lock whose process is gone
// is taken over.

#include <string>

namespace platform {

// True when this process holds the lock of the file at path: taken now, or
// held already. False when another running process holds it. Taking the lock
// of another file lets go of the one held before. The lock lives in the
// user's runtime folder, named after the file's full path, not beside the
// file, whose folder may be read-only. Where no lock can be made at all, the
// file goes unguarded: true.
bool LockForThisProcess(const std::string& path);

}  // namespace platform
