/*
 * Keeps a chart theme as an XML document and copies its named styles into ThemeStyle records.
 * Values go in as text through SetProperty and come out through a table that maps each property
 * name to a conversion and a field. A style is found by name with an XPath query, or replaced by a
 * fallback style when the name is missing, and is then applied together with the styles that
 * enclose it. A document has to be created or loaded before styles can be added or looked up. The
 * built-in themes are made with the same public calls that a caller would use.
 */
#include "charts/Chart123Theme.h"

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "charts/NilObject.h"
#include "charts/modThemeStyle.h"
#include "platform/text.h"

namespace charts {

using platform::Color;
using platform::RGB;

namespace {

// ------------------------------------------------------------------ value text

std::string ValueText(const ThemeValue& value) {
  // One overload for each alternative of ThemeValue; a new alternative needs its own here. The
  // texts must stay readable by the converters below, since a value set in memory is read back
  // through them.
  struct {
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(Color c) const {
      // The six in the format is a minimum width, not a limit. Even eight digits with the prefix
      // and the closing zero take 11 characters, so the buffer is large enough.
      char buf[16];
      std::snprintf(buf, sizeof buf, "&h%06X", unsigned(c.rgb));
      return buf;
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const platform::PicturePtr&) const { return ""; }
  } text;
  return std::visit(text, value);
}

int32_t ToInt32(const std::string& s) { return modThemeStyle::Int32(platform::Val(s)); }

// The prefix decides the number base: "#FF8000" and "&hFF8000" are read as hexadecimal, and
// without a prefix the text is taken as a number, so "16744448" gives the same colour.
Color ToColor(const std::string& text) {
  std::string s = platform::Trim(text);
  size_t start = 0;
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'h' || s[1] == 'H'))
    start = 2;
  else if (!s.empty() && s[0] == '#')
    start = 1;
  else
    return Color(uint32_t(platform::ToInteger(platform::Val(s))));
  uint32_t v = 0;
  for (size_t i = start; i < s.size(); ++i) {
    char c = s[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    // Stops at the first character that is not a hexadecimal digit and keeps what was read so far:
    // "#FF" followed by a space and more text gives 0x0000FF. A prefix with no digits gives 0.
    if (d < 0) break;
    // Unsigned arithmetic, so with more than eight digits the leading ones drop out and only the
    // last eight count.
    v = (v << 4) | uint32_t(d);
  }
  return Color(v);
}

// The two words are tested before the number, because "true" has no numeric value and would
// otherwise read as false. Any number other than 0 counts as true, so "-1" does too.
bool ToBool(const std::string& text) {
  std::string s = platform::Trim(text);
  if (platform::EqualsIgnoreCase(s, "true")) return true;
  if (platform::EqualsIgnoreCase(s, "false")) return false;
  return platform::Val(s) != 0;
}

// ------------------------------------------------------------------ apply table

using Apply = std::function<void(ThemeStyle&, const std::string&)>;

// Property names, lower-cased, and how each value text is stored. "Image"
// is a property name but is never applied.
const std::map<std::string, Apply>& ApplyTable() {
  // Built once, on the first call. Keys must be in lower case, because the lookup lowers the name
  // from the document first; a key with a capital would never match. "visible" has no number in
  // GetPropertyName, so it can be set only by name or from a loaded document.
  static const std::map<std::string, Apply> table = {
      {"align", [](ThemeStyle& s, const std::string& v) { s.Align = ToInt32(v); }},
      {"bordercolor", [](ThemeStyle& s, const std::string& v) { s.BorderColor = ToColor(v); }},
      {"bordertransparent", [](ThemeStyle& s, const std::string& v) { s.BorderTransparent = ToInt32(v); }},
      {"borderwidth", [](ThemeStyle& s, const std::string& v) { s.BorderWidth = ToInt32(v); }},
      {"fillcolor", [](ThemeStyle& s, const std::string& v) { s.FillColor = ToColor(v); }},
      {"filltransparent", [](ThemeStyle& s, const std::string& v) { s.FillTransparent = ToInt32(v); }},
      {"fontbold", [](ThemeStyle& s, const std::string& v) { s.fontbold = ToBool(v); }},
      {"fontcolor", [](ThemeStyle& s, const std::string& v) { s.fontcolor = ToColor(v); }},
      {"fontitalic", [](ThemeStyle& s, const std::string& v) { s.fontitalic = ToBool(v); }},
      {"fontname", [](ThemeStyle& s, const std::string& v) { s.fontname = v; }},
      {"fontsize", [](ThemeStyle& s, const std::string& v) { s.fontsize = ToInt32(v); }},
      {"fontunderline", [](ThemeStyle& s, const std::string& v) { s.fontunderline = ToBool(v); }},
      {"gradient", [](ThemeStyle& s, const std::string& v) { s.Gradient = ToBool(v); }},
      {"gradientcolor", [](ThemeStyle& s, const std::string& v) { s.GradientColor = ToColor(v); }},
      {"imagetransparent", [](ThemeStyle& s, const std::string& v) { s.ImageTransparent = ToInt32(v); }},
      {"roundcorneredges", [](ThemeStyle& s, const std::string& v) { s.RoundCornerEdges = ToInt32(v); }},
      {"text", [](ThemeStyle& s, const std::string& v) { s.Text = v; }},
      {"textformat", [](ThemeStyle& s, const std::string& v) { s.TextFormat = v; }},
      {"textrotation", [](ThemeStyle& s, const std::string& v) { s.TextRotation = ToInt32(v); }},
      {"shadow", [](ThemeStyle& s, const std::string& v) { s.Shadow = ToBool(v); }},
      {"visible", [](ThemeStyle& s, const std::string& v) { s.Visible = ToBool(v); }},
  };
  return table;
}

// Checking the node type keeps out text and comments, and a null node fails too, which ends the
// walk up the parents. Case is ignored here, whereas the XPath queries match "style" and the
// style's name exactly.
bool NameIs(const pugi::xml_node& node, const char* name) {
  return node.type() == pugi::node_element && platform::EqualsIgnoreCase(node.name(), name);
}

// Every style element of that name, in document order. The name goes in as an
// XPath variable, so names with quotes are found like any other.
pugi::xpath_node_set StylesNamed(const pugi::xml_document& doc, const std::string& name) {
  // The query refers to this set and does not copy it, so the set must outlive the query.
  pugi::xpath_variable_set vars;
  vars.set("name", name.c_str());
  pugi::xpath_query query("//style[@name = $name]", &vars);
  return query.evaluate_node_set(doc);
}

// One row of a built-in theme: fill colour and gradient colour.
struct RowColours {
  Color fill, gradient;
};

}  // namespace

