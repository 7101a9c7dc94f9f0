// A store writes what the user changed and leaves every other column as the
// bank holds it, byte for byte: a long teaching text is not cut to what a
// one-line field once held, and invalid UTF-8, CR LF and no-break spaces,
// which a field cannot give back as they are, are not rewritten by a store
// of another column, a transfer's copy or "New"'s notes carried over.

#include "editing_support.h"
#include "question_window/frmTeach.h"

namespace editing_test {
namespace {

// A teaching text longer than a one-line field's old limit of 32,767.
std::string LongTeach() {
  std::string text;
  while (text.size() < 40000) text += "Open the intake slowly and watch the compound gauge. ";
  text.resize(40014, 'x');
  return text;
}

class StoredBytes : public Editing {
 protected:
  void SetUp() override {
    docs.Exec("UPDATE Questions SET Teach = '" + LongTeach() +
              "', C = CAST(X'666CC3776D65746572' AS TEXT), D = 'tacho' || char(13, 10) || 'meter', "
              "Memo = 'Check' || char(160) || 'first.' WHERE ID = '1'");
  }
  // The bytes of the odd columns of a question, to compare whole.
  std::string Odd(const std::string& where) const {
    return docs.Value("SELECT hex(C) || '/' || hex(D) || '/' || hex(Memo) || '/' || hex(Teach) FROM Questions WHERE " +
                      where);
  }
};

TEST_F(StoredBytes, UpdateTheTransferAndNewKeepUntouchedColumnsAsStored) {
  const std::string before = Odd("ID = '1'");
  ASSERT_EQ(docs.Value("SELECT length(Teach) FROM Questions WHERE ID = '1'"), "40014");

  Main& w = OpenUnlocked("Pumps");
  EXPECT_TRUE(w.cmdTeach2().Visible());
  Retype(w.txtAnswer(), "B");
  w.cmdSave2().Push();
  EXPECT_TRUE(F().messages.shown.empty());
  EXPECT_EQ(Q(1, "Answer"), "B");
  EXPECT_EQ(Odd("ID = '1'"), before) << "Update wrote a column no one typed in";

  // A typed column is trimmed; the others stay.
  Type(w.txtQuestion(), "  ");
  Type(w.txtA(), " manifold gauge ");
  w.cmdSave2().Push();
  EXPECT_EQ(Q(1, "Question"), "Which gauge shows the pressure at the pump intake?");
  EXPECT_EQ(Q(1, "A"), "manifold gauge compound gauge");
  const std::string stored = Odd("ID = '1'");
  EXPECT_EQ(stored, before);

  // A transfer's copy takes the source's bytes, and its store of the source
  // rewrites nothing.
  w.cmdTransfer().Push();
  ChooseRow(w.List1(), "Ladders");
  w.cmdAdd().Push();
  EXPECT_EQ(Rows("Chapter = 'Ladders'"), 2);
  EXPECT_EQ(Odd("Chapter = 'Ladders' ORDER BY rowid DESC LIMIT 1"), stored);
  EXPECT_EQ(Odd("ID = '1'"), stored);

  // "New" starts from the notes last stored, as stored.
  w.cmdNew().Push();
  Type(w.txtQuestion(), "A question of its own");
  Type(w.txtAnswer(), "C");
  w.cmdSave().Push();
  EXPECT_EQ(docs.Value("SELECT hex(Memo) FROM Questions WHERE Question = 'A question of its own'"),
            docs.Value("SELECT hex(Memo) FROM Questions WHERE ID = '1'"));
}

TEST_F(StoredBytes, TheTeachingTextWindowOpensOnTheWholeText) {
  Main& w = Open("Pumps");
  w.cmdTeach().Push();
  class ui::frmTeach& teach = ui::frmTeach();
  EXPECT_EQ(teach.txtTeach().Text(), LongTeach());
  teach.txtTeach().SetText(LongTeach() + " Then");
  teach.cmdSave().Push();
  EXPECT_EQ(docs.Value("SELECT Teach FROM Questions WHERE ID = '1'"), LongTeach() + " Then");
  // The question window's copy follows whole: an Update after it writes
  // nothing of it, and "Read" speaks all of it.
  EXPECT_EQ(w.draft().loaded.teach, LongTeach() + " Then");
  F().speech.calls.clear();
  w.cmdTeach2().Push();
  ASSERT_FALSE(F().speech.calls.empty());
  EXPECT_EQ(F().speech.calls.back().text, LongTeach() + " Then");
}

}  // namespace
}  // namespace editing_test
