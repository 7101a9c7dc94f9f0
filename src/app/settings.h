#pragma once
// The settings rows. The program never creates a row of Settings1 (or
// Recall): saving a setting updates the row that is there.

#include <string>

#include "platform/database.h"
#include "platform/text.h"

namespace app {

// "A setting is saved the moment it changes": the first Settings1 row (the
// first Recall row for SaveRecallSetting) gets the column's new value; the
// write is committed. False (and the connection's error) when the column is
// not a plain identifier, the statement fails, or there is no such row.
// Column names come from the program's constants; they are checked anyway.
bool SaveSetting(platform::Connection& db, const std::string& column, const std::string& value);
bool SaveColorSetting(platform::Connection& db, const std::string& column, platform::Color value);
bool SaveRecallSetting(platform::Connection& db, const std::string& column, const std::string& value);

// The column of the first Settings1 (Recall) row, as text; "" when there is
// no row, the column is unknown or the query fails.
std::string ReadSetting(platform::Connection& db, const std::string& column);
platform::Color ReadColorSetting(platform::Connection& db, const std::string& column);
std::string ReadRecallSetting(platform::Connection& db, const std::string& column);

// The user's choices that every window goes by, held here and nowhere else:
// the table of contents reads them from the settings rows when it opens and
// changes them where the user does (its name prompt, skin list and
// window-size menu; the score history's change of name). Other windows read
// them; none reads them from another window's fields.
struct UserSettings {
  std::string name;        // the first Recall row's Chapter: whose results the score history shows
  std::string skin;        // Settings1's skin
  std::string windowSize;  // the first Recall row's Count: "Max" opens the windows maximized
  std::string user;        // Settings1's First and User, as the reports title them
  bool Maximized() const;
};
UserSettings& User();

}  // namespace app
