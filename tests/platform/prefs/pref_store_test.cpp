/*
 * Exercises PrefStore through real files: a store is filled and saved, the file is then damaged,
 * locked, cut off from its device or left alone, and a second store on the same path shows what
 * survived. What the store logs is checked too, so a Log::Capture has to exist before the store
 * whose opening it observes, and Take() between phases keeps earlier messages out of later checks.
 * Two parameter tables carry functions that bring the faults about, working on raw bytes, file
 * modes, a faulty SQLite VFS or a separate SQLite connection. The durability test at the end
 * instead kills a writer process over and over and compares the numbers it printed with the save
 * found in the file.
 */
#include "platform/prefs/pref_store.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/faulty_vfs.h"
#include "platform/prefs/prefs_writer_values.h"
#include "support/scratch_dir.h"

// POSIX leaves this declaration to the program. SpawnWriter passes it on so that the writer
// inherits the environment of the test process.
extern char** environ;

namespace slugger {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

// A file that cannot be opened reads as an empty string, without an error, so a caller that
// compares two results must first make sure that one of them is not empty.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a path holds: a file's bytes, or for a directory the names and bytes of the files in it.
std::string Snapshot(const fs::path& path) {
  // Directory iteration has no fixed order, so two snapshots compare reliably for a folder with a
  // single file. The folder of the DirectoryInTheWay case gives "directory:inside=x;".
  if (!fs::is_directory(path)) return ReadBytes(path);
  std::string contents = "directory:";
  for (const auto& entry : fs::directory_iterator(path)) {
    contents += entry.path().filename().string() + "=" + ReadBytes(entry.path()) + ";";
  }
  return contents;
}

// Replaces whatever the file held; an empty string still creates the file, with length zero. The
// stream closes on return, so the bytes are there for the next reader.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Looks at the names directly in `dir`, not in folders below it. The mark may stand anywhere in
// the name, so a log moved aside with its database counts as a file of its own.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

// Runs SQL on a file through a connection of its own, the way another program would have made it.
void MakeDatabase(const fs::path& path, const char* sql) {
  // Opening creates a missing file, which is how the ForeignDatabase case starts from nothing. A
  // failed ASSERT leaves this helper only, and the calling test goes on. The connection is closed
  // before returning so that it holds no lock when the store opens.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string Logged(const Log::Capture& capture) {
  std::string text;
  for (const Log::Line& line : capture.Lines()) text += line.text + "\n";
  return text;
}

bool HasErrorOrWarning(const Log::Capture& capture) {
  for (const Log::Line& line : capture.Lines()) {
    // Tests for "not Info" rather than naming the bad levels, so a level added later counts as
    // trouble until it is excluded here.
    if (line.level != Log::Level::Info) return true;
  }
  return false;
}

TEST(PrefStoreTest, EachKeyHoldsOneValueOfOneType) {
  // An empty path makes a store in memory. The braces matter: with parentheses, `PrefStore
  // store(fs::path())` would declare a function.
  PrefStore store{fs::path()};
  store.SetFloat("k", 2.5f);
  EXPECT_TRUE(store.HasKey("k"));
  // A getter of the wrong type gives back its fallback and does not convert: 2.5f is read neither
  // as 2 nor as "2.5".
  EXPECT_EQ(store.GetInt("k", -7), -7);
  EXPECT_EQ(store.GetString("k", "def"), "def");
  EXPECT_EQ(store.GetFloat("k", 0.0f), 2.5f);
  EXPECT_EQ(store.TypeOf("k"), PrefStore::ValueType::Float);

  store.SetString("k", "text");  // another type replaces the value
  EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("k"), "text");

