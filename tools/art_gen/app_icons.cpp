// The icon is laid out in fractions of its side, so every size shows the same picture. A maskable icon
// is cut by the launcher to a circle, a squircle or a rounded square, of which only the middle circle of
// 80 % of the side is certain to stay: its picture is the plain one drawn 80 % as large about the middle,
// over a sky, wall and grass that run on to every edge.
#include "app_icons.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "icons.h"
#include "palette.h"
#include "png_file.h"
#include "skyline.h"

namespace slugger::art {

namespace {

// How much of the plain picture a maskable icon keeps in its middle circle.
constexpr float MASKABLE_SCALE = 0.8f;

}  // namespace

std::vector<AppIcon> AppIcons() {
  return {{"icon-192.png", 192, false}, {"icon-512.png", 512, false}, {"icon-maskable-512.png", 512, true}};
}

void PaintAppIcon(Canvas& canvas, bool maskable) {
  const float side = static_cast<float>(canvas.Width());
  const float scale = maskable ? MASKABLE_SCALE : 1.0f;
  // A point of the plain picture, (0, 0) its top-left and (1, 1) its bottom-right, on this canvas.
  const auto at = [&](float u, float v) {
    return Vec2{side * (0.5f + (u - 0.5f) * scale), side * (0.5f + (v - 0.5f) * scale)};
  };
  const float unit = side * scale;

  // The picture is painted edge to edge, then laid on the icon's ground.
  Canvas picture(canvas.Width(), canvas.Height());
  const Shape square = RoundedBox({0, 0, side, side}, 0);
  const float wallTop = at(0.5f, 0.8f).y, grassTop = at(0.5f, 0.87f).y;
  picture.Fill(square, VerticalGradient(Hex(palette::SKY), Hex(palette::FOG), 0, wallTop));
  // The city rises behind the outfield wall, standing on its top and running past both sides.
  PaintSkyline(picture, {.left = 0.0f,
                         .right = side,
                         .base = wallTop,
                         .unitWidth = unit * 1.6f,
                         .unitHeight = unit * 1.5f,
                         .seed = 3u,
                         .haze = 0.12f,
                         .windowHaze = 0.35f});
  picture.Fill(RoundedBox({0, wallTop, side, grassTop}, 0), Hex(palette::WALL));
  picture.Fill(RoundedBox({0, wallTop, side, wallTop + unit * 0.012f}, 0), Hex(palette::WHITE, 0.85f));
  // Mowing stripes down to the bottom edge.
  const float stripe = unit * 0.045f;
  for (int i = 0; grassTop + stripe * static_cast<float>(i) < side; ++i) {
    const float top = grassTop + stripe * static_cast<float>(i);
    picture.Fill(RoundedBox({0, top, side, top + stripe}, 0), Hex(i % 2 == 0 ? palette::GRASS : palette::GRASS_DARK));
  }

  // The ball, high over the city, with the trail of its flight from the plate behind it: a wedge that
  // meets the ball at its full width, and a brighter, narrower one inside it.
  const Vec2 ball = at(0.6f, 0.36f), tail = at(0.1f, 0.76f);
  const float r = unit * 0.2f;
  const Vec2 along = ball - tail;
  const float length = std::sqrt(along.x * along.x + along.y * along.y);
  const Vec2 across{-along.y / length, along.x / length};
  for (const auto& [width, alpha] : {std::pair{0.9f, 0.45f}, std::pair{0.5f, 0.7f}}) {
    picture.Fill(Polygon({tail, ball + across * (r * width), ball - across * (r * width)}), Hex(palette::WHITE, alpha));
  }
  PaintBall(picture, ball, r, false);

  if (maskable) {
    canvas.Blit(picture, 0, 0);
    return;
  }
  // A rounded square on a clear ground, its edge smoothed like every painted shape's.
  const std::vector<std::uint8_t> pixels = picture.Rgba8();
  const int width = picture.Width();
  canvas.Fill(RoundedBox({0, 0, side, side}, side * 0.22f), [&pixels, width](Vec2 p) {
    const std::size_t i = (static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(p.x)) * 4;
    return Color{pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, pixels[i + 3] / 255.0f};
  });
}

bool WriteAppIcons(const std::filesystem::path& folder, std::string& error) {
  for (const AppIcon& icon : AppIcons()) {
    Canvas canvas(icon.size, icon.size);
    PaintAppIcon(canvas, icon.maskable);
    if (!WritePng(folder / icon.file, canvas, error)) return false;
  }
  return true;
}

}  // namespace slugger::art
