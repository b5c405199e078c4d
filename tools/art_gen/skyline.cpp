// The blocks are drawn from a small fixed sequence of numbers, so a skyline is the same on every run and
// machine: its width, height, grey, and whether and how it carries a roof band, block after block.
#include "skyline.h"

#include <algorithm>
#include <array>

#include "palette.h"

namespace slugger::art {

namespace {

// A small fixed sequence of numbers in 0..1.
class Sequence {
 public:
  explicit Sequence(std::uint32_t seed) : _state(seed * 2654435761u + 1u) {}
  float Next() {
    _state = _state * 1664525u + 1013904223u;
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
  }

 private:
  std::uint32_t _state;
};

}  // namespace

void PaintSkyline(Canvas& canvas, const Skyline& s) {
  Sequence next(s.seed);
  const Color fog = Hex(palette::FOG);
  const std::array<Color, 2> greys{Hex(palette::CITY_GREY), Hex(palette::CITY_GREY_DARK)};
  const std::array<Color, 3> accents{Hex(palette::GOLD), Hex(palette::SEAM_RED), Hex(palette::CITY_TEAL)};
  float x = s.left - s.unitWidth * 0.02f;
  while (x < s.right) {
    const float width = s.unitWidth * (0.04f + 0.05f * next.Next());
    const float height = s.unitHeight * (0.08f + 0.22f * next.Next());
    const Box block{x, s.base - height, x + width - s.unitWidth * 0.006f, s.base};
    canvas.Fill(RoundedBox(block, 0), Mix(greys[static_cast<std::size_t>(next.Next() * 2.0f) % 2], fog, s.haze));
    const float row = std::max(2.0f, s.unitHeight * 0.028f);
    for (float y = block.top + row * 0.6f; y + row * 0.5f < s.base; y += row) {
      canvas.Fill(RoundedBox({block.left + width * 0.18f, y, block.right - width * 0.18f, y + row * 0.4f}, 0),
                  Mix(Hex(palette::INK), fog, s.windowHaze));
    }
    if (next.Next() < 0.35f) {
      const Color accent = accents[static_cast<std::size_t>(next.Next() * 3.0f) % 3];
      canvas.Fill(RoundedBox({block.left, block.top, block.right, block.top + s.unitHeight * 0.015f}, 0),
                  Mix(accent, fog, s.haze));
    }
    x += width;
  }
}

}  // namespace slugger::art
