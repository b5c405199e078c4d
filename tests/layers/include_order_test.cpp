// The folders of src/ include each other only down the layer order kept in scripts/layer-order: every
// include of every file is read at test time, and each one that goes up the order, or across to a peer,
// fails naming the file, the line, the two folders and the header.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace slugger {
namespace {

namespace fs = std::filesystem;

// Folder name to its line in the order file (0 lowest); peers share a line.
using LayerOrder = std::map<std::string, int>;

LayerOrder ReadLayerOrder(const fs::path& file) {
  LayerOrder order;
  std::ifstream in(file);
  std::string line;
  int rank = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string folder;
    while (words >> folder) order[folder] = rank;
    ++rank;
  }
  return order;
}

struct Include {
  int line = 0;
  std::string header;  // as written
  bool quoted = false;
};

// The #include directives of a file outside comments. Block comments are followed across lines;
// string and character literals are skipped so that a "/*" inside one opens nothing.
std::vector<Include> IncludesOf(const fs::path& file) {
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  bool inComment = false;
  for (int number = 1; std::getline(in, text); ++number) {
    std::string code;  // the line with comments blanked
    for (size_t i = 0; i < text.size(); ++i) {
      if (inComment) {
        if (text.compare(i, 2, "*/") == 0) {
          inComment = false;
          ++i;
        }
        continue;
      }
      if (text.compare(i, 2, "//") == 0) break;
      if (text.compare(i, 2, "/*") == 0) {
        inComment = true;
        ++i;
        code += ' ';
        continue;
      }
      code += text[i];
      // A quote after a digit separates digits (7'200'000); it opens no character literal.
      const bool opensCharacter = text[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])));
      if (text[i] == '"' || opensCharacter) {
        const char quote = text[i];
        for (++i; i < text.size() && text[i] != quote; ++i) {
          code += text[i];
          if (text[i] == '\\' && i + 1 < text.size()) code += text[++i];
        }
        if (i < text.size()) code += text[i];
      }
    }
    size_t at = code.find_first_not_of(" \t");
    if (at == std::string::npos || code[at] != '#') continue;
    at = code.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || code.compare(at, 7, "include") != 0) continue;
    at = code.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (code[at] != '"' && code[at] != '<')) continue;
    const char close = code[at] == '"' ? '"' : '>';
    const size_t end = code.find(close, at + 1);
    if (end == std::string::npos) continue;
    found.push_back({number, code.substr(at + 1, end - at - 1), close == '"'});
  }
  return found;
}

// The first folder of a path under `root`, or empty when the path is not under it.
std::string FolderOf(const fs::path& path, const fs::path& root) {
  const fs::path relative = path.lexically_normal().lexically_relative(root);
  if (relative.empty() || *relative.begin() == "..") return {};
  return relative.begin()->string();
}

struct Findings {
  std::vector<std::string> breaches;  // one line each: file:line: what goes against the order
  size_t filesRead = 0;
};

// Reads every file under `root` (src/) and checks each include that names a file under it. A quoted
// include is looked for beside its file first, as the compiler does, then under `root`.
Findings CheckIncludes(const fs::path& root, const LayerOrder& order) {
  Findings findings;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    ++findings.filesRead;
    const std::string name = file.lexically_relative(root).generic_string();
    const std::string from = FolderOf(file, root);
    const auto fromLayer = order.find(from);
    if (fromLayer == order.end()) {
      findings.breaches.push_back("src/" + name + ": the folder " + from + " is in no layer of the order");
      continue;
    }
    for (const Include& include : IncludesOf(file)) {
      fs::path target = file.parent_path() / include.header;
      if (!include.quoted || !fs::is_regular_file(target)) target = root / include.header;
      if (!fs::is_regular_file(target)) continue;  // a system or library header
      const std::string to = FolderOf(target, root);
      if (to == from || to.empty()) continue;
      const auto toLayer = order.find(to);
      const bool below = toLayer != order.end() && toLayer->second < fromLayer->second;
      if (below) continue;
      const char* why = toLayer == order.end()                 ? "a folder in no layer"
                        : toLayer->second == fromLayer->second ? "a peer, which it never includes"
                                                               : "a higher layer";
      findings.breaches.push_back("src/" + name + ":" + std::to_string(include.line) + ": " + from + " -> " + to +
                                  " (" + include.header + "): " + why);
    }
  }
  return findings;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(IncludeOrderTest, EveryIncludeOfTheSourcesGoesDownTheOrder) {
  // The order the sources keep. scripts/layers reads the same file, so the two cannot drift apart.
  const LayerOrder order = ReadLayerOrder(SLUGGER_LAYER_ORDER);
  ASSERT_EQ(order, (LayerOrder{{"platform", 0},
                               {"core", 1},
                               {"services", 2},
                               {"native", 2},
                               {"game", 3},
                               {"field", 4},
                               {"screens", 5},
                               {"standin", 6},
                               {"desktop", 7},
                               {"web", 7},
                               {"app", 8}}))
      << SLUGGER_LAYER_ORDER;
  const Findings findings = CheckIncludes(SLUGGER_SOURCES, order);
  ASSERT_GT(findings.filesRead, 0u) << "no files read under " << SLUGGER_SOURCES;
  EXPECT_TRUE(findings.breaches.empty()) << "includes against the order of " << SLUGGER_LAYER_ORDER << ":\n"
                                         << Lines(findings.breaches);
}

TEST(IncludeOrderTest, TheCheckNamesEachIncludeThatGoesUpAcrossOrOutOfTheOrder) {
  testing_support::ScratchDir dir;
  const fs::path src = dir / "src";
  Write(dir / "order", "# lowest first\nplatform\nservices native\ngame\n");
  Write(src / "platform/log.h", "");
  Write(src / "services/audio.h", "");
  Write(src / "native/ads.h", "");
  Write(src / "game/game.h", "");
  Write(src / "game/old.h", "");
  Write(src / "extra/tool.h", "");
  Write(src / "game/game.cpp",
        "#include \"game/game.h\"\n"     // its own folder
        "#include <string>\n"            // not under src/
        "#include \"platform/log.h\"\n"  // down the order
        " #  include \"native/ads.h\"\n"
        "#include \"old.h\"\n");  // beside the file
  Write(src / "services/audio.cpp",
        "#include \"services/audio.h\"\n"
        "#include \"native/ads.h\"\n"  // a peer
        "// #include \"game/game.h\"\n"
        "/* a comment\n#include \"game/game.h\"\n*/ const char* s = \"/*\";\n"
        "#include <game/game.h>\n"       // up, in angle brackets
        "#include \"extra/tool.h\"\n");  // a folder in no layer
  Write(src / "platform/log.cpp", "#include \"../game/game.h\"\n");
  Write(src / "extra/tool.cpp", "");

  const Findings findings = CheckIncludes(src, ReadLayerOrder(dir / "order"));
  EXPECT_EQ(findings.breaches,
            (std::vector<std::string>{
                "src/extra/tool.cpp: the folder extra is in no layer of the order",
                "src/extra/tool.h: the folder extra is in no layer of the order",
                "src/platform/log.cpp:1: platform -> game (../game/game.h): a higher layer",
                "src/services/audio.cpp:2: services -> native (native/ads.h): a peer, which it never includes",
                "src/services/audio.cpp:7: services -> game (game/game.h): a higher layer",
                "src/services/audio.cpp:8: services -> extra (extra/tool.h): a folder in no layer",
            }));
}

}  // namespace
}  // namespace slugger
