#pragma once
// A chart theme: named styles held as an XML document. The root `theme`
// holds `style` elements, each named by its `name` attribute; styles nest,
// and a nested style inherits the properties of the styles around it. Each
// `property` element has a `name` attribute and one text child, the value.
// Before every draw the chart fills the style record of each data row from
// the theme by name; a name the theme lacks takes, in turn, the styles that
// carry a FillColor property.
//
// Value texts: whole numbers in decimal, colours as "&h" and six hexadecimal
// digits RRGGBB, Booleans "True" and "False". Reading also takes "#RRGGBB"
// or a decimal 0xRRGGBB value for a colour and a number for a Boolean (not 0
// is true); text that does not convert reads as 0, black or False.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include <pugixml.hpp>

#include "charts/ThemeStyle.h"

namespace charts {

class Chart123;

using XmlDocumentPtr = std::shared_ptr<pugi::xml_document>;

// A property value; an object (a picture) is written as an empty text.
using ThemeValue = std::variant<int32_t, bool, platform::Color, std::string, platform::PicturePtr>;

// A theme file that cannot be read or is not well-formed XML.
class XmlException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Chart123Theme {
 public:
  XmlDocumentPtr domTheme;  // null until a theme is created or taken over
  std::string ThemeName;    // the name given to the last CreateTheme
  std::weak_ptr<Chart123> ChartObject;  // a link for the owner; nothing sets it

  // Adds a `style` to the parent style, or to the root when the parent is null.
  pugi::xml_node CreateStyle(const std::string& name, pugi::xml_node parent);
  // Adds a `property` with the value's text to the node.
  void SetProperty(pugi::xml_node node, const std::string& name, const ThemeValue& value);
  // Starts a new, empty theme document with that name.
  XmlDocumentPtr CreateTheme(const std::string& name);
  // Fills the record from a style element, the styles around it first.
  void SetThemeStyle(pugi::xml_node node, const ThemeStylePtr& style);
  void SetDefaultTheme();
  // SetProperty with the property name of the index (empty outside 0..20).
  void SetProperty(pugi::xml_node node, int32_t index, const ThemeValue& value);
  void SetBlueTheme();
  // Reading properties back, writing integers and saving are not supported:
  // these do nothing.
  void GetProperty(pugi::xml_node node, int32_t index);
  void GetProperty(pugi::xml_node node, const std::string& name);
  // The first style of that name in document order, or a null node.
  pugi::xml_node GetStyle(const std::string& name);
  // Fills the record from the named style, or from the next fallback style.
  void SetThemeStyle(const std::string& name, const ThemeStylePtr& style);
  void SetPropertyInteger(int32_t value, pugi::xml_node node);
  // Takes the document over, shared with the caller.
  void LoadThemeXML(const XmlDocumentPtr& document);
  void SaveTheme();
  // Reads a theme file into a new document. When the file cannot be read the
  // theme keeps a new, empty document and XmlException is raised.
  void LoadThemeXML(const std::string& file);
  void ApplyTheme();
  void SetBlueTheme1();

 private:
  std::string GetPropertyName(int32_t index);
  pugi::xml_node Root();

  int32_t StyleNotFoundCount = 0;
  // The fallback styles of the current document, found at its first miss and
  // kept until the document is replaced (a new theme, a load), with the
  // document that holds them.
  struct NodeList {
    XmlDocumentPtr document;
    pugi::xpath_node_set nodes;
  };
  std::shared_ptr<NodeList> XNotFoundResults;
};

using Chart123ThemePtr = std::shared_ptr<Chart123Theme>;

}  // namespace charts
