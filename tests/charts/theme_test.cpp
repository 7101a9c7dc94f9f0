// Chart themes: the document the theme builds, applying styles by name with
// inheritance and fallback, the built-in themes and reading theme files.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "charts/Chart123Theme.h"
#include "charts/NilObject.h"
#include "platform/picture.h"

using namespace charts;
using platform::Color;
using platform::RGB;

namespace {

// Each call gives a new style holding only its constructor's defaults. A field that still has its
// default after SetThemeStyle was therefore not set by the theme. The tests lean on three of these
// defaults: BorderWidth 0, FillTransparent 100 and a black FillColor.
ThemeStylePtr Fresh() { return std::make_shared<ThemeStyle>(); }

// The document as text, without declaration or indentation.
std::string Xml(const Chart123Theme& t) {
  // The document pointer is dereferenced, so the theme must already have one from CreateTheme, a
  // built-in theme or LoadThemeXML.
  std::ostringstream out;
  // Raw format writes no line breaks or indentation, which lets the tests compare the whole
  // document with one exact string.
  t.domTheme->save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

// CreateTheme has to store the same document that it returns, since the later CreateStyle and
// SetProperty calls reach the tree through the theme object. The test compares the pointers first
// and then the text after building a small tree.
TEST(Theme, DocumentShape) {
  Chart123Theme t;
  EXPECT_FALSE(t.domTheme);
  XmlDocumentPtr doc = t.CreateTheme("default");
  EXPECT_EQ(doc, t.domTheme);
  EXPECT_EQ(t.ThemeName, "default");
  EXPECT_EQ(Xml(t), "<theme name=\"default\"/>");

  // A null node as parent puts the style directly under the root element. "b" goes inside "a", and
  // "c" ends up beside "a" although it was created after "b".
  pugi::xml_node a = t.CreateStyle("a", pugi::xml_node());
  pugi::xml_node b = t.CreateStyle("b", a);
  t.CreateStyle("c", pugi::xml_node());
  // A property can be given by table index or by name. Index 5 is written as FillTransparent,
  // while 21 and -1 lie outside the table: they still add an element with its value, but its name
  // is empty.
  t.SetProperty(b, 5, ThemeValue(int32_t(100)));
  t.SetProperty(b, "Text", ThemeValue(std::string("Weakest chapters")));
  t.SetProperty(b, 21, ThemeValue(int32_t(1)));
  t.SetProperty(b, -1, ThemeValue(true));
  // A null picture is written as empty text, so the element has an opening and a closing tag and
  // not the short form seen for the style "c".
  t.SetProperty(b, "Image", ThemeValue(platform::PicturePtr()));
  EXPECT_EQ(Xml(t),
            "<theme name=\"default\"><style name=\"a\"><style name=\"b\">"
            "<property name=\"FillTransparent\">100</property>"
            "<property name=\"Text\">Weakest chapters</property>"
            "<property name=\"\">1</property>"
            "<property name=\"\">True</property>"
            "<property name=\"Image\"></property>"
            "</style></style><style name=\"c\"/></theme>");
}

TEST(Theme, ApplyingTakesEnclosingStylesFirstAndKeepsTheRest) {
  Chart123Theme t;
  t.SetDefaultTheme();
  auto s = Fresh();
  // These seeds tell the two outcomes apart. FillTransparent must change from 7 to the inherited
  // 100, while neither "row3" nor "rowdata" sets BorderWidth or Text, so those two must come
  // through untouched.
  s->FillTransparent = 7;
  s->BorderWidth = 3;
  s->Text = "kept";
  t.SetThemeStyle("row3", s);
  EXPECT_EQ(s->FillTransparent, 100);  // from "rowdata"
  EXPECT_EQ(s->FillColor, RGB(189, 215, 113));
  EXPECT_EQ(s->GradientColor, RGB(90, 120, 0));
  EXPECT_EQ(s->BorderWidth, 3);
  EXPECT_EQ(s->Text, "kept");
}

// Values go in by index 0 to 20, are stored as text, and are converted back to each field's own
// type on applying. The checks further down follow the same index order, so a shifted table entry
// shows up as a wrong or unconverted field.
TEST(Theme, EveryApplyTablePropertyConverts) {
  Chart123Theme t;
  t.CreateTheme("t");
  pugi::xml_node st = t.CreateStyle("all", pugi::xml_node());
  auto pic = std::make_shared<platform::Picture>(2, 2, 24);
  t.SetProperty(st, 0, ThemeValue(int32_t(3)));
  // The three components differ, so a colour read back with its channels swapped would fail the
  // check.
  t.SetProperty(st, 1, ThemeValue(RGB(1, 2, 3)));
  t.SetProperty(st, 2, ThemeValue(int32_t(40)));
  t.SetProperty(st, 3, ThemeValue(int32_t(2)));
  t.SetProperty(st, 4, ThemeValue(RGB(250, 251, 252)));
  t.SetProperty(st, 5, ThemeValue(int32_t(55)));
  t.SetProperty(st, 6, ThemeValue(true));
  t.SetProperty(st, 7, ThemeValue(RGB(9, 8, 7)));
  t.SetProperty(st, 8, ThemeValue(true));
  t.SetProperty(st, 9, ThemeValue(std::string("DejaVu Serif")));
  t.SetProperty(st, 10, ThemeValue(int32_t(14)));
  t.SetProperty(st, 11, ThemeValue(true));
  t.SetProperty(st, 12, ThemeValue(true));
  t.SetProperty(st, 13, ThemeValue(RGB(0, 0, 0x80)));
  // A real picture goes in here, so the null Image checked below comes from how the property is
  // applied and not from an empty value.
  t.SetProperty(st, 14, ThemeValue(pic));
  t.SetProperty(st, 15, ThemeValue(int32_t(60)));
  t.SetProperty(st, 16, ThemeValue(int32_t(8)));
  t.SetProperty(st, 17, ThemeValue(std::string("Title")));
  t.SetProperty(st, 18, ThemeValue(std::string("#")));
  t.SetProperty(st, 19, ThemeValue(int32_t(-90)));
  t.SetProperty(st, 20, ThemeValue(true));
  // Visible is set by name because 20 is the last index with a name; 21 already gives an empty
  // one.
  t.SetProperty(st, "Visible", ThemeValue(false));
  auto s = Fresh();
  t.SetThemeStyle("all", s);
  EXPECT_EQ(s->Align, 3);
  EXPECT_EQ(s->BorderColor, RGB(1, 2, 3));
  EXPECT_EQ(s->BorderTransparent, 40);
  EXPECT_EQ(s->BorderWidth, 2);
  EXPECT_EQ(s->FillColor, RGB(250, 251, 252));
  EXPECT_EQ(s->FillTransparent, 55);
  EXPECT_TRUE(s->fontbold);
  EXPECT_EQ(s->fontcolor, RGB(9, 8, 7));
  EXPECT_TRUE(s->fontitalic);
  EXPECT_EQ(s->fontname, "DejaVu Serif");
  EXPECT_EQ(s->fontsize, 14);
  EXPECT_TRUE(s->fontunderline);
  EXPECT_TRUE(s->Gradient);
  EXPECT_EQ(s->GradientColor, RGB(0, 0, 0x80));
  EXPECT_EQ(s->Image, nullptr);  // "Image" never changes anything
  EXPECT_EQ(s->ImageTransparent, 60);
  EXPECT_EQ(s->RoundCornerEdges, 8);
  EXPECT_EQ(s->Text, "Title");
  EXPECT_EQ(s->TextFormat, "#");
  EXPECT_EQ(s->TextRotation, -90);
  EXPECT_TRUE(s->Shadow);
  EXPECT_FALSE(s->Visible);
  // Fields a theme never sets.
  EXPECT_EQ(s->FillStyle, 0);
  EXPECT_FLOAT_EQ(s->BorderSpaceHorz, 2);
}

// Two rules meet here: property names are matched without regard to case when a style is applied,
// but style names, and the property name that makes a style a fallback, must match exactly.
TEST(Theme, NamesAreCaseBlindButLookupsAreExact) {
  Chart123Theme t;
  t.CreateTheme("t");
  pugi::xml_node lower = t.CreateStyle("lower", pugi::xml_node());
  // The lower-case property name keeps this style out of the fallback list, although applying it
  // still sets FillColor.
  t.SetProperty(lower, "fillcolor", ThemeValue(RGB(5, 5, 5)));
  pugi::xml_node shout = t.CreateStyle("Shout", pugi::xml_node());
  t.SetProperty(shout, "FillColor", ThemeValue(RGB(7, 7, 7)));
  auto s = Fresh();
  t.SetThemeStyle("lower", s);
  EXPECT_EQ(s->FillColor, RGB(5, 5, 5));  // applied as FillColor
  // "shout" is not "Shout": a miss takes the fallback list, which holds only
  // the style with the exact property name FillColor.
  t.SetThemeStyle("shout", s);
  // "lower" comes first in the document, so if it counted as a fallback this first miss would give
  // RGB(5, 5, 5).
  EXPECT_EQ(s->FillColor, RGB(7, 7, 7));
  // The second miss shows that the list has one entry: the turn comes round to "Shout" again and
  // not to another style.
  t.SetThemeStyle("shout", s);
  EXPECT_EQ(s->FillColor, RGB(7, 7, 7));
}

// A name that is not found takes the next style that has a FillColor, in document order. The theme
// object remembers the position between calls, so the order of the SetThemeStyle calls in this
// test matters.
TEST(Theme, MissesTakeTheFallbackStylesInTurn) {
  Chart123Theme t;
  t.SetBlueTheme();
  const Color row1 = RGB(104, 174, 246), row2 = RGB(199, 199, 199);
  struct Step {
    const char* name;
    Color expected;
  } steps[] = {{"row11", row1}, {"row12", row2}, {"row1", row1}, {"row13", row1}, {"row14", row2}};
  // Traced through: "row11" misses and takes row1, "row12" misses and takes row2. The hit on
  // "row1" then sets the turn back to the start, so "row13" takes row1 again and not row3, and
  // "row14" takes row2.
  for (const Step& st : steps) {
    auto s = Fresh();
    t.SetThemeStyle(st.name, s);
    EXPECT_EQ(s->FillColor, st.expected) << st.name;
  }
  // The turn wraps round after the last fallback style.
  for (int i = 0; i < 8; ++i) t.SetThemeStyle("missing", Fresh());
  // Two misses since the last hit plus the eight in the loop use up row1 to row10. This eleventh
  // miss must start again at row1.
  auto s = Fresh();
  t.SetThemeStyle("missing", s);
  EXPECT_EQ(s->FillColor, row1);
}

TEST(Theme, DefaultThemeFallsBackFromRow13) {
  Chart123Theme t;
  t.SetDefaultTheme();
  auto s = Fresh();
  // This is a hit, so the miss that follows starts at the first fallback style.
  t.SetThemeStyle("row12", s);
  EXPECT_EQ(s->FillColor, RGB(203, 188, 219));
  t.SetThemeStyle("row13", s);
  EXPECT_EQ(s->FillColor, RGB(209, 232, 249));
}

TEST(Theme, FallbackStylesAreThoseOfTheCurrentTheme) {
  // A new theme brings its own fallback styles; the turn goes on from where
  // the misses left it.
  Chart123Theme t;
  // The turn belongs to the theme object and not to its document. One miss here uses the first
  // place, so after the switch to the default theme the next miss takes the second style of the
  // new list.
  t.SetBlueTheme1();
  auto first = Fresh();
  t.SetThemeStyle("nothing", first);
  EXPECT_EQ(first->FillColor, RGB(23, 90, 142));  // "row1" of the seven-row theme
  t.SetDefaultTheme();
  auto s = Fresh();
  t.SetThemeStyle("nothing", s);
  EXPECT_EQ(s->FillColor, RGB(250, 219, 123));  // "row2" of the default theme

  // So does a document taken over or read from a file.
  auto doc = std::make_shared<pugi::xml_document>();
  // The XML parser turns the escaped ampersand back into "&h0A0B0C", which is read as hex red,
  // green and blue: 10, 11, 12. With a single fallback style, the turn lands on it whatever the
  // count of earlier misses.
  doc->load_string("<theme><style name=\"only\"><property name=\"FillColor\">&amp;h0A0B0C</property></style></theme>");
  t.LoadThemeXML(doc);
  auto taken = Fresh();
  t.SetThemeStyle("nothing", taken);
  EXPECT_EQ(taken->FillColor, RGB(10, 11, 12));
  QTemporaryDir dir;
  QFile file(QDir(dir.path()).filePath("t.xml"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<theme><style name=\"own\"><property name=\"FillColor\">&amp;h0D0E0F</property></style></theme>");
  // The file must be closed before it is loaded, or the text could still sit in the write buffer.
  file.close();
  t.LoadThemeXML(file.fileName().toStdString());
  auto read = Fresh();
  t.SetThemeStyle("nothing", read);
  EXPECT_EQ(read->FillColor, RGB(13, 14, 15));

  // Without any FillColor style the miss applies nothing.
  Chart123Theme bare;
  bare.CreateTheme("bare");
  // This style has a BorderWidth but no FillColor, so it is not a fallback. The seeded colour and
  // the BorderWidth of 0 checked below both show that "x" was not applied for "y".
  bare.SetProperty(bare.CreateStyle("x", pugi::xml_node()), "BorderWidth", ThemeValue(int32_t(4)));
  auto b = Fresh();
  b->FillColor = RGB(1, 1, 1);
  bare.SetThemeStyle("y", b);
  EXPECT_EQ(b->FillColor, RGB(1, 1, 1));
  EXPECT_EQ(b->BorderWidth, 0);
}

// Lookup by name returns the first match in the document, while the overload that takes a node
// works on exactly the node it is given. The two styles called "dup" have different widths, 2 and
// 9, to tell these paths apart.
TEST(Theme, DuplicateNamesNodesAndQuotes) {
  Chart123Theme t;
  t.CreateTheme("t");
  pugi::xml_node first = t.CreateStyle("dup", pugi::xml_node());
  t.SetProperty(first, "BorderWidth", ThemeValue(int32_t(1)));
  t.SetProperty(first, "BorderWidth", ThemeValue(int32_t(2)));  // the later one wins
  pugi::xml_node second = t.CreateStyle("dup", pugi::xml_node());
  t.SetProperty(second, "BorderWidth", ThemeValue(int32_t(9)));
  // The name holds both kinds of quote. An XPath 1.0 string literal has no escape for its own
  // delimiter, so a lookup that pasted this name into a query could not find the style.
  pugi::xml_node quoted = t.CreateStyle("Captain's \"row\"", pugi::xml_node());
  t.SetProperty(quoted, "Align", ThemeValue(int32_t(2)));

  EXPECT_EQ(t.GetStyle("dup"), first);
  // GetStyle gives a null node on a miss; the fallback belongs to SetThemeStyle alone.
  EXPECT_FALSE(t.GetStyle("none"));
  auto s = Fresh();
  t.SetThemeStyle("dup", s);
  EXPECT_EQ(s->BorderWidth, 2);
  t.SetThemeStyle("Captain's \"row\"", s);
  EXPECT_EQ(s->Align, 2);

  // A property element applies only its enclosing styles; the root nothing.
  auto p = Fresh();
  // The node is a property of the second "dup". Going up from it reaches that style and gives 9,
  // where a lookup by name would have given 2.
  t.SetThemeStyle(second.first_child(), p);
  EXPECT_EQ(p->BorderWidth, 9);
  auto r = Fresh();
  t.SetThemeStyle(t.domTheme->document_element(), r);
  EXPECT_EQ(r->BorderWidth, 0);
  // A null node is an error here, unlike an unknown name, which goes to the fallback styles.
  EXPECT_THROW(t.SetThemeStyle(pugi::xml_node(), r), NilObjectException);
}

TEST(Theme, BuiltInThemes) {
  Chart123Theme t;
  t.SetDefaultTheme();
  pugi::xpath_node_set styles = t.domTheme->select_nodes("//style");
  // The 13 styles are "rowdata" and its twelve rows. Only the rows have a FillColor, hence the 12
  // below, and this keeps "rowdata" out of the fallback list.
  ASSERT_EQ(styles.size(), 13u);
  EXPECT_STREQ(styles.first().node().attribute("name").value(), "rowdata");
  EXPECT_EQ(t.domTheme->select_nodes("//style[property/@name = 'FillColor']").size(), 12u);
  EXPECT_TRUE(t.GetStyle("row12"));

  t.SetBlueTheme();
  EXPECT_EQ(t.ThemeName, "Blue");
  // A built-in theme replaces the whole document, so rows 11 and 12 of the default theme must not
  // be left behind.
  EXPECT_FALSE(t.GetStyle("row11"));
  EXPECT_FALSE(t.GetStyle("row12"));
  struct Row {
    const char* name;
    Color fill, gradient;
  } blue[] = {
      {"row1", RGB(104, 174, 246), RGB(252, 249, 0)}, {"row2", RGB(199, 199, 199), RGB(0, 151, 189)},
      {"row3", RGB(121, 150, 181), RGB(0, 84, 148)},  {"row4", RGB(255, 231, 117), RGB(16, 87, 143)},
      {"row5", RGB(253, 145, 65), RGB(252, 249, 0)},  {"row6", RGB(86, 182, 80), RGB(0, 151, 189)},
      {"row7", RGB(250, 182, 222), RGB(0, 84, 148)},  {"row8", RGB(255, 225, 70), RGB(16, 87, 143)},
      {"row9", RGB(47, 131, 195), RGB(0, 84, 148)},   {"row10", RGB(249, 72, 72), RGB(16, 87, 143)},
  };
  for (const Row& r : blue) {
    auto s = Fresh();
    // A fresh style already has 100 here, so without this line the check below would pass even if
    // "rowdata" were not applied.
    s->FillTransparent = 0;
    t.SetThemeStyle(r.name, s);
    EXPECT_EQ(s->FillTransparent, 100) << r.name;
    EXPECT_EQ(s->FillColor, r.fill) << r.name;
    EXPECT_EQ(s->GradientColor, r.gradient) << r.name;
  }

  t.SetBlueTheme1();
  auto s = Fresh();
  t.SetThemeStyle("row4", s);
  EXPECT_EQ(s->FillColor, RGB(102, 205, 18));
  EXPECT_EQ(s->GradientColor, RGB(16, 87, 143));
  // The same style is used again: row7 has to overwrite the gradient that row4 left.
  t.SetThemeStyle("row7", s);
  EXPECT_EQ(s->GradientColor, RGB(0, 84, 148));
}

// Colours are kept as text in the document, so each one is formatted and parsed again on its way
// to the style. Components below 16 are the sensitive ones: RGB(102, 5, 8) is 660508 in six-digit
// hex and would be misread if the zeros were dropped.
TEST(Theme, DefaultThemeColoursSurviveTheRoundTrip) {
  const Color fills[] = {RGB(209, 232, 249), RGB(250, 219, 123), RGB(189, 215, 113), RGB(255, 193, 153),
                         RGB(115, 193, 193), RGB(232, 153, 153), RGB(192, 152, 192), RGB(163, 188, 136),
                         RGB(212, 207, 114), RGB(115, 193, 232), RGB(201, 119, 122), RGB(203, 188, 219)};
  const Color gradients[] = {RGB(113, 140, 161), RGB(165, 129, 17), RGB(90, 120, 0),  RGB(165, 92, 45),
                             RGB(0, 92, 92),     RGB(139, 45, 45),  RGB(93, 46, 93),  RGB(57, 86, 24),
                             RGB(117, 111, 2),   RGB(0, 92, 139),   RGB(102, 5, 8),   RGB(104, 87, 123)};
  Chart123Theme t;
  t.SetDefaultTheme();
  // The arrays count from 0 and the row names from 1, so k = 0 checks "row1".
  for (int k = 0; k < 12; ++k) {
    auto s = Fresh();
    t.SetThemeStyle("row" + std::to_string(k + 1), s);
    EXPECT_EQ(s->FillColor, fills[k]) << k + 1;
    EXPECT_EQ(s->GradientColor, gradients[k]) << k + 1;
  }
}

// ------------------------------------------------------------------ files

std::string Write(const QTemporaryDir& dir, const std::string& name, const std::string& text) {
  std::string path = QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
  QFile f(QString::fromStdString(path));
  // ASSERT_TRUE cannot be used here, because it returns without a value and this function returns
  // a string.
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  // The file is closed when f goes out of scope at the return, so the caller can load the path at
  // once.
  f.write(text.data(), qint64(text.size()));
  return path;
}

TEST(Theme, ReadsAThemeFile) {
  QTemporaryDir dir;
  // "row1" sits inside "rowdata" and mixes different spellings of colours, booleans and numbers
  // with entries that are skipped. "row2" is enclosed by an upper-case STYLE element, and "row3"
  // by a group, which is not a style.
  std::string path = Write(dir, "harbour.xml",
                           "<?xml version=\"1.0\"?>\n"
                           "<theme name=\"Harbour\">\n"
                           "  <notes>not a style</notes>\n"
                           "  <style name=\"rowdata\">\n"
                           "    <property name=\"FillTransparent\">80</property>\n"
                           "    <property name=\"BorderColor\">#102030</property>\n"
                           "    <style name=\"row1\">\n"
                           "      <property name=\"FillColor\">&amp;h3366CC</property>\n"
                           "      <property name=\"Gradient\">true</property>\n"
                           "      <property name=\"Shadow\">1</property>\n"
                           "      <property name=\"FontSize\">12.9</property>\n"
                           "      <property name=\"FontColor\">255</property>\n"
                           "      <property name=\"Align\">left</property>\n"
                           "      <property name=\"BorderWidth\"/>\n"
                           "      <property>no name</property>\n"
                           "      <PROPERTY name=\"Text\">upper case</PROPERTY>\n"
                           "    </style>\n"
                           "  </style>\n"
                           "  <STYLE name=\"outer\"><property name=\"Align\">2</property>\n"
                           "    <style name=\"row2\"><property name=\"FillColor\">&amp;h010203</property></style>\n"
                           "  </STYLE>\n"
                           "  <group><style name=\"row3\"><property name=\"FillColor\">&amp;h040506</property></style></group>\n"
                           "</theme>\n");
  Chart123Theme t;
  // Setting a built-in theme first gives the object a name and a document, so the checks show that
  // loading replaces the document and leaves the name.
  t.SetDefaultTheme();
  t.LoadThemeXML(path);
  EXPECT_EQ(t.ThemeName, "default");  // loading does not rename

  auto r = Fresh();
  r->BorderWidth = 6;
  t.SetThemeStyle("row1", r);
  EXPECT_EQ(r->FillTransparent, 80);  // inherited
  // Three spellings of a colour are read: "#102030", "&h3366CC" and the plain decimal 255, which
  // is 0000FF and so pure blue.
  EXPECT_EQ(r->BorderColor, RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(r->FillColor, RGB(0x33, 0x66, 0xCC));
  EXPECT_TRUE(r->Gradient);
  EXPECT_TRUE(r->Shadow);
  // 12.9 is cut to 12, not rounded to 13.
  EXPECT_EQ(r->fontsize, 12);
  EXPECT_EQ(r->fontcolor, RGB(0, 0, 255));
  EXPECT_EQ(r->Align, 0);        // not a number
  EXPECT_EQ(r->BorderWidth, 6);  // a property without a value is skipped
  EXPECT_EQ(r->Text, "upper case");

  // An enclosing element counts as a style whatever its case; one that is
  // not a style ends the chain.
  auto two = Fresh();
  t.SetThemeStyle("row2", two);
  EXPECT_EQ(two->Align, 2);
  EXPECT_EQ(two->FillColor, RGB(1, 2, 3));
  auto three = Fresh();
  t.SetThemeStyle("row3", three);
  EXPECT_EQ(three->FillColor, RGB(4, 5, 6));
  // "row3" is not inside "rowdata", so it keeps the 100 of a fresh style and does not get the 80.
  EXPECT_EQ(three->FillTransparent, 100);

  // A document is taken over as it is, shared with the caller.
  auto doc = std::make_shared<pugi::xml_document>();
  // Even a document without a root element is accepted here; no error is raised when it is taken
  // over.
  t.LoadThemeXML(doc);
  EXPECT_EQ(t.domTheme, doc);
}

// A well-formed theme file may nest its styles very deep: applying the
// innermost style takes every enclosing one, outermost first, without
// running out of stack.
TEST(Theme, AStyleNestedSixtyThousandDeepApplies) {
  constexpr int kDepth = 60000;
  std::string xml = "<theme name=\"deep\">";
  // A level needs at most 29 characters, 21 for an opening tag such as that of s59999 and 8 for
  // the closing one, so 80 per level lets the string grow without being reallocated.
  xml.reserve(size_t(kDepth) * 80);
  for (int i = 0; i < kDepth; ++i) {
    xml += "<style name=\"s" + std::to_string(i) + "\">";
    // Only the two ends of the chain carry properties. BorderWidth is set by the outermost style
    // alone, and FillColor by both, which shows which end was applied last.
    if (i == 0) xml += "<property name=\"BorderWidth\">3</property><property name=\"FillColor\">&amp;h010101</property>";
    if (i == kDepth - 1) xml += "<property name=\"FillColor\">&amp;h020202</property>";
  }
  for (int i = 0; i < kDepth; ++i) xml += "</style>";
  xml += "</theme>";
  QTemporaryDir dir;
  QFile file(QDir(dir.path()).filePath("deep.xml"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(xml.data(), qint64(xml.size()));
  file.close();

  Chart123Theme t;
  t.LoadThemeXML(file.fileName().toStdString());
  auto s = Fresh();
  t.SetThemeStyle("s" + std::to_string(kDepth - 1), s);
  EXPECT_EQ(s->BorderWidth, 3);           // from the outermost style
  EXPECT_EQ(s->FillColor, RGB(2, 2, 2));  // the innermost wins
  auto middle = Fresh();
  // From s30000 the chain runs outwards only, so the innermost colour must not appear and the
  // outermost one remains.
  t.SetThemeStyle(t.GetStyle("s30000"), middle);
  EXPECT_EQ(middle->FillColor, RGB(1, 1, 1));
}

TEST(Theme, AMalformedOrMissingFileLeavesAnEmptyTheme) {
  QTemporaryDir dir;
  // The style element is never closed, so the end tag of the theme does not match and parsing
  // fails.
  std::string bad = Write(dir, "bad.xml", "<theme name=\"x\"><style name=\"row1\"></theme>");
  for (const std::string& path : {bad, QDir(dir.path()).filePath("none.xml").toStdString()}) {
    Chart123Theme t;
    // A working theme is loaded first, to show that a failed load does not leave the old document
    // in place.
    t.SetBlueTheme();
    EXPECT_THROW(t.LoadThemeXML(path), XmlException) << path;
    // The pointer must be set but the document empty; the next line dereferences it, hence the
    // assert.
    ASSERT_TRUE(t.domTheme);
    EXPECT_FALSE(t.domTheme->document_element());
    // Every lookup misses, and with no fallback style nothing is applied.
    auto s = Fresh();
    t.SetThemeStyle("row1", s);
    // The Blue theme's "row1" would give RGB(104, 174, 246), so black shows that the earlier
    // document is gone.
    EXPECT_EQ(s->FillColor, RGB(0, 0, 0));
    // With a null parent the style would go under the root element, and there is none, so the call
    // throws.
    EXPECT_THROW(t.CreateStyle("late", pugi::xml_node()), NilObjectException);
  }
  Chart123Theme none;
  // An object that was never given a document throws even on a lookup by name. That differs from
  // the empty document above, where the name is just not found.
  EXPECT_THROW(none.SetThemeStyle("row1", Fresh()), NilObjectException);
}

}  // namespace
