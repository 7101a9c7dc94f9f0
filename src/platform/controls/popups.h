#pragma once
// Popup menus and combo boxes.
#include <string>
#include <vector>

#include "control_base.h"

namespace platform {

// Popup menu (non-editable) and combo box (editable).
class PopupMenu : public Control {
 public:
  PopupMenu(Window& w, std::string name, Kind k = Kind::PopupMenu) : Control(w, k, std::move(name)) {}
  int ListCount() const;
  void AddRow(const std::string& text);  // silent
  // Many rows at the end in one change, as AddRow adds them one by one; silent.
  void AddRows(const std::vector<std::string>& texts);
  void InsertRow(int row, const std::string& text);
  void RemoveRow(int row);
  void DeleteAllRows();  // silent
  std::string List(int row) const;
  int ListIndex() const;
  void SetListIndex(int row);  // runs the Change handler when the row changes
  std::string Text() const;
  void SetText(const std::string& t);  // silent
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
};

class ComboBox : public PopupMenu {
 public:
  ComboBox(Window& w, std::string name) : PopupMenu(w, std::move(name), Kind::ComboBox) {}

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
};

}  // namespace platform