  store.SetInt("other", 3);
  store.DeleteKey("k");
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_EQ(store.TypeOf("k"), std::nullopt);
  EXPECT_EQ(store.GetString("k", "gone"), "gone");
  EXPECT_TRUE(store.HasKey("other"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("other"));
  EXPECT_TRUE(store.Save());  // in memory: nothing to write, nothing fails
}

TEST(PrefStoreTest, EveryValueSurvivesSaveAndReopenExactly) {
  ScratchDir dir;
  const fs::path path = dir / "nested/data/prefs.sqlite3";  // parent directories are created
  // The length of 5 is needed because the text contains a zero byte; without it the string would
  // end after "a". The last two bytes are not valid UTF-8, so the value must be stored as plain
  // bytes.
  const std::string binary("a\0b\xff\xfe", 5);
  // Serves as a key among the ints and as a value among the strings. Either would break a
  // statement into which it was pasted as SQL text.
  const std::string injection = "'); DROP TABLE prefs; --";
  const std::vector<std::pair<std::string, int32_t>> ints = {{"zero", 0},
                                                             {"min", std::numeric_limits<int32_t>::min()},
                                                             {"max", std::numeric_limits<int32_t>::max()},
                                                             {injection, -1},
                                                             {"键", 42}};
  const std::vector<std::pair<std::string, float>> floats = {{"tenth", 0.1f},
                                                             {"negzero", -0.0f},
                                                             {"inf", std::numeric_limits<float>::infinity()},
                                                             {"denorm", std::numeric_limits<float>::denorm_min()},
                                                             {"max_f", std::numeric_limits<float>::max()},
                                                             {"nan", std::numeric_limits<float>::quiet_NaN()}};
  // Keys must differ across the three lists, since a key holds one value of one type: a repeated
  // key would take the value of the later list and fail the check of the earlier one.
  const std::vector<std::pair<std::string, std::string>> strings = {{"empty", ""},
                                                                    {"chinese", "中文字"},
                                                                    {"binary", binary},
                                                                    {"quote\"key'", injection},
                                                                    {"long", std::string(100000, 'x')},
                                                                    {"", "empty key"}};
  {
    Log::Capture capture;
    PrefStore store(path);
    for (const auto& [key, value] : ints) store.SetInt(key, value);
    for (const auto& [key, value] : floats) store.SetFloat(key, value);
    for (const auto& [key, value] : strings) store.SetString(key, value);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(HasErrorOrWarning(capture));
  }
  Log::Capture capture;
  PrefStore store(path);
  EXPECT_FALSE(HasErrorOrWarning(capture));
  for (const auto& [key, value] : ints) {
    EXPECT_EQ(store.TypeOf(key), PrefStore::ValueType::Int) << key;
    // The fallbacks 7, 7.0f and "?" do not occur among the saved values, so a lost entry cannot
    // pass for one that was read back.
    EXPECT_EQ(store.GetInt(key, 7), value) << key;
  }
  for (const auto& [key, value] : floats) {
    EXPECT_EQ(store.TypeOf(key), PrefStore::ValueType::Float) << key;
    float read = store.GetFloat(key, 7.0f);
    // NaN is unequal to itself and needs its own check. The others are compared by bits because
    // -0.0f == 0.0f holds, although their patterns are 0x80000000 and 0; a lost sign would go
    // unnoticed with ==.
    if (std::isnan(value)) {
      EXPECT_TRUE(std::isnan(read)) << key;
    } else {
      EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(value)) << key;
    }
  }
  for (const auto& [key, value] : strings) {
    EXPECT_EQ(store.TypeOf(key), PrefStore::ValueType::String) << key;
    EXPECT_EQ(store.GetString(key, "?"), value) << key;
  }
}

TEST(PrefStoreTest, SaveReplacesTheWholeFileContents) {
  ScratchDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  {
    PrefStore store(path);
    store.SetInt("deleted", 1);
    store.SetInt("kept", 2);
    ASSERT_TRUE(store.Save());
    // The second save must remove a row, change the type of another and add a third. A save that
    // merely wrote the present keys over the old rows would leave "deleted" in the file.
    store.DeleteKey("deleted");
    store.SetString("kept", "now a string");
    store.SetFloat("added", 3.0f);
    ASSERT_TRUE(store.Save());
  }
  PrefStore store(path);
  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_EQ(store.GetString("kept"), "now a string");
  EXPECT_EQ(store.GetInt("kept", -1), -1);
  EXPECT_EQ(store.GetFloat("added"), 3.0f);
}

TEST(PrefStoreTest, EmptyFileIsAFreshStoreNotAFault) {
  ScratchDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  // SQLite takes a file of length zero for an empty database, so there is nothing to rescue and no
  // reason to warn.
  WriteBytes(path, "");
  Log::Capture capture;
  {
    PrefStore store(path);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
  }
  EXPECT_FALSE(HasErrorOrWarning(capture));
  EXPECT_TRUE(AsideFiles(dir.Path()).empty());
  EXPECT_EQ(PrefStore(path).GetInt("a"), 1);
}

