// The database layer: connecting, record sets, edits by rowid, errors.

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "platform/change_stamp.h"
#include "platform/database.h"
#include "platform/journal.h"
#include "platform/text.h"
#include "support/bank.h"

using platform::Color;
using platform::Connection;
using platform::ConnectionPtr;
using testing_support::TempDocuments;

TEST(Connection, MissingFileFailsAndCreatesNothing) {
  TempDocuments docs("small", TempDocuments::Variant::NoFile);
  auto db = Connection::New();
  db->SetDatabaseFile(docs.BankPath());
  EXPECT_FALSE(db->Connect());
  EXPECT_FALSE(db->Connected());
  EXPECT_TRUE(db->Error());
  EXPECT_FALSE(db->ErrorMessage().empty());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(docs.BankPath())));
  EXPECT_TRUE(QDir(QString::fromStdString(docs.Documents() + "/Quillstone Data")).isEmpty());
  // Queries on a connection that failed fail too.
  EXPECT_EQ(db->SQLSelect("SELECT 1"), nullptr);
  EXPECT_FALSE(db->SQLExecute("SELECT 1"));
}

TEST(Connection, MissingFolderFailsAndCreatesNothing) {
  TempDocuments docs("small", TempDocuments::Variant::NoFolder);
  auto db = Connection::New();
  db->SetDatabaseFile(docs.BankPath());
  EXPECT_FALSE(db->Connect());
  EXPECT_TRUE(db->Error());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(docs.Documents() + "/Quillstone Data")));
}

TEST(Connection, EmptyPathAndNonDatabaseFail) {
  auto db = Connection::New();
  EXPECT_FALSE(db->Connect());
  TempDocuments docs("small", TempDocuments::Variant::NoFile);
  QFile f(QString::fromStdString(docs.BankPath()));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  db->SetDatabaseFile(docs.BankPath());
  EXPECT_FALSE(db->Connect());
  EXPECT_TRUE(db->Error());
}

TEST(Connection, TwoConnectionsWriteInTurn) {
  TempDocuments docs;
  auto a = docs.Connect();
  auto b = docs.Connect();
  auto rs = a->SQLSelect("SELECT * FROM Questions");  // a record set open on one of them
  ASSERT_NE(rs, nullptr);
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(a->SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {std::to_string(i), std::string("Hose")}))
        << a->ErrorMessage();
    ASSERT_TRUE(b->SQLExecute("UPDATE Chapters SET Hours = ? WHERE Chapter = ?", {std::to_string(i), std::string("Hose")}))
        << b->ErrorMessage();
  }
  EXPECT_EQ(docs.Value("SELECT Line || '/' || Hours FROM Chapters WHERE Chapter = 'Hose'"), "19/19");

  // A write waits for another connection's open transaction instead of
  // failing. The other connection is another program's, committed from a
  // thread of its own: the program's connections are used by its one thread
  // only (a commit of one of them brings the others up to date with it).
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(docs.BankPath().c_str(), &other, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Chapters SET Minutes = '1'", nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::thread committer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  bool ok = b->SQLExecute("UPDATE Chapters SET Minutes = '2'");
  committer.join();
  sqlite3_close(other);
  EXPECT_TRUE(ok) << b->ErrorMessage();
  EXPECT_EQ(docs.Value("SELECT group_concat(Minutes) FROM Chapters"), "2,2");
}

