// The term tests of the printing centre: what each print draws, its spacing
// and page breaks on the fake printer, its title and selection, the count
// check of the random tests, and one real PDF read back with pdftotext.

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "contents/frmContents.h"
#include "printing/frmBuild.h"
#include "support/pdf.h"
#include "terms_support.h"

using namespace terms_test;
using testing_support::PrintCall;

namespace {

using Centre = class ui::frmBuild;

const platform::Color kRed(0xFF0000);   // the fixture's title colour
const platform::Color kBlue(0x0000FF);  // the fixture's text colour
// Drawn() compares whole texts, so the blank after the 75 underscores has to be here too; without
// it no answer line would be found.
const std::string kAnswerLine = std::string(75, '_') + " ";

// Fixture for the print tests. A push on the centre leaves its calls on the fake printer, and the
// helpers sort them by wrap width: 468 for body texts, 504 for answer lines, 0 for the title,
// footer and page number. The calls pile up from print to print, so a test that prints more than
// once clears them before it counts again.
class TermPrints : public TermsTest {
 protected:
  // The printing centre, opened over the question window on the fixture's chapter.
  Centre& OpenCentre() {
    // The question window's fields are filled before the centre is asked for, so the centre opens
    // with a chapter already chosen.
    auto& hub = ui::frmContents();
    hub.txtK().SetText("Hose");
    hub.txtChapter().SetText("Hose");
    return ui::frmBuild();
  }
  // The body texts drawn (wrapped at 468), in order.
  static std::vector<PrintCall> Items() {
    std::vector<PrintCall> out;
    // Filtering by wrap keeps the calls in drawing order, so the index of an item here is its
    // number in the print less one, as long as no item is split over two pages.
    for (const PrintCall& c : F().printer.Strings())
      if (c.wrap == 468) out.push_back(c);
    return out;
  }
  static std::vector<std::string> Texts(const std::vector<PrintCall>& calls) {
    std::vector<std::string> out;
    for (const PrintCall& c : calls) out.push_back(c.text);
    return out;
  }
  static std::vector<PrintCall> Drawn(const std::string& text) {
    std::vector<PrintCall> out;
    // Only an exact match counts: a numbered item is not found by its term alone. The result is
    // empty when nothing matches.
    for (const PrintCall& c : F().printer.Strings())
      if (c.text == text) out.push_back(c);
    return out;
  }
  static int Count(const std::string& kind) {
    int n = 0;
    // Goes over all recorded calls, not just the drawn strings, so that page breaks can be counted
    // as well; the comparison adds 1 or 0.
    for (const PrintCall& c : F().printer.calls) n += c.kind == kind;
    return n;
  }
  // n Terms rows "Term 01" ... with a one-word definition, in place of the fixture's.
  void ReplaceTerms(int n) {
    // The statements are joined into one string and run in a single call, the DELETE first, so the
    // new IDs cannot meet the fixture's rows.
    std::string sql = "DELETE FROM Terms;";
    for (int i = 1; i <= n; ++i) {
      // The zero in front of one-digit numbers makes text order the same as number order up to 99:
      // "Term 02" sorts before "Term 10", where "Term 2" would not.
      const std::string term = (i < 10 ? "Term 0" : "Term ") + std::to_string(i);
      sql += "INSERT INTO Terms (ID, terms, def) VALUES ('" + std::to_string(i) + "', '" + term + "', 'd');";
    }
    docs.Exec(sql);
  }
};

// Every page's header: the title at (50, 20) in 15 pt and the footer at
// (50, 730) in 10 pt, both in the title colour, then the page number at
// (300, 730) in the text colour.
void ExpectHeaders(const std::string& title, int pages) {
  // The footer's text is drawn once on a page, so counting it over the whole print gives the
  // number of pages that got a header.
  std::vector<PrintCall> footers = [] {
    std::vector<PrintCall> out;
    for (const PrintCall& c : F().printer.Strings())
      if (c.text == "Quillstone Software") out.push_back(c);
    return out;
  }();
  // A failed ASSERT here leaves only this helper; the calling test goes on with its next line.
  ASSERT_EQ(int(footers.size()), pages);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    std::vector<PrintCall> onPage;
    // Titles, footers and page numbers are drawn without a wrap width, which keeps items and
    // answer lines out of this list.
    for (const PrintCall& c : F().printer.Strings())
      if (c.page == page && c.wrap == 0) onPage.push_back(c);
    // Guards the indexing below: with a title, elements 0 to 2 are read, without one only 0 and 1.
    ASSERT_GE(onPage.size(), title.empty() ? 2u : 3u);
    // Steps through the header in drawing order. With an empty title no title is expected at all,
    // so the footer is then looked for at index 0.
    size_t i = 0;
    if (!title.empty()) {
      EXPECT_EQ(onPage[i].text, title);
      EXPECT_EQ(onPage[i].x, 50);
      EXPECT_EQ(onPage[i].y, 20);
      EXPECT_EQ(onPage[i].size, 15);
      EXPECT_EQ(onPage[i].color, kRed);
      ++i;
    }
    EXPECT_EQ(onPage[i].text, "Quillstone Software");
    EXPECT_EQ(onPage[i].x, 50);
    EXPECT_EQ(onPage[i].y, 730);
    EXPECT_EQ(onPage[i].size, 10);
    EXPECT_EQ(onPage[i].color, kRed);
    ++i;
    EXPECT_EQ(onPage[i].text, std::to_string(page));
    EXPECT_EQ(onPage[i].x, 300);
    EXPECT_EQ(onPage[i].y, 730);
    EXPECT_EQ(onPage[i].size, 10);
    EXPECT_EQ(onPage[i].color, kBlue);
  }
}

