// The glyph-free icons, built from the generator's shapes.
#include "icons.h"

#include <algorithm>
#include <cmath>

#include "palette.h"

namespace slugger::art {

// Paints small symbols onto a canvas by joining, cutting and clipping circles, boxes, capsules and
// polygons, then filling the result. Positions and widths are fractions of the half-size r
// measured from the centre c, with y growing downwards, so an icon scales as a whole. Fills land
// in call order: in icons such as the arrow and the shirt the dark outline goes down first and the
// body then covers its inner half. The painters keep no state between calls; they meet only on the
// canvas, and PaintDrink reuses PaintBolt for its label.
void PaintBall(Canvas& canvas, Vec2 c, float r, bool spent) {
  const float radius = r * 0.92f;
  if (spent) {
    // Hollow: only the ball's rim and its seams' ghost are left, so a used ball differs in shape, not
    // just in shade, from one to come.
    const float rim = r * 0.16f;
    // The circle is drawn in by half the rim's width, so the stroke's outer edge lands on the
    // ball's radius: with r = 100 the rim runs from 76 to 92, the same outer size as a fresh ball.
    canvas.Fill(Outline(Circle(c, radius - rim * 0.5f), rim), Hex(palette::DISABLED_GREY, 0.9f));
    for (float side : {-1.0f, 1.0f}) {
      const Shape arc = Outline(Circle(c + Vec2{side * radius * 1.45f, 0.0f}, radius * 1.0f), r * 0.07f);
      // Clipped to the inside of the rim, so the two translucent greys never overlap and darken
      // each other.
      canvas.Fill(Intersect(arc, Circle(c, radius - rim)), Hex(palette::DISABLED_GREY, 0.35f));
    }
    // Leaves before the solid body is painted, which would fill the hollow.
    return;
  }
  const Color body = Hex(palette::WHITE);
  const Color shade = Hex(0xD9DEE8);
  canvas.Fill(Circle(c, radius), shade);
  // The lit side: a lighter disc nudged towards the top-left.
  canvas.Fill(Intersect(Circle(c, radius), Circle(c + Vec2{-r * 0.12f, -r * 0.12f}, radius * 0.9f)), body);
  // Each seam is an arc of a larger circle beside the ball, clipped to it.
  for (float side : {-1.0f, 1.0f}) {
    // The arc's circle is centred 1.45 radii out and is one radius wide, so the seam bows inwards
    // and comes within 0.45 of a radius of the ball's middle. The spent ball uses the same
    // figures; change both together.
    const Shape arc = Outline(Circle(c + Vec2{side * radius * 1.45f, 0.0f}, radius * 1.0f), r * 0.09f);
    canvas.Fill(Intersect(arc, Circle(c, radius * 0.96f)), Hex(palette::SEAM_RED));
  }
  // Painted last to tidy the edge over the seams. Below r = 20 the scaled width would drop under
  // one pixel, so it is held at 1.
  canvas.Fill(Outline(Circle(c, radius), std::max(1.0f, r * 0.05f)), Hex(0xB8C0CC));
}

void PaintCoin(Canvas& canvas, Vec2 c, float r) {
  // Full discs stacked from large to small: the face at 0.78r leaves 0.17r of this one showing as
  // the rim.
  canvas.Fill(Circle(c, r * 0.95f), Hex(palette::COIN_RIM));
  canvas.Fill(Circle(c, r * 0.78f), Hex(palette::COIN));
  canvas.Fill(Outline(Circle(c, r * 0.58f), r * 0.07f), Hex(palette::COIN_RIM, 0.8f));
  // A glint on the upper left of the face, clear of the middle.
  canvas.Fill(Ellipse(c + Vec2{-r * 0.38f, -r * 0.4f}, r * 0.14f, r * 0.09f), Hex(palette::WHITE, 0.7f));
}

void PaintLock(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Box body{c.x - r * 0.62f, c.y - r * 0.1f, c.x + r * 0.62f, c.y + r * 0.85f};
  // The box removes the ring below its centre line and leaves the upper half as the arch. The
  // straight legs start on that line, at the ring's radius and with its stroke width, so the joins
  // don't show.
  const Shape shackle = Subtract(Outline(Circle(c + Vec2{0.0f, -r * 0.32f}, r * 0.38f), r * 0.16f),
                                 RoundedBox({c.x - r, c.y - r * 0.32f, c.x + r, c.y + r}, 0.0f));
  // The legs end at the centre's height, 0.1r below the top of the body, so no gap opens between
  // shackle and body.
  const Shape legs = Union(Capsule(c + Vec2{-r * 0.38f, -r * 0.32f}, c + Vec2{-r * 0.38f, 0.0f}, r * 0.16f),
                           Capsule(c + Vec2{r * 0.38f, -r * 0.32f}, c + Vec2{r * 0.38f, 0.0f}, r * 0.16f));
  canvas.Fill(Union(shackle, legs), colour);
  const Shape keyhole = Union(Circle(c + Vec2{0.0f, r * 0.28f}, r * 0.12f),
                              Polygon({c + Vec2{-r * 0.07f, r * 0.3f}, c + Vec2{r * 0.07f, r * 0.3f},
                                       c + Vec2{r * 0.1f, r * 0.6f}, c + Vec2{-r * 0.1f, r * 0.6f}}));
  // The keyhole is cut out rather than painted, so whatever is already on the canvas shows through
  // it.
  canvas.Fill(Subtract(RoundedBox(body, r * 0.16f), keyhole), colour);
}

void PaintBolt(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Shape bolt =
      Polygon({c + Vec2{r * 0.15f, -r * 0.95f}, c + Vec2{-r * 0.6f, r * 0.12f}, c + Vec2{-r * 0.05f, r * 0.12f},
               c + Vec2{-r * 0.2f, r * 0.95f}, c + Vec2{r * 0.6f, -r * 0.18f}, c + Vec2{r * 0.05f, -r * 0.18f}});
  // The stroke straddles the bolt's edge and the fill after it hides the inner half, leaving about
  // 0.06r of ink outside.
  canvas.Fill(Outline(bolt, r * 0.12f), Hex(palette::INK, 0.6f));
  canvas.Fill(bolt, colour);
}

void PaintArrow(Canvas& canvas, Vec2 c, float r, Color colour, double turn) {
  Shape arrow = Polygon({c + Vec2{0.0f, -r * 0.92f}, c + Vec2{r * 0.75f, -r * 0.1f}, c + Vec2{r * 0.3f, -r * 0.1f},
                         c + Vec2{r * 0.3f, r * 0.85f}, c + Vec2{-r * 0.3f, r * 0.85f}, c + Vec2{-r * 0.3f, -r * 0.1f},
                         c + Vec2{-r * 0.75f, -r * 0.1f}});
  // Turned before either fill, so the outline and the body stay aligned. A turn of 0.25 points the
  // arrow right.
  if (turn != 0.0) arrow = Rotate(std::move(arrow), c, turn);
  canvas.Fill(Outline(arrow, r * 0.12f), Hex(palette::INK, 0.6f));
  canvas.Fill(arrow, colour);
}

void PaintClock(Canvas& canvas, Vec2 c, float r, Color face, Color ink) {
  canvas.Fill(Circle(c, r * 0.88f), face);
  canvas.Fill(Outline(Circle(c, r * 0.8f), r * 0.12f), ink);
  // Ticks at the quarters only: hours 0, 3, 6 and 9 become 0, 0.25, 0.5 and 0.75 of a turn,
  // clockwise from the top.
  for (int hour = 0; hour < 12; hour += 3)
    canvas.Fill(Capsule(OnCircle(c, r * 0.6f, hour / 12.0), OnCircle(c, r * 0.5f, hour / 12.0), r * 0.08f), ink);
  canvas.Fill(Capsule(c, OnCircle(c, r * 0.45f, 0.0), r * 0.11f), ink);
  // The shorter hand, at 0.3 of a turn, falls just past the tick at 0.25 and ends short of the
  // ring of ticks.
  canvas.Fill(Capsule(c, OnCircle(c, r * 0.35f, 0.3), r * 0.11f), ink);
}

void PaintShirt(Canvas& canvas, Vec2 c, float r, Color colour) {
  // The points go down the left side and back up the right as its mirror image, so a change on one
  // side needs its twin. The last point is the neckline, 0.2r below the shoulders.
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
    // Each tooth starts at 0.5r, inside the disc of 0.62r, so it is rooted without a gap. Its
    // round end adds half the width, which puts the tip at 0.78r + 0.13r = 0.91r.
    gear = Union(std::move(gear), Capsule(OnCircle(c, r * 0.5f, turn), OnCircle(c, r * 0.78f, turn), r * 0.26f));
  }
  // The hole is cut after the teeth are joined on, so no tooth can reach into it.
  canvas.Fill(Subtract(std::move(gear), Circle(c, r * 0.26f)), colour);
}

