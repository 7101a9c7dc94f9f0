#pragma once
// The embedded database: a connection to an existing SQLite file, queries into
// record sets held in memory, statements, row edits by rowid, commit and the
// last error. Every value is bound as a parameter.
//
// Each part has its header; this one brings them all.

#include "connection.h"
#include "connection_opened_file.h"
#include "encryption.h"
#include "record_set.h"
#include "sql_value.h"
#include "transaction.h"
