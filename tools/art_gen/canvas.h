// An RGBA picture the art generator paints shapes into, kept premultiplied in floats while painting and
// handed out as straight-alpha 8-bit pixels at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "shapes.h"

namespace slugger::art {

// Straight sRGB components and alpha, 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// 0xRRGGBB with an alpha.
Color Hex(std::uint32_t rgb, float alpha = 1.0f);
// "#RRGGBB", as the content generator's tables write colours; a digit that is not hexadecimal reads as 0.
Color Hex(std::string_view rgb, float alpha = 1.0f);
// a towards b by t (0..1), alpha included.
Color Mix(Color a, Color b, float t);

// The colour a paint gives at a point, for gradients and falloffs.
using Paint = std::function<Color(Vec2)>;
// From `top` at y0 to `bottom` at y1.
Paint VerticalGradient(Color top, Color bottom, float y0, float y1);

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }

  // Paints `colour` over what is there, each pixel covered by how much of it the shape holds.
  void Fill(const Shape& shape, Color colour);
  void Fill(const Shape& shape, const Paint& paint);
  // Copies `source` with its top-left corner at (x, y); it must lie inside this canvas.
  void Blit(const Canvas& source, int x, int y);

  // Straight-alpha RGBA bytes, row by row from the top.
  std::vector<std::uint8_t> Rgba8() const;

 private:
  int _width;
  int _height;
  std::vector<float> _premultiplied;
};

}  // namespace slugger::art
