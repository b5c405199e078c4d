// The flat figure: the same parts, proportions and colours the 3D figure builder uses, each drawn as a
// lit shape with a thin dark rim, back to front: what hangs behind (capes, wings, tails, long hair, ears),
// the legs, the body and its props, a bat or a glove, the arms, then the head and its gear.
#include "figure_art.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "../content_gen/figure_rig.h"
#include "icons.h"
#include "palette.h"

namespace slugger::art {

namespace {

using content_gen::FigureRecipe;
using content_gen::Gear;
using content_gen::Prop;

// The fixed colours the 3D figures use beside their palettes.
const Color EYE = Hex("#26303F");
const Color CLOTH = Hex("#F7F7F2");
const Color GOLD = Hex("#FFC93C");
const Color DARK = Hex("#2E3B4E");
const Color HALO = Hex("#FFF27A");
const Color SHINE = Hex("#FFF4E0");
const Color BEADS = Hex("#7A4A2A");
// The play scene's bat: a pale barrel on a darker handle.
const Color BARREL = Hex("#C8893E");
const Color HANDLE = Hex("#8A5A2B");
const Color GLOVE = Hex("#9A5B2E");
const Color WHITE = Hex(palette::WHITE);
const Color BLACK = Hex(0x000000);
// Mostly transparent, so the skin below shows through the cheeks.
const Color BLUSH = Hex(palette::SEAM_RED, 0.22f);
const Color INNER_EAR = Hex(0xF7A8C4);

bool Has(const std::vector<Gear>& gear, Gear g) { return std::find(gear.begin(), gear.end(), g) != gear.end(); }
bool Has(const std::vector<Prop>& props, Prop p) { return std::find(props.begin(), props.end(), p) != props.end(); }

// How far above the face's centre a piece of headgear reaches, in head radii.
float GearTop(Gear g) {
  // These heights mirror what `BehindHead` and `HeadGear` draw and must change with them: the
  // afro's ellipse is centred at 0.55 with a radius of 1.3 and so reaches 1.85, and the antenna's
  // ball at 1.85 with radius 0.2 reaches 2.05. A value too low lets the gear run off the top of
  // the picture.
  switch (g) {
    case Gear::Afro: return 1.85f;
    case Gear::Mohawk:
    case Gear::Topknot: return 1.45f;
    case Gear::CatEars: return 1.3f;
    case Gear::BunnyEars: return 2.5f;
    case Gear::Horns: return 1.45f;
    case Gear::ChefHat: return 2.7f;
    case Gear::BrimHat: return 1.4f;
    case Gear::CowboyHat: return 1.5f;
    case Gear::Antenna: return 2.05f;
    case Gear::Crown: return 1.75f;
    case Gear::Halo: return 1.95f;
    case Gear::PointedHat: return 2.75f;
    case Gear::Plume: return 2.1f;
    case Gear::Flame: return 2.3f;
    case Gear::Spikes: return 1.7f;
    default: return 1.15f;
  }
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A shape grown by `by` pixels, for the soft halo round glowing parts.
Shape Grown(const Shape& s, float by) {
  // Subtracting from the distance moves the edge outwards: with `by` at 4, a point 3 pixels
  // outside reads -1 and counts as inside. The bounds grow too, because `Canvas::Fill` visits only
  // the pixels around them.
  return {[d = s.distance, by](Vec2 p) { return d(p) - by; },
          {s.bounds.left - by, s.bounds.top - by, s.bounds.right + by, s.bounds.bottom + by}};
}

// A colour lit from the upper left of the part: lighter there, a little darker at the lower right.
Paint Lit(Color base, Box b) {
  // The mix is the average of how far across and how far down the box a point lies: 0 at the top
  // left, 0.5 in the middle, 1 at the bottom right. Width and height are held to at least 1 so
  // that a flat box does not divide by zero.
  const Color light = Mix(base, WHITE, 0.22f);
  const Color dark = Mix(base, BLACK, 0.14f);
  const float w = std::max(1.0f, b.right - b.left);
  const float h = std::max(1.0f, b.bottom - b.top);
  return [=](Vec2 p) {
    const float t = std::clamp(((p.x - b.left) / w + (p.y - b.top) / h) * 0.5f, 0.0f, 1.0f);
    return Mix(light, dark, t);
  };
}

// Paints one figure in one pass. The part methods place things in figure units or head radii, and
// `P` and `H` turn these into pixels, flipping both axes. It keeps references to the canvas and
// the recipe, so both must outlive it.
class FigurePainter {
 public:
  // The order of the steps matters: the rig takes its proportions before it is asked for heights,
  // the head's centre needs the hip and the radius, and the torso's shape needs the hip.
  FigurePainter(Canvas& canvas, const FigureRecipe& recipe, FigureFrame frame)
      : _canvas(canvas), _recipe(recipe), _frame(frame) {
    _rig.stretch = recipe.stretch;
    _rig.girth = recipe.girth;
    // The same radius formula stands in `Extent` and `PaintBust`; if they differ, the figure no
    // longer fits the frame worked out for it.
    _r = 0.37f * recipe.headSize;
    _hip = _rig.HipHeight();
    // The centre lies one radius above the neck's point, so a larger head grows upwards from the
    // neck instead of sinking into the body.
    _head = {0.0f, _hip + _rig.Neck().y + _r};
    // In pixels, and at least one, so small icons keep a visible rim: at 20 pixels per unit, 0.03
    // units would be only 0.6.
    _rim = std::max(1.0f, L(0.03f));
    const auto& c = recipe.colours;
    _skin = Hex(c.skin);
    _shirt = Hex(c.shirt);
    _trousers = Hex(c.trousers);
    _shoes = Hex(c.shoes);
    _accent = Hex(c.accent);
    _hair = Hex(c.hair);
    _torso = TorsoShape();
  }

  // Nothing is sorted by depth, so the order of calls is the layering. The hip block covers the
  // tops of the legs and robe, the torso covers the hip block, and the head comes last, over the
  // neck and any arm that reaches it.
  void Paint(Pose pose) {
    Behind();
    Legs();
    Skirts();
    Solid(Block(0.0f, _hip + 0.02f, 0.8f * G(), 0.3f, 0.08f), _trousers);
    Solid(_torso, _shirt);
    for (Prop prop : _recipe.props) Front(prop);
    Solid(Block(0.0f, _hip + 1.24f * S(), 0.26f, 0.2f, 0.05f), _skin);
    Hands(pose);
    Head();
  }

  // Figure units from the ground to the top of the headgear, and to the widest reach either side.
  static std::pair<float, float> Extent(const FigureRecipe& recipe, Pose pose) {
    // Works without a painter, because the scale must be known before a frame can exist. The
    // proportions are set up as the constructor does it.
    content_gen::FigureRig rig;
    rig.stretch = recipe.stretch;
    rig.girth = recipe.girth;
    const float r = 0.37f * recipe.headSize;
    const float headY = rig.HipHeight() + rig.Neck().y + r;
    // A bare head counts as one radius above its centre; only the tallest piece of gear matters,
    // since pieces are not stacked. A crown on a head of radius 0.37 adds 1.75 * 0.37, about 0.65
    // units.
    float top = 1.0f;
    for (Gear g : recipe.gear) top = std::max(top, GearTop(g));
    float height = headY + r * top;
    // The widest of the limbs, the body and the head; 1.75 radii is where the points of the cowboy
    // hat's brim end.
    float half = std::max({0.55f * rig.Spread() + 0.4f, 0.5f * recipe.girth + 0.15f, 1.75f * r});
    // The longest wing capsule ends 1.45 units from the middle, and the rest is room for its round
    // tip.
    if (Has(recipe.props, Prop::Wings)) half = std::max(half, 1.6f);
    // Matches the lower corners of the cape drawn in `Behind`.
    if (Has(recipe.props, Prop::Cape)) half = std::max(half, 0.8f * recipe.girth);
    // Leaves room for the bat. With stretch and girth at 1, its end lies 0.7 + 0.866 * 1.7, about
    // 2.17 units above the hip and 0.35 + 0.85 = 1.2 units to the side, before its round end is
    // added.
    if (pose == Pose::Batting) {
      height = std::max(height, rig.HipHeight() + 2.5f * recipe.stretch);
      half = std::max(half, 0.3f * recipe.girth + 1.15f);
    }
    // The raised ball hand reaches 0.55 units past the shoulder in `Hands`; this keeps it and the
    // ball in view.
    if (pose == Pose::WindUp) half = std::max(half, 0.55f * rig.Spread() + 0.9f);
    return {height, half};
  }

 private:
  float S() const { return _recipe.stretch; }
  float G() const { return _recipe.girth; }
  float L(float units) const { return units * _frame.scale; }
  // A point of the figure: units from the middle between the feet, x to the figure's right, y up.
  Vec2 P(float x, float y) const { return {_frame.feet.x - x * _frame.scale, _frame.feet.y - y * _frame.scale}; }
  // A point of the head, in head radii from the face's centre.
  Vec2 H(float x, float y) const { return P(_head.x + x * _r, _head.y + y * _r); }
  // Head radii to pixels: 0.5 radii of a 0.37 head at 100 pixels per unit is 18.5.
  float R(float radii) const { return L(radii * _r); }

  // A rounded box by its centre and size in figure units, corners of `round` units.
  Shape Block(float x, float y, float w, float h, float round) const {
    // Only the centre has to go through the flipped axes, since the box is symmetrical about it.
    const Vec2 c = P(x, y);
    const art::Box b{c.x - L(w) * 0.5f, c.y - L(h) * 0.5f, c.x + L(w) * 0.5f, c.y + L(h) * 0.5f};
    // The corner radius is capped at half the shorter side: a bar 0.2 units tall that asks for
    // corners of 0.15 gets 0.1.
    return RoundedBox(b, std::min({L(round), L(w) * 0.5f, L(h) * 0.5f}));
  }
  // The same in head radii round the face's centre.
  Shape HeadBox(float x, float y, float w, float h, float round) const {
    // Position, size and corners are all scaled by the head's radius, so gear keeps its fit on a
    // head of any size.
    return Block(_head.x + x * _r, _head.y + y * _r, w * _r, h * _r, round * _r);
  }
  // Everything of the head above (or below) the height `y`, in head radii.
  Shape HeadAbove(float y) const {
    // A box 8 radii wide and 4 high, large enough to act as a half plane when a head shape is cut
    // with it. Pixel y grows downwards, so "above" is the smaller y.
    const Vec2 edge = H(0.0f, y);
    return RoundedBox({edge.x - R(4.0f), edge.y - R(4.0f), edge.x + R(4.0f), edge.y}, 0.0f);
  }
  Shape HeadBelow(float y) const {
    const Vec2 edge = H(0.0f, y);
    return RoundedBox({edge.x - R(4.0f), edge.y, edge.x + R(4.0f), edge.y + R(4.0f)}, 0.0f);
  }
  Shape Tri(Vec2 a, Vec2 b, Vec2 c) const { return Polygon({a, b, c}); }

  // A lit part with its rim.
  void Solid(const Shape& s, Color c) {
    // The light runs over the shape's own bounds, so each part is shaded by itself. Joining pieces
    // with `Union` before this call therefore gives them one shared light and one rim, with no
    // lines where they meet.
    _canvas.Fill(s, Lit(c, s.bounds));
    _canvas.Fill(Outline(s, _rim), Hex(palette::INK, 0.45f));
  }
  // A part that shines by itself, as the unlit parts of the 3D figures do: a soft halo and no rim.
  void Glow(const Shape& s, Color c) {
    // The halo fades in a straight line from alpha 0.45 at the edge to 0 at `reach`: with a reach
    // of 9 pixels, a point 3 pixels out gets 0.45 * 0.667, or 0.3. The floor of 2 pixels keeps it
    // visible on small pictures.
    const float reach = std::max(2.0f, L(0.09f));
    const auto d = s.distance;
    _canvas.Fill(Grown(s, reach), [d, reach, c](Vec2 p) {
      Color halo = c;
      halo.a = 0.45f * std::clamp(1.0f - d(p) / reach, 0.0f, 1.0f);
      return halo;
    });
    // Painted after the halo, which also fills the inside of the shape and would otherwise tint
    // the part.
    _canvas.Fill(s, VerticalGradient(Mix(c, WHITE, 0.35f), c, s.bounds.top, s.bounds.bottom));
  }

  // The forms share one centre and height, from 0.03 stretch units below the hip to 1.27 above it,
  // so props placed on the body suit them all. The result is kept in `_torso`, as `Front` and the
  // paint order both use it.
  Shape TorsoShape() const {
    const float w = 0.85f * G(), h = 1.3f * S(), y = _hip + 0.62f * S();
    switch (_recipe.torso) {
      case content_gen::Shape::Sphere: return Ellipse(P(0.0f, y), L(w * 0.52f), L(h * 0.5f));
      case content_gen::Shape::Capsule: return Block(0.0f, y, w, h, w * 0.45f);
      case content_gen::Shape::Cylinder: return Block(0.0f, y, w, h, 0.2f);
      default: return Block(0.0f, y, w, h, 0.1f);
    }
  }

  // What shows of the parts behind the figure.
  void Behind() {
    // Props come before gear, and within each list the recipe's order decides which part overlaps
    // which.
    const float s = S(), g = G();
    for (Prop prop : _recipe.props) {
      switch (prop) {
        case Prop::Cape:
          // A cape seen from the front shows its lining, flaring out below the arms.
          Solid(Polygon({P(-0.42f * g, _hip + 1.2f * s), P(0.42f * g, _hip + 1.2f * s), P(0.8f * g, _hip - 0.45f * s),
                         P(-0.8f * g, _hip - 0.45f * s)}),
                Mix(_accent, BLACK, 0.2f));
          break;
        case Prop::Wings:
          for (float side : {-1.0f, 1.0f}) {
            const Vec2 root = P(side * 0.25f * g, _hip + 1.0f * s);
            // Three capsules fan out from one root to tips at falling heights, 1.65, 1.25 and
            // 0.85. They are joined first, so the rim follows only the outside of the wing.
            Shape wing = Capsule(root, P(side * 1.45f, _hip + 1.65f * s), L(0.34f));
            wing = Union(std::move(wing), Capsule(root, P(side * 1.35f, _hip + 1.25f * s), L(0.32f)));
            wing = Union(std::move(wing), Capsule(root, P(side * 1.1f, _hip + 0.85f * s), L(0.3f)));
            Solid(wing, _hair);
          }
          break;
        case Prop::BackSpikes:
          for (float side : {-1.0f, 1.0f}) {
            // The base at 1.15 lies below the torso's top at 1.27, so the torso hides it and only
            // the tips stand out over the shoulders.
            const float x = side * 0.3f * g;
            Solid(Tri(P(x - 0.12f, _hip + 1.15f * s), P(x + 0.12f, _hip + 1.15f * s), P(x * 1.2f, _hip + 1.5f * s)),
                  _accent);
          }
          break;
        case Prop::Tail: {
          // Negative x is the figure's left, which appears on the right of the picture. Both
          // capsules share point `b`, so the bend has no gap.
          const Vec2 a = P(-0.2f * g, _hip - 0.05f);
          const Vec2 b = P(-0.55f * g - 0.3f, _hip - 0.3f * s);
          const Vec2 c = P(-0.6f * g - 0.45f, _hip + 0.25f * s);
          Solid(Union(Capsule(a, b, L(0.18f)), Capsule(b, c, L(0.16f))), _hair);
          break;
        }
        default: break;
      }
    }
    for (Gear g : _recipe.gear) BehindHead(g);
  }

  // Gear that the body and head must partly cover. Some kinds have a second half painted later:
  // long hair, ponytail and afro get their front in `HeadGear`, bear ears their muzzle there, and
  // panda ears their eye patches in `Head`.
  void BehindHead(Gear gear) {
    switch (gear) {
      // Reaches from 0.45 down to -1.65 radii; the chin is at -1, so the hair hangs below it on
      // both sides of the neck.
      case Gear::LongHair: Solid(HeadBox(0.0f, -0.6f, 1.8f, 2.1f, 0.5f), _hair); break;
      case Gear::Ponytail: Solid(Capsule(H(-0.55f, 0.5f), H(-1.25f, -0.75f), R(0.55f)), _hair); break;
      // The same ellipse returns in `HeadGear`, cut at the brow, to cover the top of the face.
      // Change both together or the outline will show a step.
      case Gear::Afro: Solid(Ellipse(H(0.0f, 0.55f), R(1.5f), R(1.3f)), _hair); break;
      case Gear::PandaEars:
        for (float side : {-1.0f, 1.0f}) Solid(Circle(H(side * 0.72f, 0.75f), R(0.36f)), _hair);
        break;
      case Gear::BearEars:
        for (float side : {-1.0f, 1.0f}) {
          Solid(Circle(H(side * 0.7f, 0.8f), R(0.32f)), _hair);
          _canvas.Fill(Circle(H(side * 0.7f, 0.8f), R(0.16f)), Mix(_hair, _skin, 0.5f));
        }
        break;
      case Gear::CatEars:
        for (float side : {-1.0f, 1.0f}) {
          // The triangle's lower edge lies about at the head's outline, so the head painted later
          // hides the join. The inner ear is a plain fill without a rim.
          Solid(Tri(H(side * 0.2f, 0.8f), H(side * 0.98f, 0.42f), H(side * 0.82f, 1.3f)), _hair);
          _canvas.Fill(Tri(H(side * 0.42f, 0.78f), H(side * 0.86f, 0.56f), H(side * 0.78f, 1.08f)),
                       Mix(_hair, INNER_EAR, 0.55f));
        }
        break;
      case Gear::BunnyEars:
        for (float side : {-1.0f, 1.0f}) {
          Solid(Capsule(H(side * 0.32f, 0.6f), H(side * 0.5f, 2.3f), R(0.42f)), _hair);
          _canvas.Fill(Capsule(H(side * 0.34f, 0.9f), H(side * 0.49f, 2.2f), R(0.18f)), Mix(_hair, INNER_EAR, 0.6f));
        }
        break;
      case Gear::Flame:
        // The large flame goes first and the small bright one over it. Their round lower parts
        // overlap the head, which is painted later and hides them.
        Glow(Union(Circle(H(0.0f, 0.85f), R(0.66f)), Tri(H(-0.64f, 1.0f), H(0.64f, 1.0f), H(-0.15f, 2.3f))), _accent);
        Glow(Union(Circle(H(0.0f, 0.85f), R(0.36f)), Tri(H(-0.35f, 0.9f), H(0.35f, 0.9f), H(-0.05f, 1.75f))), HALO);
        break;
      case Gear::Spikes:
        Glow(Tri(H(-0.24f, 0.7f), H(0.24f, 0.7f), H(0.0f, 1.7f)), _accent);
        for (float side : {-1.0f, 1.0f})
          Glow(Tri(H(side * 0.45f, 0.7f), H(side * 0.85f, 0.4f), H(side * 1.05f, 1.45f)), _accent);
        break;
      default: break;
    }
  }

  void Legs() {
    // Girth thickens the legs only above 1.25, where 0.8 * girth passes 1: a girth of 1.5 gives a
    // factor of 1.2, while a slim figure keeps its full leg width.
    const float w = 0.31f * _recipe.limbs * std::max(1.0f, 0.8f * G());
    const float length = _rig.LegLength();
    for (float side : {-1.0f, 1.0f}) {
      const float hipX = side * content_gen::FigureRig::HIP_SPREAD * _rig.Spread();
      // The feet stand 15 percent further out than the hips, for a slightly spread stance.
      const float footX = hipX * 1.15f;
      // Both ends are drawn in by half the width to leave room for the capsule's round caps.
      Solid(Capsule(P(hipX, _hip - w * 0.5f), P(footX, _hip - length + w * 0.5f), L(w)), _trousers);
      // Centred at 0.09 with a height of 0.18, so the sole rests on the ground line at 0. Painted
      // after the leg to cover its end.
      Solid(Block(footX + side * 0.04f, 0.09f, w + 0.14f, 0.18f, 0.08f), _shoes);
    }
  }

  // The robe over the legs, or the lamp spirit's glowing wisp round them.
  void Skirts() {
    // Called after `Legs` so that these cover the legs, and before the hip block and torso so that
    // the body covers their upper edge.
    const float s = S(), g = G();
    if (Has(_recipe.props, Prop::Robe)) {
      Solid(Polygon({P(-0.48f * g, _hip + 0.08f * s), P(0.48f * g, _hip + 0.08f * s), P(0.62f * g, _hip - 0.92f * s),
                     P(-0.62f * g, _hip - 0.92f * s)}),
            _shirt);
    }
    if (Has(_recipe.props, Prop::Wisp)) {
      Glow(Union(Ellipse(P(0.0f, _hip - 0.1f * s), L(0.53f * g), L(0.35f * s)),
                 Tri(P(0.5f * g, _hip - 0.2f * s), P(-0.5f * g, _hip - 0.2f * s), P(-0.15f, _hip - 1.2f * s))),
           _accent);
    }
  }

  // The props worn on the front of the body, kept inside the torso's outline where they wrap round it.
  void Front(Prop prop) {
    // Called once per prop in the recipe's order, after the torso and before the arms, so later
    // props lie over earlier ones and the arms pass in front of them all.
    const float s = S(), g = G();
    switch (prop) {
      case Prop::Belt:
        // The height above the hip is not stretched, so the belt stays at the waist of a tall
        // figure. It is slightly wider than the torso, 0.9 against 0.85, and stands out at both
        // sides.
        Solid(Block(0.0f, _hip + 0.16f, 0.9f * g, 0.12f, 0.04f), _accent);
        _canvas.Fill(Block(0.0f, _hip + 0.16f, 0.14f, 0.09f, 0.02f), Mix(_accent, WHITE, 0.5f));
        break;
      case Prop::ChampionBelt:
        Solid(Block(0.0f, _hip + 0.16f, 0.92f * g, 0.2f, 0.06f), _accent);
        Solid(Block(0.0f, _hip + 0.16f, 0.36f, 0.26f, 0.08f), GOLD);
        _canvas.Fill(Outline(Circle(P(0.0f, _hip + 0.16f), L(0.07f)), L(0.025f)), Mix(GOLD, BLACK, 0.25f));
        break;
      case Prop::Stripes:
        // The bars sit at 0.45 and 0.81 of the stretch above the hip. They are wider than the body
        // and cut by its outline, so their ends follow a round torso too.
        for (int i = 0; i < 2; ++i)
          Solid(Intersect(Block(0.0f, _hip + (0.45f + 0.36f * static_cast<float>(i)) * s, 1.0f * g + 0.2f, 0.11f, 0.0f),
                          _torso),
                _accent);
        break;
      case Prop::Vest:
        // Each panel spans 0.15 to 0.45 girths from the middle, which leaves a strip of shirt
        // between them; the torso's outline trims the outer edge.
        for (float side : {-1.0f, 1.0f})
          Solid(Intersect(Block(side * 0.3f * g, _hip + 0.68f * s, 0.3f * g, 1.1f * s, 0.04f), _torso), _accent);
        break;
      case Prop::Sash: {
        const Vec2 centre = P(0.0f, _hip + 0.66f * s);
        // Turned first and cut afterwards, so the torso's outline stays upright. The strip is 1.6
        // long against a torso of 1.3, which gives the outline something to cut at both ends. The
        // angle is in turns, hence the division by 360.
        Solid(Intersect(Rotate(Block(0.0f, _hip + 0.66f * s, 0.16f, 1.6f * s, 0.0f), centre, -35.0 / 360.0), _torso),
              _accent);
        break;
      }
      case Prop::Apron: Solid(Block(0.0f, _hip + 0.32f * s, 0.7f * g, 1.0f * s, 0.06f), CLOTH); break;
      case Prop::Mawashi:
        Solid(Block(0.0f, _hip + 0.06f, 0.96f * g, 0.38f, 0.1f), _accent);
        Solid(Block(0.0f, _hip - 0.22f, 0.3f, 0.4f, 0.04f), _accent);
        break;
      case Prop::ChestDisc:
        Glow(Circle(P(0.0f, _hip + 0.88f * s), L(0.15f)), _accent);
        _canvas.Fill(Circle(P(0.0f, _hip + 0.88f * s), L(0.06f)), Hex(palette::WHITE, 0.85f));
        break;
      case Prop::ChestNumber: Solid(Block(0.16f * g, _hip + 0.9f * s, 0.2f, 0.24f, 0.03f), _accent); break;
      case Prop::Scarf:
        // The hanging end is painted first and turns about a point at the height of the neck wrap,
        // which then covers its top.
        Solid(Rotate(Block(0.12f, _hip + 0.95f * s, 0.15f, 0.5f, 0.04f), P(0.12f, _hip + 1.2f * s), -12.0 / 360.0),
              _accent);
        Solid(Block(0.0f, _hip + 1.2f * s, 0.58f, 0.18f, 0.09f), _accent);
        break;
      case Prop::Beads: {
        const Vec2 c = P(0.0f, _hip + 1.16f * s);
        // Seven beads at equal steps from 0.3 to 0.7 of a turn, with the fourth at 0.5. Dividing
        // by 6.0 puts the last bead exactly on the end of the arc.
        for (int i = 0; i < 7; ++i) _canvas.Fill(Circle(OnCircle(c, L(0.26f), 0.3 + 0.4 * i / 6.0), L(0.045f)), BEADS);
        Solid(Circle(P(0.0f, _hip + 0.9f * s), L(0.07f)), BEADS);
        break;
      }
      case Prop::Backpack:
        // The pack itself hangs behind; its straps come over the shoulders.
        for (float side : {-1.0f, 1.0f})
          Solid(Intersect(Block(side * 0.24f * g, _hip + 0.85f * s, 0.1f, 0.9f * s, 0.03f), _torso), _hair);
        break;
      default: break;  // on the back (numbers), on the arms, or drawn behind or below
    }
  }

  // The elbow between `shoulder` and `hand` with the arm's two lengths, bent towards `bend`.
  static Vec2 Elbow(Vec2 shoulder, Vec2 hand, float upper, float lower, Vec2 bend) {
    // Solves the triangle of shoulder, elbow and hand. `along` is how far the elbow lies on the
    // line to the hand and `off` its distance from that line: lengths 0.5 and 0.4 with a hand 0.6
    // away give 0.375 and about 0.33.
    Vec2 to = hand - shoulder;
    float d = Length(to);
    // With the hand on the shoulder there is no direction to divide out, so the upper arm simply
    // follows `bend`, which must have length 1.
    if (d < 1e-4f) return shoulder + bend * upper;
    const Vec2 dir = to * (1.0f / d);
    // Keeps the distance just inside what the two lengths can span. A hand too far away gives an
    // almost straight arm, one too near a tightly folded one.
    d = std::clamp(d, std::abs(upper - lower) + 1e-3f, upper + lower - 1e-3f);
    const float along = (upper * upper - lower * lower + d * d) / (2.0f * d);
    const float off = std::sqrt(std::max(0.0f, upper * upper - along * along));
    // The elbow could lie on either side of the line; the dot product picks the side of `bend`.
    // For an arm pointing down, `perp` is (1, 0), and a bend of (-0.6, -0.8) flips it to (-1, 0).
    Vec2 perp{-dir.y, dir.x};
    if (perp.x * bend.x + perp.y * bend.y < 0.0f) perp = perp * -1.0f;
    return shoulder + dir * along + perp * off;
  }

  // Also settles the layering: a glove is painted instead of the hand, while a ball is painted
  // before it.
  enum class Holds : std::uint8_t { Nothing, Glove, Ball };

  // One arm from its shoulder to `hand` (figure units), with what the figure wears on it.
  void Arm(float side, Vec2 hand, Holds holds) {
    const float s = S();
    const Vec2 shoulder{side * content_gen::FigureRig::SHOULDER_SPREAD * _rig.Spread(),
                        _hip + content_gen::FigureRig::SHOULDER_HEIGHT * s};
    const float upper = _rig.UpperArm(), lower = _rig.Forearm();
    // The elbow is asked to point outwards and down, away from the body; the direction has length
    // 1, as `Elbow` needs.
    const Vec2 elbow = Elbow(shoulder, hand, upper, lower, {side * 0.6f, -0.8f});
    // The hand's centre at the forearm's length from the elbow, along the way to the target.
    const Vec2 towards = hand - elbow;
    // For a target within reach this is the target itself; for one further away the hand stops at
    // the arm's end, pointing towards it. The floor avoids a division by zero when the elbow lies
    // on the target.
    const Vec2 palm = elbow + towards * (lower / std::max(Length(towards), 1e-4f));
    const float w = 0.24f * _recipe.limbs;
    const Color sleeve = _recipe.sleeves ? _shirt : _skin;
    // Drawn from just inside the shoulder, so the arm grows out of the body's outline.
    const Vec2 root{shoulder.x - side * w * 0.35f, shoulder.y - w * 0.2f};
    Solid(Capsule(P(root.x, root.y), P(elbow.x, elbow.y), L(w)), sleeve);
    // Painted over the upper arm and a little thinner, so the joint at the elbow stays covered.
    Solid(Capsule(P(elbow.x, elbow.y), P(palm.x, palm.y), L(w * 0.92f)), sleeve);
    const auto along = [](Vec2 a, Vec2 b, float t) { return a + (b - a) * t; };
    if (Has(_recipe.props, Prop::ArmBands)) {
      // The band covers 45 to 62 percent of the upper arm and is wider than the sleeve, so it
      // shows on both sides of it.
      const Vec2 a = along(shoulder, elbow, 0.45f), b = along(shoulder, elbow, 0.62f);
      Solid(Capsule(P(a.x, a.y), P(b.x, b.y), L(w + 0.06f)), _accent);
    }
    if (Has(_recipe.props, Prop::Bracelets)) {
      const Vec2 a = along(elbow, palm, 0.62f), b = along(elbow, palm, 0.78f);
      Solid(Capsule(P(a.x, a.y), P(b.x, b.y), L(w + 0.07f)), GOLD);
    }
    if (Has(_recipe.props, Prop::ShoulderPads))
      Solid(Block(shoulder.x, shoulder.y + 0.02f, 0.46f, 0.26f, 0.08f), _accent);
    switch (holds) {
      case Holds::Glove: {
        const Vec2 c = P(palm.x, palm.y + 0.05f);
        Solid(Ellipse(c, L(0.3f), L(0.28f)), GLOVE);
        // The offset is added after the change to pixels, so a positive y moves the glove's pocket
        // down in the picture.
        _canvas.Fill(Ellipse(c + Vec2{0.0f, L(0.03f)}, L(0.16f), L(0.13f)), Mix(GLOVE, BLACK, 0.25f));
        break;
      }
      // The ball comes first and the hand follows by falling through, so the fingers cover the
      // ball's lower edge.
      case Holds::Ball: PaintBall(_canvas, P(palm.x + 0.04f, palm.y + 0.17f), L(0.18f), false); [[fallthrough]];
      case Holds::Nothing: {
        const bool gloves = Has(_recipe.props, Prop::Gloves);
        Solid(Circle(P(palm.x, palm.y), L((gloves ? 0.22f : 0.15f) * _recipe.limbs)), gloves ? _accent : _skin);
        break;
      }
    }
  }

  // `t` runs along the bat in figure units from `grip`, negative towards the knob. `dir` should
  // have length 1, or the bat's length and width both change.
  void Bat(Vec2 grip, Vec2 dir) {
    const auto at = [&](float t) {
      const Vec2 p = grip + dir * t;
      return P(p.x, p.y);
    };
    const Vec2 across{dir.y * _frame.scale, -dir.x * _frame.scale};  // square to the bat, in pixels
    Shape bat = Capsule(at(-0.28f), at(0.7f), L(0.1f));
    bat = Union(std::move(bat), Circle(at(-0.3f), L(0.075f)));
    Solid(bat, HANDLE);
    // The barrel starts at 0.55, before the handle ends at 0.7, so the overlap hides the join. It
    // widens from 0.11 to 0.21 units, and the circle of radius 0.105 rounds off its end.
    const Vec2 a = at(0.55f), b = at(1.7f);
    Solid(Union(Polygon({a + across * 0.055f, b + across * 0.105f, b - across * 0.105f, a - across * 0.055f}),
                Circle(b, L(0.105f))),
          BARREL);
  }

  void Hands(Pose pose) {
    const float s = S(), g = G();
    const float shoulderX = content_gen::FigureRig::SHOULDER_SPREAD * _rig.Spread();
    const float shoulderY = _hip + content_gen::FigureRig::SHOULDER_HEIGHT * s;
    const float reach = _rig.UpperArm() + _rig.Forearm();
    switch (pose) {
      case Pose::Standing:
        // The target lies a full arm's length down and 0.2 out, just beyond reach, so `Elbow`
        // clamps it and the arms hang nearly straight.
        for (float side : {-1.0f, 1.0f}) Arm(side, {side * (shoulderX + 0.2f), shoulderY - reach}, Holds::Nothing);
        break;
      case Pose::Batting: {
        // The bat is painted before the arms, so both hands close over the handle. The left hand
        // takes the place 0.1 below the grip and the right one 0.12 above it.
        const Vec2 grip{0.3f * g + 0.05f, _hip + 0.7f * s};
        const Vec2 dir{0.5f, 0.866f};
        Bat(grip, dir);
        Arm(-1.0f, grip - dir * 0.1f, Holds::Nothing);
        Arm(1.0f, grip + dir * 0.12f, Holds::Nothing);
        break;
      }
      case Pose::Pitching:
        // The glove arm goes first, so the ball and its hand lie over the glove where they meet.
        Arm(-1.0f, {-0.05f, _hip + 0.85f * s}, Holds::Glove);
        Arm(1.0f, {0.16f, _hip + 0.8f * s}, Holds::Ball);
        break;
      case Pose::WindUp:
        Arm(-1.0f, {-0.25f, _hip + 0.95f * s}, Holds::Glove);
        // A raised hand here must stay within the extra width `Extent` allows for this pose.
        Arm(1.0f, {shoulderX + 0.55f, shoulderY + 0.75f}, Holds::Ball);
        break;
    }
  }

  // Works outwards from the skull: coverings, cheeks, eyes, mouth, then hair and the other gear.
  // The coverings are painted here and not in `HeadGear`, because the eyes must come on top of
  // them.
  void Head() {
    const std::vector<Gear>& gear = _recipe.gear;
    Solid(Circle(H(0.0f, 0.0f), R(1.0f)), _skin);

    // Whatever covers the face, with the eyes drawn on it.
    const bool hood = Has(gear, Gear::Hood), mask = Has(gear, Gear::WrestlerMask);
    const bool shell = Has(gear, Gear::ArmourHelmet), panda = Has(gear, Gear::PandaEars);
    if (hood) {
      Solid(Circle(H(0.0f, 0.06f), R(1.13f)), _shirt);
      // The opening in the hood is centred at 0.15, the height of the eyes, and is wide enough for
      // both.
      _canvas.Fill(HeadBox(0.0f, 0.15f, 1.3f, 0.42f, 0.2f), _skin);
    }
    if (mask) {
      Solid(Circle(H(0.0f, 0.0f), R(1.07f)), _accent);
      for (float side : {-1.0f, 1.0f})
        _canvas.Fill(Rotate(Ellipse(H(side * 0.38f, 0.15f), R(0.34f), R(0.24f)), H(side * 0.38f, 0.15f), side * 0.04),
                     _hair);
      Solid(HeadBox(0.0f, 0.95f, 0.24f, 0.5f, 0.12f), _hair);
    }
    if (shell) {
      Solid(Circle(H(0.0f, 0.04f), R(1.1f)), _shirt);
      Solid(HeadBox(0.0f, -0.72f, 1.2f, 0.5f, 0.2f), _hair);
    }
    if (panda) {
      for (float side : {-1.0f, 1.0f})
        _canvas.Fill(Rotate(Ellipse(H(side * 0.38f, 0.1f), R(0.26f), R(0.33f)), H(side * 0.38f, 0.1f), -side * 0.07),
                     _hair);
    }
    // Panda ears do not count as covering: that face keeps its cheeks and mouth, and only its eyes
    // are treated differently.
    const bool covered = hood || mask || shell;
    if (!covered) {
      for (float side : {-1.0f, 1.0f}) _canvas.Fill(Circle(H(side * 0.6f, -0.24f), R(0.15f)), BLUSH);
    }
    // Visor and goggles replace the eyes. An eye patch does not, as it is painted later over one
    // finished eye.
    if (!Has(gear, Gear::Visor) && !Has(gear, Gear::Goggles)) {
      for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye = H(side * 0.36f, 0.15f);
        // A white eyeball keeps the dark pupil visible on a coloured covering or a dark patch.
        if (covered || panda) _canvas.Fill(Circle(eye, R(0.17f)), CLOTH);
        _canvas.Fill(Circle(eye, R(0.11f)), panda ? DARK : EYE);
        // Offset in pixels to the upper left for both eyes, in line with the light in `Lit`.
        _canvas.Fill(Circle(eye + Vec2{-R(0.035f), -R(0.04f)}, R(0.04f)), WHITE);
      }
    }
    if (!Has(gear, Gear::Beard) && !hood && !shell && !mask) {
      // The smile is the part of a ring below -0.2 radii, an arc about 0.52 radii wide. A beard or
      // a covering replaces it.
      _canvas.Fill(Intersect(Outline(Circle(H(0.0f, 0.02f), R(0.34f)), R(0.08f)), HeadBelow(-0.2f)),
                   Hex(palette::INK, 0.8f));
    }

    // Hair first, so hats and bands sit on it.
    for (Gear g : gear) {
      if (IsHair(g)) HeadGear(g);
    }
    for (Gear g : gear) {
      if (!IsHair(g)) HeadGear(g);
    }
  }

  // Decides which of the two passes in `Head` paints a piece. A hairstyle left out here would join
  // the hats in the recipe's order and could end up over one.
  static bool IsHair(Gear g) {
    return g == Gear::Hair || g == Gear::LongHair || g == Gear::Ponytail || g == Gear::Topknot || g == Gear::Mohawk ||
           g == Gear::Afro || g == Gear::Bald;
  }

  // The crop on top of the head down to the brow, with a swept fringe and the sides over the ears.
  Shape HairCrop() const {
    // The brow line is at 0.34; the circle dips to 0.28 on one side as the fringe, and the side
    // boxes reach down to 0.09. Cutting it all with a circle of 1.06 leaves hair just proud of the
    // skin.
    Shape crop = Union(HeadAbove(0.34f), Circle(H(0.35f, 0.58f), R(0.3f)));
    for (float side : {-1.0f, 1.0f}) crop = Union(std::move(crop), HeadBox(side * 0.92f, 0.3f, 0.24f, 0.42f, 0.1f));
    return Intersect(Circle(H(0.0f, 0.0f), R(1.06f)), std::move(crop));
  }

  void HeadGear(Gear gear) {
    switch (gear) {
      case Gear::Hair:
      case Gear::LongHair:
      case Gear::Ponytail: Solid(HairCrop(), _hair); break;
      case Gear::Topknot:
        Solid(HairCrop(), _hair);
        Solid(Circle(H(0.0f, 1.12f), R(0.32f)), _hair);
        break;
      case Gear::Mohawk: Solid(HeadBox(0.0f, 0.95f, 0.36f, 1.0f, 0.16f), _hair); break;
      case Gear::Afro: Solid(Intersect(Ellipse(H(0.0f, 0.55f), R(1.5f), R(1.3f)), HeadAbove(0.42f)), _hair); break;
      case Gear::Bald: _canvas.Fill(Ellipse(H(0.35f, 0.64f), R(0.24f), R(0.13f)), SHINE); break;
      case Gear::Cap:
        // The dome is cut at 0.34 and the peak is centred on that same height, so it hides the
        // straight edge.
        Solid(Intersect(Circle(H(0.0f, 0.05f), R(1.05f)), HeadAbove(0.34f)), _accent);
        Solid(HeadBox(0.0f, 0.34f, 1.4f, 0.22f, 0.11f), Mix(_accent, BLACK, 0.15f));
        _canvas.Fill(Circle(H(0.0f, 1.05f), R(0.09f)), Mix(_accent, BLACK, 0.2f));
        break;
      case Gear::CapBack:
        // Worn backwards: the strap's opening faces the front.
        Solid(Subtract(Intersect(Circle(H(0.0f, 0.05f), R(1.05f)), HeadAbove(0.34f)), Circle(H(0.0f, 0.34f), R(0.24f))),
              _accent);
        _canvas.Fill(Circle(H(0.0f, 1.05f), R(0.09f)), Mix(_accent, BLACK, 0.2f));
        break;
      case Gear::Helmet:
        // The ear guard is joined to the shell on one side only, the figure's right, which is the
        // left of the picture.
        Solid(Union(Intersect(Ellipse(H(0.0f, 0.2f), R(1.13f), R(0.93f)), HeadAbove(0.32f)),
                    HeadBox(1.0f, -0.2f, 0.34f, 1.0f, 0.16f)),
              _accent);
        Solid(HeadBox(0.0f, 0.34f, 1.3f, 0.18f, 0.09f), Mix(_accent, BLACK, 0.15f));
        _canvas.Fill(Ellipse(H(0.4f, 0.78f), R(0.24f), R(0.12f)), Hex(palette::WHITE, 0.5f));
        break;
      case Gear::ArmyHelmet:
        Solid(Intersect(Ellipse(H(0.0f, 0.4f), R(1.15f), R(0.8f)), HeadAbove(0.3f)), _accent);
        Solid(HeadBox(0.0f, 0.3f, 2.7f, 0.16f, 0.08f), Mix(_accent, BLACK, 0.1f));
        break;
      case Gear::Bandana:
        Solid(Intersect(Ellipse(H(0.0f, 0.35f), R(1.08f), R(0.7f)), HeadAbove(0.3f)), _accent);
        Solid(Union(Tri(H(-0.95f, 0.45f), H(-1.45f, 0.75f), H(-1.35f, 0.25f)),
                    Tri(H(-0.95f, 0.45f), H(-1.3f, 0.0f), H(-1.1f, -0.05f))),
              _accent);
        break;
      case Gear::Headband:
        // The bar is wider than the head and cut by a circle of 1.04, so the band's ends follow
        // the head's curve.
        Solid(Intersect(Circle(H(0.0f, 0.0f), R(1.04f)), HeadBox(0.0f, 0.44f, 2.4f, 0.3f, 0.0f)), _accent);
        Solid(Union(Capsule(H(-1.0f, 0.44f), H(-1.38f, 0.1f), R(0.14f)),
                    Capsule(H(-1.0f, 0.44f), H(-1.45f, 0.4f), R(0.14f))),
              _accent);
        break;
      case Gear::Beard:
        // The boxed part reaches -1.15 radii, just below the chin, and gives the beard its fuller
        // lower edge.
        Solid(Union(Intersect(Circle(H(0.0f, -0.05f), R(1.02f)), HeadBelow(-0.12f)),
                    HeadBox(0.0f, -0.7f, 1.3f, 0.9f, 0.45f)),
              _hair);
        break;
      case Gear::Moustache:
        Solid(Union(Ellipse(H(0.22f, -0.3f), R(0.3f), R(0.12f)), Ellipse(H(-0.22f, -0.3f), R(0.3f), R(0.12f))), _hair);
        break;
      case Gear::EyePatch:
        _canvas.Fill(Capsule(H(1.0f, 0.6f), H(-1.0f, 0.38f), R(0.07f)), DARK);
        // Centred where `Head` puts the figure's right eye; move both together. The strap is
        // painted first and runs under the patch.
        Solid(HeadBox(0.36f, 0.15f, 0.46f, 0.42f, 0.14f), DARK);
        break;
      case Gear::Goggles:
        Solid(Intersect(Circle(H(0.0f, 0.0f), R(1.05f)), HeadBox(0.0f, 0.15f, 2.4f, 0.3f, 0.0f)), DARK);
        for (float side : {-1.0f, 1.0f}) {
          _canvas.Fill(Ellipse(H(side * 0.36f, 0.15f), R(0.31f), R(0.26f)), DARK);
          Glow(Ellipse(H(side * 0.36f, 0.15f), R(0.25f), R(0.2f)), _accent);
          // The 0.1 is not mirrored by `side`, so the reflection lies at the upper left of both
          // lenses.
          _canvas.Fill(Ellipse(H(side * 0.36f + 0.1f, 0.22f), R(0.07f), R(0.05f)), Hex(palette::WHITE, 0.8f));
        }
        break;
      case Gear::Visor: Glow(HeadBox(0.0f, 0.15f, 1.45f, 0.38f, 0.17f), _accent); break;
      case Gear::BearEars:
        // The muzzle is wide enough to cover the smile that `Head` has already painted.
        Solid(Ellipse(H(0.0f, -0.34f), R(0.42f), R(0.3f)), Mix(_hair, WHITE, 0.3f));
        _canvas.Fill(Ellipse(H(0.0f, -0.22f), R(0.13f), R(0.09f)), DARK);
        break;
      case Gear::Horns:
        for (float side : {-1.0f, 1.0f})
          Solid(Tri(H(side * 0.36f, 0.8f), H(side * 0.74f, 0.55f), H(side * 0.98f, 1.45f)), _accent);
        break;
      case Gear::ChefHat:
        Solid(HeadBox(0.0f, 1.25f, 1.8f, 1.5f, 0.1f), CLOTH);
        Solid(Union(Union(Circle(H(-0.55f, 2.05f), R(0.52f)), Circle(H(0.55f, 2.05f), R(0.52f))),
                    Circle(H(0.0f, 2.15f), R(0.6f))),
              CLOTH);
        break;
      case Gear::BrimHat:
        Solid(HeadBox(0.0f, 0.95f, 1.9f, 0.9f, 0.22f), _accent);
        _canvas.Fill(HeadBox(0.0f, 0.64f, 1.9f, 0.2f, 0.0f), Mix(_accent, BLACK, 0.3f));
        // Painted last, so the brim covers the lower edge of the crown and the ribbon.
        Solid(HeadBox(0.0f, 0.55f, 3.0f, 0.16f, 0.08f), _accent);
        break;
      case Gear::CowboyHat:
        Solid(Polygon({H(-0.75f, 0.6f), H(-0.7f, 1.38f), H(-0.25f, 1.48f), H(0.0f, 1.3f), H(0.25f, 1.48f),
                       H(0.7f, 1.38f), H(0.75f, 0.6f)}),
              _accent);
        _canvas.Fill(HeadBox(0.0f, 0.72f, 1.5f, 0.16f, 0.0f), Mix(_accent, BLACK, 0.35f));
        Solid(Polygon({H(-1.75f, 0.95f), H(-1.3f, 0.56f), H(1.3f, 0.56f), H(1.75f, 0.95f), H(1.2f, 0.72f),
                       H(-1.2f, 0.72f)}),
              _accent);
        break;
      case Gear::Antenna:
        Solid(Capsule(H(0.0f, 0.9f), H(0.0f, 1.75f), R(0.14f)), DARK);
        Glow(Circle(H(0.0f, 1.85f), R(0.2f)), _accent);
        break;
      case Gear::Crown: {
        Shape crown = HeadBox(0.0f, 0.95f, 1.7f, 0.5f, 0.06f);
        for (int i = -1; i <= 1; ++i) {
          // Points at -0.55, 0 and 0.55 radii. Their bases at 1.15 lie inside the band, whose top
          // is at 1.2, so the union shows no seam.
          const float x = 0.55f * static_cast<float>(i);
          crown = Union(std::move(crown), Tri(H(x - 0.2f, 1.15f), H(x + 0.2f, 1.15f), H(x, 1.68f)));
        }
        Solid(crown, GOLD);
        Glow(Circle(H(0.0f, 0.95f), R(0.15f)), _accent);
        break;
      }
      case Gear::Halo: Glow(Outline(Ellipse(H(0.0f, 1.7f), R(0.9f), R(0.22f)), R(0.13f)), HALO); break;
      case Gear::PointedHat:
        Solid(Tri(H(-0.95f, 0.55f), H(0.95f, 0.55f), H(-0.25f, 2.75f)), _accent);
        // The brim goes over the cone's base and hides its straight lower edge.
        Solid(HeadBox(0.0f, 0.55f, 2.9f, 0.16f, 0.08f), _accent);
        break;
      case Gear::Plume:
        Solid(Union(HeadBox(0.0f, 1.4f, 0.32f, 1.1f, 0.16f), Ellipse(H(0.0f, 1.9f), R(0.24f), R(0.2f))), _accent);
        break;
      case Gear::Flame:
      case Gear::Spikes:
      case Gear::PandaEars:
      case Gear::CatEars:
      case Gear::BunnyEars:
      case Gear::Hood:
      case Gear::WrestlerMask:
      case Gear::ArmourHelmet: break;  // drawn behind the head or as its covering
    }
  }

  Canvas& _canvas;
  const FigureRecipe& _recipe;
  // The feet's position in pixels and the pixels per figure unit.
  FigureFrame _frame;
  content_gen::FigureRig _rig;
  // The head's radius in figure units, where `_rim` below is in pixels.
  float _r = 0.37f;
  float _hip = 0.0f;
  Vec2 _head;  // the face's centre, figure units
  float _rim = 1.0f;
  Color _skin, _shirt, _trousers, _shoes, _accent, _hair;
  // In pixels; painted as the body and reused in `Front` to cut props to its outline.
  Shape _torso;
};

}  // namespace

void PaintFigure(Canvas& canvas, const FigureRecipe& recipe, Pose pose, FigureFrame frame) {
  FigurePainter(canvas, recipe, frame).Paint(pose);
}

void PaintFigure(Canvas& canvas, const FigureRecipe& recipe, Pose pose) {
  const auto [height, half] = FigurePainter::Extent(recipe, pose);
  const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
  // The tighter of the two limits wins. On a 200 by 200 canvas, a figure 4 units high and 1 to
  // each side gives 45 from the height and 94 from the width; at 45 it stands from y = 194 up to
  // 14.
  const float scale = std::min(0.9f * h / height, 0.94f * w / (2.0f * half));
  PaintFigure(canvas, recipe, pose, {{w * 0.5f, h * 0.97f}, scale});
}

void PaintBust(Canvas& canvas, const FigureRecipe& recipe) {
  content_gen::FigureRig rig;
  rig.stretch = recipe.stretch;
  const float r = 0.37f * recipe.headSize;
  // Only headgear counts here, since the body may run off the lower edge. On a 100 by 100 canvas a
  // bare head of 0.37 gets a radius of 25 pixels; with a pointed hat it shrinks to about 20, and
  // the tip lies at y = 4.
  float top = 1.0f;
  for (Gear g : recipe.gear) top = std::max(top, GearTop(g));
  const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
  // The head about half the icon across, lowered and shrunk as far as its headgear needs room above it.
  const float scale = std::min(0.25f * w / r, 0.56f * h / (top * r));
  const float headY = rig.HipHeight() + rig.Neck().y + r;
  const Vec2 headCentre{w * 0.5f, h * 0.6f};
  // The feet are placed far enough below for the face's centre to land on `headCentre`. They may
  // lie outside the canvas, as `Fill` paints only the part within it.
  PaintFigure(canvas, recipe, Pose::Standing, {{headCentre.x, headCentre.y + headY * scale}, scale});
}

}  // namespace slugger::art
