#pragma once
// The shape of a statement, read from its text: its top-level tokens, and
// whether it is a plain query of one table (see "How a record set finds its
// rows in the source table" in sql_shape.cpp). For the database's own code.

#include <cstddef>
#include <string>
#include <vector>

namespace platform::database_internal {

// A name between double quotes, each double quote in it doubled.
std::string QuoteName(const std::string& name);

struct Token {
  enum Type { Word, Name, Punct, Other } type;
  std::string text;  // words upper-cased; quoted names unquoted
  size_t begin, end;
};

std::vector<Token> TopLevelTokens(const std::string& s);
bool IsWord(const Token& t, const char* w);
bool SingleTableSelect(const std::string& sql, std::string* table, size_t* insertAt);
// True when nothing but blanks and semicolons follows (one statement only).
bool OnlyBlanksAndSemicolons(const char* p);

}  // namespace platform::database_internal
