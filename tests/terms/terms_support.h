#pragma once
// What the terminology tests share: a bank from tests/fixtures/terms.sql, the
// two windows opened as the user opens them, and short ways to act on them
// as the user would (choose a row by its text, type into a field) and to read
// the bank and the speech fake.

#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/text.h"
#include "platform/window.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "support/rows.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

namespace terms_test {

using testing_support::F;
using testing_support::TempDocuments;
using Library = class ui::frmTerms;
using Vocab = class ui::frmVocab;

// Whether a window of the class is open, without building one.
template <class W>
bool IsOpen() {
  return platform::Registry::Find(typeid(W)) != nullptr;
}

// The rows of a list (a ListBox or a PagedList), in the order shown.
template <class List>
std::vector<std::string> Rows(const List& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
  return out;
}

// Clicks the first row that shows exactly this text.
template <class List>
void Choose(List& list, const std::string& text) {
  testing_support::ChooseRow(list, text);
}

// Double-clicks the row at this index, with the mouse.
template <class List>
void DoubleClickRow(List& list, int i) {
  list.ScrollToRow(i);
  platform::DoEvents(50);
  auto* view = static_cast<QAbstractItemView*>(list.widget());
  QRect r = view->visualRect(view->model()->index(i, 0));
  // Through the window system, as the mouse does it: press, release,
  // press, release, the second press reported as a double click too.
  QWidget* top = view->window();
  QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, view->viewport()->mapTo(top, r.center()));
  platform::DoEvents();
}

// Double-clicks the first row that shows exactly this text, with the mouse.
template <class List>
void DoubleClick(List& list, const std::string& text) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == text) return DoubleClickRow(list, i);
  ADD_FAILURE() << "no row " << text;
}

// Types the text at the insertion point, key by key (each key also released).
inline void Type(platform::Control& field, const std::string& text) {
  field.widget()->setFocus();
  QTest::keyClicks(field.widget(), QString::fromStdString(text));
}

// Clears a field and types the text into it.
inline void Retype(platform::TextField& field, const std::string& text) {
  field.SetText("");
  Type(field, text);
}

class TermsTest : public ::testing::Test {
 protected:
  TempDocuments docs{"terms"};

  // The library as the table of contents' "Terminology" button opens it.
  Library& OpenLibrary() {
    Library& w = ui::frmTerms();
    w.Show();
    return w;
  }
  Vocab& OpenVocab() {
    OpenLibrary().cmdCreate().Push();
    return ui::frmVocab();
  }

  // A column of the first table row (in table order) matching the condition.
  std::string TermsColumn(const std::string& column, const std::string& where) const {
    return docs.Value("SELECT " + column + " FROM Terms WHERE " + where + " ORDER BY rowid LIMIT 1");
  }
  // The rows of a table as "term|definition", in table order.
  std::vector<std::string> Table(const std::string& table) const {
    std::vector<std::string> out;
    int n = docs.Count(table);
    for (int i = 0; i < n; ++i)
      out.push_back(docs.Value("SELECT ifnull(terms, '') || '|' || ifnull(def, '') FROM " + table + " ORDER BY rowid LIMIT 1 OFFSET " +
                               std::to_string(i)));
    return out;
  }

  // The texts handed to speech since the last call, "!" before a text handed
  // over with interruption.
  std::vector<std::string> Spoken() {
    std::vector<std::string> out;
    for (auto& c : F().speech.calls) out.push_back((c.interrupt ? "!" : "") + c.text);
    F().speech.calls.clear();
    return out;
  }
};

}  // namespace terms_test