// Runs the six prints one after another on the same centre and checks title, items, counts and
// answer lines of each. The random prints have no fixed items, so only their number is compared.
TEST_F(TermPrints, EachPrintDrawsItsItemsUnderItsDefaultTitle) {
  struct Case {
    std::string name;
    std::function<void(Centre&)> push;
    std::string title;
    std::vector<std::string> items;  // in order; empty for the random prints
    bool answerLines;
  };
  const Case cases[] = {
      {"custom test", [](Centre& c) { c.cmCustomTest().Push(); }, "Custom Vocab Test",
       {"1) Flashover", "2) Siamese"}, true},
      {"custom jeopardy", [](Centre& c) { c.cmdCustomJeopardy().Push(); }, "Custom Jeopardy Vocab Test",
       {"1)  The Answer Is -->  The near-simultaneous ignition of the exposed combustible surfaces in an enclosed "
        "space.",
        "2)  The Answer Is -->  A hose appliance that combines two or more lines into one."},
       true},
      {"glossary", [](Centre& c) { c.cmdGlossary().Push(); }, "Glossary",
       {"  Backdraft    -    A smoke explosion when air reaches superheated gases.  ",
        "Accountability  -  Knowing where every member is at all times.",
        "Firefighter's Rule  -  Never enter a space you can't get out of.",
        "Flashover  -  The near-simultaneous ignition of the exposed combustible surfaces in an enclosed space.",
        "Nozzle Reaction  -  The force that pushes a nozzle back against the crew.",
        "WYE  -  Second row of the same term, in capitals.",
        "Wye  -  A hose appliance that divides one line into two or more.",
        "siamese  -  A hose appliance that combines two or more lines into one."},
       false},
      {"numbered glossary",
       [](Centre& c) {
         // The box is ticked for this print only and cleared again, because the later cases use
         // the same centre.
         c.chkNumbered().SetValue(true);
         c.cmdGlossary().Push();
         c.chkNumbered().SetValue(false);
       },
       "Glossary",
       {"1)   Backdraft    -    A smoke explosion when air reaches superheated gases.  ",
        "2) Accountability  -  Knowing where every member is at all times.",
        "3) Firefighter's Rule  -  Never enter a space you can't get out of.",
        "4) Flashover  -  The near-simultaneous ignition of the exposed combustible surfaces in an enclosed space.",
        "5) Nozzle Reaction  -  The force that pushes a nozzle back against the crew.",
        "6) WYE  -  Second row of the same term, in capitals.",
        "7) Wye  -  A hose appliance that divides one line into two or more.",
        "8) siamese  -  A hose appliance that combines two or more lines into one."},
       false},
      {"random test",
       [](Centre& c) {
         c.txtRanTest().SetText("3");
         c.cmdTermTest().Push();
       },
       "Random Terminology Test", {}, true},
      {"random jeopardy",
       [](Centre& c) {
         c.txtJep().SetText("3");
         c.cmdRanJep().Push();
       },
       "Random Jeopardy Test", {}, true},
  };
  Centre& c = OpenCentre();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Without this, the second case would find the first one's footer too, and ExpectHeaders would
    // count two pages instead of one.
    F().printer.calls.clear();
    // A foreign title is put in before each print, so the default title found afterwards must have
    // been written by that print and not left over from an earlier one.
    c.txtTestTitle().SetText("Hose");
    k.push(c);
    EXPECT_EQ(c.txtTestTitle().Text(), k.title);
    ExpectHeaders(k.title, 1);
    std::vector<PrintCall> items = Items();
    // Which terms a random print picks cannot be known, but both ask for 3 of the fixture's 8, so
    // 3 items must come.
    if (!k.items.empty()) EXPECT_EQ(Texts(items), k.items);
    else EXPECT_EQ(items.size(), 3u);
    // The centre keeps its recordset after printing. It is checked before it is used, since a null
    // one would crash the test instead of failing it.
    ASSERT_TRUE(c.rs);
    EXPECT_EQ(c.rs->RecordCount(), int(items.size()));
    EXPECT_EQ(c.txtN().Text(), std::to_string(items.size()));
    EXPECT_EQ(c.txtP().Text(), "1");
    for (const PrintCall& item : items) {
      EXPECT_EQ(item.x, 50);
      EXPECT_EQ(item.size, 12);
      EXPECT_EQ(item.color, kBlue);
      EXPECT_EQ(item.font, "System");
    }
    // An answer line belongs to each item of a test or jeopardy print, and a glossary has none.
    // Their wrap of 504 is what keeps them out of Items().
    std::vector<PrintCall> lines = Drawn(kAnswerLine);
    EXPECT_EQ(lines.size(), k.answerLines ? items.size() : 0u);
    for (const PrintCall& line : lines) {
      EXPECT_EQ(line.x, 50);
      EXPECT_EQ(line.wrap, 504);
      EXPECT_EQ(line.size, 12);
    }
  }
  // Nothing is written.
  EXPECT_EQ(docs.Count("Terms"), 8);
  EXPECT_EQ(docs.Count("Vocab"), 2);
}

