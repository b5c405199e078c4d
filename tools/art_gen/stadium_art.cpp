// The stadium view, far to near: sky, the hazy city, what stands behind the outfield stands (trees, light
// towers, gates), the stands with their tiers and seat stripes, flags and the scoreboard on top, then the
// field (mowing stripes, track, foul lines, the infield) under the wall, and the side stands in front.
// Positions are fractions of the picture, so the small picker icon and the large pop-up picture show
// the same stadium.
#include "stadium_art.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "palette.h"
#include "skyline.h"

namespace slugger::art {

namespace {

using content_gen::StadiumStyle;
using content_gen::TreeKind;

// These constants are shared by all seven stadiums; colours that differ from one stadium to the
// next come from its StadiumStyle instead.
const Color WHITE = Hex(palette::WHITE);
const Color BLACK = Hex(0x000000);
const Color FOG = Hex(palette::FOG);
const Color LAMP = Hex(0xFFF6C8);
const Color BOARD = Hex(0x2E3B4E);
const Color BOARD_LIGHT = Hex(0xFFE27A);

// The letters the scoreboards spell, five rows of three dots each (bit 2 is the left dot).
struct Glyph {
  char letter;
  std::array<std::uint8_t, 5> rows;
};
// Each row is a three-bit number: the A starts with 2 (010), its middle dot alone, then 5 (101),
// its two outer dots. The table needs no sorting, since Find goes through it in turn. A letter
// missing here shows as a gap on the board, so a new scoreboard text may need a new glyph, and the
// array's size must grow with it.
constexpr std::array<Glyph, 17> GLYPHS{{
    {'A', {2, 5, 7, 5, 5}},
    {'C', {3, 4, 4, 4, 3}},
    {'E', {7, 4, 6, 4, 7}},
    {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}},
    {'K', {5, 6, 4, 6, 5}},
    {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}},
    {'N', {6, 5, 5, 5, 5}},
    {'O', {7, 5, 5, 5, 7}},
    {'P', {6, 5, 6, 4, 4}},
    {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}},
    {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}},
    {'Y', {5, 5, 2, 2, 2}},
    {'B', {6, 5, 6, 5, 6}},
}};

// Returns nullptr for a character without a glyph, a space or a small letter among them;
// Scoreboard then leaves that letter's place dark.
const Glyph* Find(char c) {
  for (const Glyph& g : GLYPHS) {
    if (g.letter == c) return &g;
  }
  return nullptr;
}

// Paints one stadium in a single pass, back to front. The curves WallFoot, WallTop and StandTop
// place nearly everything: each layer takes its heights from them, so changing one moves the wall,
// the stands and all that stands on or behind them together.
class StadiumPainter {
 public:
  StadiumPainter(Canvas& canvas, const StadiumStyle& style, int index)
      : _canvas(canvas),
        _style(style),
        _index(index),
        _w(static_cast<float>(canvas.Width())),
        _h(static_cast<float>(canvas.Height())) {
    // Set before any painting, as StandTop reads it. Two tiers with a tierRise of 2.4 give 0.05 +
    // 0.034 * 2 = 0.118 of the picture's height; with no tiers the stands still keep 0.05.
    _standHeight = _h * (0.05f + 0.034f * static_cast<float>(style.outfieldTiers) * style.tierRise / 2.4f);
  }

  // The order is what hides the joins. City blocks, tower masts and gate posts reach below the
  // stands' top, and Stands covers their feet. The field's flat top edge lies above the wall's
  // curved foot away from the centre, so Wall has to follow Field. The side stands come last
  // because they stand in front of both.
  void Paint() {
    _canvas.Fill(RoundedBox({0, 0, _w, _h}, 0), VerticalGradient(Hex(palette::SKY), FOG, 0, _h * 0.5f));
    City();
    Trees();
    Towers();
    if (_style.gates) Gates();
    Stands();
    Flags();
    if (_style.scoreboard) Scoreboard();
    Field();
    Wall();
    for (float side : {-1.0f, 1.0f}) SideStand(side);
  }

 private:
  // Across the picture from -1 (left edge) to 1 (right edge).
  float X(float u) const { return _w * 0.5f * (1.0f + u); }
  // The foot of the outfield wall, nearer (lower) towards the corners.
  float WallFoot(float u) const { return _h * (0.56f + 0.06f * u * u); }
  // The wall keeps one height, 5.5 % of the picture, all the way across, so its top follows the
  // same curve as its foot.
  float WallTop(float u) const { return WallFoot(u) - _h * 0.055f; }
  // The top of the outfield stands: the nearer ends look taller.
  float StandTop(float u) const { return WallTop(u) - _standHeight * (1.0f + 0.3f * u * u); }