// Writing the log back is a change of the file for the other connections
// only when the log held something new: figures kept while the bank is
// unchanged stay kept across a write-back of nothing, at a session's end
// (which leaves the log in place) and at the program's (which empties it).
TEST(Connection, WritingBackAnEmptyLogChangesNothing) {
  TempDocuments docs;
  auto a = docs.Connect();
  auto b = docs.Connect();
  ASSERT_TRUE(platform::UseWriteAheadLog(*b));
  platform::ChangeStamp stamp;
  platform::ChangedSince(*a, stamp);
  EXPECT_EQ(b->WriteBackLog(), Connection::WriteBack::Done);
  EXPECT_FALSE(platform::ChangedSince(*a, stamp));

  ASSERT_TRUE(b->SQLExecute("UPDATE Chapters SET Line = '55' WHERE Chapter = 'Hose'")) << b->ErrorMessage();
  EXPECT_EQ(b->WriteBackLog(), Connection::WriteBack::Done);
  EXPECT_TRUE(platform::ChangedSince(*a, stamp));
  EXPECT_EQ(b->WriteBackLog(), Connection::WriteBack::Done);
  EXPECT_FALSE(platform::ChangedSince(*a, stamp));
  EXPECT_EQ(b->WriteBackLog(Connection::Wait::Bounded), Connection::WriteBack::Done);
  EXPECT_EQ(QFileInfo(QString::fromStdString(docs.BankPath() + "-wal")).size(), 0);
  platform::ChangedSince(*a, stamp);
  EXPECT_EQ(b->WriteBackLog(Connection::Wait::Bounded), Connection::WriteBack::Done);
  EXPECT_FALSE(platform::ChangedSince(*a, stamp));
  auto line = a->SQLSelect("SELECT Line FROM Chapters WHERE Chapter = 'Hose'");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Field("Line"), "55");
}

// Autocommit: a write is in the bank, for every other connection, when its
// statement returns; there is nothing left to commit.
TEST(Connection, AWriteIsStoredWhenItsStatementReturns) {
  TempDocuments docs;
  auto db = docs.Connect();
  ASSERT_TRUE(db->SQLExecute("UPDATE Recall SET Count = 'Max'"));
  EXPECT_EQ(docs.Value("SELECT Count FROM Recall"), "Max");
  EXPECT_FALSE(db->Error());
}

// A transaction keeps every write or none: its Commit keeps them, a guard
// left without Commit (an early return, a failure) rolls them back, and a
// guard opened inside another joins it, its failure failing the whole.
TEST(Transaction, AllOrNothing) {
  TempDocuments docs;
  auto db = docs.Connect();
  auto minutes = [&] { return docs.Value("SELECT group_concat(coalesce(Minutes, ''), ',') FROM Chapters"); };
  const std::string before = minutes();
  {
    platform::Transaction t(db);
    ASSERT_TRUE(t.Began()) << db->ErrorMessage();
    ASSERT_TRUE(db->SQLExecute("UPDATE Chapters SET Minutes = '7'"));
    EXPECT_EQ(minutes(), before) << "another connection sees nothing before the end";
  }
  EXPECT_EQ(minutes(), before) << "rolled back without Commit";
  {
    platform::Transaction outer(db);
    ASSERT_TRUE(db->SQLExecute("UPDATE Chapters SET Minutes = '8'"));
    {
      platform::Transaction inner(db);
      ASSERT_TRUE(inner.Began());
      ASSERT_TRUE(db->SQLExecute("UPDATE Chapters SET Hours = '9'"));
    }  // the inner part failed
    EXPECT_FALSE(outer.Commit());
  }
  EXPECT_EQ(minutes(), before);
  {
    platform::Transaction outer(db);
    ASSERT_TRUE(db->SQLExecute("UPDATE Chapters SET Minutes = '8'"));
    platform::Transaction inner(db);
    EXPECT_TRUE(inner.Commit());
    EXPECT_TRUE(outer.Commit());
  }
  EXPECT_EQ(minutes(), "8,8");
  EXPECT_FALSE(db->Error());
}

