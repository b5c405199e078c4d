// content_gen: writes the game's repeated content (figures, stadiums, city, field templates) into a
// content folder, at build time.
//   content_gen OUTPUT_DIR
// The output depends on nothing but this program: the same bytes on every run and machine. It ends by
// writing OUTPUT_DIR/.content_gen.stamp, which the build watches.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "generators.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: content_gen OUTPUT_DIR\n");
    return 2;
  }
  using namespace slugger::content_gen;
  const std::filesystem::path root = argv[1];
  const bool written = WriteFigures(root) && WriteStadiums(root) && WriteCity(root) && WriteFieldTemplates(root);
  if (!written) return 1;
  std::ofstream stamp(root / ".content_gen.stamp", std::ios::trunc);
  stamp << "content_gen\n";
  return stamp ? 0 : 1;
}
