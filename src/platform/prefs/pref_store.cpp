#include "platform/prefs/pref_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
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

// How long opening waits for a lock held by another connection (a second copy of the game, a tool)
// before it gives up, and how long a save waits. Opening waits longer: giving up there costs the run
// its saves, giving up on a save costs only that save.
constexpr int OPEN_BUSY_TIMEOUT_MS = 3000;
constexpr int SAVE_BUSY_TIMEOUT_MS = 1000;
// How much of a dropped entry's value its log line shows.
constexpr int DROPPED_VALUE_SHOWN = 64;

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

// The file as a URI that opens it without locks, change detection or a write-ahead log: the only way
// to read a write-ahead-logged store whose folder allows no new files.
std::string ImmutableUri(const fs::path& path) {
  const std::string text = path.string();
  std::string uri = path.is_absolute() ? "file://" : "file:";
  for (unsigned char c : text) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?immutable=1";
}

// True when the file alone holds the latest save: no write-ahead log with frames, no rollback journal
// of a write cut short. Only then may it be read as immutable.
bool NothingBeside(const fs::path& path) {
  std::error_code ec;
  const fs::path wal = WithSuffix(path, "-wal");
  if (Exists(wal) && (fs::file_size(wal, ec) != 0 || ec)) return false;
  return !Exists(WithSuffix(path, "-journal"));
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// A dropped entry's value as its log line shows it.
std::string ShownValue(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) == SQLITE_NULL) return "NULL";
  const unsigned char* text = sqlite3_column_text(row, column);
  const int size = sqlite3_column_bytes(row, column);
  if (text == nullptr) return "?";
  std::string shown(reinterpret_cast<const char*>(text), static_cast<size_t>(std::min(size, DROPPED_VALUE_SHOWN)));
  return size > DROPPED_VALUE_SHOWN ? shown + "..." : shown;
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
  const std::string what = "preference store " + _path.string() + ": ";
  std::error_code ec;
  if (_path.has_parent_path()) {
    fs::create_directories(_path.parent_path(), ec);
    if (ec) Log::Error(what + "cannot create its directory: " + ec.message());
  }

  std::string reason;
  Load load = Exists(_path) ? LoadExisting(/*readOnly=*/false, reason) : Load::Loaded;
  if (load == Load::Unavailable) {
    // Not the file's fault (a read-only folder, a full disk, a failing device): read what it holds
    // without writing anything, and let every save try the file again.
    const std::string why = reason;
    Close();
    _values.clear();
    load = LoadExisting(/*readOnly=*/true, reason);
    Close();
    if (load == Load::Loaded) {
      _loaded = true;
      _notWritable = why;
      Log::Error(what + why + "; its progress is read and left as it is, and saving fails until that changes " +
                 "(each save tries again)");
      return;
    }
    if (load != Load::Damaged) reason = why + "; nor can it be read (" + reason + ")";
  }
  switch (load) {
    case Load::Loaded: break;
    case Load::Damaged:
      Close();
      _values.clear();
      if (!MoveAside(reason)) return;
      break;
    case Load::Busy:
    case Load::Unavailable:
      Close();
      _values.clear();
      Log::Error(what + reason + "; it is left as it is, and this run starts from empty values and never saves " +
                 "over it");
      return;
  }
  _loaded = true;
  if (_db == nullptr && !OpenForWriting()) {
    Log::Error(what + _notWritable + "; saving fails until that changes (each save tries again)");
  }
}