// A row held in memory writes only the row it was read from: a rowid that
// SQLite has handed to another row since refuses the update and the delete.
TEST(RecordSet, IfStillWritesOnlyTheRowThatWasRead) {
  TempDocuments docs;
  auto db = docs.Connect();
  auto rs = db->SQLSelect("SELECT * FROM Chapters");
  ASSERT_TRUE(rs && rs->RecordCount() > 0);
  rs->MoveLast();
  const std::string name = rs->Field("Chapter");
  ASSERT_TRUE(db->SQLExecute("DELETE FROM Chapters WHERE Chapter = ?", {name}));
  ASSERT_TRUE(db->SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES ('Newcomer', 'E')"));
  rs->SetField("Line", "99");
  EXPECT_FALSE(rs->UpdateIfStill({"Chapter"}));
  EXPECT_EQ(db->LastFailure(), Connection::Failure::NoRow);
  EXPECT_FALSE(rs->DeleteRecordIfStill({"Chapter"}));
  EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE Chapter = 'Newcomer'"), "E");

  rs->MoveFirst();
  rs->SetField("Line", "42");
  EXPECT_TRUE(rs->UpdateIfStill({"Chapter", "ID"})) << db->ErrorMessage();
  EXPECT_EQ(docs.Value("SELECT Line FROM Chapters WHERE rowid = 1"), "42");
  EXPECT_FALSE(rs->UpdateIfStill({"NoSuchColumn"}));
}

TEST(RecordSet, UpdateChangesOnlyThatCloneRow) {
  TempDocuments docs("clone_dup");
  auto db = docs.Connect();
  auto rs = db->SQLSelect("SELECT * FROM Clone WHERE ID = ? ORDER BY QNUM", {std::string("7")});
  ASSERT_NE(rs, nullptr) << db->ErrorMessage();
  ASSERT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(rs->SourceTable(), "Clone");
  rs->MoveNext();
  EXPECT_EQ(rs->Field("QNUM"), "2");
  rs->Edit();
  rs->SetField("Snoop", "C");
  rs->SetField("Right", "2");
  ASSERT_TRUE(rs->Update()) << db->ErrorMessage();
  EXPECT_EQ(rs->Field("snoop"), "C");  // the row in memory follows
  EXPECT_EQ(docs.Value("SELECT Snoop || '/' || Right FROM Clone WHERE QNUM = '2'"), "C/2");
  EXPECT_EQ(docs.Value("SELECT Snoop || '/' || Right FROM Clone WHERE QNUM = '1'"), "/1");
}

TEST(RecordSet, DeleteRemovesExactlyOneOfTwoIdenticalRows) {
  TempDocuments docs("");
  docs.Exec("INSERT INTO Terms (ID, terms, def, chapter) VALUES ('1', 'wye', 'divides a line', 'Hose');"
            "INSERT INTO Terms (ID, terms, def, chapter) VALUES ('1', 'wye', 'divides a line', 'Hose');"
            "INSERT INTO Terms (ID, terms, def, chapter) VALUES ('2', 'siamese', 'joins lines', 'Hose');");
  auto db = docs.Connect();
  auto rs = db->SQLSelect("SELECT * FROM Terms WHERE terms = ?", {std::string("wye")});
  ASSERT_NE(rs, nullptr);
  ASSERT_EQ(rs->RecordCount(), 2);
  ASSERT_TRUE(rs->DeleteRecord()) << db->ErrorMessage();
  EXPECT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(rs->Field("terms"), "wye");  // the next row is current
  EXPECT_EQ(docs.Count("Terms"), 2);
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Terms WHERE terms = 'wye'"), "1");
}

TEST(RecordSet, NavigationAndReadsWithoutCurrentRow) {
  TempDocuments docs;
  auto db = docs.Connect();
  auto rs = db->SQLSelect("SELECT * FROM Chapters ORDER BY ID");
  ASSERT_NE(rs, nullptr);
  ASSERT_EQ(rs->RecordCount(), 2);
  EXPECT_FALSE(rs->BOF());
  EXPECT_FALSE(rs->AtEnd());
  EXPECT_EQ(rs->Field("Chapter"), "Hose");
  EXPECT_EQ(rs->Field("CHAPTER"), "Hose");
  EXPECT_EQ(rs->IdxField(2), "Hose");
  EXPECT_EQ(rs->FieldName(2), "Chapter");
  EXPECT_EQ(rs->FieldCount(), 5);
  EXPECT_EQ(rs->IntField("Line"), 80);
  EXPECT_EQ(rs->Field("NoSuchColumn"), "");
  rs->MoveNext();
  EXPECT_EQ(rs->Field("Chapter"), "Officer's Duties");
  EXPECT_EQ(rs->Field("Hours"), "");
  rs->MoveNext();
  EXPECT_TRUE(rs->AtEnd());
  EXPECT_EQ(rs->Field("Chapter"), "");
  EXPECT_EQ(rs->IdxField(2), "");
  EXPECT_EQ(rs->IntField("Line"), 0);
  rs->MoveNext();  // stays past the end
  EXPECT_TRUE(rs->AtEnd());
  rs->MoveLast();
  EXPECT_EQ(rs->Field("Chapter"), "Officer's Duties");
  rs->MovePrevious();
  rs->MovePrevious();
  EXPECT_TRUE(rs->BOF());
  EXPECT_EQ(rs->Field("Chapter"), "");
  rs->MoveFirst();
  EXPECT_EQ(rs->Field("Chapter"), "Hose");
  // Update and delete without a current row fail and say so.
  rs->MoveLast();
  rs->MoveNext();
  rs->SetField("Line", "90");
  EXPECT_FALSE(rs->Update());
  EXPECT_TRUE(db->Error());
  EXPECT_FALSE(rs->DeleteRecord());
  EXPECT_EQ(docs.Count("Chapters"), 2);

  auto empty = db->SQLSelect("SELECT * FROM Chapters WHERE Chapter = ?", {std::string("none")});
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->RecordCount(), 0);
  EXPECT_TRUE(empty->BOF());
  EXPECT_TRUE(empty->AtEnd());
  EXPECT_EQ(empty->Field("Chapter"), "");
  EXPECT_EQ(empty->FieldCount(), 5);
}

