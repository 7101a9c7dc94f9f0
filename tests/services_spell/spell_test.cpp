// The spell checker: the dictionary from the application's "base dictionary"
// folder, marking in spell-checking text areas, their context menu, the list
// of areas to check, and the spell-check dialog's walk through the words.

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/folders.h"
#include "platform/menu.h"
#include "platform/spellcheck.h"
#include "platform/window.h"
#include "support/fakes.h"
#include "support/windows.h"

using namespace platform;
using testing_support::F;

namespace ui {

// Hidden window whose controls differ in their handlers, so a test picks the area that shows the
// case it needs. txtQuestion has no handlers, txtNotes only adds menu items, and txtA both adds an
// item and takes the chosen one. txtLevel is a plain text field, there to show that the dialog
// also walks fields that are not spell-checking areas.
class frmSpellProbe : public Window {
 public:
  explicit frmSpellProbe(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmSpellProbe"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(640, 400);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::SpellCheckTextArea, "txtQuestion", "", 10, 10, 300, 80, {}, {}},
        {Kind::SpellCheckTextArea, "txtA", "", 10, 100, 300, 80, {},
         {{"SpellChecker_ConstructContextualMenu", "txtA_SpellChecker_ConstructContextualMenu"},
          {"ContextualMenuAction", "txtA_ContextualMenuAction"}}},
        {Kind::SpellCheckTextArea, "txtNotes", "", 10, 190, 300, 80, {},
         {{"SpellChecker_ConstructContextualMenu", "txtNotes_SpellChecker_ConstructContextualMenu"}}},
        {Kind::TextField, "txtLevel", "", 320, 10, 200, 22, {}, {}},
    };
    return rows;
  }
  // Rows() ties each event to a handler name and On ties that name to a method, so the strings
  // here must match those in the rows exactly.
  void RegisterHandlers() override {
    On("txtA_SpellChecker_ConstructContextualMenu", &frmSpellProbe::txtA_SpellChecker_ConstructContextualMenu);
    On("txtA_ContextualMenuAction", &frmSpellProbe::txtA_ContextualMenuAction);
    On("txtNotes_SpellChecker_ConstructContextualMenu", &frmSpellProbe::txtNotes_SpellChecker_ConstructContextualMenu);
  }

  SpellCheckTextArea& txtQuestion() { return Get<SpellCheckTextArea>("txtQuestion"); }
  SpellCheckTextArea& txtA() { return Get<SpellCheckTextArea>("txtA"); }
  SpellCheckTextArea& txtNotes() { return Get<SpellCheckTextArea>("txtNotes"); }
  TextField& txtLevel() { return Get<TextField>("txtLevel"); }

  // The item is appended whatever showMenu says; the return value alone decides whether
  // BuildContextMenu reports a menu to show.
  bool txtA_SpellChecker_ConstructContextualMenu(SpellCheckTextArea&, EventArgs& a) {
    a.menu->Append("Read Aloud");
    return showMenu;
  }
  // Records the text of the chosen item, which is how a test sees that the choice reached the
  // window and not just the area.
  bool txtA_ContextualMenuAction(SpellCheckTextArea&, EventArgs& a) {
    chosen.push_back(a.text);
    return true;
  }
  // As the question window does: its Edit items after the checker's own.
  bool txtNotes_SpellChecker_ConstructContextualMenu(SpellCheckTextArea&, EventArgs& a) {
    a.menu->Append("&Copy");
    a.menu->Append("&Paste");
    a.menu->Append("Cu&t");
    return true;
  }

  bool showMenu = true;
  std::vector<std::string> chosen;
};

// The function hides the class of the same name, so from here on the type has to be written with
// the word "class", as in the template argument.
frmSpellProbe& frmSpellProbe() { return Instance<class frmSpellProbe>(); }

}  // namespace ui

