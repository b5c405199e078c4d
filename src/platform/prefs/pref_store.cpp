#include "platform/prefs/pref_store.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/log/log.h"

namespace slugger {
namespace {

namespace fs = std::filesystem;

// Our file format: one table, one row per key. `type` says which slot the value belongs to; `value` has
// no declared type so SQLite keeps each value's own storage class. user_version marks the format, so a
// file from a later format is recognised as not ours rather than misread.
constexpr int SCHEMA_VERSION = 1;
constexpr const char* SCHEMA_SQL = "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value)";
// The first bytes of every SQLite database file.
constexpr char SQLITE_HEADER[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
constexpr int TYPE_INT = 0;
constexpr int TYPE_FLOAT = 1;
constexpr int TYPE_STRING = 2;

// How long a save waits for a lock held by another connection (a second copy of the game, a tool)
// before it gives up and reports failure.
constexpr int BUSY_TIMEOUT_MS = 250;

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return Statement(statement);
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
  const void* data = sqlite3_column_blob(statement, column);
  int size = sqlite3_column_bytes(statement, column);
  if (data == nullptr || size <= 0) return std::string();
  return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string NowStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  if (std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local) == 0) return "unknown";
  return text;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

}  // namespace

PrefStore::PrefStore(fs::path path) : _path(std::move(path)) {
  if (!_path.empty()) Open();
}

PrefStore::~PrefStore() { Close(); }

void PrefStore::SetInt(std::string_view key, int32_t value) { _values.insert_or_assign(std::string(key), value); }

void PrefStore::SetFloat(std::string_view key, float value) { _values.insert_or_assign(std::string(key), value); }

void PrefStore::SetString(std::string_view key, std::string value) {
  _values.insert_or_assign(std::string(key), std::move(value));
}

int32_t PrefStore::GetInt(std::string_view key, int32_t def) const {
  auto it = _values.find(key);
  if (it == _values.end()) return def;
  const int32_t* value = std::get_if<int32_t>(&it->second);
  return value ? *value : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
  auto it = _values.find(key);
  if (it == _values.end()) return def;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : def;
}

std::string PrefStore::GetString(std::string_view key, std::string def) const {
  auto it = _values.find(key);
  if (it == _values.end()) return def;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : def;
}

bool PrefStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

std::optional<PrefStore::ValueType> PrefStore::TypeOf(std::string_view key) const {
  auto it = _values.find(key);
  if (it == _values.end()) return std::nullopt;
  switch (it->second.index()) {
    case 0: return ValueType::Int;
    case 1: return ValueType::Float;
    default: return ValueType::String;
  }
}

void PrefStore::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it != _values.end()) _values.erase(it);
}

void PrefStore::DeleteAll() { _values.clear(); }

// Durability: the file runs in WAL mode with synchronous=NORMAL. A save is one transaction; it counts
// only once its last WAL frame, marked as a commit and covered by the running checksum, is in the file,
// and the next open ignores any frames after the last valid commit. So a process killed at any moment,
// during a save or during a checkpoint, leaves the previous save or the new one, never a mix. A killed
// process loses nothing the kernel already holds, so NORMAL (no fsync per commit) costs no durability
// against kills; against power loss it may roll back the latest save or so but keeps the file
// consistent, since the WAL is synced before every checkpoint. FULL would add an fsync to every save,
// milliseconds on phone flash, to guard only against power loss; saves happen at pause and quit.
void PrefStore::Open() {
  std::error_code ec;
  if (_path.has_parent_path()) {
    fs::create_directories(_path.parent_path(), ec);
    if (ec) {
      Log::Error("preference store " + _path.string() + ": cannot create its directory: " + ec.message());
    }
  }

  if (Exists(_path)) {
    std::string reason;
    if (LoadExisting(reason)) {
      _writable = true;
      return;
    }
    Close();
    _values.clear();
    if (!MoveAside(reason)) return;
  }
  _writable = CreateFresh();
  if (!_writable) Close();
}

