#pragma once
// Which pages of a file are in the system's file cache: what a cold start
// reads from the disk, whatever the machine's other load.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Whether each page of the file (of the system's size) is in its cache.
std::vector<bool> InCache(const std::string& path);

// The share of the file's pages in the system's cache.
double Cached(const std::string& path);

// The share of the given database pages (numbered from 1, of 4,096 bytes, as
// the system's) in the system's cache.
double CachedOf(const std::string& path, const std::vector<int64_t>& pages);

// The pages of a table or index of the database `db` has open.
std::vector<int64_t> PagesOf(sqlite3* db, const std::string& name);

// The file's pages written out and dropped from the system's cache.
void Evict(const std::string& path);

}  // namespace testing_support