namespace {

// Built anew on each call from the application folder the fakes currently give, so it is not
// cached across tests.
std::string WordList() {
  return Child(Child(F().folders.application, "base dictionary"), SpellChecker::kWordListFile);
}

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
// Gives the first match, or -1 when the item is missing. The result serves both as a menu index
// and, for "Learn", as the number of suggestions listed before it.
int IndexOf(const std::vector<std::string>& v, const std::string& s) {
  auto it = std::find(v.begin(), v.end(), s);
  return it == v.end() ? -1 : int(it - v.begin());
}

// Types as the user does, key by key, at the end of the text.
void Type(SpellCheckTextArea& area, const std::string& text) {
  // 1 << 20 is 1,048,576, far beyond the length of any text typed here, so the caret lands at the
  // end and a second call carries on where the first stopped.
  area.SetSelStart(1 << 20);
  for (char ch : text) {
    QString s(QChar::fromLatin1(ch));
    // Qt's key codes for letters are those of the capitals: 'f' (0x66) is sent as Qt::Key_F
    // (0x46), while the event's text keeps the small letter that is to be inserted.
    int key = ch == ' ' ? int(Qt::Key_Space) : int(QChar::fromLatin1(ch).toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, s);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, s);
    // sendEvent delivers at once and does not take ownership, so the events may live on the stack.
    // Going through the widget, rather than SetText, is what sets off the checking done while
    // typing.
    QApplication::sendEvent(area.widget(), &press);
    QApplication::sendEvent(area.widget(), &release);
  }
}

// The checker's dictionary, suggestion limit and list of areas are static and shared by the whole
// process. Each test therefore starts by setting all three, whatever the test before it left
// behind.
class SpellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SpellChecker::Initialize(WordList());
    SpellChecker::SetMaxSuggestions(5);
    SpellChecker::ClearFields();
    // A fatal failure in SetUp makes GoogleTest skip the test body. Without this, a missing list
    // would show up as many puzzling failures, since every word counts as right when no list is
    // loaded.
    ASSERT_TRUE(SpellChecker::Loaded()) << "no word list at " << WordList();
  }
  // Drops learned words and any path into a temporary folder that the test pointed the checker at.
  // The suggestion limit is left for the next SetUp.
  void TearDown() override { SpellChecker::Initialize(WordList()); }
};

}  // namespace

TEST_F(SpellTest, DictionaryFromTheApplicationFolder) {
  struct Case {
    const char* word;
    bool right;
  };
  // Besides plain words the cases cover a capital at the start, a possessive ending and a number,
  // none of which may be marked.
  for (const Case& c : {Case{"firefighter", true}, Case{"Firefighter", true}, Case{"hydrant", true},
                        Case{"firefighter's", true}, Case{"firefightr", false}, Case{"hydrnt", false},
                        Case{"recieve", false}, Case{"1500", true}})
    EXPECT_EQ(SpellChecker::Check(c.word), c.right) << c.word;
  EXPECT_TRUE(Has(SpellChecker::Suggest("firefightr"), "firefighter"));
  EXPECT_TRUE(Has(SpellChecker::Suggest("hydrnt"), "hydrant"));
}

TEST_F(SpellTest, SuggestionsStopAtTheMaximum) {
  // Hunspell offers a dozen replacements for "teh".
  EXPECT_EQ(SpellChecker::Suggest("teh").size(), 5u);
  EXPECT_EQ(SpellChecker::Suggest("teh").front(), "the");
  // A new limit applies to the next call; the dictionary need not be loaded again.
  SpellChecker::SetMaxSuggestions(2);
  EXPECT_EQ(SpellChecker::Suggest("teh").size(), 2u);
}

TEST_F(SpellTest, LearnedWordsAreRightUntilTheDictionaryIsLoadedAgain) {
  EXPECT_FALSE(SpellChecker::Check("Vardenmoor"));
  SpellChecker::Learn("Vardenmoor");
  EXPECT_TRUE(SpellChecker::Check("Vardenmoor"));
  // Initialize forgets learned words even when it is given the same path again.
  SpellChecker::Initialize(WordList());
  EXPECT_FALSE(SpellChecker::Check("Vardenmoor"));
}

