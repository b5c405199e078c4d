// Texture: a widget showing a whole image by asset address (a picture loaded by address, or an image the
// game renders into), stretched to `size`. `uvRect` (x, y, width, height in 0..1 of the image) picks the
// part of the image shown; the whole image by default.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/scene/binder.h"
#include "platform/ui/widget.h"

namespace slugger {

class Texture : public Widget {
 public:
  std::string address;
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  // Fields as Widget, and "address", "uvRect".
  static void Bind(Binder<Texture>& b);
};

}  // namespace slugger
