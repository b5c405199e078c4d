// The colour tables of the character portraits and stadium views, and how each is painted.
#include "portraits.h"

#include <array>
#include <cstdint>

#include "palette.h"

namespace slugger::art {

namespace {

// What sits on a character's head: it tells the portraits apart before their colours do.
enum class Headgear : std::uint8_t { Cap, Hair, Helmet, Mask, Ears, Bald };

// Rows are filled by position and the three colours share one type, so swapping two of them still
// compiles and just paints the wrong parts.
struct CharacterLook {
  std::uint32_t skin;
  std::uint32_t hair;  // hair, cap, helmet, mask or ears, by the headgear
  std::uint32_t shirt;
  Headgear headgear;
};

// clang-format off
constexpr std::array<CharacterLook, CHARACTER_COUNT> CHARACTERS{{
    {0xF2C6A0, 0x2F5D8C, 0xFFFFFF, Headgear::Cap},    {0xE0AC85, 0x3A2A20, 0xE85D5D, Headgear::Hair},
    {0xC68B62, 0xE85D5D, 0x2F5D8C, Headgear::Cap},    {0xF5D2B5, 0xF2C14E, 0x5EC2B7, Headgear::Hair},
    {0x8D5A3B, 0x1C1C1C, 0xF2C14E, Headgear::Hair},   {0xF2C6A0, 0xE07B39, 0xE8A33D, Headgear::Bald},
    {0xFFFFFF, 0x1C1C1C, 0x1C1C1C, Headgear::Ears},   {0xE0AC85, 0x4E5B3A, 0x6B7F45, Headgear::Helmet},
    {0xF2C6A0, 0x1C1C1C, 0x1C1C1C, Headgear::Mask},   {0xC68B62, 0xD64545, 0x3CC86E, Headgear::Mask},
    {0xF5D2B5, 0x7A4A2A, 0x4FB3FF, Headgear::Hair},   {0xE0AC85, 0x3CC86E, 0xFFFFFF, Headgear::Cap},
    {0x8D5A3B, 0xFF9F1C, 0x1F2A44, Headgear::Cap},    {0xF2C6A0, 0xB0B8C4, 0x8A94A6, Headgear::Helmet},
    {0xF5D2B5, 0xC03A6B, 0xF7A8C4, Headgear::Hair},   {0xE0AC85, 0x1C1C1C, 0xE85D5D, Headgear::Bald},
    {0x9FD8F0, 0x4FB3FF, 0x7C5CD6, Headgear::Hair},   {0xF2C6A0, 0x5A3E2B, 0xF2C14E, Headgear::Cap},
    {0xC68B62, 0xFFFFFF, 0x2F5D8C, Headgear::Helmet}, {0xF5D2B5, 0x2A2A2A, 0x5EC2B7, Headgear::Mask},
    {0xE0AC85, 0xE8A33D, 0xFFFFFF, Headgear::Ears},   {0x8D5A3B, 0x3A2A20, 0xFF9F1C, Headgear::Hair},
    {0xF2C6A0, 0xE85D5D, 0xFFFFFF, Headgear::Helmet}, {0xF5D2B5, 0x2F5D8C, 0xF2C14E, Headgear::Cap},
    {0xE0AC85, 0x6B4A8C, 0xB58EE0, Headgear::Hair},   {0xC68B62, 0x1C1C1C, 0x3CC86E, Headgear::Bald},
    {0xF2C6A0, 0xF2C14E, 0xE85D5D, Headgear::Mask},   {0x8D5A3B, 0x4FB3FF, 0xFFFFFF, Headgear::Cap},
    {0xF5D2B5, 0xD9A066, 0x8A6A4A, Headgear::Hair},   {0xE0AC85, 0x2F5D8C, 0x2F5D8C, Headgear::Helmet},
    {0xBFE6A8, 0x3CC86E, 0x2E7D4F, Headgear::Ears},   {0xF2C6A0, 0x1C1C1C, 0xF7F3E8, Headgear::Hair},
    {0xC68B62, 0xFF9F1C, 0xE85D5D, Headgear::Mask},   {0xF5D2B5, 0xE85D5D, 0x1F2A44, Headgear::Cap},
    {0xE0AC85, 0xFFFFFF, 0xF2C14E, Headgear::Bald},   {0xFFD76A, 0xFFB300, 0xFFF2B0, Headgear::Helmet},
}};
// clang-format on

struct StadiumLook {
  // Seven values of one type, also set by position, so a row must keep this order: it runs down
  // the picture from the sky to the field.
  std::uint32_t skyTop;
  std::uint32_t skyBottom;
  std::uint32_t stands;
  std::uint32_t wall;
  std::uint32_t grass;
  std::uint32_t stripe;
  std::uint32_t dirt;
};

// Day, dusk, night, snow, desert, cherry blossom and neon evenings.
constexpr std::array<StadiumLook, STADIUM_COUNT> STADIUMS{{
    {0x4FB3FF, 0xCFEFFF, 0x3A4A6B, 0x2F5D8C, 0x5CBF4A, 0x4EAE3F, 0xD39A62},
    {0xF08A5D, 0xFFD6A0, 0x4A3A5B, 0x7A3E48, 0x6BB04A, 0x5E9F40, 0xC98A58},
    {0x0F1A3A, 0x2E4A7A, 0x1F2A44, 0x14365A, 0x3E8F3A, 0x367F33, 0xA8784E},
    {0x9CCBEA, 0xEAF6FF, 0x55657F, 0x3F6E95, 0xE8F0F5, 0xD5E2EA, 0xB8A898},
    {0xF2C879, 0xFFF0C8, 0x8A5A3A, 0xB8743A, 0x9DBF5A, 0x8EAE4F, 0xE0B070},
    {0xF7B8D0, 0xFFEAF2, 0x5A4A6B, 0xC0507A, 0x6FCB6A, 0x62B95E, 0xD8A27A},
    {0x2A1248, 0x6A2A8A, 0x241A3A, 0x00A8C8, 0x3FB06A, 0x37A05F, 0xB07A5A},
}};

}  // namespace

// `index` picks the row unchecked, so the caller must keep it within 0..35. The layers go on from
// back to front, each over the last, so the order of the fills is part of the drawing. Places
// scale with the canvas, while the head radius and all facial features scale from its width alone,
// which keeps the head round on a canvas that is not square.
void PaintCharacter(Canvas& canvas, int index) {
  const CharacterLook& look = CHARACTERS[index];
  const float w = static_cast<float>(canvas.Width());
  const float h = static_cast<float>(canvas.Height());
  const Vec2 head{w * 0.5f, h * 0.44f};
  const float r = w * 0.25f;
  const Color skin = Hex(look.skin);
  const Color gear = Hex(look.hair);
  const Color ink = Hex(palette::INK);

  // Shoulders rise from the bottom edge, cut off by it.
  canvas.Fill(Intersect(Ellipse({w * 0.5f, h * 1.02f}, w * 0.42f, h * 0.3f), RoundedBox({0, 0, w, h}, 0)),
              Hex(look.shirt));
  // The ellipse's centre lies just below the canvas, at 1.02 of its height, so the outline needs
  // no cutting: its lower half falls outside the picture.
  canvas.Fill(Outline(Ellipse({w * 0.5f, h * 1.02f}, w * 0.42f, h * 0.3f), 2.0f), Hex(palette::INK, 0.35f));
  // Ears come before the head, which hides their inner part. Their centres are about 1.17r from
  // the head's and their radius is 0.38r, so they overlap it by about 0.21r and never look
  // detached.
  if (look.headgear == Headgear::Ears) {
    for (float side : {-1.0f, 1.0f}) canvas.Fill(Circle(head + Vec2{side * r * 0.85f, -r * 0.8f}, r * 0.38f), gear);
  }
  canvas.Fill(Circle(head, r), skin);
  canvas.Fill(Outline(Circle(head, r), 2.0f), Hex(palette::INK, 0.35f));

  // The region for caps and helmets. It is wider and taller than the circles cut with it, the
  // largest being 1.1r, so its bottom edge, 0.15r above the head's centre, is the one that shapes
  // them.
  const Box above{head.x - r * 1.2f, head.y - r * 1.4f, head.x + r * 1.2f, head.y - r * 0.15f};
  switch (look.headgear) {
    case Headgear::Cap:
      canvas.Fill(Intersect(Circle(head, r * 1.02f), RoundedBox(above, 0)), gear);
      // The brim runs 0.25r past the head on the right alone, so the cap faces that way.
      canvas.Fill(Pill({head.x - r * 0.2f, head.y - r * 0.3f, head.x + r * 1.25f, head.y - r * 0.05f}), gear);
      break;
    // The hairline is cut higher than a cap's, at 0.3r above the centre, and an extra lock on the
    // left bulges slightly past the head to break the symmetry.
    case Headgear::Hair:
      canvas.Fill(
          Intersect(Circle(head, r * 1.04f), RoundedBox({above.left, above.top, above.right, head.y - r * 0.3f}, 0)),
          gear);
      canvas.Fill(Circle(head + Vec2{-r * 0.55f, -r * 0.45f}, r * 0.42f), gear);
      break;
    case Headgear::Helmet:
      canvas.Fill(Intersect(Circle(head, r * 1.1f), RoundedBox(above, 0)), gear);
      canvas.Fill(Ellipse(head + Vec2{-r * 0.4f, -r * 0.7f}, r * 0.22f, r * 0.12f), Hex(palette::WHITE, 0.5f));
      break;
    case Headgear::Mask:
      // Cutting the band from a circle barely larger than the head makes its ends follow the
      // cheeks.
      canvas.Fill(Intersect(Circle(head, r * 1.01f),
                            RoundedBox({above.left, head.y - r * 0.45f, above.right, head.y + r * 0.1f}, 0)),
                  gear);
      break;
    case Headgear::Ears:
      // Dark patches round the eyes, as a panda's.
      for (float side : {-1.0f, 1.0f})
        canvas.Fill(Ellipse(head + Vec2{side * r * 0.36f, 0}, r * 0.24f, r * 0.2f), gear);
      break;
    case Headgear::Bald:
      // The bare head gets a shine and nothing else, so the row's `hair` colour does not show
      // here.
      canvas.Fill(Ellipse(head + Vec2{-r * 0.35f, -r * 0.6f}, r * 0.25f, r * 0.14f), Hex(palette::WHITE, 0.45f));
      break;
  }
  // Eyes on white where a mask or patch covers them, so they read on any colour.
  const bool covered = look.headgear == Headgear::Mask || look.headgear == Headgear::Ears;
  // Eyes follow the headgear so that no brim, lock or mask can hide them. They share the patches'
  // 0.36r offset, and the white disc of 0.14r fits inside a patch, leaving a dark ring round it.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 eye = head + Vec2{side * r * 0.36f, -r * 0.02f};
    if (covered) canvas.Fill(Circle(eye, r * 0.14f), Hex(palette::WHITE));
    canvas.Fill(Circle(eye, r * 0.09f), ink);
  }
  // The smile is the lower arc of a ring: the box keeps what lies more than 0.3r below the head's
  // centre, and the ring ends at 0.56r.
  canvas.Fill(Intersect(Outline(Circle(head + Vec2{0, r * 0.2f}, r * 0.32f), r * 0.08f),
                        RoundedBox({head.x - r, head.y + r * 0.3f, head.x + r, head.y + r}, 0)),
              Hex(palette::INK, 0.8f));
}