TEST_F(TermPrints, ATestItemIsFollowedByABlankLineItsAnswerLineAndAnotherBlankLine) {
  Centre& c = OpenCentre();
  c.cmdCustomJeopardy().Push();
  // 12 pt on the fake printer: lines of 14 and 78 characters. The first item
  // takes two lines.
  std::vector<PrintCall> items = Items(), lines = Drawn(kAnswerLine);
  ASSERT_EQ(items.size(), 2u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(items[0].y, 50);
  EXPECT_EQ(lines[0].y, 50 + 28 + 14);
  EXPECT_EQ(items[1].y, 92 + 14 + 14);
  EXPECT_EQ(lines[1].y, 120 + 28 + 14);
  // The first item is measured in the header's 10 pt, the next in the body size.
  auto measuredSize = [](const std::string& text) {
    // Gives the size of the first measurement of the text. A text that was never measured gives
    // -1, which matches no font size and so fails the comparison.
    for (const PrintCall& call : F().printer.calls)
      if (call.kind == "StringHeight" && call.text == text) return call.size;
    return -1.0;
  };
  EXPECT_EQ(measuredSize(items[0].text), 10);
  EXPECT_EQ(measuredSize(items[1].text), 12);

  // A glossary entry is followed by one blank line only.
  F().printer.calls.clear();
  c.cmdGlossary().Push();
  items = Items();
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[0].y, 50);
  // One line of 14 and a blank line of 14 make 28 for a short entry, so the entries stand at 50,
  // 78, 106 and 134.
  EXPECT_EQ(items[1].y, 50 + 14 + 14);
  EXPECT_EQ(items[2].y, 106);
  EXPECT_EQ(items[3].y, 134);
  EXPECT_EQ(items[4].y, 134 + 28 + 14);  // Flashover's entry takes two lines
}

