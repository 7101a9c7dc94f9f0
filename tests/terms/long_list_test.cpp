// The terms' lists on a glossary far longer than a window: read a page at a
// time, in the order a list sorts the texts, each row its own Terms row
// through every change the windows make.

#include <QAbstractItemView>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "terms_support.h"

using namespace terms_test;

namespace {

using Paged = platform::PagedList;

// The list's rows with their Terms rows, as "text#rowid".
std::vector<std::string> Keyed(const Paged& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.ListCount(); ++i) {
    const std::optional<int64_t> key = list.RowKey(i);
    out.push_back(list.List(i) + "#" + (key ? std::to_string(*key) : "none"));
  }
  return out;
}

// Texts whose order a case-blind comparison of bytes gets wrong (letters
// beyond ASCII in both cases, here and there in a text), beside case
// twins, equal texts, digits, punctuation, blanks and the empty text. The
// fillers put two runs of texts that differ from a letter beyond ASCII on
// across the list's page boundaries (64 and 128).
const std::vector<std::string> kTricky = {
    "Wye", "WYE", "wye", "", "  Backdraft", "10-Code", "2 1/2", "[bracket", "_under", "armel", "Cafe", "café",
    "CAFÉ", "Cafés", "café au lait", "eclair", "Emile", "naïve", "NAÏVE", "STRASSE", "Straße", "Zulu", "zulu",
    "Éclair", "éclair", "École", "Émile", "Ärmel", "Ω", "ω", "ñandú", "Ñandu", "日本", "éclair", "Wye"};

TEST_F(TermsTest, TheListShowsTrickyTextsInTheOrderAListSortsThem) {
  docs.Exec("DELETE FROM Terms");
  platform::ConnectionPtr db = docs.Connect();
  std::vector<std::string> texts;
  auto add = [&](const std::string& text) {
    texts.push_back(text);
    ASSERT_TRUE(db->SQLExecute("INSERT INTO Terms (ID, terms, def) VALUES (?, ?, 'x')", {int64_t(texts.size()), text}));
  };
  // Table order is not list order: every other text first, then the rest.
  for (size_t i = 0; i < kTricky.size(); i += 2) add(kTricky[i]);
  for (int i = 0; i < 55; ++i) add("Aaa " + std::to_string(10 + i));
  for (size_t i = 1; i < kTricky.size(); i += 2) add(kTricky[i]);
  for (int i = 0; i < 46; ++i) add("Zz " + std::to_string(10 + i));

  std::vector<int64_t> rowids;
  for (size_t i = 0; i < texts.size(); ++i) rowids.push_back(int64_t(i + 1));
  std::vector<std::string> expected, sorted;
  for (int i : platform::ListedOrder(texts, rowids)) {
    sorted.push_back(texts[size_t(i)]);
    expected.push_back(texts[size_t(i)] + "#" + std::to_string(i + 1));
  }
  // The accented texts as a reader expects them: "É" and "é" alike (in
  // table order), then by the letters after them; bytes would put every "É"
  // before any "é".
  const std::vector<std::string> accented = {"éclair", "Éclair", "éclair", "École", "Émile"};
  std::vector<std::string> seen;
  std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(seen),
               [&](const std::string& t) { return std::find(accented.begin(), accented.end(), t) != accented.end(); });
  ASSERT_EQ(seen, accented);
  // The fillers do put a run across each page boundary.
  auto straddles = [&](const std::vector<std::string>& run, int boundary) {
    int first = int(sorted.size()), last = -1;
    for (const std::string& t : run) {
      const int at = int(std::find(sorted.begin(), sorted.end(), t) - sorted.begin());
      first = std::min(first, at);
      last = std::max(last, at);
    }
    return first < boundary && last >= boundary;
  };
  ASSERT_TRUE(straddles({"café", "CAFÉ", "Cafés", "café au lait"}, Paged::kPage));
  ASSERT_TRUE(straddles({"Éclair", "Ärmel", "Ω", "ñandú", "日本"}, 2 * Paged::kPage));

  Library& w = OpenLibrary();
  EXPECT_EQ(w.txtCount().Text(), std::to_string(texts.size()));
  EXPECT_EQ(Keyed(w.List1()), expected);
  // Each row is found again from its Terms row and stored text, as Update
  // and Delete find it.
  for (int i = 0; i < w.List1().ListCount(); ++i)
    EXPECT_EQ(w.List1().RowOf(w.List1().RowKey(i).value(), w.List1().List(i)), i) << expected[size_t(i)];
  w.cmdCreate().Push();
  EXPECT_EQ(Keyed(ui::frmVocab().List1()), expected);
}

// 3,000 terms "Term 0000" to "Term 2999", stored out of order, after the
// fixture's eight: "Term k" is list row 6 + k.
class LongGlossary : public TermsTest {
 protected:
  static constexpr int kTerms = 3000, kFirst = 6, kRows = kTerms + 8;
  void SetUp() override {
    docs.Exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
              "INSERT INTO Terms (ID, terms, def) SELECT 100 + i, printf('Term %04d', (i * 7919) % 3000), "
              "'Meaning ' || ((i * 7919) % 3000) FROM n");
  }
  static std::string Term(int k) {
    char text[16];
    std::snprintf(text, sizeof text, "Term %04d", k);
    return text;
  }
};