void PaintPlayBadge(Canvas& canvas, Vec2 c, float r) {
  canvas.Fill(Circle(c, r * 0.95f), Hex(palette::WHITE));
  // Leaves a white band 0.15r wide. The triangle on top has x offsets of -0.25, 0.5 and -0.25,
  // which sum to zero; keep that sum if it is resized.
  canvas.Fill(Circle(c, r * 0.8f), Hex(palette::VIDEO_ORANGE));
  // The triangle's centroid sits on the badge's centre, so it looks centred rather than left-heavy.
  canvas.Fill(Polygon({c + Vec2{-r * 0.25f, -r * 0.42f}, c + Vec2{r * 0.5f, 0.0f}, c + Vec2{-r * 0.25f, r * 0.42f}}),
              Hex(palette::WHITE));
}

void PaintNewBurst(Canvas& canvas, Vec2 c, float r) {
  canvas.Fill(Star(c, 14, r * 0.95f, r * 0.78f), Hex(palette::SEAM_RED));
  // The ring's outer edge, at 0.65r, stays within the burst's notches at 0.78r, so it never breaks
  // through the jagged edge.
  canvas.Fill(Outline(Circle(c, r * 0.62f), r * 0.06f), Hex(palette::WHITE, 0.9f));
}

void PaintStar(Canvas& canvas, Vec2 c, float r, Color colour) {
  // A five-pointed star standing on two points reaches further above its centre than below, 0.92r
  // against about 0.74r. The small shift down evens this out to about 0.86r and 0.80r.
  const Shape star = Star(c + Vec2{0.0f, r * 0.06f}, 5, r * 0.92f, r * 0.42f);
  canvas.Fill(Outline(star, r * 0.1f), Hex(palette::COIN_RIM));
  canvas.Fill(star, colour);
}