// An item stays when its y, its own height and the reserve fit the page. Custom test: item 11 at
// 610 needs 14 + 140 and ends at 764, item 12 at 666 would end at 820. Glossary: entry 24 at 694
// needs 14 + 70 and ends at 778, entry 25 at 722 would end at 806. Random test: item 12 ends at
// 750, item 13 would end at 806.
TEST_F(TermPrints, ANewPageStartsWhenTheItemAndTheReserveNoLongerFit) {
  // Each print: its item height and advance on the fake printer at 12 pt,
  // the reserve, and so the items on a full page.
  struct Case {
    std::string name;
    std::function<void(Centre&)> push;
    int perPage;
    int count;
  };
  const Case cases[] = {
      // custom test: an item takes 56 (item, gap, answer line, gap); reserve 10 lines.
      {"custom test", [](Centre& c) { c.cmCustomTest().Push(); }, 11, 30},
      // glossary: an entry takes 28; reserve 5 lines.
      {"glossary", [](Centre& c) { c.cmdGlossary().Push(); }, 24, 30},
      // random test: 56 per item; reserve 5 lines.
      {"random test",
       [](Centre& c) {
         c.txtRanTest().SetText("30");
         c.cmdTermTest().Push();
       },
       12, 30},
  };
  // Short terms with one-letter definitions keep every item on one line, so the advance is
  // constant and perPage holds for each full page.
  ReplaceTerms(30);
  // The custom list gets the same 30 rows in table order, so all three prints have 30 items.
  docs.Exec("DELETE FROM Vocab; INSERT INTO Vocab (Terms, Def) SELECT terms, def FROM Terms ORDER BY rowid");
  Centre& c = OpenCentre();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    F().printer.calls.clear();
    k.push(c);
    std::vector<PrintCall> items = Items();
    ASSERT_EQ(int(items.size()), k.count);
    // Division rounded up: 30 items at 11 a page give 40 / 11 = 3 pages, at 24 a page 53 / 24 = 2,
    // at 12 a page 41 / 12 = 3.
    int pages = (k.count + k.perPage - 1) / k.perPage;
    // The first page needs no NextPage call, so there is one call fewer than pages.
    EXPECT_EQ(Count("NextPage"), pages - 1);
    for (int i = 0; i < k.count; ++i) {
      // With 11 a page, indexes 0 to 10 are on page 1 and index 11 opens page 2; the first item of
      // a page is back at y 50.
      EXPECT_EQ(items[i].page, 1 + i / k.perPage) << "item " << i + 1;
      if (i % k.perPage == 0) {
        EXPECT_EQ(items[i].y, 50) << "item " << i + 1;
      }
    }
    ExpectHeaders(c.txtTestTitle().Text(), pages);
    EXPECT_EQ(c.txtP().Text(), std::to_string(pages));
  }
}