std::string Chart123Theme::GetPropertyName(int32_t index) {
  // The position in this list is the property number used elsewhere: 4 is FillColor, 5
  // FillTransparent and 13 GradientColor. Reordering it would change the built-in themes and the
  // search for fallback styles.
  static const char* const names[] = {"Align",         "BorderColor",   "BorderTransparent", "BorderWidth",
                                      "FillColor",     "FillTransparent", "FontBold",        "FontColor",
                                      "FontItalic",    "FontName",      "FontSize",          "FontUnderline",
                                      "Gradient",      "GradientColor", "Image",             "ImageTransparent",
                                      "RoundCornerEdges", "Text",       "TextFormat",        "TextRotation",
                                      "Shadow"};
  // A property written with a number outside the list gets an empty name, which matches nothing
  // when the style is applied.
  if (index < 0 || index > 20) return "";
  return names[index];
}

// Fails both when there is no document and when the document has no root element, as after a
// failed file load.
pugi::xml_node Chart123Theme::Root() {
  pugi::xml_node root = Need(domTheme).document_element();
  if (!root) throw NilObjectException();
  return root;
}

XmlDocumentPtr Chart123Theme::CreateTheme(const std::string& name) {
  XNotFoundResults.reset();
  // A new document replaces the old one instead of clearing it, so another holder of the old
  // pointer keeps its theme. Node handles do not own their document: those from the old theme are
  // valid only while someone still holds it.
  domTheme = std::make_shared<pugi::xml_document>();
  domTheme->load_string("<theme/>");
  domTheme->document_element().append_attribute("name").set_value(name.c_str());
  ThemeName = name;
  return domTheme;
}

// Existing names are not checked. With two styles of one name, lookup takes the one that comes
// first in the document.
pugi::xml_node Chart123Theme::CreateStyle(const std::string& name, pugi::xml_node parent) {
  if (!parent) parent = Root();
  pugi::xml_node style = parent.append_child("style");
  style.append_attribute("name").set_value(name.c_str());
  return style;
}

void Chart123Theme::SetProperty(pugi::xml_node node, const std::string& name, const ThemeValue& value) {
  Need(domTheme);
  if (!node) throw NilObjectException();
  // Always appends, even when the node already has a property of that name. Properties are applied
  // in document order, so the later one wins.
  pugi::xml_node property = node.append_child("property");
  property.append_attribute("name").set_value(name.c_str());
  // The text node is added even for an empty text, so the property still counts as having a value
  // when it is applied; an empty property element read from a file has no such node and is
  // skipped.
  property.append_child(pugi::node_pcdata).set_value(ValueText(value).c_str());
}

