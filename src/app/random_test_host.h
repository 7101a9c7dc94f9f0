#pragma once
// Where the number-entry dialog hands a random test's question count: the
// question window implements this and installs itself. The count arrives
// as a whole number of at least 1, written as decimal text.

#include <string>

namespace app {

class RandomTestHost {
 public:
  virtual ~RandomTestHost() = default;
  // The question window's hidden count field (its txtInput).
  virtual void SetInput(const std::string& count) = 0;
  // Load at most that many questions, in random order, of the current
  // chapter or of the whole bank.
  virtual void CallRandomChapter() = 0;
  virtual void CallRandomAll() = 0;
};

// nullptr removes the host; the dialog then hands the count to nobody.
void SetRandomTestHost(RandomTestHost* host);
RandomTestHost* GetRandomTestHost();

}  // namespace app