  // The band between two heights of the stands (0 the wall's top, 1 the stands' top) across the picture.
  Shape Band(float from, float to) const {
    // The curve is drawn as 24 straight pieces. They run from -1.05 to 1.05 rather than -1 to 1,
    // so the band's upright ends fall outside the picture and no softened edge shows at its sides.
    constexpr int STEPS = 24;
    std::vector<Vec2> points;
    for (int i = 0; i <= STEPS; ++i) {
      const float u = -1.05f + 2.1f * static_cast<float>(i) / STEPS;
      points.push_back({X(u), WallTop(u) + (StandTop(u) - WallTop(u)) * from});
    }
    // Back from right to left, so the two edges join into one closed ring; running the same way
    // twice would cross the polygon over itself. Heights outside 0..1 are allowed: Stands goes up
    // to 1.04 and Wall down to -0.02.
    for (int i = STEPS; i >= 0; --i) {
      const float u = -1.05f + 2.1f * static_cast<float>(i) / STEPS;
      points.push_back({X(u), WallTop(u) + (StandTop(u) - WallTop(u)) * to});
    }
    return Polygon(std::move(points));
  }

  void City() {
    // The index goes into the seed, so each stadium has its own skyline and keeps it at every
    // picture size. The base lies 4 % of the height below the stands' top at the middle, which
    // tucks the blocks' feet behind the stands.
    PaintSkyline(_canvas, {.left = 0.0f,
                           .right = _w,
                           .base = StandTop(0.0f) + _h * 0.04f,
                           .unitWidth = _w,
                           .unitHeight = _h,
                           .seed = static_cast<std::uint32_t>(_index) + 7u,
                           .haze = 0.45f,
                           .windowHaze = 0.6f});
  }

  // A tree standing with its foot at `foot`, `size` pixels tall.
  void Tree(Vec2 foot, float size) {
    const Color leaves = Hex(_style.treeLeaves);
    const Color trunk = Hex(_style.treeTrunk);
    const Color shade = Mix(leaves, BLACK, 0.18f);
    // There is no default, so a kind without a case here paints nothing.
    switch (_style.trees) {
      case TreeKind::Pine:
        _canvas.Fill(RoundedBox({foot.x - size * 0.05f, foot.y - size * 0.3f, foot.x + size * 0.05f, foot.y}, 0),
                     trunk);
        // The tiers start at 0.2, 0.45 and 0.7 of the size above the foot and are 0.42 tall, so
        // each covers the tip of the one below. The last tip ends at 1.12 of the size.
        for (int tier = 0; tier < 3; ++tier) {
          const float bottom = foot.y - size * (0.2f + 0.25f * tier);
          const float half = size * (0.3f - 0.07f * tier);
          _canvas.Fill(Polygon({{foot.x - half, bottom}, {foot.x + half, bottom}, {foot.x, bottom - size * 0.42f}}),
                       tier % 2 == 0 ? leaves : shade);
        }
        break;
      case TreeKind::Palm:
        _canvas.Fill(Capsule(foot, {foot.x + size * 0.12f, foot.y - size * 0.75f}, size * 0.07f), trunk);
        // The five fronds point to 0.65, 0.825, 1, 1.175 and 1.35 turns: a fan even about straight
        // up, whose outer two hang below the top of the trunk.
        for (int frond = 0; frond < 5; ++frond) {
          const Vec2 top{foot.x + size * 0.12f, foot.y - size * 0.78f};
          _canvas.Fill(Capsule(top, OnCircle(top, size * 0.35f, 0.65 + 0.175 * frond), size * 0.09f), leaves);
        }
        break;
      case TreeKind::Cactus:
        // Each arm is an upright piece and a level one sharing an end point, where their round
        // ends make a smooth elbow. The right arm sits higher and is shaded, so the two sides
        // differ.
        _canvas.Fill(Capsule(foot, {foot.x, foot.y - size * 0.8f}, size * 0.16f), leaves);
        _canvas.Fill(Capsule({foot.x - size * 0.2f, foot.y - size * 0.35f},
                             {foot.x - size * 0.2f, foot.y - size * 0.6f}, size * 0.1f),
                     leaves);
        _canvas.Fill(
            Capsule({foot.x - size * 0.2f, foot.y - size * 0.35f}, {foot.x, foot.y - size * 0.35f}, size * 0.1f),
            leaves);
        _canvas.Fill(Capsule({foot.x + size * 0.18f, foot.y - size * 0.45f},
                             {foot.x + size * 0.18f, foot.y - size * 0.7f}, size * 0.1f),
                     shade);
        _canvas.Fill(
            Capsule({foot.x + size * 0.18f, foot.y - size * 0.45f}, {foot.x, foot.y - size * 0.45f}, size * 0.1f),
            shade);
        break;
      case TreeKind::Round:
      case TreeKind::Blossom: {
        _canvas.Fill(RoundedBox({foot.x - size * 0.05f, foot.y - size * 0.45f, foot.x + size * 0.05f, foot.y}, 0),
                     trunk);
        const Vec2 crown{foot.x, foot.y - size * 0.62f};
        // The shaded crown goes first; the smaller light one, moved up and to the left, leaves a
        // shaded rim at the lower right.
        _canvas.Fill(Circle(crown, size * 0.34f), shade);
        _canvas.Fill(Circle(crown + Vec2{-size * 0.05f, -size * 0.05f}, size * 0.28f), leaves);
        if (_style.trees == TreeKind::Blossom) {
          for (int petal = 0; petal < 5; ++petal)
            _canvas.Fill(Circle(OnCircle(crown, size * 0.17f, petal / 5.0), size * 0.05f), Hex(palette::WHITE, 0.8f));
        }
        break;
      }
    }
  }

