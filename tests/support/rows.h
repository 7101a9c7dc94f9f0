#pragma once
// A row of a list or a popup chosen by the text it shows, as the user clicks it.

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Clicks the first row that shows exactly this text; the test fails when no
// row shows it.
template <class List>
void ChooseRow(List& list, const std::string& text) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == text) return list.SetListIndex(i);
  ADD_FAILURE() << "no row " << text;
}

}  // namespace testing_support
