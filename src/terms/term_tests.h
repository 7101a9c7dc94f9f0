#pragma once
// The printed term tests of the printing centre's "Terminology Section": two
// tests over the custom vocabulary list, the glossary of the whole library
// and two tests over randomly chosen terms. Each prints numbered items in the
// shared page layout with the printing centre's title, typeface, size and
// colours; the tests give every item a ruled answer line.

namespace ui {
class frmBuild;
}

namespace terms {

enum class TermTest {
  CustomTest,      // the custom list's terms
  CustomJeopardy,  // the custom list's definitions; the student writes the term
  Glossary,        // every library term with its definition, by term
  RandomTest,      // txtRanTest random terms
  RandomJeopardy,  // txtJep random definitions
};

// One whole print, run by the test's button in the printing centre. It sets
// the default title (while "Use Default Title" is chosen) and puts the rows
// into the printing centre's record set before the print dialog is asked; a
// cancelled dialog prints nothing and keeps both.
void PrintTermTest(class ui::frmBuild& centre, TermTest test);

}  // namespace terms