  void Trees() {
    const int pairs = _style.treeCount;
    const float size = _h * 0.13f;
    for (int i = 0; i < pairs; ++i) {
      // Trees stand in mirrored pairs, each in the middle of an equal share of 0.2 to 1.05. Four
      // pairs stand at about 0.31, 0.52, 0.73 and 0.94 on either side. With a count of zero the
      // loop does not run, so nothing is divided by it.
      const float u = 0.2f + 0.85f * (static_cast<float>(i) + 0.5f) / static_cast<float>(pairs);
      // Height goes in steps of three and size in steps of two, so the pattern repeats after six
      // pairs.
      const float lift = _h * 0.02f * static_cast<float>(i % 3);
      for (float side : {-1.0f, 1.0f})
        Tree({X(side * u), StandTop(u) + _h * 0.03f - lift}, size * (1.0f - 0.1f * (i % 2)));
    }
  }

  void Towers() {
    const Color metal = Hex(_style.metal);
    for (int i = 0; i < _style.lightTowers; ++i) {
      // Spread like the trees but over 0.45 to 0.95, which leaves the middle free: two pairs stand
      // at 0.575 and 0.825.
      const float u = 0.45f + 0.5f * (static_cast<float>(i) + 0.5f) / static_cast<float>(_style.lightTowers);
      for (float side : {-1.0f, 1.0f}) {
        const float x = X(side * u);
        const float top = StandTop(u) - _h * 0.2f;
        _canvas.Fill(RoundedBox({x - _w * 0.006f, top, x + _w * 0.006f, StandTop(u) + _h * 0.05f}, 0), metal);
        const Box head{x - _w * 0.04f, top - _h * 0.05f, x + _w * 0.04f, top};
        _canvas.Fill(RoundedBox(head, _h * 0.006f), metal);
        for (int row = 0; row < 2; ++row) {
          for (int col = 0; col < 4; ++col) {
            const Vec2 c{head.left + (head.right - head.left) * (0.17f + 0.22f * col),
                         head.top + (head.bottom - head.top) * (0.3f + 0.4f * row)};
            // The smallest radius takes over in pictures under about 89 pixels high, where the
            // lamps would otherwise fade away.
            _canvas.Fill(Circle(c, std::max(0.8f, _h * 0.009f)), LAMP);
          }
        }
      }
    }
  }