void Chart123Theme::SetProperty(pugi::xml_node node, int32_t index, const ThemeValue& value) {
  SetProperty(node, GetPropertyName(index), value);
}

pugi::xml_node Chart123Theme::GetStyle(const std::string& name) {
  pugi::xpath_node_set found = StylesNamed(Need(domTheme), name);
  // The set may be unsorted, but first() picks the earliest node in document order.
  return found.empty() ? pugi::xml_node() : found.first().node();
}

void Chart123Theme::SetThemeStyle(const std::string& name, const ThemeStylePtr& style) {
  pugi::xpath_node_set found = StylesNamed(Need(domTheme), name);
  if (!found.empty()) {
    SetThemeStyle(found.first().node(), style);
    // A hit restarts the rotation, so the next missing name takes the first fallback again. In the
    // default theme, a lookup of "row12" followed by "row13" and "row14" gives the last two the
    // styles of row1 and row2.
    StyleNotFoundCount = 0;
    return;
  }
  // The fallback styles are those of the document in use: a new or loaded
  // theme brings its own.
  if (!XNotFoundResults || XNotFoundResults->document != domTheme) {
    auto list = std::make_shared<NodeList>();
    // Holding the document keeps the nodes in the list valid for as long as the list exists.
    list->document = domTheme;
    // Only a FillColor set directly on the style counts. In the built-in themes this leaves out
    // "rowdata", which carries just the opacity, and keeps its rows.
    pugi::xpath_query query(("//style[property/@name = '" + GetPropertyName(4) + "' ]").c_str());
    list->nodes = query.evaluate_node_set(*domTheme);
    // Query results have no guaranteed order, and the index below relies on document order.
    list->nodes.sort();
    XNotFoundResults = list;
  }
  int32_t count = int32_t(XNotFoundResults->nodes.size());
  if (count > 0) {
    // With three fallbacks, successive misses take 0, 1, 2 and then 0 again. The counter is not
    // reset when the document changes, so this test also keeps it inside a new, shorter list.
    // Without any fallback the record stays as it was.
    if (StyleNotFoundCount >= count) StyleNotFoundCount = 0;
    SetThemeStyle(XNotFoundResults->nodes[size_t(StyleNotFoundCount)].node(), style);
  }
  ++StyleNotFoundCount;
}

void Chart123Theme::SetThemeStyle(pugi::xml_node node, const ThemeStylePtr& style) {
  if (!node) throw NilObjectException();
  ThemeStyle& record = Need(style);
  // The styles around the node first, outermost first, so that the node's
  // own properties win. The chain of enclosing styles is gathered in a loop,
  // not by recursion: a theme file may nest its styles many thousands deep.
  std::vector<pugi::xml_node> chain;
  // A node that is not a style adds no properties of its own, but the styles directly around it
  // still apply.
  if (NameIs(node, "style")) chain.push_back(node);
  // The climb ends at the first parent that is not a style, normally the root.
  for (pugi::xml_node parent = node.parent(); NameIs(parent, "style"); parent = parent.parent())
    chain.push_back(parent);
  // The chain was gathered from the inside out, so it is walked backwards. For "row3" it holds
  // row3 and rowdata: the opacity of 100 from rowdata goes in first, then the two colours of row3.
  // Fields that no property names keep the value they had in the record.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (pugi::xml_node child = it->first_child(); child; child = child.next_sibling()) {
      if (!NameIs(child, "property")) continue;
      // A property without a value text is skipped.
      pugi::xml_node valueNode = child.first_child();
      if (!valueNode) continue;
      std::string name = platform::LowerASCII(child.attribute("name").value());
      auto entry = ApplyTable().find(name);
      // Unknown names are passed over, so a theme may carry properties that this table does not
      // know.
      if (entry != ApplyTable().end()) entry->second(record, valueNode.value());
    }
  }
}

void Chart123Theme::LoadThemeXML(const XmlDocumentPtr& document) {
  // Taking over the same document again keeps the fallback list already found for it. A null
  // document is accepted here and shows up only at the next lookup or change.
  if (document == domTheme) return;
  domTheme = document;
  XNotFoundResults.reset();
}

void Chart123Theme::LoadThemeXML(const std::string& file) {
  XNotFoundResults.reset();
  // The new document is in place before the file is read, so the previous theme is given up even
  // when the load fails.
  domTheme = std::make_shared<pugi::xml_document>();
  pugi::xml_parse_result result = domTheme->load_file(file.c_str());
  if (!result) {
    // What the parser read before the fault is dropped: the theme is empty.
    domTheme->reset();
    throw XmlException(std::string("XmlException: ") + result.description() + " (" + file + ")");
  }
  LoadThemeXML(domTheme);
}

