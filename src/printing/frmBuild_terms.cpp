// The term tests of the "Terminology Section": two tests over the custom
// vocabulary list, the glossary of the whole library and two tests over
// randomly chosen terms, printed from the terminology tables. Each prints
// numbered items in the shared page layout with this window's title,
// typeface, size and colours; the tests give every item a ruled answer line.

#include <memory>
#include <string>

#include "app/bank_file.h"
#include "app/frmInput.h"
#include "app/printed.h"
#include "platform/printing.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "printing/PrintPageLayout.h"
#include "printing/frmBuild.h"

namespace ui {

namespace {

enum class TermTest {
  CustomTest,      // the custom list's terms
  CustomJeopardy,  // the custom list's definitions; the student writes the term
  Glossary,        // every library term with its definition, by term
  RandomTest,      // txtRanTest random terms
  RandomJeopardy,  // txtJep random definitions
};

using printing::PrintPageLayout;

// 75 underscores and a blank, drawn wider than the body so that it stays on
// one line; the space it takes is measured on 74 underscores.
const std::string kAnswerLine = std::string(75, '_') + " ";
const std::string kAnswerLineMeasure(74, '_');
constexpr int kAnswerLineWrap = 504;

constexpr const char* kVocabRows = "select ID, Terms, Def, Extra from Vocab";

constexpr const char* kNoCustomWords =
    "There are no words in your custom vocabulary list to print.  Please add words to it with \"Create Custom "
    "Test\" in the terminology library first.";
constexpr const char* kNoTerms = "There are no terms in the terminology library to print.";

struct Print {
  const char* query;  // the random tests bind their count to the "?"
  const char* defaultTitle;
  bool jeopardy;  // the item shows the definition, not the term
  bool glossary;  // term and definition, no answer line
  int reserve;    // lines kept free below the measured item
  bool custom;    // over the custom list (Vocab) rather than the library
};

const Print& PrintOf(TermTest test) {
  static const Print custom{kVocabRows, "Custom Vocab Test", false, false, 10, true};
  static const Print customJeopardy{kVocabRows, "Custom Jeopardy Vocab Test", true, false, 10, true};
  static const Print glossary{"select ID, terms, def, chapter from Terms order by terms", "Glossary", false, true, 5,
                              false};
  static const Print random{"select * from Terms order by random() limit ?", "Random Terminology Test", false, false, 5,
                            false};
  static const Print randomJeopardy{"select * from Terms order by random() limit ?", "Random Jeopardy Test", true, false,
                                    5, false};
  switch (test) {
    case TermTest::CustomTest: return custom;
    case TermTest::CustomJeopardy: return customJeopardy;
    case TermTest::Glossary: return glossary;
    case TermTest::RandomTest: return random;
    case TermTest::RandomJeopardy: return randomJeopardy;
  }
  return custom;
}

bool IsRandom(TermTest test) { return test == TermTest::RandomTest || test == TermTest::RandomJeopardy; }

// A count of terms: a whole number of at least 1, digits only apart from
// surrounding blanks. Fractions and signs are refused like any other text,
// and so is 0, which would print a page with nothing to answer.
bool IsCount(const std::string& text) {
  std::string t = platform::Trim(text);
  if (t.empty()) return false;
  bool nonZero = false;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    if (c != '0') nonZero = true;
  }
  return nonZero;
}

std::string ItemText(const Print& p, class frmBuild& w) {
  const std::string number = w.txtN().Text();
  if (p.jeopardy) return number + ")  The Answer Is -->  " + w.txtDef().Text();
  if (p.glossary) {
    std::string entry = w.txtTerms().Text() + "  -  " + w.txtDef().Text();
    return w.chkNumbered().Value() ? number + ") " + entry : entry;
  }
  return number + ") " + w.txtTerms().Text();
}

// One whole print, run by the test's button. It sets the default title
// (while "Use Default Title" is chosen) and puts the rows into the window's
// record set before the print dialog is asked; a cancelled dialog prints
// nothing and keeps both.
void PrintTermTest(class frmBuild& w, TermTest test) {
  const Print& p = PrintOf(test);
  platform::SqlParams params;
  if (IsRandom(test)) {
    // A random test works on a connection of its own, which the window keeps.
    w.TQS8D = app::OpenBankOrQuit();
    if (!w.TQS8D) return;
    platform::TextField& count = test == TermTest::RandomTest ? w.txtRanTest() : w.txtJep();
    if (!IsCount(count.Text())) {
      platform::MsgBox(platform::IsNumeric(count.Text()) ? kWholeNumberNeeded : "You must enter a numeric value.");
      count.SetFocus();
      return;
    }
    params.emplace_back(std::in_place_type<int64_t>, platform::ToInteger(platform::Val(count.Text())));
  }
  if (w.optDefaultTitle().Value()) w.txtTestTitle().SetText(p.defaultTitle);
  w.rs = w.TQS8D ? w.TQS8D->SQLSelect(p.query, params) : nullptr;
  if (w.rs) w.rs->MoveFirst();
  // Nothing to print starts no print job: the user is told why instead of
  // a dialog that ends in an empty page.
  if (!w.rs) {
    platform::MsgBox("The term test could not be printed: its terms could not be read from the question bank.");
    return;
  }
  if (w.rs->AtEnd()) {
    platform::MsgBox(p.custom ? kNoCustomWords : kNoTerms);
    return;
  }

  std::unique_ptr<platform::PrintPage> page = platform::OpenPrinterDialog();
  if (!page) return;
  page->SetTextSize(w.BodySize());
  PrintPageLayout layout(*page, w.PageSettings(w.txtP()), p.reserve);
  int n = 0;
  for (w.rs->MoveFirst(); !w.rs->AtEnd(); w.rs->MoveNext()) {
    w.txtN().SetText(platform::Str(++n));
    w.txtTerms().SetText(w.rs->Field("Terms"));
    w.txtDef().SetText(w.rs->Field("Def"));
    page->SetTextFont(w.txtFont().Text());
    layout.BeginFirstPage();
    const std::string item = ItemText(p, w);
    // Measured in the size in force: the header's 10 pt before the first item.
    layout.NewPageIfNeeded(item);
    page->SetTextSize(w.BodySize());
    page->SetForeColor(w.recTextColor().FillColor());
    layout.DrawBody(item, 1);
    if (!p.glossary) {
      page->DrawString(kAnswerLine, layout.Left(), layout.Y(), kAnswerLineWrap);
      layout.SetY(layout.Y() + page->StringHeight(kAnswerLineMeasure, kAnswerLineWrap) + page->TextHeight());
    }
  }
  app::PrintedOrTold(*page, "The term test");
}

}  // namespace

void frmBuild::cmCustomTest_Action(platform::PushButton&) { PrintTermTest(*this, TermTest::CustomTest); }
void frmBuild::cmdCustomJeopardy_Action(platform::PushButton&) { PrintTermTest(*this, TermTest::CustomJeopardy); }
void frmBuild::cmdGlossary_Action(platform::PushButton&) { PrintTermTest(*this, TermTest::Glossary); }
void frmBuild::cmdTermTest_Action(platform::PushButton&) { PrintTermTest(*this, TermTest::RandomTest); }
void frmBuild::cmdRanJep_Action(platform::PushButton&) { PrintTermTest(*this, TermTest::RandomJeopardy); }

}  // namespace ui