void PaintHand(Canvas& canvas, Vec2 c, float r) {
  // The palm with three folded fingers, the raised index finger and the thumb along the side.
  Shape hand = RoundedBox({c.x - r * 0.42f, c.y - r * 0.05f, c.x + r * 0.5f, c.y + r * 0.8f}, r * 0.22f);
  hand = Union(std::move(hand), Capsule(c + Vec2{-r * 0.24f, r * 0.05f}, c + Vec2{-r * 0.24f, -r * 0.78f}, r * 0.3f));
  hand = Union(std::move(hand), Capsule(c + Vec2{-r * 0.4f, r * 0.35f}, c + Vec2{-r * 0.78f, r * 0.05f}, r * 0.26f));
  // Outlined only once palm, finger and thumb are one shape; outlining the parts separately would
  // draw ink across the joins.
  canvas.Fill(Outline(hand, r * 0.12f), Hex(palette::INK, 0.75f));
  canvas.Fill(hand, Hex(palette::WHITE));
  // Two creases are enough to part three folded fingers. Both lie to the right of the raised
  // finger, whose edge is at -0.09r.
  for (float x : {0.06f, 0.3f})
    canvas.Fill(Capsule(c + Vec2{r * x, r * 0.02f}, c + Vec2{r * x, r * 0.22f}, r * 0.05f), Hex(palette::INK, 0.35f));
}

void PaintHouse(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Shape roof =
      Polygon({c + Vec2{0.0f, -r * 0.85f}, c + Vec2{r * 0.9f, -r * 0.02f}, c + Vec2{-r * 0.9f, -r * 0.02f}});
  // The body begins inside the roof: at its top, -0.2r, the roof is about 0.7r wide on each side
  // against the body's 0.6r, so the rounded upper corners are hidden.
  const Shape body = RoundedBox({c.x - r * 0.6f, c.y - r * 0.2f, c.x + r * 0.6f, c.y + r * 0.75f}, r * 0.08f);
  // Runs 0.05r past the bottom of the body, so the cut opens through the floor instead of leaving
  // a sill.
  const Shape door = RoundedBox({c.x - r * 0.17f, c.y + r * 0.25f, c.x + r * 0.17f, c.y + r * 0.8f}, r * 0.08f);
  canvas.Fill(Subtract(Union(roof, body), door), colour);
}

