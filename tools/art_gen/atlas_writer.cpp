// The atlas image through the PNG writer and its description through nlohmann-json.
#include "atlas_writer.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "png_file.h"

namespace slugger::art {

// Copies each sprite to its packed place on one canvas, saves that as a PNG, then writes a JSON
// list telling where each sprite sits. Index i ties `sprites[i]` to `packing.places[i]`, so both
// lists must run in the same order. The picture is written first, so a failed PNG leaves the
// description untouched.
bool WriteAtlas(const std::filesystem::path& root, const std::vector<SpriteArt>& sprites, const Packing& packing,
                std::string& error) {
  const std::filesystem::path dir = root / "UI";
  Canvas atlas(packing.width, packing.height);
  for (std::size_t i = 0; i < sprites.size(); ++i)
    atlas.Blit(sprites[i].image, packing.places[i].x, packing.places[i].y);
  if (!WritePng(dir / "Atlas.png", atlas, error)) return false;

  // Indices are sorted instead of the sprites, so each one still finds its own place in
  // `packing.places`.
  std::vector<std::size_t> byName(sprites.size());
  for (std::size_t i = 0; i < byName.size(); ++i) byName[i] = i;
  std::sort(byName.begin(), byName.end(),
            [&sprites](std::size_t a, std::size_t b) { return sprites[a].name < sprites[b].name; });
  nlohmann::json list = nlohmann::json::array();
  for (std::size_t i : byName) {
    const SpriteArt& s = sprites[i];
    nlohmann::json entry = {{"name", s.name},
                            {"x", packing.places[i].x},
                            {"y", packing.places[i].y},
                            {"width", s.image.Width()},
                            {"height", s.image.Height()}};
    // Only a sprite with a border gets this key, so a reader must accept entries without it.
    if (s.border)
      entry["border"] = {
          {"left", s.border->left}, {"top", s.border->top}, {"right", s.border->right}, {"bottom", s.border->bottom}};
    list.push_back(std::move(entry));
  }
  const nlohmann::json description = {
      {"image", "Atlas.png"}, {"width", packing.width}, {"height", packing.height}, {"sprites", std::move(list)}};
  const std::filesystem::path json = dir / "Atlas.json";
  std::ofstream out(json, std::ios::binary | std::ios::trunc);
  out << description.dump(2) << '\n';
  // Tested after the writing, so a failed open and a failed insertion both end here.
  if (!out) {
    error = "cannot write " + json.string();
    return false;
  }
  return true;
}

}  // namespace slugger::art
