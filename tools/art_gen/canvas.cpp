// Painting shapes into a picture by their edge distance, and turning it into bytes.
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace slugger::art {

// Paints shapes by measuring pixel centres against a distance function and blending colours into a
// float buffer. Colours come in straight; `Fill` multiplies them by alpha as it blends, `Blit`
// moves the stored floats unchanged, and `Rgba8` divides the alpha out again. Fills go over what
// is already there, so their order decides what ends on top.
Color Hex(std::uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Color Hex(std::string_view rgb, float alpha) {
  std::uint32_t value = 0;
  // A leading '#' is skipped and at most six characters are read, so "#FFC93C" gives 0xFFC93C and
  // a shorter text fills only the low digits.
  for (char c : rgb.substr(rgb.starts_with('#') ? 1 : 0, 6)) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : 0;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return Hex(value, alpha);
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Paint VerticalGradient(Color top, Color bottom, float y0, float y1) {
  return [=](Vec2 p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _premultiplied(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

void Canvas::Fill(const Shape& shape, Color colour) {
  Fill(shape, [colour](Vec2) { return colour; });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
  // One pixel of margin: the anti-aliased edge reaches half a pixel past the shape.
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.left)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.top)) - 1);
  const int x1 = std::min(_width, static_cast<int>(std::ceil(shape.bounds.right)) + 1);
  const int y1 = std::min(_height, static_cast<int>(std::ceil(shape.bounds.bottom)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // The distance is negative inside the shape: a centre 0.25 outside the edge gets coverage
      // 0.25, one on the edge 0.5, and one half a pixel or more inside gets 1.
      const float coverage = std::clamp(0.5f - shape.distance(centre), 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const Color c = paint(centre);
      const float alpha = c.a * coverage;
      float* px = &_premultiplied[(static_cast<std::size_t>(y) * _width + x) * 4];
      // Source over destination on premultiplied values: white at alpha 0.5 over opaque black
      // leaves 0.5 in the colours and 1 in the alpha.
      px[0] = c.r * alpha + px[0] * (1.0f - alpha);
      px[1] = c.g * alpha + px[1] * (1.0f - alpha);
      px[2] = c.b * alpha + px[2] * (1.0f - alpha);
      px[3] = alpha + px[3] * (1.0f - alpha);
    }
  }
}

void Canvas::Blit(const Canvas& source, int x, int y) {
  for (int row = 0; row < source._height; ++row) {
    // Whole rows replace what the target held, alpha included, with no blending.
    const auto from = source._premultiplied.begin() + static_cast<std::ptrdiff_t>(row) * source._width * 4;
    std::copy(from, from + source._width * 4,
              _premultiplied.begin() + (static_cast<std::ptrdiff_t>(y + row) * _width + x) * 4);
  }
}

std::vector<std::uint8_t> Canvas::Rgba8() const {
  std::vector<std::uint8_t> bytes(_premultiplied.size());
  // Clamps before scaling, so rounding stays within a byte: 0.5 becomes 127.5 and then 128.
  auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (std::size_t i = 0; i < _premultiplied.size(); i += 4) {
    const float alpha = _premultiplied[i + 3];
    // A fully transparent pixel keeps black: there is no colour to recover.
    const float unpremultiply = alpha > 0.0f ? 1.0f / alpha : 0.0f;
    for (std::size_t c = 0; c < 3; ++c) bytes[i + c] = toByte(_premultiplied[i + c] * unpremultiply);
    bytes[i + 3] = toByte(alpha);
  }
  return bytes;
}

}  // namespace slugger::art
