#include "support/fakes.h"

#include <gtest/gtest.h>

namespace testing_support {

bool FakeMessages::AskYesNo(const std::string& text) {
  asked.push_back(text);
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted question: " << text;
    return false;
  }
  bool a = answers.front();
  answers.pop_front();
  return a;
}

}  // namespace testing_support