  void Gates() {
    // This is the style's wall colour, whatever its hue, so the gates change with the wall.
    const Color red = Hex(_style.wall);
    for (float side : {-1.0f, 1.0f}) {
      const float centre = X(side * 0.3f);
      const float foot = StandTop(0.3f) + _h * 0.02f;
      const float half = _w * 0.05f, height = _h * 0.16f;
      for (float post : {-1.0f, 1.0f})
        _canvas.Fill(
            RoundedBox({centre + post * half - _w * 0.006f, foot - height, centre + post * half + _w * 0.006f, foot},
                       0),
            red);
      // The top beam is wider along its upper edge than its lower one, so its ends slant; the
      // plain beam below it runs from post to post.
      _canvas.Fill(Polygon({{centre - half * 1.35f, foot - height - _h * 0.012f},
                            {centre + half * 1.35f, foot - height - _h * 0.012f},
                            {centre + half * 1.2f, foot - height + _h * 0.012f},
                            {centre - half * 1.2f, foot - height + _h * 0.012f}}),
                   red);
      _canvas.Fill(
          RoundedBox({centre - half * 1.05f, foot - height * 0.78f, centre + half * 1.05f, foot - height * 0.72f}, 0),
          red);
    }
  }

  void Stands() {
    const Color stand = Hex(_style.stand);
    const Color face = Hex(_style.standFace);
    _canvas.Fill(Band(0.0f, 1.0f), stand);
    // At least one tier is drawn, which also keeps the divisions below from dividing by zero.
    const int tiers = std::max(1, _style.outfieldTiers);
    for (int t = 0; t < tiers; ++t) {
      // With two tiers the step is 0.5: the upper tier's face covers 0.5 to 0.61, and its seat
      // rows start at 0.7 and 0.85.
      const float from = static_cast<float>(t) / tiers, step = 1.0f / tiers;
      _canvas.Fill(Band(from, from + step * 0.22f), face);
      for (int row = 0; row < 2; ++row) {
        const float at = from + step * (0.4f + 0.3f * row);
        // Adding the row to the tier moves the three seat colours on by one from tier to tier, so
        // neighbouring rows differ.
        _canvas.Fill(Band(at, at + step * 0.12f), Hex(_style.seats[static_cast<std::size_t>(t + row) % 3], 0.9f));
      }
    }
    // A closing rim that rises slightly above the stands' top and covers the edge of the top tier.
    _canvas.Fill(Band(0.97f, 1.04f), face);
  }

  void Flags() {
    const Color pole = Hex(_style.poles);
    // The style's number counts flags per half. With three, six flags stand at 0.15, 0.45 and 0.75
    // on either side, and the inner two disappear behind the scoreboard, which reaches to 0.22 and
    // is painted later.
    const int count = _style.flags * 2;
    for (int i = 0; i < count; ++i) {
      const float u = -0.9f + 1.8f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
      const float x = X(u), foot = StandTop(u);
      const float top = foot - _h * 0.07f;
      _canvas.Fill(RoundedBox({x - std::max(0.6f, _w * 0.002f), top, x + std::max(0.6f, _w * 0.002f), foot}, 0), pole);
      _canvas.Fill(Polygon({{x, top}, {x + _w * 0.03f, top + _h * 0.012f}, {x, top + _h * 0.024f}}),
                   Hex(_style.flagColors[static_cast<std::size_t>(i) % 2]));
    }
  }