TEST(RecordSet, ChapterWithApostropheIsFound) {
  TempDocuments docs;
  auto db = docs.Connect();
  std::string name = "officer's duties";
  auto rs = db->SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY QNUM", {platform::UpperASCII(name)});
  ASSERT_NE(rs, nullptr) << db->ErrorMessage();
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(rs->Field("Chapter"), "Officer's Duties");
  // The literal form that the Parts build, with EscapeSQLData.
  auto lit = db->SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = '" +
                           platform::EscapeSQLData(platform::UpperASCII(name)) + "'");
  ASSERT_NE(lit, nullptr) << db->ErrorMessage();
  EXPECT_EQ(lit->RecordCount(), 3);
}

TEST(RecordSet, FailedStatementsReportAnError) {
  TempDocuments docs;
  auto db = docs.Connect();
  EXPECT_EQ(db->SQLSelect("SELECT * FROM NoSuchTable"), nullptr);
  EXPECT_TRUE(db->Error());
  EXPECT_NE(db->ErrorMessage().find("NoSuchTable"), std::string::npos) << db->ErrorMessage();
  // Success clears the error.
  ASSERT_NE(db->SQLSelect("SELECT * FROM Chapters"), nullptr);
  EXPECT_FALSE(db->Error());
  EXPECT_FALSE(db->SQLExecute("UPDATE Chapters SET NoSuchColumn = 1"));
  EXPECT_TRUE(db->Error());
  EXPECT_FALSE(db->SQLExecute("UPDATE Chapters SET Line = ?"));  // a value missing
  EXPECT_TRUE(db->Error());
  EXPECT_FALSE(db->SQLExecute("UPDATE Chapters SET Line = ?", {std::string("1"), std::string("2")}));
  EXPECT_EQ(db->SQLSelect("SELECT * FROM Chapters WHERE ID = ?"), nullptr);
  EXPECT_FALSE(db->SQLExecute("THIS IS NOT SQL"));
  EXPECT_EQ(docs.Value("SELECT group_concat(Line) FROM Chapters"), "80,E");
  // A second statement in a select is refused, not ignored.
  EXPECT_EQ(db->SQLSelect("SELECT * FROM Chapters; DELETE FROM Chapters"), nullptr);
  EXPECT_EQ(docs.Count("Chapters"), 2);

  // The row went away under the record set: the update says so.
  auto rs = db->SQLSelect("SELECT * FROM Chapters");
  ASSERT_NE(rs, nullptr);
  docs.Exec("DELETE FROM Chapters WHERE Chapter = 'Hose'");
  rs->Edit();
  rs->SetField("Line", "90");
  EXPECT_FALSE(rs->Update());
  EXPECT_TRUE(db->Error());
  EXPECT_FALSE(rs->DeleteRecord());
}

