#include "platform/render/gl/texture_cache.h"

#include "platform/render/gl/gl_api.h"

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

TextureCache::~TextureCache() {
  for (const auto& [address, picture] : _pictures) {
    if (picture.texture != 0) glDeleteTextures(1, &picture.texture);
  }
}

unsigned int TextureCache::Get(std::string_view address, glm::ivec2* pixels) {
  auto found = _pictures.find(address);
  if (found == _pictures.end()) found = _pictures.emplace(std::string(address), Load(std::string(address))).first;
  if (pixels) *pixels = found->second.pixels;
  return found->second.texture;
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
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* decoded = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!decoded) {
    Log::Warning("The picture " + path + " cannot be decoded (" + stbi_failure_reason() + "); it draws nothing");
    return picture;
  }
  glGenTextures(1, &picture.texture);
  glBindTexture(GL_TEXTURE_2D, picture.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, decoded);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  stbi_image_free(decoded);
  picture.pixels = {width, height};
  _uploaded += static_cast<int64_t>(width) * height * 4;
  return picture;
}

int64_t TextureCache::TakeUploadedBytes() {
  const int64_t bytes = _uploaded;
  _uploaded = 0;
  return bytes;
}

}  // namespace slugger