// Loads the file that is there. False, with the reason, when it is not a readable store of ours.
bool PrefStore::LoadExisting(std::string& reason) {
  auto fail = [&](std::string why) {
    reason = std::move(why);
    return false;
  };
  // Look before SQLite does: it would adopt (and on close, remove) a write-ahead log beside a file that
  // is not a database at all, and that log must go aside with its file instead.
  std::error_code ec;
  if (!fs::is_regular_file(_path, ec)) return fail("is not a regular file");
  uintmax_t size = fs::file_size(_path, ec);
  if (ec) return fail("cannot be read: " + ec.message());
  if (size > 0) {
    char header[sizeof SQLITE_HEADER] = {};
    std::ifstream in(_path, std::ios::binary);
    if (!in.read(header, sizeof header)) return fail(in.is_open() ? "is not a database" : "cannot be read");
    if (std::memcmp(header, SQLITE_HEADER, sizeof header) != 0) return fail("is not a database");
  }

  if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    return fail("cannot be opened: " + LastError());
  }
  sqlite3_extended_result_codes(_db, 1);
  sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);

  // Reads every page, so a damaged file is caught now, not at the first save.
  Statement quickCheck = Prepare(_db, "PRAGMA quick_check");
  if (!quickCheck || sqlite3_step(quickCheck.get()) != SQLITE_ROW) {
    return fail("is not a readable store: " + LastError());
  }
  if (ColumnBytes(quickCheck.get(), 0) != "ok") return fail("is damaged (integrity check failed)");
  quickCheck.reset();

  Statement version = Prepare(_db, "PRAGMA user_version");
  if (!version || sqlite3_step(version.get()) != SQLITE_ROW) return fail("is not a readable store: " + LastError());
  int userVersion = sqlite3_column_int(version.get(), 0);
  version.reset();

  if (userVersion == 0) {
    // An empty database (a store whose creation was cut short) is a fresh store; anything else
    // without our version mark is some other program's file.
    Statement count = Prepare(_db, "SELECT count(*) FROM sqlite_master");
    if (!count || sqlite3_step(count.get()) != SQLITE_ROW) return fail("is not a readable store: " + LastError());
    bool empty = sqlite3_column_int(count.get(), 0) == 0;
    count.reset();
    if (!empty) return fail("is a database but not a preference store");
    if (!Configure() || !CreateSchema()) return fail("cannot be set up as a store: " + LastError());
    return true;
  }
  if (userVersion != SCHEMA_VERSION) return fail("has an unknown format version " + std::to_string(userVersion));
  if (!Configure()) return fail("is not a readable store: " + LastError());
  return LoadRows(reason);
}

bool PrefStore::CreateFresh() {
  bool ok = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    ok = Configure() && CreateSchema();
  }
  if (!ok) Log::Error("preference store " + _path.string() + ": cannot be created: " + LastError());
  return ok;
}

bool PrefStore::Configure() {
  // The journal mode is kept in the file; setting it again on an existing store is a no-op.
  Statement mode = Prepare(_db, "PRAGMA journal_mode=WAL");
  if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) return false;
  if (ColumnBytes(mode.get(), 0) != "wal") {
    // SQLite keeps the rollback journal where a write-ahead log cannot work; it is as atomic, only slower.
    Log::Warning("preference store " + _path.string() + ": write-ahead log unavailable, using a rollback journal");
  }
  return Exec("PRAGMA synchronous=NORMAL");
}

bool PrefStore::CreateSchema() {
  bool ok = Exec("BEGIN IMMEDIATE") && Exec(SCHEMA_SQL) &&
            Exec(("PRAGMA user_version=" + std::to_string(SCHEMA_VERSION)).c_str()) && Exec("COMMIT");
  if (!ok && !sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

bool PrefStore::LoadRows(std::string& reason) {
  Statement select = Prepare(_db, "SELECT key, type, value FROM prefs");
  if (!select) {
    reason = "is not a preference store: " + LastError();
    return false;
  }
  auto badRow = [&](int64_t row) {
    reason = "has an unreadable entry (row " + std::to_string(row) + ")";
    return false;
  };
  std::map<std::string, Value, std::less<>> values;
  int64_t rowNumber = 0;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    ++rowNumber;
    sqlite3_stmt* row = select.get();
    int keyType = sqlite3_column_type(row, 0);
    int valueType = sqlite3_column_type(row, 2);
    if ((keyType != SQLITE_TEXT && keyType != SQLITE_BLOB) || sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
      return badRow(rowNumber);
    }
    std::string key = ColumnBytes(row, 0);
    switch (sqlite3_column_int64(row, 1)) {
      case TYPE_INT: {
        if (valueType != SQLITE_INTEGER) return badRow(rowNumber);
        int64_t value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
          return badRow(rowNumber);
        }
        values.insert_or_assign(std::move(key), static_cast<int32_t>(value));
        break;
      }
      case TYPE_FLOAT:
        // SQLite stores a NaN as NULL; that is the only way a float row holds NULL.
        if (valueType == SQLITE_NULL) {
          values.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
        } else if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
          values.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(row, 2)));
        } else {
          return badRow(rowNumber);
        }
        break;
      case TYPE_STRING:
        if (valueType != SQLITE_TEXT && valueType != SQLITE_BLOB) return badRow(rowNumber);
        values.insert_or_assign(std::move(key), ColumnBytes(row, 2));
        break;
      default: return badRow(rowNumber);
    }
  }
  if (rc != SQLITE_DONE) {
    reason = "is not a readable store: " + LastError();
    return false;
  }
  _values = std::move(values);
  return true;
}

