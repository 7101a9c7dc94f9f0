// The one table of a question's columns, walked: every column it lists
// reaches the field that shows it, the stores that write it, "New", a saved
// list's copy, a chapter's copy, and the walks of the prints and the review,
// so that a column added to the table is added everywhere.

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "bank/question.h"
#include "bank/chapters.h"
#include "editing_support.h"
#include "printing/frmBuild.h"
#include "question_window/frmMain_place.h"
#include "printing/question_texts.h"
#include "review/frmRead.h"

namespace editing_test {
namespace {

// A value of its own for each column that the program lets hold any text;
// the rest keep what names the question (its ID, chapter, numbers) or must
// stay valid for a store (the answer letter, the level).
std::string ValueOf(const std::string& column) {
  if (column == "Answer") return "C";
  if (column == "FF") return "1";
  if (column == "X") return "X";  // missed, so that the reports take it
  return column + " of the test";
}
bool Kept(const std::string& column) {
  return column == "ID" || column == "Chapter" || column == "QNUM" || column == "Call";
}

class QuestionColumns : public Editing {
 protected:
  // The first question of Pumps, every free column set to its own value.
  std::string Prepare() {
    const std::string id = docs.Value("SELECT ID FROM Questions WHERE Chapter = 'Pumps' ORDER BY rowid LIMIT 1");
    for (const bank::QuestionColumn& c : bank::QuestionColumns())
      if (!Kept(c.column))
        docs.Exec(std::string("UPDATE Questions SET ") + c.column + " = '" + ValueOf(c.column) + "' WHERE ID = '" +
                  id + "'");
    return id;
  }
};

TEST_F(QuestionColumns, EveryColumnIsReadIntoTheValueAndShownInItsField) {
  const std::string id = Prepare();
  Main& w = Open("Pumps");
  ASSERT_EQ(w.List()->Field("ID"), id);
  const bank::Question q = bank::Question::FromRow(*w.List());
  for (const bank::QuestionColumn& c : bank::QuestionColumns()) {
    EXPECT_EQ(q.Of(c), w.List()->Field(c.column)) << c.column;
    if (!Kept(c.column)) {
      EXPECT_EQ(q.Of(c), ValueOf(c.column)) << c.column;
    }
    if (c.uses & bank::kShown) {
      EXPECT_EQ(w.Get<platform::TextField>(c.field).Text(), q.Of(c)) << c.column;
    }
  }
}

TEST_F(QuestionColumns, UpdateWritesEveryColumnOfItsStoreFromItsFieldAndNoOther) {
  const std::string id = Prepare();
  Main& w = OpenUnlocked("Pumps");
  for (const bank::QuestionColumn& c : bank::QuestionColumns()) {
    if (!(c.uses & bank::kUpdate) || Kept(c.column) || c.column == std::string("Answer") ||
        c.column == std::string("FF"))
      continue;
    if (auto* field = dynamic_cast<platform::TextField*>(w.Find(c.field))) field->SetText("new " + ValueOf(c.column));
    else w.Get<platform::Label>(c.field).SetText("X");
  }
  // Columns the store leaves alone, changed in their fields all the same.
  w.txtSnoop().SetText("B");
  w.txtVideo().SetText("another.mp4");
  w.cmdSave2().Push();
  for (const bank::QuestionColumn& c : bank::QuestionColumns()) {
    if (Kept(c.column)) continue;
    std::string expected = ValueOf(c.column);
    if ((c.uses & bank::kUpdate) && c.column != std::string("Answer") && c.column != std::string("FF"))
      expected = c.column == std::string("XX") ? "X" : "new " + ValueOf(c.column);
    EXPECT_EQ(Q(std::stoi(id), c.column), expected) << c.column;
  }
}

TEST_F(QuestionColumns, NewPutsItsValueInEveryFieldTheTableNames) {
  Prepare();
  Main& w = OpenUnlocked("Pumps");
  w.cmdNew().Push();
  for (const bank::QuestionColumn& c : bank::QuestionColumns())
    if (c.onNew) {
      EXPECT_EQ(w.Get<platform::TextField>(c.field).Text(), c.onNew) << c.column;
    }
}

TEST_F(QuestionColumns, ACopyOfAChapterAndASavedListTakeTheirColumns) {
  const std::string id = Prepare();
  docs.Exec("INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES ('90', 'Copies', 'E', '', '')");
  auto db = docs.Connect();
  ASSERT_TRUE(bank::chapters::CopyChapter(db, "Pumps", "Copies").Done());
  const std::string copy = "(SELECT rowid FROM Questions WHERE Chapter = 'Copies' ORDER BY rowid LIMIT 1)";
  for (const bank::QuestionColumn& c : bank::QuestionColumns()) {
    if (!(c.uses & bank::kChapterCopy)) continue;
    EXPECT_EQ(docs.Value(std::string("SELECT ") + c.column + " FROM Questions WHERE rowid = " + copy),
              docs.Value(std::string("SELECT ") + c.column + " FROM Questions WHERE ID = '" + id + "'"))
        << c.column;
  }

  Main& w = Open("Pumps");
  w.cmdClone().Push();
  ASSERT_GT(docs.Count("Clone"), 0);
  const std::string first = "(SELECT rowid FROM Clone WHERE Question = '" + ValueOf("Question") + "')";
  for (const bank::QuestionColumn& c : bank::QuestionColumns()) {
    if (!(c.uses & bank::kSavedList)) continue;
    EXPECT_EQ(docs.Value(std::string("SELECT ") + c.column + " FROM Clone WHERE rowid = " + first),
              docs.Value(std::string("SELECT ") + c.column + " FROM Questions WHERE ID = '" + id + "'"))
        << c.column;
  }
}

// Each shown column as a walk hands it to the prints and the review, and a
// text that shows it there (nullptr: none prints it as text).
struct Handed {
  const char* column;
  std::string ui::QuestionTexts::*text;
  const char* printed;
};
const Handed kHanded[] = {
    {"Question", &ui::QuestionTexts::question, ") Question of the test"},
    {"A", &ui::QuestionTexts::a, "A) A of the test"},
    {"B", &ui::QuestionTexts::b, "B) B of the test"},
    {"C", &ui::QuestionTexts::c, "C) C of the test"},
    {"D", &ui::QuestionTexts::d, "D) D of the test"},
    {"Answer", &ui::QuestionTexts::answer, "Answer -->  C"},
    {"Chapter", &ui::QuestionTexts::chapter, nullptr},  // the title of the pages some prints begin with it
    {"Memo", &ui::QuestionTexts::notes, "Notes) Memo of the test"},
    {"Teach", &ui::QuestionTexts::teach, "Teach of the test"},  // in the review
    {"Picture", &ui::QuestionTexts::picture, nullptr},          // the picture sheet draws the picture named
    {"Snoop", &ui::QuestionTexts::snoop, "You Selected--> Snoop of the test"},
};

TEST_F(QuestionColumns, EveryColumnReachesTheWalksAndWhatThePrintsAndTheReviewShow) {
  const std::string id = Prepare();
  Main& w = Open("Pumps");
  w.cmdNext().Push();  // the window shows another question meanwhile
  {
    ui::BorrowedList walk(w);
    walk.First();
    const bank::Question q = walk.Question();
    for (const bank::QuestionColumn& c : bank::QuestionColumns())
      EXPECT_EQ(q.Of(c), Q(std::stoi(id), c.column)) << c.column;
    const ui::QuestionTexts texts = walk.Texts();
    for (const Handed& h : kHanded) EXPECT_EQ(texts.*h.text, Q(std::stoi(id), h.column)) << h.column;
  }
  // What the prints and the review show are columns the window shows too;
  // the others (and a column added later, until a print takes it) are the
  // drill's and the editor's own.
  for (const Handed& h : kHanded) {
    const auto& columns = bank::QuestionColumns();
    EXPECT_TRUE(std::any_of(columns.begin(), columns.end(), [&](const bank::QuestionColumn& c) {
      return h.column == std::string(c.column) && (c.uses & bank::kShown);
    })) << h.column;
  }

  ui::frmBuild().PrintAnswersAndNotes();
  w.cmdReport2().Push();
  w.cmdReview1().Push();
  ui::frmRead().cmdYes().Push();  // from the first question
  std::string shown = ui::frmRead().txtRead().Text();
  for (const testing_support::PrintCall& call : F().printer.Strings()) shown += "\n" + call.text;
  for (const Handed& h : kHanded) {
    if (h.printed) {
      EXPECT_NE(shown.find(h.printed), std::string::npos) << h.column;
    }
  }
}

}  // namespace
}  // namespace editing_test
