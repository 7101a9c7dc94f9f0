#pragma once
// The two session reports: the last session's, and the missed questions of a
// key. Each walks the missed questions of its key, prints one block per
// question, then a closing page with the user's name. They read the bank,
// the last session and the user's settings only; the table of contents
// prints them with no question window open, and the question window from
// its own buttons. Neither writes to the database.

#include <functional>
#include <string>

#include "bank/last_session.h"
#include "platform/database.h"

namespace platform {
class TextField;
}

namespace printing {

class ListWalk;

// The forms the question window's fields give the texts a report prints.
struct ReportForms {
  // The correct choice's text (the hidden field that keeps it).
  std::function<std::string(const std::string&)> choice;
  // The page number: written into the field and drawn from it, or, with
  // no field, drawn in the form.
  platform::TextField* page_field = nullptr;
  std::function<std::string(const std::string&)> page_form;
};

// What a report's blocks leave: how many it printed and the text of the
// last one's correct choice. None when the print was cancelled, or when
// the report printed no blocks.
struct ReportBlocks {
  int blocks = 0;
  std::string choice;
};

// The last session's report, of its chapter (`chapter`, as the question
// window shows it; "All" for the whole bank): the chapter's missed
// questions when the table of contents asks for them, then the session's
// figures. `walk` goes over the missed questions.
ReportBlocks PrintLastSessionReport(platform::Connection* db, ListWalk& walk, const bank::LastSession& last,
                                    const std::string& chapter, const ReportForms& forms);

// The missed questions of `key`, each page titled `title`, and the table of
// contents' statistics on the closing page.
ReportBlocks PrintMissedQuestions(platform::Connection* db, ListWalk& walk, const std::string& key,
                                  const std::string& title, const ReportForms& forms);

}  // namespace printing
