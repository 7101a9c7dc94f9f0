// The term tests of the "Terminology Section" print from the terminology
// tables with this window's title, typeface, size and colours; the prints
// themselves live with the terminology library.

#include "printing/frmBuild.h"
#include "terms/term_tests.h"

namespace ui {

using terms::TermTest;

void frmBuild::cmCustomTest_Action(platform::PushButton&) { terms::PrintTermTest(*this, TermTest::CustomTest); }
void frmBuild::cmdCustomJeopardy_Action(platform::PushButton&) { terms::PrintTermTest(*this, TermTest::CustomJeopardy); }
void frmBuild::cmdGlossary_Action(platform::PushButton&) { terms::PrintTermTest(*this, TermTest::Glossary); }
void frmBuild::cmdTermTest_Action(platform::PushButton&) { terms::PrintTermTest(*this, TermTest::RandomTest); }
void frmBuild::cmdRanJep_Action(platform::PushButton&) { terms::PrintTermTest(*this, TermTest::RandomJeopardy); }

}  // namespace ui