void Chart123Theme::GetProperty(pugi::xml_node, int32_t) {}
void Chart123Theme::GetProperty(pugi::xml_node, const std::string&) {}
void Chart123Theme::SetPropertyInteger(int32_t, pugi::xml_node) {}
void Chart123Theme::SaveTheme() {}
void Chart123Theme::ApplyTheme() {}

// ------------------------------------------------------------------ built-in themes

namespace {

// "rowdata" holds the opacity; "row1" ... "rowN" nested in it hold the colours.
void BuildRowTheme(Chart123Theme& theme, const std::string& name, const std::vector<RowColours>& rows) {
  // Discards the theme in use, since each built-in theme starts from a new document.
  theme.CreateTheme(name);
  pugi::xml_node rowdata = theme.CreateStyle("rowdata", pugi::xml_node());
  // Set once on the outer style; the rows inherit it because enclosing styles are applied first.
  theme.SetProperty(rowdata, 5, ThemeValue(int32_t(100)));
  for (size_t k = 1; k <= rows.size(); ++k) {
    // Names count from 1 and the vector from 0. In the default theme, "row1" gets the fill
    // "&hD1E8F9" and the gradient "&h718CA1".
    pugi::xml_node row = theme.CreateStyle("row" + std::to_string(k), rowdata);
    theme.SetProperty(row, 4, ThemeValue(rows[k - 1].fill));
    theme.SetProperty(row, 13, ThemeValue(rows[k - 1].gradient));
  }
}

// The blue themes compute their gradient colours from a base colour.
RowColours Blue(Color fill, Color base) { return {fill, modThemeStyle::GetDarkerColor(base, -60)}; }

}  // namespace

// Defines twelve rows; further row names fall back to these in turn.
void Chart123Theme::SetDefaultTheme() {
  BuildRowTheme(*this, "default",
                {
                    {RGB(209, 232, 249), RGB(113, 140, 161)},
                    {RGB(250, 219, 123), RGB(165, 129, 17)},
                    {RGB(189, 215, 113), RGB(90, 120, 0)},
                    {RGB(255, 193, 153), RGB(165, 92, 45)},
                    {RGB(115, 193, 193), RGB(0, 92, 92)},
                    {RGB(232, 153, 153), RGB(139, 45, 45)},
                    {RGB(192, 152, 192), RGB(93, 46, 93)},
                    {RGB(163, 188, 136), RGB(57, 86, 24)},
                    {RGB(212, 207, 114), RGB(117, 111, 2)},
                    {RGB(115, 193, 232), RGB(0, 92, 139)},
                    {RGB(201, 119, 122), RGB(102, 5, 8)},
                    {RGB(203, 188, 219), RGB(104, 87, 123)},
                });
}

// Rows 5 to 8 repeat the base colours of rows 1 to 4, and rows 9 and 10 those of rows 3 and 4, so
// rows with different fills can share a gradient colour.
void Chart123Theme::SetBlueTheme() {
  BuildRowTheme(*this, "Blue",
                {
                    Blue(RGB(104, 174, 246), RGB(255, 252, 3)),
                    Blue(RGB(199, 199, 199), RGB(6, 157, 195)),
                    Blue(RGB(121, 150, 181), RGB(47, 131, 195)),
                    Blue(RGB(255, 231, 117), RGB(76, 147, 203)),
                    Blue(RGB(253, 145, 65), RGB(255, 252, 3)),
                    Blue(RGB(86, 182, 80), RGB(6, 157, 195)),
                    Blue(RGB(250, 182, 222), RGB(47, 131, 195)),
                    Blue(RGB(255, 225, 70), RGB(76, 147, 203)),
                    Blue(RGB(47, 131, 195), RGB(47, 131, 195)),
                    Blue(RGB(249, 72, 72), RGB(76, 147, 203)),
                });
}

// Uses the same theme name as SetBlueTheme, so ThemeName does not tell the two apart. It has seven
// rows, of which 5 to 7 repeat 1 to 3; except in row 4, the gradient is computed from the row's
// own fill.
void Chart123Theme::SetBlueTheme1() {
  BuildRowTheme(*this, "Blue",
                {
                    Blue(RGB(23, 90, 142), RGB(23, 90, 142)),
                    Blue(RGB(29, 108, 167), RGB(29, 108, 167)),
                    Blue(RGB(47, 131, 195), RGB(47, 131, 195)),
                    Blue(RGB(102, 205, 18), RGB(76, 147, 203)),
                    Blue(RGB(23, 90, 142), RGB(23, 90, 142)),
                    Blue(RGB(29, 108, 167), RGB(29, 108, 167)),
                    Blue(RGB(47, 131, 195), RGB(47, 131, 195)),
                });
}

}  // namespace charts