// One way to spoil the path. `make` must leave something there that has contents but is not a
// readable store. It is a plain function pointer, so the lambdas in the table cannot capture. The
// name ends up in the test's name, where GoogleTest accepts letters, digits and underscores.
struct BadFile {
  const char* name;
  void (*make)(const fs::path& path);
};

class PrefStoreBadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(PrefStoreBadFileTest, IsMovedAsideWithItsBytesAndTheStoreStartsEmpty) {
  ScratchDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  GetParam().make(path);
  // Taken before the store opens, because opening moves the file away. An empty snapshot would
  // make the later comparison prove nothing, hence the assertion after it.
  const std::string original = Snapshot(path);
  ASSERT_FALSE(original.empty());

  Log::Capture capture;
  {
    PrefStore store(path);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("key"));
    EXPECT_TRUE(capture.Contains(path.string()));
    EXPECT_TRUE(capture.Contains("moved aside"));

    std::vector<fs::path> aside = AsideFiles(dir.Path());
    // Has to be an ASSERT: the next check indexes the first element, which must exist.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Snapshot(aside[0]), original);
    EXPECT_EQ(aside[0].parent_path(), path.parent_path());

    store.SetInt("after", 5);  // the new store in its place works
    EXPECT_TRUE(store.Save());
  }
  // Drops the message about the move, so that the silence checked below is that of the reopened
  // store alone.
  capture.Take();
  PrefStore reopened(path);
  EXPECT_EQ(reopened.GetInt("after"), 5);
  EXPECT_FALSE(HasErrorOrWarning(capture));
}