TEST(RecordSet, OnlySingleTableSelectsAreEditable) {
  TempDocuments docs;
  auto db = docs.Connect();
  auto grouped = db->SQLSelect("SELECT Chapter, count(*) AS n FROM Questions GROUP BY Chapter ORDER BY Chapter");
  ASSERT_NE(grouped, nullptr);
  EXPECT_EQ(grouped->RecordCount(), 2);
  EXPECT_EQ(grouped->Field("n"), "4");
  EXPECT_EQ(grouped->SourceTable(), "");
  grouped->SetField("Chapter", "x");
  EXPECT_FALSE(grouped->Update());
  EXPECT_TRUE(db->Error());

  auto distinct = db->SQLSelect("SELECT DISTINCT Chapter FROM Questions");
  ASSERT_NE(distinct, nullptr);
  EXPECT_EQ(distinct->RecordCount(), 2);

  auto count = db->SQLSelect("SELECT count(*) FROM Questions");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->IdxField(1), "7");
  EXPECT_EQ(count->FieldCount(), 1);
  // An aggregate's row is none of the table's: it changes nothing.
  auto sums = db->SQLSelect("SELECT Chapter, sum(1) AS n FROM Questions WHERE Chapter = 'Hose'");
  ASSERT_NE(sums, nullptr);
  EXPECT_EQ(sums->Field("n"), "4");
  EXPECT_EQ(sums->SourceTable(), "");
  sums->SetField("Chapter", "x");
  EXPECT_FALSE(sums->Update());
  EXPECT_EQ(docs.Value("SELECT count(*) FROM Questions WHERE Chapter = 'x'"), "0");

  // Strings that look like keywords do not matter; an alias is updated by its column.
  auto rs = db->SQLSelect("SELECT Chapter AS c, Line FROM Chapters AS ch WHERE Chapter <> 'GROUP BY, JOIN' ORDER BY ID");
  ASSERT_NE(rs, nullptr) << db->ErrorMessage();
  EXPECT_EQ(rs->SourceTable(), "Chapters");
  rs->SetField("c", "Hose Lines");
  ASSERT_TRUE(rs->Update()) << db->ErrorMessage();
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Chapters WHERE ID = '1'"), "Hose Lines");

  // An expression field is no column of the table.
  auto expr = db->SQLSelect("SELECT Chapter, Line || '%' AS pct FROM Chapters");
  ASSERT_NE(expr, nullptr);
  expr->SetField("pct", "1");
  EXPECT_FALSE(expr->Update());

  // A join reads fine but cannot be edited.
  auto join = db->SQLSelect("SELECT q.ID FROM Questions q JOIN Chapters c ON q.Chapter = c.Chapter");
  ASSERT_NE(join, nullptr) << db->ErrorMessage();
  EXPECT_EQ(join->SourceTable(), "");
}

TEST(RecordSet, ColourFieldsRoundTrip) {
  TempDocuments docs;
  auto db = docs.Connect();
  auto rs = db->SQLSelect("SELECT * FROM Settings1");
  ASSERT_NE(rs, nullptr);
  EXPECT_EQ(rs->ColorField("fontColor"), Color(0xFF0000));
  EXPECT_EQ(rs->ColorField("backcolor"), Color(0x0000FF));
  rs->Edit();
  rs->SetColorField("backcolor", platform::RGB(0x12, 0x34, 0x56));
  ASSERT_TRUE(rs->Update()) << db->ErrorMessage();
  EXPECT_EQ(rs->ColorField("backcolor"), Color(0x123456));
  EXPECT_EQ(docs.Value("SELECT typeof(backcolor) || ':' || backcolor FROM Settings1"), "integer:1193046");
  auto again = db->SQLSelect("SELECT backcolor FROM Settings1");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ColorField("BACKCOLOR"), Color(0x123456));
}

