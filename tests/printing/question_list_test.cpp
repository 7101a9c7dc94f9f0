// The list the sheets walk while no question window is open: read from the
// bank on the table of contents' key, with no window built, its texts, title
// and count as a question window opened on that key gives them.

#include <algorithm>
#include <functional>

#include "platform/application.h"
#include "printing/question_list.h"
#include "printing_support.h"

namespace printing_test {
namespace {

// A chapter whose texts the fields change as they show them: breaks and a
// no-break space in a text area, characters beyond ASCII (one of them outside
// the basic plane), notes longer than a text area lays out (kept whole, with
// their returns), a letter stored with a blank before it.
constexpr const char* kWords =
    "INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('8', 'Wörter', 'E', '', '');"
    "INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('9', 'Empty', 'E', '', '');"
    "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Memo, Teach, Picture, Snoop) VALUES "
    "('20', 'Straße' || char(13, 10) || 'und' || char(160) || 'Weg', ' b', '1', 'Zeile 1' || char(13) || 'Zeile 2',"
    " '日本 😀', 'c' || char(8232) || 'd', 'plain', 'Wörter',"
    " replace(hex(zeroblob(20000)), '00', 'ü' || char(13)), 'Lehre' || char(13) || 'zwei', 'bild.jpg', 'B'),"
    "('21', 'Plain question', 'A', '2', 'a', 'b', 'c', 'd', 'Wörter', 'notes', '', '', '');";

using Fields = std::vector<std::string>;

Fields Of(const ui::QuestionTexts& q) {
  return {q.number, q.question, q.a, q.b, q.c, q.d, q.answer, q.chapter, q.notes, q.teach, q.picture, q.snoop};
}

// Every question's texts, from the list's first row.
std::vector<Fields> Walked() {
  std::vector<Fields> out;
  const std::unique_ptr<printing::ListWalk> walk = printing::BorrowQuestionList();
  for (walk->First(); !walk->AtEnd(); walk->Next()) out.push_back(Of(walk->Texts()));
  return out;
}

Fields Shown() {
  const printing::ListShown shown = printing::QuestionListShown();
  return {shown.key, shown.chapter, std::to_string(shown.questions)};
}

class QuestionList : public Printing {
 protected:
  void SetUp() override { docs.Exec(kWords); }
  void OnHubKey(const std::string& key) {
    ui::frmContents().txtK().SetText(key);
    ui::frmContents().txtChapter().SetText(key);
  }
  void CloseQuestionWindow() {
    ui::frmMain().Close();
    platform::DoEvents();
    ASSERT_FALSE(IsOpen<class ui::frmMain>());
  }
};

TEST_F(QuestionList, WithoutAWindowTheListAndItsTextsAreTheOnesAWindowOpensOn) {
  for (const char* key : {"Wörter", " aLL ", "Ventilation", "Empty"}) {
    SCOPED_TRACE(key);
    OnHubKey(key);
    const std::vector<Fields> walked = Walked();
    const Fields shown = Shown();
    EXPECT_FALSE(IsOpen<class ui::frmMain>()) << "no window is built to read the list";

    auto& main = Main(key);
    EXPECT_EQ(walked, Walked());
    EXPECT_EQ(shown, Shown());
    // The window's own fields show its first question as the walk gives it.
    if (!walked.empty()) {
      const Fields& first = walked.front();
      EXPECT_EQ(Fields({main.txtQuestion().Text(), main.txtA().Text(), main.txtB().Text(), main.txtC().Text(),
                       main.txtD().Text(), main.txtChapter().Text(), main.txtNotes().Text(), main.txtTeach().Text(),
                       main.txtImage().Text(), main.txtSnoop().Text()}),
                Fields({first[1], first[2], first[3], first[4], first[5], first[7], first[8], first[9], first[10],
                       first[11]}));
    }
    CloseQuestionWindow();
  }
  // What the fields make of the texts, which the bank holds otherwise.
  OnHubKey("Wörter");
  const std::vector<Fields> walked = Walked();
  ASSERT_EQ(walked.size(), 2u);
  EXPECT_EQ(walked[0][1], "Straße\nund Weg");
  EXPECT_EQ(walked[0][3], "日本 😀");
  EXPECT_EQ(walked[0][4], "c\nd");
  EXPECT_EQ(walked[0][6], "b");
  EXPECT_EQ(walked[0][8], docs.Value("SELECT Memo FROM Questions WHERE ID = '20'"));
  EXPECT_EQ(Shown(), Fields({"Wörter", "Wörter", "2"}));
  OnHubKey("Empty");
  EXPECT_EQ(Shown(), Fields({"Empty", "Empty", "0"}));
}

// The printing centre opened while no question window is open prints what
// it prints over a window's list, and builds none; Exit brings the table of
// contents forward.
TEST_F(QuestionList, TheCentreWithoutAWindowPrintsTheSheetsOfTheHubsKey) {
  struct Sheet {
    const char* name;
    std::function<void(class ui::frmBuild&)> print;
  };
  const Sheet sheets[] = {
      {"test",
       [](class ui::frmBuild& b) {
         b.optNoAnswers().SetValue(true);
         b.cmdBuild().Push();
       }},
      {"answer key", [](class ui::frmBuild& b) { b.cmdAnswers().Push(); }},
      {"flash cards", [](class ui::frmBuild& b) { b.cmdFlash1().Push(); }},
  };
  auto printAll = [&](class ui::frmBuild& b) {
    std::vector<std::vector<std::string>> out;
    for (const Sheet& s : sheets) {
      F().printer.calls.clear();
      s.print(b);
      out.push_back(Texts(Drawn()));
    }
    return out;
  };
  OnHubKey("Wörter");
  auto& alone = ui::frmBuild();
  EXPECT_EQ(alone.txtTestTitle().Text(), "Wörter");
  EXPECT_EQ(alone.txtCount().Text(), "2");
  const auto printed = printAll(alone);
  EXPECT_FALSE(IsOpen<class ui::frmMain>());
  ASSERT_TRUE(std::find(printed[0].begin(), printed[0].end(), "1) Straße\nund Weg") != printed[0].end());
  alone.cmdExit().Push();
  EXPECT_FALSE(IsOpen<class ui::frmMain>());
  EXPECT_TRUE(ui::frmContents().Visible());

  auto& beside = Centre("Wörter");
  EXPECT_EQ(beside.txtTestTitle().Text(), "Wörter");
  EXPECT_EQ(beside.txtCount().Text(), "2");
  EXPECT_EQ(printAll(beside), printed);
}

}  // namespace
}  // namespace printing_test
