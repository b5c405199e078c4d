/*
 * Turns picture addresses into GL textures, running Load once per address and remembering the
 * result, failures included. Get answers from _pictures, and on a miss Load checks the address,
 * finds the file, takes the pixels from a decode Prefetch began or decodes them on the spot, and
 * uploads them. Only the decoding leaves the calling thread; both maps and the GL calls stay on
 * it.
 */
#include "platform/render/gl/texture_cache.h"

#include "platform/render/gl/gl_api.h"

#include <system_error>

#include "platform/assets/resources.h"
#include "platform/log/log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace slugger {

// A picture's RGBA pixels as stb_image gave them, or why there are none.
struct TextureCache::Decoded {
  // Owned by this object and released in the destructor; null means the decode failed and failure
  // says why.
  stbi_uc* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::string failure;

  explicit Decoded(const std::string& path) {
    int channels = 0;
    // The 4 makes stb_image convert to RGBA whatever the file holds, which the upload's format
    // relies on; channels receives the file's own count and is not used.
    pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) failure = stbi_failure_reason();
  }
  ~Decoded() { stbi_image_free(pixels); }
  Decoded(const Decoded&) = delete;
  Decoded& operator=(const Decoded&) = delete;
};

// After this body the members are destroyed, and a future from std::async waits for its thread, so
// a decode still running delays the end of the cache.
TextureCache::~TextureCache() {
  for (const auto& [address, picture] : _pictures) {
    if (picture.texture != 0) glDeleteTextures(1, &picture.texture);
  }
}

unsigned int TextureCache::Get(std::string_view address, glm::ivec2* pixels) {
  auto found = _pictures.find(address);
  // A failed Load is stored too, as texture 0, so the file is not tried again and its message is
  // not repeated.
  if (found == _pictures.end()) found = _pictures.emplace(std::string(address), Load(std::string(address))).first;
  if (pixels) *pixels = found->second.pixels;
  return found->second.texture;
}

void TextureCache::Prefetch(std::string_view address) {
#ifdef __EMSCRIPTEN__
  // The browser's build has no threads: its pictures are decoded when first asked for.
  return;
#endif
  if (_pictures.contains(address) || _decoding.contains(address) || !Resources::IsResourcePath(address)) return;
  std::string path;
  std::string error;
  // Nothing is recorded on failure, so the first Get goes through Load and reports the problem
  // there.
  if (!_resources.LocateFile(std::string(address), path, error)) return;
  try {
    // The path is captured by copy because the thread can outlive this call. std::launch::async
    // matters: a deferred task would only run inside the later get().
    _decoding.emplace(std::string(address),
                      std::async(std::launch::async, [path] { return std::make_unique<Decoded>(path); }));
  } catch (const std::system_error&) {
    // No thread for it: the picture is decoded when it is first asked for, as any other.
  }
}

TextureCache::Picture TextureCache::Load(const std::string& address) {
  Picture picture;
  if (!Resources::IsResourcePath(address)) {
    Log::Error("The picture address \"" + address +
               "\" is refused: only a relative path inside the content folders is opened");
    return picture;
  }
  std::string path;
  std::string error;
  if (!_resources.LocateFile(address, path, error)) {
    Log::Warning("The picture " + error + "; it draws nothing");
    return picture;
  }
  std::unique_ptr<Decoded> decoded;
  if (auto ahead = _decoding.find(address); ahead != _decoding.end()) {
    // Waits if the decode is still running. A future gives its result once, so the entry is erased
    // next.
    decoded = ahead->second.get();
    _decoding.erase(ahead);
  } else {
    decoded = std::make_unique<Decoded>(path);
  }
  if (decoded->pixels == nullptr) {
    Log::Warning("The picture " + path + " cannot be decoded (" + decoded->failure + "); it draws nothing");
    return picture;
  }
  glGenTextures(1, &picture.texture);
  glBindTexture(GL_TEXTURE_2D, picture.texture);
  // The alignment is shared GL state that other uploads may have changed. Rows of 4-byte pixels
  // always fit an alignment of 4, so no padding is assumed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, decoded->width, decoded->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               decoded->pixels);
  // Only level 0 is uploaded; GL's default minifying filter expects mipmaps and would leave the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  picture.pixels = {decoded->width, decoded->height};
  // The cast comes first so the product is computed in 64 bits; 1024 by 512 pixels add 2097152
  // bytes.
  _uploaded += static_cast<int64_t>(decoded->width) * decoded->height * 4;
  return picture;
}

int64_t TextureCache::TakeUploadedBytes() {
  const int64_t bytes = _uploaded;
  _uploaded = 0;
  return bytes;
}

}  // namespace slugger
