// The atlas image through stb_image_write and its description through nlohmann-json.
#include "atlas_writer.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace slugger::art {

bool WriteAtlas(const std::filesystem::path& root, const std::vector<SpriteArt>& sprites, const Packing& packing,
                std::string& error) {
  const std::filesystem::path dir = root / "UI";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir.string() + ": " + ec.message();
    return false;
  }

  Canvas atlas(packing.width, packing.height);
  for (std::size_t i = 0; i < sprites.size(); ++i)
    atlas.Blit(sprites[i].image, packing.places[i].x, packing.places[i].y);
  const std::vector<std::uint8_t> pixels = atlas.Rgba8();
  const std::filesystem::path image = dir / "Atlas.png";
  if (stbi_write_png(image.c_str(), packing.width, packing.height, 4, pixels.data(), packing.width * 4) == 0) {
    error = "cannot write " + image.string();
    return false;
  }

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
  if (!out) {
    error = "cannot write " + json.string();
    return false;
  }
  return true;
}

}  // namespace slugger::art