// `index` must be within 0..6, as it is not checked. Across and down are scaled separately, so the
// view stretches to any proportions, and the far layers are painted first.
void PaintStadium(Canvas& canvas, int index) {
  const StadiumLook& look = STADIUMS[index];
  const float w = static_cast<float>(canvas.Width());
  const float h = static_cast<float>(canvas.Height());
  const Box all{0, 0, w, h};
  canvas.Fill(RoundedBox(all, 0), VerticalGradient(Hex(look.skyTop), Hex(look.skyBottom), 0, h * 0.45f));
  // The stands as a bowl behind the wall, with a row of seat accents.
  canvas.Fill(Ellipse({w * 0.5f, h * 0.62f}, w * 0.62f, h * 0.34f), Hex(look.stands));
  // The dots run from 0.1 to 0.9 of the width, which keeps even the end ones on the stands, and
  // the three accents take turns.
  for (int seat = 0; seat < 9; ++seat) {
    const std::uint32_t accent = seat % 3 == 0 ? palette::SEAM_RED : seat % 3 == 1 ? palette::GOLD : palette::SKY;
    canvas.Fill(Circle({w * (0.1f + 0.1f * seat), h * 0.4f}, h * 0.025f), Hex(accent, 0.85f));
  }
  // Wall and grass meet at 0.56h and together cover everything from 0.48h down, hiding the lower
  // part of the stands.
  canvas.Fill(RoundedBox({0, h * 0.48f, w, h * 0.56f}, 0), Hex(look.wall));
  canvas.Fill(RoundedBox({0, h * 0.56f, w, h}, 0), Hex(look.grass));
  // Four bands of 0.11h exactly fill the grass from 0.56h to the bottom. Bands 0 and 2 are
  // painted, at 0.56h to 0.67h and 0.78h to 0.89h, and the others stay plain grass.
  for (int band = 0; band < 4; band += 2) {
    const float top = h * (0.56f + 0.11f * band);
    canvas.Fill(RoundedBox({0, top, w, top + h * 0.11f}, 0), Hex(look.stripe));
  }
  // The infield diamond in perspective, its lines and the bases.
  const Vec2 home{w * 0.5f, h * 0.97f};
  // Second base is 0.12h above the line of first and third while home is 0.19h below it, and this
  // uneven split gives the depth.
  const Vec2 first{w * 0.78f, h * 0.78f};
  const Vec2 second{w * 0.5f, h * 0.66f};
  const Vec2 third{w * 0.22f, h * 0.78f};
  canvas.Fill(Polygon({home, first, second, third}), Hex(look.dirt));
  // A smaller diamond of grass over the dirt leaves the base paths as its border. Moving a base
  // moves both.
  canvas.Fill(Polygon({home + Vec2{0, -h * 0.06f}, first + Vec2{-w * 0.07f, 0}, second + Vec2{0, h * 0.04f},
                       third + Vec2{w * 0.07f, 0}}),
              Hex(look.grass));
  // The foul lines end beyond the sides of the canvas, so their round ends stay out of sight. Each
  // passes within 0.01h of its base, and changing `home`, `first` or `third` means setting these
  // end points again.
  canvas.Fill(Capsule(home, {w * 1.05f, h * 0.58f}, 1.5f), Hex(palette::WHITE));
  canvas.Fill(Capsule(home, {-w * 0.05f, h * 0.58f}, 1.5f), Hex(palette::WHITE));
  // The bases go last, to sit on top of the lines and the dirt.
  for (Vec2 base : {first, second, third}) canvas.Fill(Circle(base, h * 0.025f), Hex(palette::WHITE));
}

}  // namespace slugger::art