// Fixes the edge of the page break rule: 666 + 154 = 820 still fits a page 820 high, while one
// point less sends the item to the next page.
TEST_F(TermPrints, AnItemThatExactlyFillsThePageStaysOnIt) {
  // The custom test's 12th item stands at y 666 and needs 14 + 10 x 14 = 154.
  const struct {
    int height;
    int page;
  } cases[] = {{820, 1}, {819, 2}};
  docs.Exec("DELETE FROM Vocab");
  // Twelve words of one line each advance 56 apiece, which puts the last one at 50 + 11 x 56 =
  // 666.
  for (int i = 1; i <= 12; ++i)
    docs.Exec("INSERT INTO Vocab (Terms, Def) VALUES ('Word " + std::to_string(i) + "', 'd')");
  Centre& c = OpenCentre();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.height);
    F().printer.calls.clear();
    // The height must be set before the push, as the page breaks are decided while the print runs.
    F().printer.height = k.height;
    c.cmCustomTest().Push();
    std::vector<PrintCall> items = Items();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[11].page, k.page);
    EXPECT_EQ(items[11].y, k.page == 1 ? 666 : 50);
  }
}

TEST_F(TermPrints, AnItemTallerThanAPageGoesOnOverTheNextPageAndPrintingGoesOn) {
  std::string longDef;
  // The phrase is 21 characters long, so 300 of them make 6,300, over 80 lines of 78 characters.
  // At 14 a line that is more than 1,100 points, taller than a page, and "embers" comes once in
  // each phrase.
  for (int i = 0; i < 300; ++i) longDef += "burning embers drift ";
  docs.Exec("DELETE FROM Vocab; INSERT INTO Vocab (Terms, Def) VALUES ('Short', 'one'), ('Embers', '" + longDef +
            "'), ('After', 'two')");
  Centre& c = OpenCentre();
  c.cmdCustomJeopardy().Push();
  std::vector<PrintCall> items = Items();
  // The long item begins a page and goes on over the next, in two parts that
  // hold all its words; none of it reaches the footer line (10 pt, top at 722).
  ASSERT_EQ(items.size(), 4u);
  // Three words give four body calls, because the long item is drawn in two parts. Indexes 1 and 2
  // are those parts and index 3 is the last word.
  EXPECT_EQ(items[0].page, 1);
  EXPECT_EQ(items[1].page, 2);
  EXPECT_EQ(items[1].y, 50);
  EXPECT_EQ(items[2].page, 3);
  EXPECT_EQ(items[2].y, 50);
  size_t words = 0;
  for (int i = 1; i <= 2; ++i) {
    const std::vector<std::string> lines = testing_support::FakePrinter::Lines(items[size_t(i)]);
    // The y of a text is its baseline, so taking off the ascent gives the top of the first line,
    // and adding the height of all the lines gives the bottom of the last one.
    EXPECT_LE(items[size_t(i)].y + int(lines.size()) * testing_support::FakePrinter::LineHeight(items[size_t(i)].size) -
                  testing_support::FakePrinter::Ascent(items[size_t(i)].size),
              722);
    for (const std::string& line : lines)
      for (size_t at = line.find("embers"); at != std::string::npos; at = line.find("embers", at + 1)) ++words;
  }
  // Exactly 300 over both parts shows that no word was lost or drawn twice at the split.
  EXPECT_EQ(words, 300u);
  // The search result 0 means the text begins with "3) ": the second part of the long item did not
  // use up a number.
  EXPECT_EQ(items[3].text.rfind("3) ", 0), 0u);
  // The last item may follow the end of the long one on page 3 or move to a page of its own; both
  // are accepted, and the header check takes its page as the page count.
  EXPECT_GE(items[3].page, 3);
  ExpectHeaders("Custom Jeopardy Vocab Test", items[3].page);
}