TEST_F(SpellTest, WithoutAWordListCheckingIsSilent) {
  QTemporaryDir dir;
  std::string onlyDic = dir.filePath("en_US.dic").toStdString();
  std::ofstream(onlyDic) << "1\nhose\n";  // no affix file beside it
  // Three ways to have no list: an empty path, a file that does not exist, and a .dic without its
  // .aff. In each, Check must say yes and Suggest must offer nothing, so that no text is marked.
  for (const std::string& entry : {std::string(), dir.filePath("missing/en_US.dic").toStdString(), onlyDic}) {
    SpellChecker::Initialize(entry);
    EXPECT_FALSE(SpellChecker::Loaded()) << entry;
    EXPECT_TRUE(SpellChecker::Check("firefightr")) << entry;
    EXPECT_TRUE(SpellChecker::Suggest("firefightr").empty()) << entry;
  }
  auto& w = ui::frmSpellProbe();
  w.txtQuestion().SetText("The firefightr opened the hydrnt.");
  w.txtQuestion().CheckSpelling();
  EXPECT_TRUE(w.txtQuestion().MarkedWords().empty());
  RunSpellCheckDialog({&w.txtQuestion()});
  // The dialog is still opened once; it just has no word to stop at.
  EXPECT_EQ(F().system.spellDialogs, 1);
  EXPECT_TRUE(F().system.spellWords.empty());
}

// A damaged word list (a count that would make Hunspell ask for terabytes,
// and throw) is no word list: typing goes on, nothing is marked, nothing is
// said, and the next good word list is loaded as usual.
TEST_F(SpellTest, ADamagedWordListMarksNothingAndEndsNothing) {
  // An empty "from" means that the file's first line is replaced; otherwise the first place where
  // "from" occurs is.
  struct Case {
    const char* file;  // "aff" or "dic"
    const char* from;
    const char* to;
  };
  const Case cases[] = {{"aff", "\nREP 90\n", "\nREP 9999999999999\n"},
                        {"aff", "\nSFX N Y 3\n", "\nSFX N Y 4000000\n"},
                        {"dic", "", "999999999\n"}};
  // Binary mode keeps the line ends as they are, so that the "\n" in the search strings matches
  // and the undamaged half is copied byte for byte.
  auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string dic = WordList();
  // Swaps the last three characters, "dic" for "aff", so the word list's name must end in a
  // three-letter extension.
  const std::string aff = dic.substr(0, dic.size() - 3) + "aff";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.to);
    QTemporaryDir dir;
    std::string affText = read(aff), dicText = read(dic);
    // Only one of the two texts is altered through this reference; the other is written out
    // intact, so each case tests a single damage.
    std::string& damaged = std::string(c.file) == "aff" ? affText : dicText;
    if (*c.from) {
      const size_t at = damaged.find(c.from);
      // Stops here if the word list no longer holds the line to damage; replace() would throw on
      // npos.
      ASSERT_NE(at, std::string::npos) << c.from;
      damaged.replace(at, std::string(c.from).size(), c.to);
    } else {
      // Keeps everything from the second line on and puts the huge count in place of the first,
      // which in a .dic file is the number of words.
      damaged = c.to + damaged.substr(damaged.find('\n') + 1);
    }
    const std::string copy = dir.filePath("en_US.dic").toStdString();
    // The temporary stream closes at the end of the statement, so both files are complete on disk
    // before Initialize is given the path.
    std::ofstream(dir.filePath("en_US.aff").toStdString(), std::ios::binary) << affText;
    std::ofstream(copy, std::ios::binary) << dicText;
    SpellChecker::Initialize(copy);
    auto& area = ui::frmSpellProbe().txtNotes();
    // The window is shared by all the cases, so the text typed in the previous one has to go
    // first.
    area.SetText("");
    // The first word typed loads the word list, in the editor's own slot.
    Type(area, "The firefightr and the hydrnt.");
    EXPECT_EQ(area.Text(), "The firefightr and the hydrnt.");
    EXPECT_TRUE(area.MarkedWords().empty());
    EXPECT_FALSE(SpellChecker::Loaded());
    EXPECT_TRUE(SpellChecker::Suggest("firefightr").empty());
    EXPECT_TRUE(F().messages.shown.empty());
  }
  SpellChecker::Initialize(WordList());
  // Only a loaded list can call a word wrong, so this one answer shows that the checker has
  // recovered.
  EXPECT_FALSE(SpellChecker::Check("firefightr"));
}

