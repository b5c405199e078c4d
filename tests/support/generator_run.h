// For the tests of the build-time generators: runs one into a folder, and reads back what it wrote, so a
// test can compare two runs, or a run with the build's own output, byte for byte.
#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

extern char** environ;

namespace slugger::testing_support {

// A build-time generator ("content_gen", "art_gen"), built under tools/ beside the game's executable.
inline std::filesystem::path ToolProgram(const std::string& name) {
  return std::filesystem::path(SLUGGER_BINARY).parent_path() / "tools" / name;
}

// Runs `program ARGS...`; its exit status, or -1 when it could not run or did not exit.
inline int RunGenerator(const std::filesystem::path& program, std::vector<std::string> args) {
  std::string path = program.string();
  std::vector<char*> argv{path.data()};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Runs `program OUTPUT_DIR`.
inline int RunGenerator(const std::filesystem::path& program, const std::filesystem::path& outputDir) {
  return RunGenerator(program, std::vector<std::string>{outputDir.string()});
}

inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every regular file under `root` by its relative path, with its bytes.
inline std::map<std::string, std::string> FileTree(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), root).string()] = FileBytes(entry.path());
  }
  return files;
}

// Runs the generator `tool` twice into scratch folders and expects the same files, byte for byte, from
// both runs and in the build's own generated content, with each of `expected` among them.
inline void ExpectReproducible(const std::string& tool, std::initializer_list<const char*> expected) {
  ScratchDir first;
  ScratchDir second;
  ASSERT_EQ(RunGenerator(ToolProgram(tool), first.Path()), 0);
  ASSERT_EQ(RunGenerator(ToolProgram(tool), second.Path()), 0);
  const std::map<std::string, std::string> a = FileTree(first.Path());
  const std::map<std::string, std::string> b = FileTree(second.Path());
  for (const char* name : expected) EXPECT_TRUE(a.count(name)) << name << " is not written";
  ASSERT_EQ(a.size(), b.size());
  const std::filesystem::path built = SLUGGER_GENERATED_CONTENT_DIR;
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    ASSERT_NE(other, b.end()) << name;
    EXPECT_TRUE(bytes == other->second) << name << " differs between two runs";
    EXPECT_TRUE(bytes == FileBytes(built / name)) << name << " differs from the build's";
  }
}

}  // namespace slugger::testing_support