TEST_F(TermPrints, TheRandomTestsListEachTermAtMostOnce) {
  Centre& c = OpenCentre();
  // The counts cover a part of the library, more than the 8 terms it holds, and a number with
  // blanks around it.
  for (const char* count : {"3", "20", " 5 "}) {
    SCOPED_TRACE(count);
    F().printer.calls.clear();
    c.txtRanTest().SetText(count);
    c.cmdTermTest().Push();
    std::vector<PrintCall> items = Items();
    // A count above the number of terms is cut to it: 20 gives 8 items, while 3 and " 5 " give 3
    // and 5.
    const size_t expected = std::min<size_t>(8, size_t(platform::Val(count)));
    EXPECT_EQ(items.size(), expected);
    std::set<std::string> terms;
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string prefix = std::to_string(i + 1) + ") ";
      ASSERT_EQ(items[i].text.rfind(prefix, 0), 0u) << items[i].text;
      // The number is cut off before the text goes into the set. With it, every item would differ
      // and a repeated term would go unnoticed. The set compares bytes, so "Wye" and "WYE" count
      // as two.
      terms.insert(items[i].text.substr(prefix.size()));
    }
    EXPECT_EQ(terms.size(), items.size());
  }
  EXPECT_EQ(F().printer.dialogs, 3);
}

// Two messages are told apart: one for input that is not a number as a whole ("3x" is not taken as
// 3), one for numbers that are not whole or are below 1. " 00 " gets the second, since it is a
// number with the value 0. Both random prints must behave alike.
TEST_F(TermPrints, ARandomTestRefusesACountThatIsNotAWholeNumber) {
  Centre& c = OpenCentre();
  c.txtTestTitle().SetText("Hose");
  // A count below 1 asks for no print either: it would print an empty page.
  const std::string numeric = "You must enter a numeric value.";
  const std::string whole = "Please enter a whole number of 1 or more.";
  const std::pair<const char*, std::string> cases[] = {{"", numeric},   {"abc", numeric},      {"3x", numeric},
                                                       {"2.5", whole},  {"-1", whole},         {"' OR 1=1", numeric},
                                                       {"0", whole},    {" 00 ", whole}};
  for (const auto& [count, message] : cases) {
    SCOPED_TRACE(count);
    for (bool jeopardy : {false, true}) {
      platform::TextField& field = jeopardy ? c.txtJep() : c.txtRanTest();
      field.SetText(count);
      // The connection from before the push is held for comparison: a refused print has already
      // replaced it.
      platform::ConnectionPtr before = c.TQS8D;
      // Cleared before each push so that the list compared below holds this push's message alone.
      F().messages.shown.clear();
      (jeopardy ? c.cmdRanJep() : c.cmdTermTest()).Push();
      EXPECT_EQ(F().messages.shown, (std::vector<std::string>{message}));
      EXPECT_NE(c.TQS8D, before) << "the new connection is made first";
      // The title typed at the start is still there after each push, so the refusal comes before
      // the default title is written.
      EXPECT_EQ(c.txtTestTitle().Text(), "Hose");
    }
  }
  EXPECT_EQ(F().printer.dialogs, 0);
  EXPECT_EQ(docs.Count("Terms"), 8);
}

TEST_F(TermPrints, ARandomTestWithTheBankGoneEndsTheProgram) {
  Centre& c = OpenCentre();
  c.txtRanTest().SetText("2");
  // The bank is removed after the centre has opened and before the push, so it is the print's own
  // new connection that fails.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(docs.BankPath())));
  c.cmdTermTest().Push();
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>{testing_support::kBankDeletedUnderneath,
                                                          "Cannot open the database.  Aborting."}));
  // Only the number of quit requests is checked, not the status; the print must also stop before
  // it shows the dialog.
  EXPECT_EQ(F().quit.statuses.size(), 1u);
  EXPECT_EQ(F().printer.dialogs, 0);
}

TEST_F(TermPrints, ACancelledDialogPrintsNothingButKeepsTheTitleAndTheRows) {
  Centre& c = OpenCentre();
  c.txtTestTitle().SetText("Hose");
  // The cancel is set up before the push, since the dialog comes up during it.
  F().printer.Cancel();
  c.cmdGlossary().Push();
  EXPECT_EQ(F().printer.dialogs, 1);
  EXPECT_TRUE(F().printer.calls.empty());
  // The default title has replaced "Hose" and the rows are loaded although nothing was drawn: both
  // steps come before the dialog and are not undone by a cancel.
  EXPECT_EQ(c.txtTestTitle().Text(), "Glossary");
  ASSERT_TRUE(c.rs);
  EXPECT_EQ(c.rs->RecordCount(), 8);
}

