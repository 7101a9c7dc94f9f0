#pragma once
// Silent seams for the benchmark programs, so that nothing leaves the process:
// messages are counted, nothing quits, speaks, plays or prints, every dialog
// is cancelled, and Documents is a folder the program chooses.

#include <string>
#include <vector>

namespace platform {
class MediaSeam;
}

namespace bench_support {

// Installs the silent seams (on) or restores the defaults (off).
void InstallSeams(bool on);
// For a start-up as the user sees it: only Documents, the messages and Quit
// are the benchmark's; sound, speech, dialogs and printing are the real ones.
void InstallStartupSeams();

// The Documents folder the program sees.
void SetDocuments(const std::string& folder);
const std::string& Documents();

// Movies get a size without being probed (320 by 240, so that the windows lay
// them out as usual), unless a media implementation is given here to answer
// for their sizes (nullptr: back to the fixed size).
void SetMovieSizes(platform::MediaSeam* sizes);

// Messages shown since start-up, and the first few of them; a benchmark that
// provokes one measures an error path instead of the work it names.
int MessagesShown();
const std::vector<std::string>& FirstMessages();

}  // namespace bench_support