// Reads the file that is there, keeping the connection when not read-only. Loaded, or why not: the
// file is not a readable store of ours (Damaged), another connection holds it (Busy), or it cannot be
// opened or read as asked for now (Unavailable).
PrefStore::Load PrefStore::LoadExisting(bool readOnly, std::string& reason) {
  auto fail = [&](Load load, std::string why) {
    reason = std::move(why);
    return load;
  };
  // Look before SQLite does: it would adopt (and on close, remove) a write-ahead log beside a file that
  // is not a database at all, and that log must go aside with its file instead.
  std::error_code ec;
  const fs::file_status status = fs::status(_path, ec);
  if (ec) return fail(Load::Unavailable, "cannot be examined: " + ec.message());
  if (!fs::is_regular_file(status)) return fail(Load::Damaged, "is not a regular file");
  const uintmax_t size = fs::file_size(_path, ec);
  if (ec) return fail(Load::Unavailable, "cannot be read: " + ec.message());
  if (size > 0) {
    char header[sizeof SQLITE_HEADER] = {};
    const int fd = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(Load::Unavailable, "cannot be read: " + ErrnoText(errno));
    const ssize_t got = ::read(fd, header, sizeof header);
    const int readError = errno;
    ::close(fd);
    if (got < 0) return fail(Load::Unavailable, "cannot be read: " + ErrnoText(readError));
    if (got < static_cast<ssize_t>(sizeof header) || std::memcmp(header, SQLITE_HEADER, sizeof header) != 0) {
      return fail(Load::Damaged, "is not a database");
    }
  }

  // Opens and reads every page, so a damaged file is caught now, not at the first save.
  const std::string cannot = readOnly ? "cannot be read: " : "cannot be opened for saving: ";
  auto openAndCheck = [&](const std::string& name, int flags) {
    Close();
    if (sqlite3_open_v2(name.c_str(), &_db, flags, nullptr) != SQLITE_OK) return fail(Failure(), cannot + LastError());
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, OPEN_BUSY_TIMEOUT_MS);
    Statement quickCheck = Prepare(_db, "PRAGMA quick_check");
    if (!quickCheck || sqlite3_step(quickCheck.get()) != SQLITE_ROW) return fail(Failure(), cannot + LastError());
    if (ColumnBytes(quickCheck.get(), 0) != "ok") return fail(Load::Damaged, "is damaged (integrity check failed)");
    return Load::Loaded;
  };
  Load opened = openAndCheck(_path.string(), readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
  if (readOnly && opened == Load::Unavailable && NothingBeside(_path)) {
    opened = openAndCheck(ImmutableUri(_path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  if (opened != Load::Loaded) return opened;

  Statement version = Prepare(_db, "PRAGMA user_version");
  if (!version || sqlite3_step(version.get()) != SQLITE_ROW) return fail(Failure(), "cannot be read: " + LastError());
  const int userVersion = sqlite3_column_int(version.get(), 0);
  version.reset();

  if (userVersion == 0) {
    // An empty database (a store whose creation was cut short) is a fresh store; anything else
    // without our version mark is some other program's file.
    Statement count = Prepare(_db, "SELECT count(*) FROM sqlite_master");
    if (!count || sqlite3_step(count.get()) != SQLITE_ROW) return fail(Failure(), "cannot be read: " + LastError());
    const bool empty = sqlite3_column_int(count.get(), 0) == 0;
    count.reset();
    if (!empty) return fail(Load::Damaged, "is a database but not a preference store");
    if (readOnly) return Load::Loaded;
    if (!Configure() || !CreateSchema()) return fail(Failure(), "cannot be set up as a store: " + LastError());
    sqlite3_busy_timeout(_db, SAVE_BUSY_TIMEOUT_MS);
    return Load::Loaded;
  }
  if (userVersion != SCHEMA_VERSION) {
    return fail(Load::Damaged, "has an unknown format version " + std::to_string(userVersion));
  }
  if (!readOnly && !Configure()) return fail(Failure(), "cannot be set up for saving: " + LastError());
  const Load rows = LoadRows(reason);
  if (rows == Load::Loaded) sqlite3_busy_timeout(_db, SAVE_BUSY_TIMEOUT_MS);
  return rows;
}

// Opens the file for saves, creating it when it is not there and its table when it lacks one. False,
// with the cause in _notWritable, when it cannot be written now.
bool PrefStore::OpenForWriting() {
  Close();
  bool ok = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, SAVE_BUSY_TIMEOUT_MS);
    Statement table = Prepare(_db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    ok = table && sqlite3_step(table.get()) == SQLITE_ROW;
    const bool hasTable = ok && sqlite3_column_int(table.get(), 0) > 0;
    table.reset();
    ok = ok && Configure() && (hasTable || CreateSchema());
  }
  if (!ok) {
    _notWritable = "cannot be opened for writing: " + LastError();
    Close();
    return false;
  }
  _notWritable.clear();
  return true;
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

// Reads every entry; an entry that cannot be one of ours (wrong type for its slot, an int beyond 32
// bits, an unknown slot) is logged and dropped alone, so one bad row costs only itself.
PrefStore::Load PrefStore::LoadRows(std::string& reason) {
  Statement select = Prepare(_db, "SELECT key, type, value FROM prefs");
  if (!select) {
    // Marked as our format but without our table: not a store of ours.
    const Load load = sqlite3_errcode(_db) == SQLITE_ERROR ? Load::Damaged : Failure();
    reason = "is not a preference store: " + LastError();
    return load;
  }
  std::map<std::string, Value, std::less<>> values;
  int64_t rowNumber = 0;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    ++rowNumber;
    sqlite3_stmt* row = select.get();
    const int keyType = sqlite3_column_type(row, 0);
    const bool hasKey = keyType == SQLITE_TEXT || keyType == SQLITE_BLOB;
    std::string key = hasKey ? ColumnBytes(row, 0) : std::string();
    auto drop = [&](const std::string& why) {
      Log::Error("preference store " + _path.string() + ": " +
                 (hasKey ? "the entry \"" + key + "\"" : "entry " + std::to_string(rowNumber)) + " is dropped, " + why +
                 " (its value: " + ShownValue(row, 2) + ")");
    };
    if (!hasKey) {
      drop("its key is not a text");
      continue;
    }
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
      drop("its type is not a number");
      continue;
    }
    const int valueType = sqlite3_column_type(row, 2);
    const int64_t type = sqlite3_column_int64(row, 1);
    switch (type) {
      case TYPE_INT: {
        if (valueType != SQLITE_INTEGER) {
          drop("an int whose value is not a whole number");
          continue;
        }
        const int64_t value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
          drop("an int beyond 32 bits");
          continue;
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
          drop("a float whose value is not a number");
          continue;
        }
        break;
      case TYPE_STRING:
        if (valueType != SQLITE_TEXT && valueType != SQLITE_BLOB) {
          drop("a string whose value is not a text");
          continue;
        }
        values.insert_or_assign(std::move(key), ColumnBytes(row, 2));
        break;
      default: drop("of an unknown type " + std::to_string(type)); continue;
    }
  }
  if (rc != SQLITE_DONE) {
    reason = "cannot be read: " + LastError();
    return Failure();
  }
  _values = std::move(values);
  return Load::Loaded;
}

bool PrefStore::Save() {
  if (_path.empty()) return true;
  const std::string what = "preference store " + _path.string() + ": ";
  if (!_loaded) {
    Log::Error(what + "not saved: the file there could not be read when the game started, and a save would " +
               "write over it");
    return false;
  }
  if (_db == nullptr && !OpenForWriting()) {
    Log::Error(what + "save failed, the player data did not reach the device: " + _notWritable +
               "; the game goes on and tries again at the next save");
    return false;
  }

  auto fail = [&](const char* step) {
    Log::Error(what + "save failed (" + step + "), the player data did not reach the device: " + LastError() +
               "; the game goes on and tries again at the next save");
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
  if (_saved) _saved();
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

PrefStore::Load PrefStore::Failure() const {
  switch (sqlite3_extended_errcode(_db) & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT: return Load::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Load::Busy;
    default: return Load::Unavailable;
  }
}

// SQLite's message, with what it means for the player's saves in words first.
std::string PrefStore::LastError() const {
  if (_db == nullptr) return "no database handle";
  const int code = sqlite3_extended_errcode(_db);
  const int error = sqlite3_system_errno(_db);
  constexpr const char* FULL = "the disk is full";
  constexpr const char* READ_ONLY = "its folder or file is read-only";
  const char* meaning = "";
  switch (code & 0xff) {
    case SQLITE_FULL: meaning = FULL; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: meaning = "another program holds the store's lock"; break;
    case SQLITE_READONLY:
    case SQLITE_PERM: meaning = READ_ONLY; break;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      // The system's error says more: a shared-memory index that cannot grow is a full disk too.
      if (error == ENOSPC) {
        meaning = FULL;
      } else if (error == EACCES || error == EPERM || error == EROFS) {
        meaning = READ_ONLY;
      } else if ((code & 0xff) == SQLITE_IOERR) {
        meaning = "the device reports an I/O error";
      }
      break;
    default: break;
  }
  return (*meaning ? std::string(meaning) + ": " : std::string()) + sqlite3_errmsg(_db) + " (code " +
         std::to_string(code) + ")";
}

}  // namespace slugger