TEST_F(SpellTest, MarkingLeavesTheTextAsItIs) {
  auto& w = ui::frmSpellProbe();
  const std::string text = "The firefightr opened the hydrnt\nwith a spanner, 'firefightr' said.";
  w.txtQuestion().SetText(text);
  w.txtQuestion().CheckSpelling();
  // Marks come in text order and repeat for a repeated word; the quotes around the last one are
  // not part of it.
  EXPECT_EQ(w.txtQuestion().MarkedWords(), (std::vector<std::string>{"firefightr", "hydrnt", "firefightr"}));
  EXPECT_EQ(w.txtQuestion().Text(), text);
  auto* edit = static_cast<QTextEdit*>(w.txtQuestion().widget());
  // The marks are extra selections, which QTextEdit draws over the text without changing the
  // document.
  EXPECT_EQ(edit->extraSelections().size(), 3);
  // The expected HTML comes from a plain editor with the same text. It needs the same fonts too,
  // because toHtml writes the default font into its output.
  EXPECT_EQ(edit->toHtml(), [&] {
    QTextEdit plain;
    plain.setFont(edit->font());
    plain.document()->setDefaultFont(edit->document()->defaultFont());
    plain.setPlainText(QString::fromStdString(text));
    return plain.toHtml();
  }()) << "marks must not be written into the document";
  // Text set by code is new: the old marks go, and it waits to be checked.
  w.txtQuestion().SetText("Another firefightr");
  EXPECT_TRUE(w.txtQuestion().MarkedWords().empty());
}

TEST_F(SpellTest, AWordIsCheckedWhenTheUserHasFinishedTypingIt) {
  auto& area = ui::frmSpellProbe().txtNotes();
  Type(area, "The firefightr");
  EXPECT_TRUE(area.MarkedWords().empty()) << "still being typed";
  // The space ends "firefightr", which is then checked, while "hydrnt" has nothing after it yet
  // and stays unmarked until the full stop below.
  Type(area, " and the hydrnt");
  EXPECT_EQ(area.MarkedWords(), std::vector<std::string>{"firefightr"});
  Type(area, ".");
  EXPECT_EQ(area.MarkedWords(), (std::vector<std::string>{"firefightr", "hydrnt"}));
  EXPECT_EQ(area.Text(), "The firefightr and the hydrnt.");
}

TEST_F(SpellTest, ContextMenuOfAMarkedWord) {
  auto& w = ui::frmSpellProbe();
  auto& area = w.txtNotes();
  area.SetText("The firefightr opened the hydrnt.");
  area.CheckSpelling();

  ContextMenu menu;
  // Position 6 lies inside "firefightr", which covers 4 to 13.
  ASSERT_TRUE(area.BuildContextMenu(6, menu));
  const std::vector<std::string> items = menu.Items();
  int learn = IndexOf(items, "Learn");
  // Suggestions stand before "Learn", so its index is their number. This must be fatal, because
  // the iterator ranges below are built from the index and -1 would put them out of bounds.
  ASSERT_GE(learn, 1);
  EXPECT_LE(learn, 5) << "at most 5 suggestions";
  EXPECT_TRUE(Has(std::vector<std::string>(items.begin(), items.begin() + learn), "firefighter"));
  EXPECT_EQ(std::vector<std::string>(items.begin() + learn + 1, items.end()),
            (std::vector<std::string>{"&Copy", "&Paste", "Cu&t"}));

  // The index refers to the menu built last for this area, so build and choice must come in pairs.
  area.ChooseContextItem(IndexOf(items, "firefighter"));
  EXPECT_EQ(area.Text(), "The firefighter opened the hydrnt.");
  EXPECT_EQ(area.MarkedWords(), std::vector<std::string>{"hydrnt"});

  // "Learn" on the other word: right from now on, in every area.
  w.txtQuestion().SetText("hydrnt");
  w.txtQuestion().CheckSpelling();
  menu.Clear();
  // The replacement is one letter longer and moved "hydrnt" from 26 to 27, so it now covers 27 to
  // 32 and position 30 is inside it.
  ASSERT_TRUE(area.BuildContextMenu(30, menu));
  area.ChooseContextItem(IndexOf(menu.Items(), "Learn"));
  EXPECT_TRUE(SpellChecker::Check("hydrnt"));
  EXPECT_TRUE(area.MarkedWords().empty());
  EXPECT_TRUE(w.txtQuestion().MarkedWords().empty());
  EXPECT_EQ(area.Text(), "The firefighter opened the hydrnt.");
}

