// TextureCache: pictures of the content folders as GL textures, by address ("UI/Atlas.png",
// "Assets/SpriteForUI/StartEnemy/vs_enemy_1.png"), decoded with stb_image on first use and kept for the
// cache's life. An address that is not a plain relative path under the content roots is refused and never
// opened; a refused, missing or undecodable picture is logged once and reads as no texture (0). Needs a
// current GL 3.3 context; main thread only (a picture asked for ahead is decoded on a thread of its own).
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace slugger {

class Resources;

class TextureCache {
 public:
  explicit TextureCache(Resources& resources) : _resources(resources) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture's texture (RGBA, rows top first, linear filtering, clamped), or 0; `pixels`, when given,
  // receives its size.
  unsigned int Get(std::string_view address, glm::ivec2* pixels = nullptr);
  // Starts decoding the picture on a thread of its own, so that its first Get finds it decoded or waits
  // only for the rest. Logs nothing: whatever is wrong with the picture is logged by that Get.
  void Prefetch(std::string_view address);
  // Bytes uploaded since the last call.
  int64_t TakeUploadedBytes();

 private:
  struct Picture {
    unsigned int texture = 0;
    glm::ivec2 pixels{0};
  };
  struct Decoded;
  Picture Load(const std::string& address);

  Resources& _resources;
  std::map<std::string, Picture, std::less<>> _pictures;
  std::map<std::string, std::future<std::unique_ptr<Decoded>>, std::less<>> _decoding;
  int64_t _uploaded = 0;
};

}  // namespace slugger