bool PrefStore::Save() {
  if (_path.empty()) return true;
  if (!_writable || _db == nullptr) {
    Log::Error("preference store " + _path.string() + ": not saved, the store file could not be opened");
    return false;
  }

  auto fail = [&](const char* step) {
    Log::Error("preference store " + _path.string() + ": save failed (" + step + "): " + LastError());
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };

  // IMMEDIATE takes the write lock up front, so a busy file fails here, before anything is written.
  if (!Exec("BEGIN IMMEDIATE")) return fail("begin");
  if (!Exec("DELETE FROM prefs")) return fail("clear");
  Statement insert = Prepare(_db, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
  if (!insert) return fail("prepare");
  sqlite3_stmt* statement = insert.get();
  for (const auto& [key, value] : _values) {
    sqlite3_reset(statement);
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int(statement, 2, TYPE_INT);
      sqlite3_bind_int(statement, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(statement, 2, TYPE_FLOAT);
      sqlite3_bind_double(statement, 3, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_int(statement, 2, TYPE_STRING);
      sqlite3_bind_text64(statement, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) return fail("write");
  }
  insert.reset();
  if (!Exec("COMMIT")) return fail("commit");
  return true;
}

void PrefStore::Close() {
  if (_db != nullptr) {
    sqlite3_close_v2(_db);
    _db = nullptr;
  }
}

// Renames the file (and its write-ahead log and index, which belong to it) to
// "<name>.corrupt-YYYYMMDD-HHMMSS", with "-2", "-3" ... when that is taken, then starts a fresh store in
// its place. When the file cannot be moved, returns false: nothing is created there and saves are
// refused, so the original bytes are never written over.
bool PrefStore::MoveAside(std::string_view reason) {
  std::string what = "preference store " + _path.string() + ": " + std::string(reason);
  fs::path base = WithSuffix(_path, ".corrupt-" + NowStamp());
  fs::path aside = base;
  for (int counter = 2; Exists(aside) || Exists(WithSuffix(aside, "-wal")) || Exists(WithSuffix(aside, "-shm"));
       ++counter) {
    aside = WithSuffix(base, "-" + std::to_string(counter));
  }

  std::error_code ec;
  fs::rename(_path, aside, ec);
  if (ec) {
    Log::Error(what + "; cannot move it aside (" + ec.message() + "), the store runs empty and will not save");
    return false;
  }
  // A stale write-ahead log left beside a new file could be replayed into it: it travels with its file.
  for (std::string_view suffix : {"-wal", "-shm"}) {
    fs::path companion = WithSuffix(_path, suffix);
    if (!Exists(companion)) continue;
    fs::rename(companion, WithSuffix(aside, suffix), ec);
    if (ec) {
      Log::Error(what + "; moved aside to " + aside.string() + " but its " + std::string(suffix) +
                 " file cannot follow (" + ec.message() + "), the store runs empty and will not save");
      return false;
    }
  }
  Log::Error(what + "; moved aside to " + aside.string() + ", starting with an empty store");
  return true;
}

bool PrefStore::Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string PrefStore::LastError() const {
  if (_db == nullptr) return "no database handle";
  return std::string(sqlite3_errmsg(_db)) + " (code " + std::to_string(sqlite3_extended_errcode(_db)) + ")";
}

}  // namespace slugger