TEST_F(SpellTest, ContextMenuOffersTheWindowsOwnItems) {
  auto& w = ui::frmSpellProbe();
  w.txtA().SetText("Open the hydrnt slowly");
  w.txtA().SetReadOnly(true);
  w.txtA().CheckSpelling();

  // A read-only text takes no replacement, but the word can still be learned.
  ContextMenu menu;
  // "hydrnt" covers 9 to 14, so 10 is inside the marked word; position 2, used further down, is in
  // "Open".
  ASSERT_TRUE(w.txtA().BuildContextMenu(10, menu));
  EXPECT_EQ(menu.Items(), (std::vector<std::string>{"Learn", "Read Aloud"}));
  // Away from a marked word only the window's items are there.
  menu.Clear();
  ASSERT_TRUE(w.txtA().BuildContextMenu(2, menu));
  EXPECT_EQ(menu.Items(), std::vector<std::string>{"Read Aloud"});
  // Item 0 is the window's own, so the choice goes to txtA_ContextualMenuAction, which records it,
  // and the text stays untouched.
  w.txtA().ChooseContextItem(0);
  EXPECT_EQ(w.chosen, std::vector<std::string>{"Read Aloud"});
  EXPECT_EQ(w.txtA().Text(), "Open the hydrnt slowly");

  w.showMenu = false;
  menu.Clear();
  // Position 10 is still in a marked word, so the checker has "Learn" to offer; the handler's no
  // overrides that.
  EXPECT_FALSE(w.txtA().BuildContextMenu(10, menu)) << "the handler said no";
  // An area without a handler shows the checker's items alone, and nothing
  // where there is nothing to offer.
  w.txtQuestion().SetText("hydrnt");
  w.txtQuestion().CheckSpelling();
  menu.Clear();
  EXPECT_TRUE(w.txtQuestion().BuildContextMenu(3, menu));
  EXPECT_EQ(menu.Items().back(), "Learn");
  w.txtQuestion().SetText("hydrant");
  menu.Clear();
  EXPECT_FALSE(w.txtQuestion().BuildContextMenu(3, menu));
}

TEST_F(SpellTest, EditItemsWithoutAHandlerWorkOnTheSelection) {
  auto& area = ui::frmSpellProbe().txtNotes();
  area.SetText("Charge the line quickly");
  ContextMenu menu;
  // The text is never checked here, so no word is marked and the menu holds just the three items
  // of txtNotes' handler. With no action handler on txtNotes, the area itself carries out the
  // edit.
  auto choose = [&](const std::string& item) {
    menu.Clear();
    ASSERT_TRUE(area.BuildContextMenu(0, menu));
    area.ChooseContextItem(IndexOf(menu.Items(), item));
  };
  // "quickly" starts at 16 and is 7 long. The next selection, 0 to 7, takes in the space after
  // "Charge", which is why the clipboard then ends in one.
  area.SetSelStart(16);
  area.SetSelLength(7);
  choose("&Copy");
  EXPECT_EQ(F().system.clipboard, "quickly");
  EXPECT_EQ(area.Text(), "Charge the line quickly");
  area.SetSelStart(0);
  area.SetSelLength(7);
  choose("Cu&t");
  EXPECT_EQ(F().system.clipboard, "Charge ");
  EXPECT_EQ(area.Text(), "the line quickly");
  // After the cut, position 4 is just before "line", where the paste goes in.
  area.SetSelStart(4);
  F().system.clipboard = "hose ";
  choose("&Paste");
  EXPECT_EQ(area.Text(), "the hose line quickly");
}