// With the custom title option on, a print leaves the title box alone. An empty box is not filled
// with the default either: the page then starts with the footer, which the second ExpectHeaders
// checks.
TEST_F(TermPrints, ACustomTitleIsPrintedAsTypedAlsoWhenEmpty) {
  Centre& c = OpenCentre();
  c.optCustomTitle().SetValue(true);
  Type(c.txtTestTitle(), "Week 3 Words");
  c.cmCustomTest().Push();
  EXPECT_EQ(c.txtTestTitle().Text(), "Week 3 Words");
  ExpectHeaders("Week 3 Words", 1);

  F().printer.calls.clear();
  c.txtTestTitle().SetText("");
  c.cmdCustomJeopardy().Push();
  ExpectHeaders("", 1);
  EXPECT_EQ(Items().size(), 2u);
}

TEST_F(TermPrints, TheTypefaceSizeAndColoursComeFromTheCentresFields) {
  Centre& c = OpenCentre();
  c.txtFont().SetText("DejaVu Serif");
  // A size with a fraction shows that it is not rounded on its way to the printer.
  c.txtPrintFont().SetText("12.5");
  c.recTextColor().SetFillColor(platform::Color(0x008000));
  c.recTitleColor().SetFillColor(platform::Color(0x800080));
  c.cmCustomTest().Push();
  // The typeface must hold for every text drawn, header included. Size is checked on the body
  // texts alone, as the title and footer have fixed sizes.
  for (const PrintCall& call : F().printer.Strings()) EXPECT_EQ(call.font, "DejaVu Serif") << call.text;
  for (const PrintCall& item : Items()) {
    EXPECT_EQ(item.size, 12.5);
    EXPECT_EQ(item.color, platform::Color(0x008000));
  }
  // If no title was drawn, at(0) throws and the test fails there instead of reading past the end.
  EXPECT_EQ(Drawn("Custom Vocab Test").at(0).color, platform::Color(0x800080));
}

// Nothing to print starts no print job, and says why: the custom tests over
// an empty custom list (the library may still have terms), the glossary and
// the random tests over an empty library.
TEST_F(TermPrints, EmptyTablesStartNoPrintJobAndSayWhy) {
  const std::string noWords =
      "There are no words in your custom vocabulary list to print.  Please add words to it with \"Create Custom "
      "Test\" in the terminology library first.";
  const std::string noTerms = "There are no terms in the terminology library to print.";
  docs.Exec("DELETE FROM Vocab");
  Centre& c = OpenCentre();
  // Valid counts are filled in so that the random prints pass their count check and get as far as
  // the empty table.
  c.txtRanTest().SetText("2");
  c.txtJep().SetText("2");
  c.cmCustomTest().Push();
  c.cmdCustomJeopardy().Push();
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>{noWords, noWords}));
  c.cmdGlossary().Push();
  // Only the custom list is empty so far, so the glossary prints and shows the one dialog of this
  // test; the count must still be 1 at the end.
  EXPECT_EQ(F().printer.dialogs, 1) << "the library still prints";
  docs.Exec("DELETE FROM Terms");
  F().messages.shown.clear();
  for (platform::PushButton* b : {&c.cmdGlossary(), &c.cmdTermTest(), &c.cmdRanJep()}) b->Push();
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>(3, noTerms)));
  EXPECT_EQ(F().printer.dialogs, 1);
  // The title is that of the last button pushed, so a print with no rows still writes its default
  // title.
  EXPECT_EQ(c.txtTestTitle().Text(), "Random Jeopardy Test");
}

