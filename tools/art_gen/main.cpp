// art_gen: paints the interface sprites and packs them into one atlas in a content folder, and paints the
// pictures the screens load by address, at build time.
//   art_gen OUTPUT_DIR
// writes OUTPUT_DIR/UI/Atlas.png and OUTPUT_DIR/UI/Atlas.json (the atlas "UI/Atlas") and the pictures
// under OUTPUT_DIR/Assets/SpriteForUI/. The output depends on nothing but this program and the figure and
// stadium tables it shares with content_gen: the same bytes on every run and machine. It ends by writing
// OUTPUT_DIR/.art_gen.stamp, which the build watches.
//   art_gen --web-icons ICON_DIR
// writes the game's home-screen icons that the browser build's manifest names into ICON_DIR, and nothing
// else: they belong to the page, not to the game's content.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app_icons.h"
#include "atlas_writer.h"
#include "packer.h"
#include "pictures.h"
#include "sprites.h"

int main(int argc, char** argv) {
  using namespace slugger::art;
  if (argc == 3 && std::string_view(argv[1]) == "--web-icons") {
    std::string error;
    if (!WriteAppIcons(argv[2], error)) {
      std::fprintf(stderr, "art_gen: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: art_gen OUTPUT_DIR\n       art_gen --web-icons ICON_DIR\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::vector<SpriteArt> sprites = PaintSprites();

  // Two sprites of one name would leave the atlas ambiguous: a fault in the table, so the build stops.
  std::set<std::string> names;
  std::vector<Size> sizes;
  for (const SpriteArt& s : sprites) {
    if (!names.insert(s.name).second) {
      std::fprintf(stderr, "art_gen: sprite %s is painted twice\n", s.name.c_str());
      return 1;
    }
    sizes.push_back({s.image.Width(), s.image.Height()});
  }
  const auto packing = Pack(sizes);
  if (!packing) {
    std::fprintf(stderr, "art_gen: the sprites do not fit in a %dx%d atlas\n", ATLAS_WIDTH, ATLAS_MAX_HEIGHT);
    return 1;
  }
  std::string error;
  if (!WriteAtlas(root, sprites, *packing, error) || !WritePictures(root, error)) {
    std::fprintf(stderr, "art_gen: %s\n", error.c_str());
    return 1;
  }
  std::ofstream stamp(root / ".art_gen.stamp", std::ios::trunc);
  stamp << "art_gen\n";
  return stamp ? 0 : 1;
}