TEST_F(SpellTest, TheListOfAreasToCheck) {
  auto& w = ui::frmSpellProbe();
  for (SpellCheckTextArea* a : {&w.txtQuestion(), &w.txtA(), &w.txtNotes()}) a->SetText("a firefightr");
  SpellChecker::AddField(w.txtA());
  SpellChecker::AddField(w.txtQuestion());
  SpellChecker::AddField(w.txtA());
  // The list keeps the order of joining and does not drop duplicates: txtA is in it twice.
  EXPECT_EQ(SpellChecker::Fields(), (std::vector<SpellCheckTextArea*>{&w.txtA(), &w.txtQuestion(), &w.txtA()}));
  for (SpellCheckTextArea* a : {&w.txtQuestion(), &w.txtA(), &w.txtNotes()})
    EXPECT_TRUE(a->MarkedWords().empty()) << a->Name() << ": joining the list marks nothing by itself";
  SpellChecker::MarkFields();
  EXPECT_EQ(w.txtA().MarkedWords(), std::vector<std::string>{"firefightr"});
  EXPECT_EQ(w.txtQuestion().MarkedWords(), std::vector<std::string>{"firefightr"});
  EXPECT_TRUE(w.txtNotes().MarkedWords().empty());
  // A closed window's areas leave the list.
  w.Close();
  // Lets events still pending from the close run before the list is looked at. The list holds
  // plain pointers, so an entry must not outlast its area.
  DoEvents();
  EXPECT_TRUE(SpellChecker::Fields().empty());
  SpellChecker::MarkFields();
}

TEST_F(SpellTest, DialogWalksTheFieldsAndReplacesWords) {
  auto& w = ui::frmSpellProbe();
  w.txtQuestion().SetText("A firefightr and a firefightr at the hydrnt");
  w.txtLevel().SetText("We recieve calls");
  w.txtNotes().SetText("Nothing wrong here.");
  w.txtA().SetText("Teh end");
  // One step is used up per word found: the two "firefightr" get different replacements, "hydrnt"
  // is ignored and "recieve" is learned. No step is left for "Teh".
  F().system.spellSteps = {{"Change", "firefighter"}, {"Change", "fire fighter"}, {"Ignore", ""}, {"Learn", ""}};
  // The fields are walked in the order given. The first replacement lengthens the text by one
  // letter, and the words after it must still be found; txtNotes has no wrong word and adds none
  // to the list.
  RunSpellCheckDialog({&w.txtQuestion(), &w.txtLevel(), &w.txtNotes(), &w.txtA()});
  EXPECT_EQ(F().system.spellWords, (std::vector<std::string>{"firefightr", "firefightr", "hydrnt", "recieve", "Teh"}))
      << "the steps ran out at \"Teh\": the dialog closed there";
  EXPECT_EQ(w.txtQuestion().Text(), "A firefighter and a fire fighter at the hydrnt");
  // Learning a word leaves it in the text as it was typed.
  EXPECT_EQ(w.txtLevel().Text(), "We recieve calls");
  EXPECT_TRUE(SpellChecker::Check("recieve"));
  EXPECT_EQ(w.txtA().Text(), "Teh end");
}

TEST_F(SpellTest, CancelEndsTheDialog) {
  auto& w = ui::frmSpellProbe();
  // The quotes around the first word are no part of it, and ignoring it moves on.
  w.txtQuestion().SetText("'firefightr' hydrnt");
  w.txtA().SetText("recieve");
  F().system.spellSteps = {{"Ignore", ""}, {"Cancel", ""}};
  RunSpellCheckDialog({&w.txtQuestion(), &w.txtA()});
  // "recieve" is missing because Cancel at "hydrnt" ends the whole walk, so txtA is never reached.
  EXPECT_EQ(F().system.spellWords, (std::vector<std::string>{"firefightr", "hydrnt"}));
  EXPECT_EQ(w.txtQuestion().Text(), "'firefightr' hydrnt");
  // Cancel must not teach the word it was pressed on.
  EXPECT_FALSE(SpellChecker::Check("hydrnt"));
}