TEST_F(LongGlossary, OpeningReadsTheRowsOnScreenAndEveryRowComesAsTheUserScrolls) {
  Library& w = OpenLibrary();
  platform::DoEvents(20);
  EXPECT_EQ(w.txtCount().Text(), std::to_string(kRows));
  EXPECT_EQ(w.List1().ListCount(), kRows);
  EXPECT_LE(w.List1().PagesRead(), 1);
  w.List1().ScrollToRow(kRows - 1);
  platform::DoEvents(20);
  EXPECT_EQ(w.List1().List(kRows - 1), "WYE");
  EXPECT_EQ(w.List1().List(kFirst + 1234), Term(1234));
  EXPECT_LE(w.List1().PagesRead(), 4);
  w.List1().SetListIndex(kFirst + 2999);
  EXPECT_EQ(w.txtDef().Text(), "Meaning 2999");
}

// Rows found by a search, far from the first page: a changed term keeps its
// text and place, a deleted one goes, a new one comes at the end.
TEST_F(LongGlossary, ChangesFarDownTheListShowAsOnAShortList) {
  Library& w = OpenLibrary();
  Retype(w.txtSearch(), "term 1500");
  w.txtTerm().SetText("Aardvark");
  w.cmdSave().Push();
  EXPECT_EQ(TermsColumn("def", "terms = 'Aardvark'"), "Meaning 1500");
  EXPECT_EQ(w.List1().List(kFirst + 1500), Term(1500));
  EXPECT_EQ(w.List1().List(1), "Accountability");

  Retype(w.txtSearch(), "term 1200");
  F().messages.Answer(true);
  w.cmdDelete().Push();
  EXPECT_EQ(TermsColumn("count(*)", "terms = 'Term 1200'"), "0");
  EXPECT_EQ(w.List1().ListCount(), kRows - 1);
  EXPECT_EQ(w.List1().List(kFirst + 1199), Term(1199));
  EXPECT_EQ(w.List1().List(kFirst + 1200), Term(1201));
  EXPECT_EQ(w.List1().List(kFirst + 1499), Term(1500));
  EXPECT_EQ(w.List1().List(kFirst + 1500), Term(1501));

  w.cmdNew().Push();
  w.txtTerm().SetText("Zebra");
  w.txtDef().SetText("Striped.");
  w.cmdSave().Push();
  EXPECT_EQ(w.List1().ListCount(), kRows);
  EXPECT_EQ(w.List1().List(kRows - 1), "Zebra");
  EXPECT_EQ(w.List1().List(kRows - 2), "WYE");
  EXPECT_EQ(w.txtCount().Text(), std::to_string(kRows));

  // Each row still shows its own row.
  const std::pair<int, const char*> shown[] = {
      {kFirst + 1499, "Meaning 1500"}, {kFirst + 1500, "Meaning 1501"}, {kRows - 1, "Striped."}};
  for (const auto& [row, def] : shown) {
    w.List1().SetListIndex(row);
    EXPECT_EQ(w.txtDef().Text(), def) << "list row " << row;
  }
}

// The keys move through the whole list as through a short one; each row
// reached is chosen and shown.
TEST_F(LongGlossary, TypingATermsFirstLettersOrMovingByKeysChoosesTheRow) {
  Library& w = OpenLibrary();
  Type(w.List1(), "term 25");
  EXPECT_EQ(w.List1().Text(), Term(2500));
  EXPECT_EQ(w.txtDef().Text(), "Meaning 2500");
  QWidget* view = w.List1().widget();
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(w.List1().ListIndex(), kFirst + 2501);
  EXPECT_EQ(w.txtDef().Text(), "Meaning 2501");
  QTest::keyClick(view, Qt::Key_End);
  EXPECT_EQ(w.List1().Text(), "WYE");
  EXPECT_EQ(w.txtDef().Text(), "Second row of the same term, in capitals.");
  QTest::keyClick(view, Qt::Key_Home);
  EXPECT_EQ(w.List1().Text(), "  Backdraft  ");
}

// A term moved to the custom list leaves the library list; given back, it
// comes at the end, as on a short list.
TEST_F(LongGlossary, AVocabularyWordMovesOutOfTheLongListAndBack) {
  Vocab& w = OpenVocab();
  EXPECT_EQ(w.txtCountWords().Text(), std::to_string(kRows));
  DoubleClickRow(w.List1(), kFirst + 2000);
  EXPECT_EQ(Rows(w.List2()), (std::vector<std::string>{"Flashover", "Siamese", Term(2000)}));
  EXPECT_EQ(w.List1().ListCount(), kRows - 1);
  EXPECT_EQ(w.List1().List(kFirst + 2000), Term(2001));

  DoubleClick(w.List2(), Term(2000));
  EXPECT_EQ(w.List1().ListCount(), kRows);
  EXPECT_EQ(w.List1().List(kRows - 1), Term(2000));
  EXPECT_EQ(w.List1().List(kFirst + 2000), Term(2001));
  DoubleClickRow(w.List1(), kRows - 1);
  EXPECT_EQ(docs.Value("SELECT def FROM Vocab WHERE Terms = 'Term 2000'"), "Meaning 2000");
}

}  // namespace