// Writes two entries: "a", the small one that the SQL cases spoil, and "key", the neighbour that
// must come through. The 20000 characters spread "key" over several pages at SQLite's default page
// size of 4096 bytes, so cutting the file in half loses real contents.
void MakeStoreWithOneKey(const fs::path& path) {
  PrefStore store(path);
  store.SetInt("a", 1);
  store.SetString("key", std::string(20000, 'z'));
  store.Save();
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreBadFileTest,
                         ::testing::Values(BadFile{"Garbage",
                                                   [](const fs::path& path) {
                                                     std::string bytes;
                                                     // A fixed seed gives the same bytes on each run, as
                                                     // the standard defines the output of mt19937
                                                     // exactly; a failure can therefore be repeated.
                                                     std::mt19937 rng(7);
                                                     for (int i = 0; i < 8192; ++i) bytes += static_cast<char>(rng());
                                                     WriteBytes(path, bytes);
                                                   }},
                                           BadFile{"ForeignDatabase",
                                                   [](const fs::path& path) {
                                                     // A sound SQLite database, but with another
                                                     // program's table in it. Being readable by SQLite is
                                                     // not enough to count as a store.
                                                     MakeDatabase(path,
                                                                  "CREATE TABLE scores (name TEXT, points INTEGER)");
                                                   }},
                                           BadFile{"LaterFormatVersion",
                                                   [](const fs::path& path) {
                                                     MakeStoreWithOneKey(path);
                                                     // Leaves the entries intact and raises just the
                                                     // version number in the database header. The store
                                                     // has to refuse the file without trying to read
                                                     // entries in a format it does not know.
                                                     MakeDatabase(path, "PRAGMA user_version=99");
                                                   }},
                                           BadFile{"Truncated",
                                                   [](const fs::path& path) {
                                                     MakeStoreWithOneKey(path);
                                                     std::string bytes = ReadBytes(path);
                                                     // The header at the start survives the cut, so the
                                                     // file still looks like a SQLite database and the
                                                     // loss shows up further in.
                                                     WriteBytes(path, bytes.substr(0, bytes.size() / 2));
                                                   }},
                                           BadFile{"DirectoryInTheWay",
                                                   [](const fs::path& path) {
                                                     fs::create_directories(path);
                                                     WriteBytes(path / "inside", "x");
                                                   }}),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST(PrefStoreTest, AnUnreadableEntryIsDroppedAloneAndLogged) {
  struct Case {
    const char* sql;
    const char* logged;
  };
  // Each statement spoils the row of "a" in one way. SQLite ties types to values and not strictly
  // to columns, so a row can hold a text where a number belongs. 5000000000 fits SQLite's 64-bit
  // integers but exceeds 2147483647, the largest int32_t; it must be reported and not cut down to
  // 32 bits.
  const Case cases[] = {
      {"UPDATE prefs SET value = 'lots' WHERE key = 'a'", "an int whose value is not a whole number (its value: lots)"},
      {"UPDATE prefs SET value = 5000000000 WHERE key = 'a'", "an int beyond 32 bits (its value: 5000000000)"},
      {"UPDATE prefs SET type = 7 WHERE key = 'a'", "of an unknown type 7"},
      {"UPDATE prefs SET type = 'int' WHERE key = 'a'", "its type is not a number"},
      {"UPDATE prefs SET type = 1, value = 'fast' WHERE key = 'a'", "a float whose value is not a number"},
      {"UPDATE prefs SET type = 2, value = 3 WHERE key = 'a'", "a string whose value is not a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    ScratchDir dir;
    const fs::path path = dir / "prefs.sqlite3";
    MakeStoreWithOneKey(path);
    MakeDatabase(path, c.sql);
    Log::Capture capture;
    {
      PrefStore store(path);
      EXPECT_TRUE(capture.Contains(path.string() + ": the entry \"a\" is dropped, " + c.logged));
      EXPECT_FALSE(store.HasKey("a"));
      EXPECT_EQ(store.GetString("key"), std::string(20000, 'z'));
      EXPECT_TRUE(AsideFiles(dir.Path()).empty());
      // This save writes what was read, which no longer includes "a". The reopened store finding
      // nothing to complain about shows that the bad row is gone from the file.
      EXPECT_TRUE(store.Save());
    }
    capture.Take();
    PrefStore reopened(path);
    EXPECT_FALSE(HasErrorOrWarning(capture)) << "the save wrote the store without the bad entry";
    EXPECT_EQ(reopened.GetString("key"), std::string(20000, 'z'));
  }
}

// Permission checks as a plain user meets them, also when the tests run as root: runs `body` on a
// thread of its own without the capabilities that override file modes (capabilities are per thread).
void AsAPlainUser(const std::function<void()>& body) {
  // The reference captures are fine because the thread is joined before this function returns. An
  // ASSERT inside `body` ends the body only, not the test that called it.
  std::thread thread([&body] {
    // The pid 0 means the calling thread. Version 3 of the interface spreads the capabilities over
    // two 32-bit words, hence an array; both capabilities cleared here have numbers below 32 and
    // so sit in the first word.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, caps) == 0) {
      // Clearing the effective bits is enough, since these are what the kernel checks on file
      // access. For a user without these capabilities the bits are already zero and nothing
      // changes.
      caps[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
      syscall(SYS_capset, &header, caps);
    }
    body();
  });
  thread.join();
}

// Another connection holding the store's lock (exclusive locking mode keeps readers out too), as a
// second copy of the game or a tool could.
sqlite3* HoldLock(const fs::path& path) {
  // The caller owns the connection and must hand it to ReleaseLock, or the lock stays for as long
  // as the process runs. The locking mode is set before BEGIN so that the transaction already
  // takes its locks under it.
  sqlite3* other = nullptr;
  sqlite3_open(path.c_str(), &other);
  sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  return other;
}

void ReleaseLock(sqlite3* other) {
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

// AllButTheBadEntry means that "a" is missing while "speed" and "key" are there; Nothing means
// that all three read as absent.
enum class Kept { Everything, AllButTheBadEntry, Nothing };

// One row of the table: how to cause a fault and what the store must do under it. `begin` runs
// after the first store has closed and before the next one opens; the function it returns is
// called once, while that second store is still open, so the same object is seen both failing and
// recovering.
struct Trouble {
  const char* name;
  // Brings the trouble about on the saved store; returns what ends it.
  std::function<std::function<void()>(const fs::path& path, testing_support::FaultyVfs& vfs)> begin;
  const char* logged;  // a line logged while the store opens says this; "": nothing is logged
  Kept kept;           // what the opened store holds of the saved values
  bool movedAside;
  bool savesMeanwhile;  // a save succeeds while the trouble lasts
};
// GoogleTest finds this by argument lookup and prints the name in its messages; without it a
// parameter would be shown as raw bytes.
void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

class PrefStoreTroubleTest : public ::testing::TestWithParam<Trouble> {};

// Only a file that really is not a readable store goes aside. Whatever else goes wrong leaves the file
// as it is: the saved progress is read when it can be, each save tries again and says why it failed,
// and a store that could not read the file never saves over it.
TEST_P(PrefStoreTroubleTest, OnlyADamagedFileGoesAsideAndSavingResumesWhenTheTroubleEnds) {
  const Trouble& trouble = GetParam();
  // Declared ahead of the stores and of `end`, so it is destroyed after them; the functions that
  // switch its faults on and off keep a reference to it.
  testing_support::FaultyVfs vfs;
  ScratchDir dir;
  const fs::path folder = dir / "data";
  const fs::path path = folder / "prefs.sqlite3";
  {
    PrefStore store(path);
    store.SetInt("a", 1);
    store.SetFloat("speed", 2.5f);
    store.SetString("key", std::string(20000, 'z'));
    ASSERT_TRUE(store.Save());
  }
  // Read once the first store has closed and before the trouble starts. ReadBytes goes around
  // SQLite, so faults in the VFS do not affect this comparison.
  const std::string original = ReadBytes(path);
  const std::function<void()> end = trouble.begin(path, vfs);

  AsAPlainUser([&] {
    {
      Log::Capture capture;
      PrefStore store(path);
      // Tests the first character: an empty text means that opening must log neither a warning nor
      // an error.
      if (*trouble.logged) {
        EXPECT_TRUE(capture.Contains(trouble.logged)) << Logged(capture);
        EXPECT_TRUE(capture.Contains(path.string())) << Logged(capture);
      } else {
        EXPECT_FALSE(HasErrorOrWarning(capture));
      }
      EXPECT_EQ(store.GetInt("a", -1), trouble.kept == Kept::Everything ? 1 : -1);
      EXPECT_EQ(store.GetFloat("speed", -1.0f), trouble.kept == Kept::Nothing ? -1.0f : 2.5f);
      EXPECT_EQ(store.HasKey("key"), trouble.kept != Kept::Nothing);
      EXPECT_EQ(AsideFiles(folder).size(), trouble.movedAside ? 1u : 0u);

      store.SetInt("after", 9);
      // Discards what was logged on opening, so the reason checked below has to come from the save
      // itself.
      capture.Take();
      EXPECT_EQ(store.Save(), trouble.savesMeanwhile);
      if (!trouble.savesMeanwhile) {
        EXPECT_TRUE(capture.Contains(path.string() + ": not saved") ||
                    capture.Contains(path.string() + ": save failed, the player data did not reach the device"))
            << Logged(capture);
        EXPECT_EQ(ReadBytes(path), original) << "left as it is";
      }
      end();
      // Once the trouble is over, a store that read the file saves again; one that could not read it
      // still refuses, since a save would write over progress it never saw.
      EXPECT_EQ(store.Save(), trouble.kept != Kept::Nothing || trouble.movedAside);
    }
    PrefStore reopened(path);
    // The locked store and the one with read errors end up here: they refused to save even after
    // the trouble was over, so the file still holds a = 1 and has no "after". In the other cases
    // the save after `end` succeeded and "after" must be 9.
    if (trouble.kept == Kept::Nothing && !trouble.movedAside) {
      EXPECT_EQ(reopened.GetInt("a", -1), 1) << "the saved progress is all there";
      EXPECT_EQ(reopened.GetString("key"), std::string(20000, 'z'));
      EXPECT_FALSE(reopened.HasKey("after"));
    } else {
      EXPECT_EQ(reopened.GetInt("after", -1), 9);
    }
  });
  // Gives the folder its full rights back whatever the case did, since files cannot be deleted
  // from a folder without write permission.
  fs::permissions(folder, fs::perms::owner_all);
}

// The ending for damage that is in the file itself and so has nothing to undo. The store has to
// cope with it for good.
std::function<void()> Nothing() {
  return [] {};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefStoreTroubleTest,
    ::testing::Values(
        Trouble{"EntryOfTheWrongType",
                [](const fs::path& path, testing_support::FaultyVfs&) {
                  MakeDatabase(path, "UPDATE prefs SET value = 'lots' WHERE key = 'a'");
                  return Nothing();
                },
                "the entry \"a\" is dropped", Kept::AllButTheBadEntry, false, true},
        Trouble{"LockedByAnotherConnection",
                [](const fs::path& path, testing_support::FaultyVfs&) {
                  sqlite3* other = HoldLock(path);
                  return std::function<void()>([other] { ReleaseLock(other); });
                },
                "another program holds the store's lock", Kept::Nothing, false, false},
        Trouble{"BusyThenFree",
                [](const fs::path& path, testing_support::FaultyVfs&) {
                  sqlite3* other = HoldLock(path);
                  // The lock goes away 600 ms after the store may start to open, so the store has
                  // to wait that long instead of giving up, and without logging. The thread sits
                  // behind a shared_ptr because std::function needs a copyable target and
                  // std::thread is not copyable.
                  auto release = std::make_shared<std::thread>([other] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(600));
                    ReleaseLock(other);
                  });
                  // The join is required even though the lock is long released: destroying a
                  // std::thread that was not joined ends the process.
                  return std::function<void()>([release] { release->join(); });
                },
                "", Kept::Everything, false, true},
        Trouble{"ReadOnlyFolder",
                [](const fs::path& path, testing_support::FaultyVfs&) {
                  const fs::path folder = path.parent_path();
                  // The owner may list and enter the folder but not create files in it, and SQLite
                  // needs to create its journal or log beside the database. Reading still works,
                  // so everything is kept. Root would ignore this mode, which is why the checks
                  // run in AsAPlainUser.
                  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                  // Runs on the thread with reduced capabilities. That works because changing a
                  // mode needs ownership of the folder, not the right to override file modes.
                  return std::function<void()>([folder] { fs::permissions(folder, fs::perms::owner_all); });
                },
                "read-only", Kept::Everything, false, false},
        Trouble{"DiskFull",
                [](const fs::path&, testing_support::FaultyVfs& vfs) {
                  vfs.Set(testing_support::FaultyVfs::Fault::DiskFull);
                  return std::function<void()>([&vfs] { vfs.Set(testing_support::FaultyVfs::Fault::None); });
                },
                "the disk is full", Kept::Everything, false, false},
        Trouble{"ReadErrors",
                [](const fs::path&, testing_support::FaultyVfs& vfs) {
                  // A device that cannot be read says nothing about the file's contents, so the
                  // file must stay in place, unlike in the DamagedPage case.
                  vfs.Set(testing_support::FaultyVfs::Fault::ReadError);
                  return std::function<void()>([&vfs] { vfs.Set(testing_support::FaultyVfs::Fault::None); });
                },
                "the device reports an I/O error", Kept::Nothing, false, false},
        Trouble{"DamagedPage",
                [](const fs::path& path, testing_support::FaultyVfs&) {
                  std::string bytes = ReadBytes(path);
                  std::mt19937 rng(11);
                  // Bytes 4096 to 8191 are the second page at SQLite's default page size. The
                  // first page with the header stays whole, so the damage shows when the contents
                  // are read and not when the file is first recognised.
                  for (size_t i = 4096; i < 8192 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(rng());
                  WriteBytes(path, bytes);
                  return Nothing();
                },
                "moved aside", Kept::Nothing, true, true}),
    [](const ::testing::TestParamInfo<Trouble>& info) { return info.param.name; });

TEST(PrefStoreTest, MovingAsideNeverOverwritesAnEarlierCopy) {
  ScratchDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  Log::Capture capture;
  std::vector<std::string> written;
  for (int i = 0; i < 3; ++i) {  // within one second, so the time stamps collide
    written.push_back("not a store, copy " + std::to_string(i) + std::string(600, '#'));
    WriteBytes(path, written.back());
    // A write-ahead log belongs to the database beside it. Were it left behind, it would lie next
    // to the new store that takes the old one's place, so it has to move along.
    WriteBytes(fs::path(path.string() + "-wal"), "stale log " + std::to_string(i));
    PrefStore store(path);
  }
  std::vector<std::string> kept;
  for (const fs::path& aside : AsideFiles(dir.Path())) {
    std::string name = aside.filename().string();
    if (name.ends_with("-wal")) {
      // The folder is listed in no fixed order, so a log is checked by its beginning only: rfind
      // with position 0 matches at the start or not at all.
      EXPECT_EQ(ReadBytes(aside).rfind("stale log ", 0), 0u) << name;
    } else if (!name.ends_with("-shm")) {
      kept.push_back(ReadBytes(aside));
    }
  }
  // The texts differ first in their digit, so sorting brings "copy 0", "copy 1", "copy 2" back
  // into the order of `written`. This holds for up to ten rounds.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, written);
  EXPECT_EQ(AsideFiles(dir.Path()).size(), 6u);  // each copy with the log that belonged to it
}

// Another connection holding the file's write lock while it lives, as a second copy of the game would.
class WriteLock {
 public:
  explicit WriteLock(const fs::path& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &_db), SQLITE_OK);
    // IMMEDIATE takes the write lock now and not at the first write. Readers are still let in,
    // which the test relies on when it reads the file while the lock is held.
    EXPECT_EQ(sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~WriteLock() {
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(_db);
  }
  // A copy would roll back and close the same connection a second time.
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

 private:
  sqlite3* _db = nullptr;
};

TEST(PrefStoreTest, FailedSaveIsReportedAndKeepsMemoryAndFile) {
  ScratchDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  PrefStore store(path);
  // Only a save that landed is copied on: each call finds its own save in the file already.
  std::vector<int32_t> copied;
  // Opens the file through a separate store, so the number recorded is what was committed at the
  // time of the call and not what the saving store has in memory.
  store.SetSavedHandler([&] { copied.push_back(PrefStore(path).GetInt("n")); });
  store.SetInt("n", 1);
  ASSERT_TRUE(store.Save());

  {
    const WriteLock lock(path);
    store.SetInt("n", 2);
    {
      Log::Capture capture;
      EXPECT_FALSE(store.Save());
      EXPECT_TRUE(capture.Contains(path.string()));
      EXPECT_TRUE(capture.Contains("locked"));
    }
    // A failed save leaves the two sides apart: 2 in memory, 1 in the file. Neither the new value
    // nor the last good save may be lost.
    EXPECT_EQ(store.GetInt("n"), 2);
    EXPECT_EQ(PrefStore(path).GetInt("n"), 1);
  }

  // The lock ended with the block above. No value is set again, so the store must still write the
  // 2 that failed to land. The handler then has run for the first and the third save, giving {1,
  // 2}.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PrefStore(path).GetInt("n"), 2);
  EXPECT_EQ(copied, (std::vector<int32_t>{1, 2}));
}

TEST(PrefStoreTest, AStoreInMemoryHasNoSaveToCopyOn) {
  PrefStore memory{fs::path()};
  bool called = false;
  memory.SetSavedHandler([&] { called = true; });
  EXPECT_TRUE(memory.Save());
  // Save() reports success in memory because there is nothing to write, so its result alone does
  // not mean that the handler ran.
  EXPECT_FALSE(called);
}

// Starts the writer on the store file with its standard output on a pipe; returns its pid.
pid_t SpawnWriter(const fs::path& store, const fs::path& errors, int& readEnd) {
  // Returns -1 when the pipe or the start fails. On success the caller owns `readEnd` and has to
  // close it and wait for the process.
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  // Appending collects the messages of all runs in one file, which the test expects to be empty at
  // the end.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  std::string program = SLUGGER_PREFS_WRITER;
  std::string file = store.string();
  char* argv[] = {program.data(), file.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its copy of the write end. Otherwise the pipe would never report its
  // end after the writer dies, and LastReported would block forever.
  close(fds[1]);
  readEnd = fds[0];
  return pid;
}

// Waits (up to a few seconds) until the writer has printed something, and keeps what it read in `out`,
// so that kills after the first report always find the save loop running, however slow the machine.
void AwaitFirstReport(int readEnd, std::string& out) {
  pollfd ready{readEnd, POLLIN, 0};
  // On a timeout or an error `out` stays as it is and the test goes on. Whatever is read here is
  // gone from the pipe, so it must be handed to LastReported.
  if (poll(&ready, 1, 5000) <= 0) return;
  char buffer[256];
  const ssize_t n = read(readEnd, buffer, sizeof buffer);
  if (n > 0) out.append(buffer, static_cast<size_t>(n));
}

// The last whole line the writer printed (after what `out` already holds), as a number; `fallback`
// when it printed none.
int32_t LastReported(int readEnd, std::string out, int32_t fallback) {
  // Reads until the pipe ends, so the writer must be dead by now. A kill can cut the last line
  // short, and only text before a newline counts: for "12\n13\n1" the last newline is at 5 and the
  // one before it at 2, so characters 3 and 4 give 13 and the stray "1" is ignored.
  char buffer[4096];
  ssize_t n;
  while ((n = read(readEnd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  size_t end = out.rfind('\n');
  if (end == std::string::npos) return fallback;
  size_t start = out.rfind('\n', end - 1);
  start = start == std::string::npos ? 0 : start + 1;
  return std::stoi(out.substr(start, end - start));
}

TEST(PrefStoreDurabilityTest, WriterKilledAtRandomMomentsLeavesOneWholeSave) {
  ScratchDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  const fs::path errors = dir / "writer-errors.txt";
  constexpr int KILLS = 240;
  std::mt19937 rng(20261223);
  // A quarter of the kills land while the writer starts up and opens (recovering the last kill's log);
  // the rest spread over its save loop, after its first report.
  std::uniform_int_distribution<int> early(0, 3000);
  std::uniform_int_distribution<int> later(0, 20000);
  // Before the first save both sides count as 0, so a kill that comes too early for any save must
  // find 0, or 1 if a commit just got through.
  int32_t held = 0;  // the save the file held after the previous kill
  int midSave = 0;   // kills that landed after a commit but before its report
  const auto started = std::chrono::steady_clock::now();
  // The counter hides the POSIX function of the same name inside the loop, hence the `::` on the
  // call that sends the signal.
  for (int kill = 0; kill < KILLS; ++kill) {
    int readEnd = -1;
    pid_t pid = SpawnWriter(path, errors, readEnd);
    ASSERT_GT(pid, 0) << "cannot start " << SLUGGER_PREFS_WRITER;
    std::string printed;
    // True for kills 0, 4, 8 and so on, 60 of the 240. The other 180 wait for a report first.
    const bool duringStartUp = kill % 4 == 0;
    if (!duringStartUp) AwaitFirstReport(readEnd, printed);
    int delayUs = duringStartUp ? early(rng) : later(rng);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    ::kill(pid, SIGKILL);
    int status = 0;
    // Waiting reaps the process and makes sure that it is gone, with its locks released and its
    // end of the pipe closed, before the pipe and the store are read.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself; see " << ReadBytes(errors);
    // What was printed outlives the writer in the pipe. If nothing was printed, the file should
    // still hold the save found after the previous kill, so that number is the fallback.
    int32_t reported = LastReported(readEnd, std::move(printed), held);
    close(readEnd);

    Log::Capture capture;
    PrefStore store(path);
    int32_t found = prefs_writer::WholeSaveIn(store);
    ASSERT_FALSE(HasErrorOrWarning(capture)) << "kill " << kill << ": " << capture.Lines().front().text;
    // The writer may die between a commit and its report, so the file can be one ahead. After a
    // report of 41 it may hold 41 or 42; 40 would mean that a reported save was lost.
    ASSERT_TRUE(found == reported || found == reported + 1)
        << "kill " << kill << " after " << delayUs << " us: the file holds save " << found
        << " (-1: a mix) but the writer had reported " << reported;
    if (found == reported + 1) ++midSave;
    // Carries on from what the file holds and not from what was reported, as the file may be one
    // save ahead.
    held = found;
  }
  EXPECT_TRUE(AsideFiles(dir.Path()).empty());
  EXPECT_EQ(ReadBytes(errors), "");
  // Every kill after a first report adds at least one save, however slow the machine; fewer means the
  // writer never reached its loop and the kills tested little.
  EXPECT_GE(held, KILLS - KILLS / 4) << "the writer barely saved; the kills tested little";
  // A bound well inside the test runner's timeout, so a writer that hangs is reported as such.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(200));
  // These go into the test report without being checked, since how many kills hit the gap between
  // commit and report depends on the machine's timing.
  RecordProperty("saves", held);
  RecordProperty("kills_between_commit_and_report", midSave);
}

}  // namespace
}  // namespace slugger
