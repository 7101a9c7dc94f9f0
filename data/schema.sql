-- Tables of the question bank "TQS8D.rsd".
--
-- Every value is text (numbers as decimal text) except the two colour columns
-- of Settings1, which hold a 24-bit colour 0xRRGGBB as an integer.
-- No table declares a key: rows are edited and deleted by SQLite's implicit
-- rowid, and ID is an ordinary text column (Clone rows, for example, may
-- share an ID). Columns are declared in the order the program selects them.
-- A column the program leaves unset stays NULL, which it reads as empty.

CREATE TABLE Questions (
    ID       TEXT,
    Question TEXT,
    Answer   TEXT,   -- correct letter, "A" to "D"
    QNUM     TEXT,   -- number within its chapter
    A        TEXT,
    B        TEXT,
    C        TEXT,
    D        TEXT,
    Chapter  TEXT,
    Picture  TEXT,   -- file name in the Pictures folder, or empty
    Call     TEXT,   -- number within the whole bank
    E        TEXT,   -- "X" after a wrong answer
    picbox   TEXT,
    X        TEXT,   -- missed-question memory
    Memo     TEXT,   -- notes; may carry the markers NTQ, CodeRQ, SCQ
    FF       TEXT,   -- level, "1" or "2"
    Elephant TEXT,   -- "X" once ever answered wrong
    Snoop    TEXT,   -- last letter chosen
    Photo    TEXT,
    D_Strip1 TEXT,
    Video    TEXT,   -- file name in the Video folder, or empty
    Teach    TEXT,   -- teaching text, or empty
    Remember TEXT,   -- "R" until answered, then "X"
    XX       TEXT
);

CREATE TABLE Chapters (
    ID      TEXT,
    Chapter TEXT,
    Line    TEXT,    -- high score in whole percent, "E" with no result yet
    Hours   TEXT,    -- study time; empty when none
    Minutes TEXT
);

-- The single settings row.
CREATE TABLE Settings1 (
    fontmain  TEXT,     -- typeface, "System" for the system font
    fontbold  TEXT,     -- screen font size, "0" for the system size
    fontItal  TEXT,     -- printer font size
    fontColor INTEGER,  -- colour of printed titles, 0xRRGGBB
    backcolor INTEGER,  -- text colour of question fields and printed body, 0xRRGGBB
    skin      TEXT,
    state     TEXT,     -- answer mode
    Correct   TEXT,     -- last session from here on
    Incorrect TEXT,
    Score     TEXT,
    Count     TEXT,
    Total     TEXT,
    Chapter   TEXT,
    Date1     TEXT,
    Time1     TEXT,
    balloon   TEXT,
    First     TEXT,     -- user's first name
    User      TEXT      -- user's last name
);

-- One row per position of a loaded question list; ID is the position.
CREATE TABLE Mark (
    ID  TEXT,
    Key TEXT,
    XX  TEXT
);

-- Saved question lists: one row per question of a list numbered by Bookmark.
CREATE TABLE Clone (
    Date     TEXT,
    Time     TEXT,
    ID       TEXT,
    Question TEXT,
    Answer   TEXT,
    QNUM     TEXT,
    A        TEXT,
    B        TEXT,
    C        TEXT,
    D        TEXT,
    Chapter  TEXT,
    Picture  TEXT,
    Call     TEXT,
    E        TEXT,
    picbox   TEXT,
    X        TEXT,
    Memo     TEXT,
    Page     TEXT,
    FF       TEXT,
    Elephant TEXT,
    Snoop    TEXT,
    Clone    TEXT,
    Right    TEXT,
    Wrong    TEXT,
    Bookmark TEXT,
    Total    TEXT,
    Score    TEXT,
    D_Strip1 TEXT,
    Video    TEXT,
    Teach    TEXT,
    Remember TEXT,
    XX       TEXT,
    MarkLast TEXT
);

-- Score history, one row per finished session.
CREATE TABLE Remember (
    Score   TEXT,
    Chapter TEXT,
    Date    TEXT
);

-- Chapter-review entries; the first row also holds the user's first name
-- (Chapter) and the window-size mode (Count).
CREATE TABLE Recall (
    ID      TEXT,
    Chapter TEXT,
    Count   TEXT,
    Time    TEXT
);

-- Terminology library.
CREATE TABLE Terms (
    ID      TEXT,
    terms   TEXT,
    def     TEXT,
    chapter TEXT
);

-- The user's custom vocabulary list.
CREATE TABLE Vocab (
    ID    TEXT,
    Terms TEXT,
    Def   TEXT,
    Extra TEXT
);

-- Every chapter query and the statistics select by UPPER(Chapter) = ?; the
-- program creates this index in a writable bank that lacks it (an index holds
-- no row of its own). It holds that expression alone, so that a chapter's
-- rows still come in table order.
CREATE INDEX QuestionsByChapter ON Questions (UPPER(Chapter));

-- The question window clears the session marks left behind when it opens
-- ("update Mark set XX='' where XX is not ''"); this partial index holds only
-- the few rows with a mark, so that the clearing does not read every row.
-- The program creates it in a writable bank that lacks it.
CREATE INDEX MarksHeld ON Mark (XX) WHERE XX IS NOT '';

-- The statistics list the missed questions (UPPER(X) = 'X') at every refresh;
-- this partial index holds only those rows, under one key, so that they come
-- in table order without a read of every question. The program creates it in
-- a writable bank that lacks it.
CREATE INDEX QuestionsMissed ON Questions (UPPER(X)) WHERE UPPER(X) = 'X';

-- The statistics of the whole bank count the questions by their answered
-- (Remember) and missed (X) markers: this index holds both, so that the count
-- reads it alone, not every question's page. The program creates it in a
-- writable bank that lacks it.
CREATE INDEX QuestionsCounted ON Questions (Remember, X);

-- A chapter's statistics count its questions by the same markers: this index
-- holds them after the chapter's key, so that the count reads the chapter's
-- entries alone. Only the statistics name it (INDEXED BY); every other
-- chapter query keeps the narrower chapter index and its table order. The
-- program creates it in a writable bank that lacks it.
CREATE INDEX QuestionsCountedByChapter ON Questions (UPPER(Chapter), Remember, X);

-- The terminology library and the vocabulary list read the terms' texts in
-- order, a page at a time as their lists come into view: this index holds the
-- texts alone, in that order, so that a page is read from it without sorting
-- every term or reading a page of the table per term. The program creates it
-- in a writable bank that lacks it.
CREATE INDEX TermsByText ON Terms (terms COLLATE NOCASE);

-- The score history reads a chapter's sessions by UPPER(Chapter) = ?: this
-- index spares a read of every session for each. The program creates it in
-- a writable bank that lacks it; a bank made from this schema holds every
-- index the program makes, so that its first Launch builds none (a build's
-- commit is a change of the bank to every connection, and each figure kept
-- would be counted again at the next click).
CREATE INDEX RememberByChapter ON Remember (UPPER(Chapter));