void PaintRetry(Canvas& canvas, Vec2 c, float r, Color colour) {
  // Most of a ring, open at the upper right, with the arrowhead at its end.
  const Shape ring = Outline(Circle(c, r * 0.58f), r * 0.2f);
  // A wedge of 0.14 turn, about 50 degrees. Its far side is a straight chord, so it reaches out to
  // 1.5r to stay well clear of the ring's outer edge at 0.68r.
  const Shape gap = Polygon({c, OnCircle(c, r * 1.5f, 0.0), OnCircle(c, r * 1.5f, 0.14)});
  canvas.Fill(Subtract(ring, gap), colour);
  // Where the ring ends, not the arrowhead's point: the head starts 0.05r behind this, overlapping
  // the ring, and points 0.4r to the right into the gap.
  const Vec2 tip = OnCircle(c, r * 0.58f, 0.0);
  canvas.Fill(
      Polygon({tip + Vec2{-r * 0.05f, -r * 0.34f}, tip + Vec2{r * 0.4f, 0.0f}, tip + Vec2{-r * 0.05f, r * 0.34f}}),
      colour);
}

void PaintCross(Canvas& canvas, Vec2 c, float r, Color colour) {
  const float a = r * 0.5f;
  // Both strokes are joined before filling, so a translucent colour isn't laid twice where they
  // cross.
  canvas.Fill(
      Union(Capsule(c + Vec2{-a, -a}, c + Vec2{a, a}, r * 0.24f), Capsule(c + Vec2{-a, a}, c + Vec2{a, -a}, r * 0.24f)),
      colour);
}

void PaintChevron(Canvas& canvas, Vec2 c, float r, Color colour, bool right) {
  // Mirrors the x offsets alone, so the left and right chevrons are exact reflections.
  const float side = right ? 1.0f : -1.0f;
  const Vec2 point = c + Vec2{side * r * 0.35f, 0.0f};
  const Shape chevron = Union(Capsule(point, c + Vec2{-side * r * 0.3f, -r * 0.7f}, r * 0.3f),
                              Capsule(point, c + Vec2{-side * r * 0.3f, r * 0.7f}, r * 0.3f));
  canvas.Fill(Outline(chevron, r * 0.1f), Hex(palette::INK, 0.5f));
  canvas.Fill(chevron, colour);
}

void PaintSpeaker(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Shape box = RoundedBox({c.x - r * 0.85f, c.y - r * 0.28f, c.x - r * 0.45f, c.y + r * 0.28f}, r * 0.06f);
  const Shape cone = Polygon({c + Vec2{-r * 0.5f, -r * 0.28f}, c + Vec2{r * 0.05f, -r * 0.72f},
                              c + Vec2{r * 0.05f, r * 0.72f}, c + Vec2{-r * 0.5f, r * 0.28f}});
  canvas.Fill(Union(box, cone), colour);
  // The waves: arcs round the cone's mouth, clipped to its open side.
  const Shape open = Polygon({c + Vec2{r * 0.05f, 0.0f}, c + Vec2{r * 1.2f, -r * 1.0f}, c + Vec2{r * 1.2f, r * 1.0f}});
  for (float radius : {0.4f, 0.75f})
    canvas.Fill(Intersect(Outline(Circle(c + Vec2{r * 0.05f, 0.0f}, r * radius), r * 0.13f), open), colour);
}

void PaintNotes(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Vec2 left = c + Vec2{-r * 0.45f, r * 0.55f};
  const Vec2 right = c + Vec2{r * 0.55f, r * 0.38f};
  Shape notes = Union(Ellipse(left, r * 0.3f, r * 0.23f), Ellipse(right, r * 0.3f, r * 0.23f));
  notes = Union(std::move(notes), Capsule(left + Vec2{r * 0.24f, 0.0f}, left + Vec2{r * 0.24f, -r * 1.05f}, r * 0.13f));
  notes =
      Union(std::move(notes), Capsule(right + Vec2{r * 0.24f, 0.0f}, right + Vec2{r * 0.24f, -r * 1.05f}, r * 0.13f));
  // The beam's ends at 0.17r and 0.31r match the outer edges of the stems, which are 0.13r wide
  // around 0.24r. It also covers the stems' round tops.
  notes = Union(std::move(notes), Polygon({left + Vec2{r * 0.17f, -r * 1.12f}, right + Vec2{r * 0.31f, -r * 1.3f},
                                           right + Vec2{r * 0.31f, -r * 1.0f}, left + Vec2{r * 0.17f, -r * 0.82f}}));
  canvas.Fill(notes, colour);
}