TEST(Connection, InsertRecordAndLastRowID) {
  TempDocuments docs;
  auto db = docs.Connect();
  platform::DatabaseRecord r;
  r.Column("ID", "3");
  r.Column("Chapter", "Ladders");
  r.Column("Line", "E");
  ASSERT_TRUE(db->InsertRecord("Chapters", r)) << db->ErrorMessage();
  EXPECT_EQ(db->LastRowID(), 3);
  EXPECT_EQ(db->Changes(), 1);
  EXPECT_EQ(docs.Value("SELECT Chapter FROM Chapters WHERE rowid = 3"), "Ladders");
  platform::DatabaseRecord bad;
  bad.Column("NoSuchColumn", "x");
  EXPECT_FALSE(db->InsertRecord("Chapters", bad));
  EXPECT_TRUE(db->Error());
  // Values with quotes are bound, never spliced.
  platform::DatabaseRecord q;
  q.Column("terms", "it's'); DROP TABLE Terms; --");
  ASSERT_TRUE(db->InsertRecord("Terms", q));
  EXPECT_EQ(docs.Value("SELECT terms FROM Terms WHERE rowid = " + std::to_string(db->LastRowID())),
            "it's'); DROP TABLE Terms; --");
  // A double-quoted word is a name, not a string: a wrong one is an error.
  EXPECT_EQ(db->SQLSelect("SELECT \"NoSuchColumn\" FROM Chapters"), nullptr);
}

// A cursor over a table read page by page (whole, or the rows a condition
// with values picks) gives the rows, the order and the edits of a record set
// that holds them all, across page boundaries.
TEST(RecordSet, PagedSelectMatchesWholeSelect) {
  TempDocuments docs("");
  std::string rows = "BEGIN;";
  for (int i = 1; i <= 300; ++i)
    rows += "INSERT INTO Mark (ID, Key, XX) VALUES ('" + std::to_string(i) + "', 'k', '');";
  docs.Exec(rows + "DELETE FROM Mark WHERE ID = '5'; COMMIT;");  // a gap in the rowids
  auto db = docs.Connect();
  const struct {
    const char* sql;
    platform::SqlParams params;
    bool paged;
  } queries[] = {
      {"select ID, Key, XX from Mark", {}, true},
      {"SELECT ID AS n, XX FROM main.Mark m;", {}, true},
      {"SELECT ID, XX FROM Mark WHERE ID <> '7'", {}, true},
      {"SELECT * FROM Mark WHERE Key = ? AND (ID <> ? OR XX = ?)", {std::string("k"), std::string("250"), std::string("x")}, true},
      // The table order a statement asks for is the pages' own.
      {"select ID, Key, XX from Mark ORDER BY rowid", {}, true},
      {"SELECT ID, XX FROM Mark WHERE Key = ? order by ROWID asc;", {std::string("k")}, true},
      {"SELECT ID FROM Mark WHERE Key = ?2 OR ID = ?1", {std::string("x"), std::string("k")}, false},
  };
  for (const auto& [sql, params, pagedRead] : queries) {
    SCOPED_TRACE(sql);
    auto whole = db->SQLSelect(sql, params);
    auto paged = db->SQLSelectPaged(sql, params);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(paged, nullptr) << db->ErrorMessage();
    // Read page by page, or held whole where the statement's shape asks it.
    EXPECT_EQ(!paged->PagedQuery().empty(), pagedRead);
    ASSERT_EQ(paged->RecordCount(), whole->RecordCount());
    for (whole->MoveFirst(), paged->MoveFirst(); !whole->AtEnd(); whole->MoveNext(), paged->MoveNext())
      ASSERT_EQ(paged->IdxField(1), whole->IdxField(1)) << "row " << whole->Position();
    EXPECT_TRUE(paged->AtEnd());
    paged->MoveLast();
    EXPECT_EQ(paged->IdxField(1), "300");
    paged->MovePrevious();
    EXPECT_EQ(paged->IdxField(1), "299");
  }

  // A set whose size the caller already knows reads its first page even
  // right after another statement failed on the connection.
  EXPECT_FALSE(db->SQLExecute("UPDATE NoSuchTable SET XX = ''"));
  auto known = db->SQLSelectPaged("select ID, Key, XX from Mark ORDER BY rowid", {}, 299);
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->IdxField(1), "1");

  // Edits go by rowid to the row on screen, also on a page read late.
  auto marks = db->SQLSelectPaged("select ID, Key, XX from Mark");
  for (int i = 0; i < 260; ++i) marks->MoveNext();
  EXPECT_EQ(marks->Field("ID"), "262");
  marks->SetField("XX", "X");
  ASSERT_TRUE(marks->Update()) << db->ErrorMessage();
  EXPECT_EQ(marks->Field("XX"), "X");
  EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Mark WHERE XX = 'X'"), "262");
  ASSERT_TRUE(marks->DeleteRecord());
  EXPECT_EQ(marks->Field("ID"), "263");
  EXPECT_EQ(marks->RecordCount(), 298);
  EXPECT_EQ(docs.Count("Mark"), 298);
}