TEST_F(TermPrints, TheVocabularyWindowsPrintHandsOverToTheCentreWhichPrintsTheNewList) {
  Vocab& w = OpenVocab();
  DoubleClick(w.List1(), "Firefighter's Rule");
  w.cmdPirint().Push();
  EXPECT_FALSE(IsOpen<Vocab>());
  // Asked before ui::frmBuild() is called, because that call is also how OpenCentre opens the
  // centre, and the check would then prove nothing.
  ASSERT_TRUE(IsOpen<Centre>());
  Centre& c = ui::frmBuild();
  EXPECT_TRUE(c.Visible());
  c.cmCustomTest().Push();
  // The word just added comes last, so the print reads the list as the vocabulary window left it.
  EXPECT_EQ(Texts(Items()), (std::vector<std::string>{"1) Flashover", "2) Siamese", "3) Firefighter's Rule"}));
}

// Term prints on a real PDF, read back with pdftotext: the texts in order,
// apostrophes included ("fi" may come back as a ligature), the answer line
// on one line of its own, one page. The pages are also rendered for people
// to look at when DRILLMATE_SCREENSHOT_DIR is set.
TEST_F(TermPrints, TermPrintsComeOutOnARealPdf) {
  if (!testing_support::HavePdfToText()) GTEST_SKIP() << "pdftotext not installed";
  struct Case {
    std::string name;
    std::function<void(Centre&)> push;
    std::vector<std::string> lines;  // in order, blanks squeezed
  };
  // The underscores alone, without the blank that ends kAnswerLine, as the text read back need not
  // keep a blank at the end of a line.
  const std::string rule(75, '_');
  const Case cases[] = {
      {"terms_glossary",
       [](Centre& c) {
         // The box stays ticked for the second case, whose items are numbered with or without it.
         c.chkNumbered().SetValue(true);
         c.cmdGlossary().Push();
       },
       {"Glossary", "1) Backdraft - A smoke explosion", "Rule - Never enter a space you can't get out of.",
        "8) siamese - A hose appliance", "Quillstone Software 1"}},
      {"terms_custom_test", [](Centre& c) { c.cmCustomTest().Push(); },
       {"Custom Vocab Test", "1) Flashover", rule, "2) Siamese", rule, "Quillstone Software 1"}},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Centre& c = OpenCentre();
  platform::SetPrinter(nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const QString pdf = dir.filePath(QString::fromStdString(k.name) + ".pdf");
    // The target file is named before each push, so every case writes a PDF of its own.
    platform::PrintToPdf(pdf.toStdString());
    k.push(c);
    ASSERT_TRUE(QFile::exists(pdf));

    std::string text;
    // A fatal failure inside a called function ends only that function; the wrapper makes it end
    // this test too.
    ASSERT_NO_FATAL_FAILURE(text = testing_support::PdfText(pdf.toStdString()));
    std::string flat;
    // Runs of blanks become one blank, so "Backdraft    -    A" can be found as "Backdraft - A".
    // Line breaks stay as they are.
    for (char ch : text)
      if (!(ch == ' ' && !flat.empty() && flat.back() == ' ')) flat += ch;
    size_t at = 0;
    for (const std::string& line : k.lines) {
      size_t found = flat.find(line, at);
      EXPECT_NE(found, std::string::npos) << line << "\nin:\n" << flat;
      // The search goes on after the last hit, which enforces the order and makes the second rule
      // a different one from the first. After a miss the position stays, so the remaining lines
      // are still checked.
      if (found != std::string::npos) at = found + line.size();
    }
    // pdftotext ends each page with a form feed, so one form feed means one page.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "one page";

    const char* shots = std::getenv("DRILLMATE_SCREENSHOT_DIR");
    // An unset variable gives null and an empty one gives an empty string; in both cases, or
    // without the rendering tool, no picture is made and the test still counts.
    if (shots && *shots && testing_support::HavePdfToPpm())
      testing_support::RenderFirstPage(pdf.toStdString(), std::string(shots) + "/" + k.name, 50);
  }
}

}  // namespace