  void Scoreboard() {
    const Color metal = Hex(_style.metal);
    const float half = _w * 0.11f;
    const float bottom = StandTop(0.0f) + _h * 0.015f;
    const Box board{X(0) - half, bottom - _h * 0.12f, X(0) + half, bottom};
    _canvas.Fill(
        RoundedBox({board.left - _w * 0.008f, board.top - _w * 0.008f, board.right + _w * 0.008f, board.bottom},
                   _w * 0.008f),
        metal);
    _canvas.Fill(RoundedBox(board, _w * 0.004f), BOARD);
    // The board's name in lamps, as large as fits.
    const std::string_view text = _style.scoreboardText;
    // Needed before the next line: for an empty text the unsigned size * 4 - 1 would wrap to a
    // huge number.
    if (text.empty()) return;
    // Three dots and a blank column for each letter, less the blank after the last: five letters
    // take 19 columns.
    const float columns = static_cast<float>(text.size() * 4 - 1);
    // The tighter of two fits: 90 % of the board's width or 60 % of its height. On a 144 by 96
    // picture five letters could have 1.5 pixels a dot by width but 1.38 by height, so height
    // decides.
    const float pitch = std::min((board.right - board.left) * 0.9f / columns, (board.bottom - board.top) * 0.6f / 5.0f);
    const float left = X(0) - pitch * columns * 0.5f;
    const float top = (board.top + board.bottom) * 0.5f - pitch * 2.5f;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const Glyph* glyph = Find(text[i]);
      if (glyph == nullptr) continue;
      for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
          // Column 0 reads bit 2, the left dot, and column 2 reads bit 0.
          if ((glyph->rows[row] >> (2 - col) & 1) == 0) continue;
          const Vec2 c{left + pitch * (static_cast<float>(i * 4 + col) + 0.5f), top + pitch * (row + 0.5f)};
          _canvas.Fill(Circle(c, std::max(0.5f, pitch * 0.42f)), BOARD_LIGHT);
        }
      }
    }
  }

  void Field() {
    const Color light = Hex(_style.grassLight), dark = Hex(_style.grassDark), dirt = Hex(_style.dirt);
    const float top = WallFoot(0.0f);
    _canvas.Fill(RoundedBox({0, top, _w, _h}, 0), light);
    // Mowing stripes, wider towards the viewer.
    constexpr int STRIPES = 7;
    for (int i = 1; i < STRIPES; i += 2) {
      const auto at = [&](int k) {
        const float t = static_cast<float>(k) / STRIPES;
        // Mostly the square of the distance, for the perspective; the small straight part keeps
        // the far stripes from becoming too thin. The first dark stripe covers about 3 % to 10 %
        // of the field's depth, the last about 53 % to 75 %.
        return top + (_h - top) * t * t * 0.9f + (_h - top) * t * 0.1f;
      };
      _canvas.Fill(RoundedBox({0, at(i), _w, at(i + 1)}, 0), dark);
    }
    // The warning track along the wall.
    constexpr int STEPS = 24;
    std::vector<Vec2> track;
    for (int i = 0; i <= STEPS; ++i) {
      const float u = -1.05f + 2.1f * static_cast<float>(i) / STEPS;
      // One pixel above the wall's foot, so that the wall, painted later, overlaps the track and
      // no grass shows in the joint.
      track.push_back({X(u), WallFoot(u) - 1.0f});
    }
    for (int i = STEPS; i >= 0; --i) {
      const float u = -1.05f + 2.1f * static_cast<float>(i) / STEPS;
      track.push_back({X(u), WallFoot(u) + _h * 0.03f});
    }
    _canvas.Fill(Polygon(std::move(track)), dirt);

    const Vec2 home{_w * 0.5f, _h * 0.96f};
    const Vec2 first{_w * 0.76f, _h * 0.8f};
    const Vec2 second{_w * 0.5f, _h * 0.7f};
    const Vec2 third{_w * 0.24f, _h * 0.8f};
    const float line = std::max(1.0f, _h * 0.008f);
    // At 2.4 times the way to the base, a line ends at 1.124 of the width, beyond the picture's
    // side. The dirt painted next covers it from home to just past the base, so the white shows
    // from there outwards.
    for (Vec2 corner : {first, third}) _canvas.Fill(Capsule(home, home + (corner - home) * 2.4f, line), WHITE);
    _canvas.Fill(Polygon({home + Vec2{0, _h * 0.02f}, first + Vec2{_w * 0.03f, 0}, second + Vec2{0, -_h * 0.025f},
                          third + Vec2{-_w * 0.03f, 0}}),
                 dirt);
    // A smaller diamond of grass over the dirt leaves the dirt as paths between the bases. The
    // mound must come after it, or the grass would cover it.
    _canvas.Fill(Polygon({home + Vec2{0, -_h * 0.05f}, first + Vec2{-_w * 0.06f, 0}, second + Vec2{0, _h * 0.03f},
                          third + Vec2{_w * 0.06f, 0}}),
                 light);
    const Vec2 mound{_w * 0.5f, _h * 0.8f};
    _canvas.Fill(Ellipse(mound, _w * 0.035f, _h * 0.018f), dirt);
    _canvas.Fill(
        RoundedBox({mound.x - _w * 0.01f, mound.y - line * 0.5f, mound.x + _w * 0.01f, mound.y + line * 0.5f}, 0),
        WHITE);
    for (Vec2 base : {first, second, third}) {
      const float r = std::max(1.5f, _h * 0.016f);
      _canvas.Fill(
          Polygon({base + Vec2{0, -r * 0.7f}, base + Vec2{r, 0}, base + Vec2{0, r * 0.7f}, base + Vec2{-r, 0}}), WHITE);
    }
    _canvas.Fill(Ellipse(home, _w * 0.012f, _h * 0.008f), WHITE);
  }

  void Wall() {
    constexpr int STEPS = 24;
    std::vector<Vec2> wall;
    for (int i = 0; i <= STEPS; ++i) {
      const float u = -1.05f + 2.1f * static_cast<float>(i) / STEPS;
      wall.push_back({X(u), WallTop(u)});
    }
    for (int i = STEPS; i >= 0; --i) {
      const float u = -1.05f + 2.1f * static_cast<float>(i) / STEPS;
      wall.push_back({X(u), WallFoot(u)});
    }
    const Shape shape = Polygon(std::move(wall));
    // The gradient spans the whole curved shape, from the wall's top at the middle to its foot at
    // the corners, so the higher middle comes out lighter than the corners.
    _canvas.Fill(shape, VerticalGradient(Mix(Hex(_style.wall), WHITE, 0.12f), Hex(_style.wall), shape.bounds.top,
                                         shape.bounds.bottom));
    _canvas.Fill(Band(-0.02f, 0.05f), Hex(_style.wallTrim));
  }

  // The stands along a foul line, in front at the picture's side, rising towards the viewer.
  void SideStand(float side) {
    const Color stand = Hex(_style.stand), face = Hex(_style.standFace);
    // The height at the far end; three tiers with a sideRise of 3 give 6.6 % of the picture's
    // height.
    const float rise = _h * 0.022f * static_cast<float>(std::max(1, _style.sideTiers)) * _style.sideRise / 3.0f;
    const float edge = side < 0 ? 0.0f : _w;
    const float inner = X(side * 0.72f);
    // Field side: from the wall's end down to the picture's lower corner; the top follows it higher up.
    const Vec2 farFoot{inner, WallFoot(0.72f)};
    const Vec2 nearFoot{edge, _h * 0.9f};
    // Maps the stand to the picture: `t` goes from the far end (0) to the near one (1), `up` from
    // the foot (0) to the top row (1). Heights grow from one rise at the far end to four at the
    // near end, which gives the perspective. For the left side the corners run the other way
    // round, which Polygon accepts.
    const auto at = [&](float t, float up) {
      const Vec2 foot = farFoot + (nearFoot - farFoot) * t;
      return foot + Vec2{0.0f, -up * rise * (1.0f + 3.0f * t)};
    };
    _canvas.Fill(Polygon({at(0, 0), at(1, 0), at(1, 1), at(0, 1)}), stand);
    const int tiers = std::max(1, _style.sideTiers);
    for (int t = 0; t < tiers; ++t) {
      const float from = static_cast<float>(t) / tiers, step = 1.0f / tiers;
      _canvas.Fill(Polygon({at(0, from), at(1, from), at(1, from + step * 0.25f), at(0, from + step * 0.25f)}), face);
      const float seat = from + step * 0.55f;
      _canvas.Fill(Polygon({at(0, seat), at(1, seat), at(1, seat + step * 0.15f), at(0, seat + step * 0.15f)}),
                   Hex(_style.seats[static_cast<std::size_t>(t) % 3], 0.9f));
    }
    // The fence along the line.
    _canvas.Fill(Polygon({at(0, -0.05f), at(1, -0.05f), at(1, 0.1f), at(0, 0.1f)}), Hex(_style.wall));
    if (_style.sideRoof) {
      const Color roof = Hex(_style.roof);
      const Vec2 lift{0.0f, -rise * 0.6f};
      // The near end is lifted four times as far as the far one, matching the growth in `at`, so
      // the roof keeps the stand's perspective: its upper edge lies where `up` would be 1.85.
      _canvas.Fill(Polygon({at(0, 1.25f), at(1, 1.25f), at(1, 1.25f) + lift * 4.0f, at(0, 1.25f) + lift}),
                   Mix(roof, BLACK, 0.08f));
      // Posts from the stand's top to the roof's lower edge, painted after the roof so their upper
      // ends stay visible.
      for (float t : {0.15f, 0.55f, 0.95f}) {
        const Vec2 foot = at(t, 1.0f), head = at(t, 1.25f);
        _canvas.Fill(Capsule(foot, head, std::max(1.0f, _w * 0.006f)), Hex(_style.metal));
      }
    }
  }

  // The canvas and the style are held by reference and must outlive the painter.
  Canvas& _canvas;
  const StadiumStyle& _style;
  int _index;
  float _w, _h;
  float _standHeight = 0.0f;
};

}  // namespace

void PaintStadium(Canvas& canvas, int index) {
  // `index` must lie within the style table. The painter is made, used and dropped in one
  // expression, so its reference to the style holds even if the table is a temporary; a painter
  // stored in a variable would lose that.
  StadiumPainter(canvas, content_gen::StadiumStyles()[static_cast<std::size_t>(index)], index).Paint();
}

}  // namespace slugger::art
