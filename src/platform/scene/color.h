// Color: a colour as four floats from 0 to 1 (red, green, blue, alpha), as content and widgets use it.
#pragma once

namespace slugger {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace slugger