// A table made by another program may hold rows at any rowid, the 64-bit
// ends and 0 included: a paged set reads every one of them, in table order,
// and each row of a set, paged or held whole, is edited as its own row.
TEST(RecordSet, RowsAtTheRowidEndsAreReadAndEdited) {
  TempDocuments docs("");
  const std::string rowids[] = {"-9223372036854775808", "-1", "0", "1099511627776", "9223372036854775807"};
  for (const std::string& r : rowids)
    docs.Exec("INSERT INTO Mark (rowid, ID, Key, XX) VALUES (" + r + ", '" + r + "', 'k', '')");
  auto db = docs.Connect();
  for (bool paged : {true, false}) {
    SCOPED_TRACE(paged ? "paged" : "held whole");
    auto marks = paged ? db->SQLSelectPaged("SELECT ID, XX FROM Mark") : db->SQLSelect("SELECT ID, XX FROM Mark");
    ASSERT_NE(marks, nullptr) << db->ErrorMessage();
    std::vector<std::string> read;
    for (marks->MoveFirst(); !marks->AtEnd(); marks->MoveNext()) {
      read.push_back(marks->Field("ID"));
      EXPECT_TRUE(marks->HasRowid());
      EXPECT_EQ(std::to_string(*marks->Rowid()), marks->Field("ID"));
      marks->SetField("XX", paged ? "P" : "W");
      ASSERT_TRUE(marks->Update()) << db->ErrorMessage();
    }
    EXPECT_EQ(read, std::vector<std::string>(std::begin(rowids), std::end(rowids)));
    EXPECT_EQ(docs.Value("SELECT group_concat(XX, '') FROM Mark"), paged ? "PPPPP" : "WWWWW");
  }
  // A row of no table has no rowid, whatever its values.
  auto count = db->SQLSelect("SELECT count(*) AS n FROM Mark");
  ASSERT_NE(count, nullptr);
  EXPECT_FALSE(count->HasRowid());
  EXPECT_FALSE(count->Update());
}

// A pass over rows spread through the file gives the rows a select gives,
// and gives back the memory of the pages it read; the connection's cache
// keeps its size.
TEST(Connection, PassingSelectGivesBackTheCache) {
  TempDocuments docs("");
  auto db = docs.Connect();
  const std::string cacheSize = db->SQLSelect("PRAGMA cache_size")->IdxField(1);
  ASSERT_TRUE(db->SQLExecute(
      "INSERT INTO Mark (ID, Key, XX) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
      "SELECT i, hex(zeroblob(2000)), CASE WHEN i % 7 = 0 THEN 'X' ELSE '' END FROM n"))
      << db->ErrorMessage();
  auto cached = [](const ConnectionPtr& c) {
    int used = 0, highwater = 0;
    sqlite3_db_status(c->handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highwater, 0);
    return used;
  };
  const char* sql = "SELECT ID, Key FROM Mark WHERE XX = 'X'";
  auto whole = db->SQLSelect(sql);
  ASSERT_NE(whole, nullptr);
  ASSERT_GT(cached(db), 1024 * 1024);

  auto passed = db->SQLSelectPassing(sql);
  ASSERT_NE(passed, nullptr) << db->ErrorMessage();
  ASSERT_EQ(passed->RecordCount(), 1500 / 7);
  ASSERT_EQ(passed->RecordCount(), whole->RecordCount());
  for (whole->MoveFirst(), passed->MoveFirst(); !whole->AtEnd(); whole->MoveNext(), passed->MoveNext())
    ASSERT_EQ(passed->Field("ID"), whole->Field("ID"));
  EXPECT_LT(cached(db), 256 * 1024);
  EXPECT_EQ(db->SQLSelect("PRAGMA cache_size")->IdxField(1), cacheSize);
}