void PaintBuzz(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Box phone{c.x - r * 0.36f, c.y - r * 0.7f, c.x + r * 0.36f, c.y + r * 0.7f};
  canvas.Fill(Subtract(RoundedBox(phone, r * 0.14f), RoundedBox({phone.left + r * 0.1f, phone.top + r * 0.18f,
                                                                 phone.right - r * 0.1f, phone.bottom - r * 0.22f},
                                                                r * 0.04f)),
              colour);
  for (float side : {-1.0f, 1.0f}) {
    // Side mirrors each zigzag about the phone. The strokes' inner edge, at 0.53r, keeps 0.17r
    // clear of the case.
    const float x = side * r * 0.58f;
    canvas.Fill(Union(Capsule(c + Vec2{x, -r * 0.45f}, c + Vec2{x + side * r * 0.14f, -r * 0.15f}, r * 0.1f),
                      Capsule(c + Vec2{x + side * r * 0.14f, -r * 0.15f}, c + Vec2{x, r * 0.15f}, r * 0.1f)),
                colour);
    canvas.Fill(Capsule(c + Vec2{x, r * 0.15f}, c + Vec2{x + side * r * 0.14f, r * 0.45f}, r * 0.1f), colour);
  }
}

void PaintCrown(Canvas& canvas, Vec2 c, float r) {
  const Shape crown =
      Polygon({c + Vec2{-r * 0.85f, r * 0.55f}, c + Vec2{-r * 0.95f, -r * 0.45f}, c + Vec2{-r * 0.45f, -r * 0.05f},
               c + Vec2{0.0f, -r * 0.75f}, c + Vec2{r * 0.45f, -r * 0.05f}, c + Vec2{r * 0.95f, -r * 0.45f},
               c + Vec2{r * 0.85f, r * 0.55f}});
  canvas.Fill(Outline(crown, r * 0.12f), Hex(palette::COIN_RIM));
  // The gradient runs exactly between the highest point and the base of the crown, so both end
  // colours are reached.
  canvas.Fill(crown, VerticalGradient(Hex(0xFFE07A), Hex(palette::COIN), c.y - r * 0.75f, c.y + r * 0.55f));
  canvas.Fill(RoundedBox({c.x - r * 0.85f, c.y + r * 0.3f, c.x + r * 0.85f, c.y + r * 0.55f}, 0.0f),
              Hex(palette::COIN_RIM));
  for (float x : {-0.95f, 0.0f, 0.95f}) {
    // Sets each ball on a tip of the polygon, the middle one higher. The exact comparison is sound
    // because x is the literal from the list; move the tips and these numbers must follow.
    const float y = x == 0.0f ? -0.75f : -0.45f;
    canvas.Fill(Circle(c + Vec2{r * x, r * y}, r * 0.12f), Hex(palette::COIN));
  }
  canvas.Fill(Circle(c + Vec2{0.0f, r * 0.1f}, r * 0.13f), Hex(palette::SEAM_RED));
}

void PaintDrink(Canvas& canvas, Vec2 c, float r) {
  const Shape body = RoundedBox({c.x - r * 0.45f, c.y - r * 0.35f, c.x + r * 0.45f, c.y + r * 0.9f}, r * 0.2f);
  const Shape neck = Polygon({c + Vec2{-r * 0.45f, -r * 0.2f}, c + Vec2{-r * 0.18f, -r * 0.62f},
                              c + Vec2{r * 0.18f, -r * 0.62f}, c + Vec2{r * 0.45f, -r * 0.2f}});
  const Shape bottle = Union(body, neck);
  canvas.Fill(Outline(bottle, r * 0.1f), Hex(palette::INK, 0.6f));
  canvas.Fill(bottle, VerticalGradient(Hex(0x7FE0FF), Hex(palette::SKY), c.y - r * 0.6f, c.y + r * 0.9f));
  canvas.Fill(RoundedBox({c.x - r * 0.22f, c.y - r * 0.9f, c.x + r * 0.22f, c.y - r * 0.58f}, r * 0.06f),
              Hex(palette::SEAM_RED));
  canvas.Fill(RoundedBox({c.x - r * 0.45f, c.y + r * 0.0f, c.x + r * 0.45f, c.y + r * 0.62f}, 0.0f),
              Hex(palette::WHITE));
  // Centred on the label, which runs from 0 to 0.62r. The bolt reaches 0.95 of its own half-size,
  // about 0.285r, so it just fits inside.
  PaintBolt(canvas, c + Vec2{0.0f, r * 0.31f}, r * 0.3f, Hex(palette::ENERGY_YELLOW));
  canvas.Fill(Capsule(c + Vec2{-r * 0.3f, -r * 0.15f}, c + Vec2{-r * 0.3f, r * 0.75f}, r * 0.08f),
              Hex(palette::WHITE, 0.45f));
}

