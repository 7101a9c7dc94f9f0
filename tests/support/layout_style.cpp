/*
 * Turns a table's look column into a Style, cutting one token at a time off the front and handing
 * colour values to ParseColor. An unknown token is reported without stopping the parse, so the
 * tokens after it still count.
 */
#include "support/layout_style.h"

#include <gtest/gtest.h>

#include <sstream>

namespace testing_support {

platform::Color ParseColor(const std::string& s) {
  int r = 0, g = 0, b = 0;
  char c1, c2;
  std::istringstream in(s);
  in >> r >> c1 >> g >> c2 >> b;
  return platform::RGB(r, g, b);
}

Style ParseStyle(const std::string& s) {
  Style st;
  std::string rest = s;
  while (!rest.empty()) {
    // Tested before the split, so help text may hold semicolons: "bold;help=a;b" gives bold and
    // the help "a;b".
    if (rest.rfind("help=", 0) == 0) {
      st.help = rest.substr(5);
      break;
    }
    size_t semi = rest.find(';');
    std::string tok = rest.substr(0, semi);
    // The last token has no semicolon and empties the rest, which ends the loop.
    rest = semi == std::string::npos ? "" : rest.substr(semi + 1);
    if (tok == "hidden") st.hidden = true;
    else if (tok == "disabled") st.disabled = true;
    else if (tok == "bold") st.bold = true;
    else if (tok == "center") st.center = true;
    else if (tok == "right") st.right = true;
    else if (tok == "multi") st.multi = true;
    else if (tok == "ro") st.ro = true;
    else if (tok == "default") st.isDefault = true;
    else if (tok == "cancel") st.isCancel = true;
    else if (tok == "10pt") st.size = 10;
    else if (tok.rfind("size=", 0) == 0) st.size = std::stod(tok.substr(5));
    else if (tok.rfind("color=", 0) == 0) st.color = ParseColor(tok.substr(6));
    else if (tok.rfind("back=", 0) == 0) st.back = ParseColor(tok.substr(5));
    else ADD_FAILURE() << "bad style token " << tok;
  }
  return st;
}

}  // namespace testing_support
