// The glyph-free icons, built from the generator's shapes.
#include "icons.h"

#include <algorithm>
#include <cmath>

#include "palette.h"

namespace slugger::art {

void PaintBall(Canvas& canvas, Vec2 c, float r, bool spent) {
  const Color body = spent ? Hex(palette::DISABLED_GREY, 0.55f) : Hex(palette::WHITE);
  const Color shade = spent ? Hex(0x6B7486, 0.55f) : Hex(0xD9DEE8);
  const Color seam = spent ? Hex(0x5A6275, 0.7f) : Hex(palette::SEAM_RED);
  const float radius = r * 0.92f;
  canvas.Fill(Circle(c, radius), shade);
  // The lit side: a lighter disc nudged towards the top-left.
  canvas.Fill(Intersect(Circle(c, radius), Circle(c + Vec2{-r * 0.12f, -r * 0.12f}, radius * 0.9f)), body);
  // Each seam is an arc of a larger circle beside the ball, clipped to it.
  for (float side : {-1.0f, 1.0f}) {
    const Shape arc = Outline(Circle(c + Vec2{side * radius * 1.45f, 0.0f}, radius * 1.0f), r * 0.09f);
    canvas.Fill(Intersect(arc, Circle(c, radius * 0.96f)), seam);
  }
  canvas.Fill(Outline(Circle(c, radius), std::max(1.0f, r * 0.05f)), spent ? Hex(0x5A6275, 0.5f) : Hex(0xB8C0CC));
}

void PaintCoin(Canvas& canvas, Vec2 c, float r) {
  canvas.Fill(Circle(c, r * 0.95f), Hex(palette::COIN_RIM));
  canvas.Fill(Circle(c, r * 0.78f), Hex(palette::COIN));
  canvas.Fill(Outline(Circle(c, r * 0.58f), r * 0.07f), Hex(palette::COIN_RIM, 0.8f));
  // A glint on the upper left of the face, clear of the middle.
  canvas.Fill(Ellipse(c + Vec2{-r * 0.38f, -r * 0.4f}, r * 0.14f, r * 0.09f), Hex(palette::WHITE, 0.7f));
}

void PaintLock(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Box body{c.x - r * 0.62f, c.y - r * 0.1f, c.x + r * 0.62f, c.y + r * 0.85f};
  const Shape shackle = Subtract(Outline(Circle(c + Vec2{0.0f, -r * 0.32f}, r * 0.38f), r * 0.16f),
                                 RoundedBox({c.x - r, c.y - r * 0.32f, c.x + r, c.y + r}, 0.0f));
  const Shape legs = Union(Capsule(c + Vec2{-r * 0.38f, -r * 0.32f}, c + Vec2{-r * 0.38f, 0.0f}, r * 0.16f),
                           Capsule(c + Vec2{r * 0.38f, -r * 0.32f}, c + Vec2{r * 0.38f, 0.0f}, r * 0.16f));
  canvas.Fill(Union(shackle, legs), colour);
  const Shape keyhole = Union(Circle(c + Vec2{0.0f, r * 0.28f}, r * 0.12f),
                              Polygon({c + Vec2{-r * 0.07f, r * 0.3f}, c + Vec2{r * 0.07f, r * 0.3f},
                                       c + Vec2{r * 0.1f, r * 0.6f}, c + Vec2{-r * 0.1f, r * 0.6f}}));
  canvas.Fill(Subtract(RoundedBox(body, r * 0.16f), keyhole), colour);
}

void PaintBolt(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Shape bolt =
      Polygon({c + Vec2{r * 0.15f, -r * 0.95f}, c + Vec2{-r * 0.6f, r * 0.12f}, c + Vec2{-r * 0.05f, r * 0.12f},
               c + Vec2{-r * 0.2f, r * 0.95f}, c + Vec2{r * 0.6f, -r * 0.18f}, c + Vec2{r * 0.05f, -r * 0.18f}});
  canvas.Fill(Outline(bolt, r * 0.12f), Hex(palette::INK, 0.6f));
  canvas.Fill(bolt, colour);
}

void PaintArrow(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Shape arrow =
      Polygon({c + Vec2{0.0f, -r * 0.92f}, c + Vec2{r * 0.75f, -r * 0.1f}, c + Vec2{r * 0.3f, -r * 0.1f},
               c + Vec2{r * 0.3f, r * 0.85f}, c + Vec2{-r * 0.3f, r * 0.85f}, c + Vec2{-r * 0.3f, -r * 0.1f},
               c + Vec2{-r * 0.75f, -r * 0.1f}});
  canvas.Fill(Outline(arrow, r * 0.12f), Hex(palette::INK, 0.6f));
  canvas.Fill(arrow, colour);
}

void PaintClock(Canvas& canvas, Vec2 c, float r, Color face, Color ink) {
  canvas.Fill(Circle(c, r * 0.88f), face);
  canvas.Fill(Outline(Circle(c, r * 0.8f), r * 0.12f), ink);
  for (int hour = 0; hour < 12; hour += 3)
    canvas.Fill(Capsule(OnCircle(c, r * 0.6f, hour / 12.0), OnCircle(c, r * 0.5f, hour / 12.0), r * 0.08f), ink);
  canvas.Fill(Capsule(c, OnCircle(c, r * 0.45f, 0.0), r * 0.11f), ink);
  canvas.Fill(Capsule(c, OnCircle(c, r * 0.35f, 0.3), r * 0.11f), ink);
}

void PaintShirt(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Shape shirt =
      Polygon({c + Vec2{-r * 0.3f, -r * 0.75f}, c + Vec2{-r * 0.92f, -r * 0.4f}, c + Vec2{-r * 0.7f, r * 0.05f},
               c + Vec2{-r * 0.5f, -r * 0.05f}, c + Vec2{-r * 0.5f, r * 0.8f}, c + Vec2{r * 0.5f, r * 0.8f},
               c + Vec2{r * 0.5f, -r * 0.05f}, c + Vec2{r * 0.7f, r * 0.05f}, c + Vec2{r * 0.92f, -r * 0.4f},
               c + Vec2{r * 0.3f, -r * 0.75f}, c + Vec2{0.0f, -r * 0.55f}});
  canvas.Fill(Outline(shirt, r * 0.1f), Hex(palette::INK, 0.6f));
  canvas.Fill(shirt, colour);
}

void PaintGear(Canvas& canvas, Vec2 c, float r, Color colour) {
  Shape gear = Circle(c, r * 0.62f);
  for (int tooth = 0; tooth < 8; ++tooth) {
    const double turn = tooth / 8.0;
    gear = Union(std::move(gear), Capsule(OnCircle(c, r * 0.5f, turn), OnCircle(c, r * 0.78f, turn), r * 0.26f));
  }
  canvas.Fill(Subtract(std::move(gear), Circle(c, r * 0.26f)), colour);
}

void PaintPlayBadge(Canvas& canvas, Vec2 c, float r) {
  canvas.Fill(Circle(c, r * 0.95f), Hex(palette::WHITE));
  canvas.Fill(Circle(c, r * 0.8f), Hex(palette::VIDEO_ORANGE));
  // The triangle's centroid sits on the badge's centre, so it looks centred rather than left-heavy.
  canvas.Fill(Polygon({c + Vec2{-r * 0.25f, -r * 0.42f}, c + Vec2{r * 0.5f, 0.0f}, c + Vec2{-r * 0.25f, r * 0.42f}}),
              Hex(palette::WHITE));
}

void PaintNewBurst(Canvas& canvas, Vec2 c, float r) {
  canvas.Fill(Star(c, 14, r * 0.95f, r * 0.78f), Hex(palette::SEAM_RED));
  canvas.Fill(Outline(Circle(c, r * 0.62f), r * 0.06f), Hex(palette::WHITE, 0.9f));
}

void PaintStar(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Shape star = Star(c + Vec2{0.0f, r * 0.06f}, 5, r * 0.92f, r * 0.42f);
  canvas.Fill(Outline(star, r * 0.1f), Hex(palette::COIN_RIM));
  canvas.Fill(star, colour);
}

void PaintRays(Canvas& canvas, Vec2 c, float r) {
  constexpr int RAYS = 12;
  const Paint fading = [c, r](Vec2 p) {
    const float d = std::sqrt((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y)) / r;
    return Hex(palette::WHITE, 0.75f * std::clamp(1.0f - d, 0.0f, 1.0f));
  };
  for (int ray = 0; ray < RAYS; ++ray) {
    const double turn = static_cast<double>(ray) / RAYS;
    const double half = 0.25 / RAYS;
    canvas.Fill(Polygon({c, OnCircle(c, r * 1.1f, turn - half), OnCircle(c, r * 1.1f, turn + half)}), fading);
  }
}

}  // namespace slugger::art
