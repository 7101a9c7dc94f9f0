#pragma once
// The spell checker: one dictionary for the whole program, loaded once from
// the Hunspell word list in the application's "base dictionary" folder, and
// one list of text areas whose misspelled words it marks when asked to.
// Without a dictionary every word counts as correct, so checking is silent.

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

class TextField;
class SpellCheckTextArea;

namespace SpellChecker {

// The word list's file inside the "base dictionary" folder; its affix file
// has the same name with ".aff" and lies beside it.
inline constexpr const char* kWordListFile = "en_US.dic";

// Loads the dictionary from the word-list file, replacing the one in use and
// forgetting learned words. A missing or unreadable file leaves it empty and
// reports nothing.
void Initialize(const std::string& wordListFile);
bool Loaded();
void SetMaxSuggestions(int n);
int MaxSuggestions();

// True when the word is spelled right, is no word (digits), or when there is
// no dictionary.
bool Check(const std::string& word);
// At most MaxSuggestions() replacements, best first.
std::vector<std::string> Suggest(const std::string& word);
// Adds the word to the running dictionary and unmarks it everywhere.
void Learn(const std::string& word);

// The program's one list of text areas to check. An area may be on it more
// than once; an area leaves it when it is destroyed.
void AddField(SpellCheckTextArea& area);
std::vector<SpellCheckTextArea*> Fields();
void ClearFields();
void RemoveField(const SpellCheckTextArea* area);
// Marks the misspelled words of every area on the list.
void MarkFields();

}  // namespace SpellChecker

// The misspelled words of a list of text fields, one at a time, in field order
// and text order: what the spell-check dialog walks through. Corrections go
// straight into the fields.
class SpellCheckSession {
 public:
  explicit SpellCheckSession(std::vector<TextField*> fields);
  bool Done() const { return done_; }
  TextField* Field() const { return done_ ? nullptr : fields_[field_]; }
  std::string Word() const { return done_ ? "" : word_; }
  std::vector<std::string> Suggestions() const;
  // Replaces the word in its field and moves to the next misspelled word.
  void Change(const std::string& replacement);
  // Leaves this occurrence as it is and moves on.
  void Ignore();
  // Adds the word to the dictionary and moves on.
  void Learn();
  void Cancel() { done_ = true; }

 private:
  void Advance();
  std::vector<TextField*> fields_;
  std::size_t field_ = 0;
  int from_ = 0;  // where the search goes on in the current field
  int start_ = 0, length_ = 0;
  std::string word_;
  bool done_ = false;
};

// Runs the modal spell-check dialog over the fields.
void RunSpellCheckDialog(const std::vector<TextField*>& fields);

}  // namespace platform
