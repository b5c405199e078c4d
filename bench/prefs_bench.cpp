// The cost of writing the whole preference store (about 40 keys, as the game holds) to its file, the
// work done when the application is paused or quits, measured against one 60 Hz frame, and against one
// raw SQLite transaction writing the same rows to a file set up the same way (store_over_raw).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <sqlite3.h>

#include "frame_budget.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"

namespace {

// The same 40 rows written as the store writes them (WAL, synchronous=NORMAL, one transaction that clears
// the table and inserts every row), straight through SQLite with one prepared statement.
class RawStore {
 public:
  explicit RawStore(const std::filesystem::path& file) {
    if (sqlite3_open(file.string().c_str(), &_db) != SQLITE_OK) return;
    _ready = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") &&
             Exec("CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value)") &&
             sqlite3_prepare_v2(_db, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &_insert,
                                nullptr) == SQLITE_OK;
  }
  ~RawStore() {
    sqlite3_finalize(_insert);
    sqlite3_close(_db);
  }
  RawStore(const RawStore&) = delete;
  RawStore& operator=(const RawStore&) = delete;

  bool Ready() const { return _ready; }

  bool Write(int32_t changed) {
    if (!Exec("BEGIN IMMEDIATE") || !Exec("DELETE FROM prefs")) return false;
    bool ok = true;
    for (int k = 0; k < 20; ++k)
      ok = Insert("IntKey" + std::to_string(k), 0,
                  [&](int column) { return sqlite3_bind_int(_insert, column, k == 0 ? changed : k * 37); }) &&
           ok;
    for (int k = 0; k < 12; ++k)
      ok = Insert("FloatKey" + std::to_string(k), 1,
                  [&](int column) { return sqlite3_bind_double(_insert, column, 0.5 * k); }) &&
           ok;
    for (int k = 0; k < 8; ++k) {
      const std::string text(24, static_cast<char>('a' + k));
      ok = Insert("StringKey" + std::to_string(k), 2,
                  [&](int column) {
                    return sqlite3_bind_text(_insert, column, text.c_str(), static_cast<int>(text.size()),
                                             SQLITE_TRANSIENT);
                  }) &&
           ok;
    }
    return Exec(ok ? "COMMIT" : "ROLLBACK") && ok;
  }

 private:
  bool Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  template <class Bind>
  bool Insert(const std::string& key, int type, Bind bindValue) {
    const bool bound =
        sqlite3_bind_text(_insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_bind_int(_insert, 2, type) == SQLITE_OK && bindValue(3) == SQLITE_OK;
    const bool done = bound && sqlite3_step(_insert) == SQLITE_DONE;
    sqlite3_reset(_insert);
    return done;
  }

  sqlite3* _db = nullptr;
  sqlite3_stmt* _insert = nullptr;
  bool _ready = false;
};

void BM_PrefStoreSaveFullStore(benchmark::State& state) {
  slugger::Log::SetEcho(false);
  std::string pattern = (std::filesystem::temp_directory_path() / "slugger-prefs-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot make a temporary directory");
    return;
  }
  const std::filesystem::path dir = pattern;
  double seconds = 0.0;
  double rawSeconds = 0.0;
  {
    slugger::PrefStore store(dir / std::string(slugger::PrefStore::FILE_NAME));
    for (int k = 0; k < 20; ++k) store.SetInt("IntKey" + std::to_string(k), k * 37);
    for (int k = 0; k < 12; ++k) store.SetFloat("FloatKey" + std::to_string(k), 0.5f * static_cast<float>(k));
    for (int k = 0; k < 8; ++k) store.SetString("StringKey" + std::to_string(k), std::string(24, 'a' + k));
    RawStore raw(dir / "raw.sqlite3");
    if (!raw.Ready()) {
      state.SkipWithError("the raw SQLite file cannot be set up");
      return;
    }
    int32_t iteration = 0;
    for (auto _ : state) {
      store.SetInt("IntKey0", ++iteration);  // a real change each time, as a pause after play has
      auto start = std::chrono::steady_clock::now();
      bool saved = store.Save();
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      start = std::chrono::steady_clock::now();
      saved = raw.Write(iteration) && saved;
      rawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (!saved) {
        state.SkipWithError("save failed");
        break;
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  slugger::bench::ReportFrameBudget(state, seconds);
  if (rawSeconds > 0.0) state.counters["store_over_raw"] = seconds / rawSeconds;
}
BENCHMARK(BM_PrefStoreSaveFullStore)->Unit(benchmark::kMicrosecond);

}  // namespace
