// The device's preference store: named ints, floats and strings held in memory, written to one SQLite
// file as a whole by Save. Game code reaches it through Prefs::Store() and PrefsUtility.
//
// Contracts:
// - A key holds one value of one type; setting it with another type replaces the value. Reading a key
//   with a type other than the one stored gives the default, as if it were absent; HasKey is true for
//   any type.
// - Set/Delete change memory only. Save writes the whole store in one transaction: after a process kill
//   at any moment the file holds exactly one whole save. The store never saves by itself, not even on
//   destruction: the host calls Save on application pause and on quit.
// - Only a file that is not a readable store of ours (not SQLite, damaged pages, another program's or a
//   later format's database) is logged, moved aside next to itself (never deleted, never overwritten)
//   and replaced by an empty store. One unreadable entry is logged and dropped alone.
// - Trouble that is not the file's fault leaves the file as it is. A lock held by another program is
//   waited for; a read-only folder, a full disk or a failing device open the store read-only, with
//   every save tried again and logged while it fails. When the file could not be read at all (still
//   locked, unreadable), the run goes on from empty values and never saves over it.
//   Nothing here throws or crashes on bad data.
// - An empty path gives a store that lives in memory only (tests); its Save does nothing and succeeds.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/scene/run_state_slots.h"

struct sqlite3;

namespace slugger {

class PrefStore {
 public:
  // The store's file name inside the data directory.
  static constexpr std::string_view FILE_NAME = "prefs.sqlite3";

  enum class ValueType { Int, Float, String };

  explicit PrefStore(std::filesystem::path path);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  std::string GetString(std::string_view key, std::string def = "") const;

  bool HasKey(std::string_view key) const;
  // The type of the value under the key; empty when the key is absent.
  std::optional<ValueType> TypeOf(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the whole store to its file in one transaction. On failure the cause is logged with the
  // path, the file keeps the previous save, memory is unchanged, and false is returned.
  bool Save();

  const std::filesystem::path& Path() const { return _path; }

  // Lets go of the file, its write-ahead log folded in, so the file alone holds every save; the values
  // stay in memory, and a later Save opens the file again. Destruction does this too.
  void Close();

  // Called after every Save that reached the file (never after a failed one, nor for a store in memory):
  // where the file itself does not last (the browser's), the host copies it to lasting storage then. One
  // handler at a time; an empty one removes it.
  void SetSavedHandler(std::function<void()> handler) { _saved = std::move(handler); }

  // What game code keeps in memory for as long as this store serves a run: values read from it once
  // and the change events of the values it holds. One T per store, made on first use and destroyed with
  // the store (the last made first), so a new store (a second game in the process, the next test) starts
  // with fresh caches and no subscriber of the one before.
  template <class T>
  T& RunState() { return _runState.Get<T>(); }

 private:

  using Value = std::variant<int32_t, float, std::string>;
  // How reading the file that is there went.
  enum class Load { Loaded, Damaged, Busy, Unavailable };

  void Open();
  void LoadReadOnly(std::string_view why);
  Load LoadExisting(bool readOnly, std::string& reason);
  bool OpenForWriting();
  bool Configure();
  bool CreateSchema();
  Load LoadRows(std::string& reason);
  bool MoveAside(std::string_view reason);
  bool Exec(const char* sql);
  Load Failure() const;
  std::string LastError() const;

  std::filesystem::path _path;
  // The connection saves go through; none while the file cannot be written.
  sqlite3* _db = nullptr;
  // Memory started from what the file held (or there was none to hold anything). False only when the
  // file is there but could not be read: Save then refuses rather than write over it.
  bool _loaded = false;
  // Why the file could not be opened for writing, for the log of a save that fails because of it.
  std::string _notWritable;
  std::map<std::string, Value, std::less<>> _values;
  std::function<void()> _saved;
  RunStateSlots _runState;
};

}  // namespace slugger