void PaintRays(Canvas& canvas, Vec2 c, float r) {
  constexpr int RAYS = 12;
  // The opacity falls in a straight line from 0.75 at the centre to 0 at distance r, for example
  // 0.375 halfway. The clamp keeps it from going negative beyond r.
  const Paint fading = [c, r](Vec2 p) {
    const float d = std::sqrt((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y)) / r;
    return Hex(palette::WHITE, 0.75f * std::clamp(1.0f - d, 0.0f, 1.0f));
  };
  for (int ray = 0; ray < RAYS; ++ray) {
    const double turn = static_cast<double>(ray) / RAYS;
    // Half a ray's width in turns: a ray takes half of its twelfth, 15 degrees, and leaves an
    // equal gap. The rays run to 1.1r, where they are already clear, so their cut ends don't show.
    const double half = 0.25 / RAYS;
    canvas.Fill(Polygon({c, OnCircle(c, r * 1.1f, turn - half), OnCircle(c, r * 1.1f, turn + half)}), fading);
  }
}

void PaintPodium(Canvas& canvas, Vec2 c, float r, Color colour) {
  // The winner's step in the middle, second on the left, third on the right, on one floor.
  const float floor = c.y + r * 0.75f;
  const float half = r * 0.27f;
  // Here x is an offset from the centre while top is already a canvas position. Steps 0.6r apart
  // and 0.54r wide leave a thin gap of 0.06r between them.
  const struct {
    float x, top;
  } steps[] = {{-r * 0.6f, c.y - r * 0.05f}, {0.0f, c.y - r * 0.45f}, {r * 0.6f, c.y + r * 0.2f}};
  Shape podium = RoundedBox({c.x + steps[0].x - half, steps[0].top, c.x + steps[0].x + half, floor}, r * 0.06f);
  for (int i = 1; i < 3; ++i)
    podium = Union(std::move(podium),
                   RoundedBox({c.x + steps[i].x - half, steps[i].top, c.x + steps[i].x + half, floor}, r * 0.06f));
  canvas.Fill(std::move(podium), colour);
  canvas.Fill(Star(c + Vec2{0.0f, -r * 0.72f}, 5, r * 0.24f, r * 0.1f), Hex(palette::GOLD));
}

void PaintShareNodes(Canvas& canvas, Vec2 c, float r, Color colour) {
  const Vec2 from = c + Vec2{-r * 0.5f, 0.0f};
  const Vec2 up = c + Vec2{r * 0.45f, -r * 0.5f};
  const Vec2 down = c + Vec2{r * 0.45f, r * 0.5f};
  Shape nodes = Union(Capsule(from, up, r * 0.14f), Capsule(from, down, r * 0.14f));
  // The discs join the links in one shape, so the lines don't show through the nodes.
  for (const Vec2 at : {from, up, down}) nodes = Union(std::move(nodes), Circle(at, r * 0.26f));
  canvas.Fill(std::move(nodes), colour);
}

void PaintRateStar(Canvas& canvas, Vec2 c, float r, Color colour) {
  // Flat and without an outline, unlike PaintStar, so it takes the single given colour; the same
  // downward shift balances it.
  canvas.Fill(Star(c + Vec2{0.0f, r * 0.06f}, 5, r * 0.9f, r * 0.4f), colour);
}

void PaintTiles(Canvas& canvas, Vec2 c, float r, Color colour) {
  const float side = r * 0.62f;
  // One tile plus the gap, 0.76r. Starting half a step up and left of the centre makes the four
  // tiles balance around it.
  const float step = side + r * 0.14f;
  // The top-left tile, and the other three moved from it.
  const Shape tile = RoundedBox({c.x - step * 0.5f - side * 0.5f, c.y - step * 0.5f - side * 0.5f,
                                 c.x - step * 0.5f + side * 0.5f, c.y - step * 0.5f + side * 0.5f},
                                r * 0.14f);
  // A copy, because the loop still needs the untouched tile to move from.
  Shape tiles = tile;
  for (const Vec2 offset : {Vec2{step, 0.0f}, Vec2{0.0f, step}, Vec2{step, step}})
    tiles = Union(std::move(tiles), Translate(tile, offset));
  canvas.Fill(std::move(tiles), colour);
}

}  // namespace slugger::art
