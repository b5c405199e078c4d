// For the tests of the build-time generators: runs one into a folder, and reads back what it wrote, so a
// test can compare two runs, or a run with the build's own output, byte for byte.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

extern char** environ;

namespace slugger::testing_support {

// The content generator, built under tools/ beside the game's executable.
inline std::filesystem::path ContentGenProgram() {
  return std::filesystem::path(SLUGGER_BINARY).parent_path() / "tools" / "content_gen";
}

// Runs `program OUTPUT_DIR`; its exit status, or -1 when it could not run or did not exit.
inline int RunGenerator(const std::filesystem::path& program, const std::filesystem::path& outputDir) {
  std::string path = program.string();
  std::string output = outputDir.string();
  char* argv[] = {path.data(), output.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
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

}  // namespace slugger::testing_support
