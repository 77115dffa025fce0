// Owning handles for SQLite connections and statements, so every exit path closes them.
#pragma once

#include <sqlite3.h>

#include <memory>

namespace chatgame::server {

struct CloseSqliteConnection {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeSqliteStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteConnection = std::unique_ptr<sqlite3, CloseSqliteConnection>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, FinalizeSqliteStatement>;

}  // namespace chatgame::server
