// The bank helpers: its path, opening it, and the settings rows.

#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/bank_file.h"
#include "app/settings.h"
#include "support/bank.h"

using platform::Color;
using testing_support::TempDocuments;

TEST(Bank, PathAndOpen) {
  TempDocuments docs;
  // The program's own path must match the temporary bank's, so that the opening below reaches the
  // test's file and no other.
  EXPECT_EQ(app::BankPath(), docs.BankPath());
  auto db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  EXPECT_TRUE(db->Connected());
}

TEST(Bank, OpenNeverCreates) {
  {
    TempDocuments docs("small", TempDocuments::Variant::NoFile);
    EXPECT_EQ(app::OpenBank(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(docs.BankPath())));
  }
  {
    // Here the folder is missing too, and a refused opening must not leave it behind either.
    TempDocuments docs("small", TempDocuments::Variant::NoFolder);
    EXPECT_EQ(app::OpenBank(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(docs.Documents() + "/Quillstone Data")));
  }
}

TEST(Bank, SettingsAreSavedAndRead) {
  TempDocuments docs;
  auto db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(app::ReadSetting(*db, "skin"), "Quillstone 2");
  ASSERT_TRUE(app::SaveSetting(*db, "skin", "Sunset")) << db->ErrorMessage();
  EXPECT_EQ(docs.Value("SELECT skin FROM Settings1"), "Sunset");
  // The column is found whatever the case of its name, as SQLite compares identifiers.
  EXPECT_EQ(app::ReadSetting(*db, "SKIN"), "Sunset");

  EXPECT_EQ(app::ReadColorSetting(*db, "fontColor"), Color(0xFF0000));
  ASSERT_TRUE(app::SaveColorSetting(*db, "fontColor", Color(0x00FF00)));
  // 0x00FF00 is 255 * 256 = 65280; typeof tells a stored integer from the same digits kept as
  // text.
  EXPECT_EQ(docs.Value("SELECT typeof(fontColor) || ':' || fontColor FROM Settings1"), "integer:65280");
  EXPECT_EQ(app::ReadColorSetting(*db, "fontColor"), Color(0x00FF00));

  EXPECT_EQ(app::ReadRecallSetting(*db, "Count"), "Normal");
  ASSERT_TRUE(app::SaveRecallSetting(*db, "Count", "Max"));
  EXPECT_EQ(docs.Value("SELECT Count FROM Recall"), "Max");
  // Saving changes the row already there, so each table still holds one.
  EXPECT_EQ(docs.Count("Settings1"), 1);
  EXPECT_EQ(docs.Count("Recall"), 1);
}

TEST(Bank, OnlyTheFirstRowChanges) {
  TempDocuments docs;
  // With a second row present, an update without a row condition would give "Jo,Jo" below.
  docs.Exec("INSERT INTO Recall (ID, Chapter, Count, Time) VALUES ('2', 'Sam', 'Normal', '')");
  auto db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  ASSERT_TRUE(app::SaveRecallSetting(*db, "Chapter", "Jo"));
  EXPECT_EQ(docs.Value("SELECT group_concat(Chapter) FROM Recall"), "Jo,Sam");
}

TEST(Bank, BadColumnsAndMissingRowsFail) {
  TempDocuments docs;
  auto db = app::OpenBank();
  ASSERT_NE(db, nullptr);
  // SQL cannot bind a column name as a parameter. Pasted in unchecked, this one would set skin to
  // 'x' and comment out the rest; the read of skin further down shows that it did not.
  EXPECT_FALSE(app::SaveSetting(*db, "skin = 'x'; --", "y"));
  EXPECT_TRUE(db->Error());
  EXPECT_FALSE(app::SaveSetting(*db, "1skin", "y"));
  EXPECT_FALSE(app::SaveSetting(*db, "NoSuchColumn", "y"));
  EXPECT_TRUE(db->Error());
  EXPECT_EQ(app::ReadSetting(*db, "NoSuchColumn"), "");
  EXPECT_EQ(docs.Value("SELECT skin FROM Settings1"), "Quillstone 2");

  docs.Exec("DELETE FROM Settings1");
  // In SQLite an UPDATE that matches no row still succeeds, so the save has to report the missing
  // row as a failure itself.
  EXPECT_FALSE(app::SaveSetting(*db, "skin", "Sunset"));
  EXPECT_TRUE(db->Error());
  EXPECT_EQ(docs.Count("Settings1"), 0);  // never inserted
  // A missing row reads as empty, just as an unknown column does above.
  EXPECT_EQ(app::ReadSetting(*db, "skin"), "");
}