// A list arranged in another order, from a whole or a paged read, edits the
// rows it shows.
TEST(RecordSet, ArrangedRowsKeepTheirRowsForEdits) {
  TempDocuments docs("");
  std::string rows = "BEGIN;";
  for (int i = 1; i <= 200; ++i)
    rows += "INSERT INTO Mark (ID, Key, XX) VALUES ('" + std::to_string(i) + "', 'k', '');";
  docs.Exec(rows + "COMMIT;");
  auto db = docs.Connect();
  for (bool paged : {false, true}) {
    SCOPED_TRACE(paged ? "paged" : "whole");
    auto marks = paged ? db->SQLSelectPaged("select ID, Key, XX from Mark") : db->SQLSelect("select ID, Key, XX from Mark");
    ASSERT_NE(marks, nullptr);
    marks->MoveNext();
    marks->Arrange({199, 2, -1, 500, 0});
    ASSERT_EQ(marks->RecordCount(), 3);
    std::string ids;
    for (marks->MoveFirst(); !marks->AtEnd(); marks->MoveNext()) ids += marks->Field("ID") + ",";
    EXPECT_EQ(ids, "200,3,1,");
    marks->MoveFirst();
    marks->MoveNext();
    marks->SetField("XX", "X");
    ASSERT_TRUE(marks->Update()) << db->ErrorMessage();
    EXPECT_EQ(docs.Value("SELECT group_concat(ID) FROM Mark WHERE XX = 'X'"), "3");
    ASSERT_TRUE(db->SQLExecute("UPDATE Mark SET XX = ''"));
  }
}

// A forward read gives each row's fields as a record set holds them, in the
// same order; a statement that fails reports it like a select.
TEST(Connection, ReadRowsGivesTheFieldsARecordSetGives) {
  TempDocuments docs;
  auto db = docs.Connect();
  const std::pair<const char*, platform::SqlParams> queries[] = {
      {"SELECT 7, -2.5, NULL, 'text', x'4142', 12345678901234", {}},
      {"SELECT Chapter, Line FROM Chapters ORDER BY rowid DESC", {}},
      {"SELECT * FROM Chapters WHERE Line = ?", {std::string("E")}},
  };
  for (const auto& [sql, params] : queries) {
    SCOPED_TRACE(sql);
    auto whole = db->SQLSelect(sql, params);
    ASSERT_NE(whole, nullptr);
    std::vector<std::vector<std::string>> read;
    ASSERT_TRUE(db->ReadRows(sql, params, [&](const Connection::Row& row) {
      std::vector<std::string> fields;
      for (int i = 0; i <= row.FieldCount() + 1; ++i) fields.emplace_back(row.IdxField(i));
      read.push_back(fields);
    })) << db->ErrorMessage();
    ASSERT_EQ(int(read.size()), whole->RecordCount());
    for (whole->MoveFirst(); !whole->AtEnd(); whole->MoveNext()) {
      const auto& fields = read[size_t(whole->Position())];
      ASSERT_EQ(int(fields.size()), whole->FieldCount() + 2);
      for (int i = 0; i <= whole->FieldCount() + 1; ++i) EXPECT_EQ(fields[size_t(i)], whole->IdxField(i)) << "field " << i;
    }
  }

  int rows = 0;
  EXPECT_FALSE(db->ReadRows("SELECT * FROM NoSuchTable", {}, [&](const Connection::Row&) { ++rows; }));
  EXPECT_NE(db->ErrorMessage().find("NoSuchTable"), std::string::npos) << db->ErrorMessage();
  EXPECT_FALSE(db->ReadRows("SELECT * FROM Chapters WHERE Line = ?", {}, [&](const Connection::Row&) { ++rows; }));
  EXPECT_FALSE(db->ReadRows("SELECT * FROM Chapters; DELETE FROM Chapters", {}, [&](const Connection::Row&) { ++rows; }));
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(docs.Count("Chapters"), 2);
  ASSERT_TRUE(db->ReadRows("SELECT 1", {}, [&](const Connection::Row&) { ++rows; }));
  EXPECT_FALSE(db->Error());
  EXPECT_EQ(rows, 1);
}
