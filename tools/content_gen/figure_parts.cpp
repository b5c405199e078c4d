/*
 * Turns a FigureRecipe into a tree of Json nodes: a root with the Animator, a Body at the hips
 * carrying torso, head and arms, and two legs beside it. Joint positions come from FigureRig, so
 * differently built figures keep the same node names and pivots, while palette, gear and props
 * decide which parts hang on them. Nearly everything visible passes through Piece, which turns a
 * shape with full extents into a node. BuildFigure returns the tree with unrounded values, and
 * WriteFigureContent rounds a document just before handing it to WriteContent.
 */
#include "figure_parts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figure_rig.h"

namespace slugger::content_gen {
namespace {

// Fixed colours for parts that look the same on every figure; the rest take theirs from the
// recipe's palette.
constexpr const char* EYE = "#26303F";
constexpr const char* WHITE = "#F7F7F2";
constexpr const char* GOLD = "#FFC93C";
constexpr const char* DARK = "#2E3B4E";

// Membership tests over the whole list, so the answer doesn't depend on where an entry stands. The
// loops that build gear and props do run once per entry, so listing one twice there would add its
// parts twice.
bool Has(const std::vector<Gear>& gear, Gear g) { return std::find(gear.begin(), gear.end(), g) != gear.end(); }
bool Has(const std::vector<Prop>& props, Prop p) { return std::find(props.begin(), props.end(), p) != props.end(); }

// Builds one figure; the head's parts are placed around the head's centre `c` with radius `r`.
class FigureBuilder {
 public:
  // The rig gets only the stretch and girth; head size and limb thickness are applied here. The
  // head radius scales with headSize alone: 1.25 gives 0.37 * 1.25 = 0.4625, whatever the stretch.
  explicit FigureBuilder(const FigureRecipe& recipe) : _recipe(recipe), _c(recipe.colours) {
    _rig.stretch = recipe.stretch;
    _rig.girth = recipe.girth;
    _r = 0.37f * recipe.headSize;
  }

  // Each subtree is filled before it is moved into its parent, because a moved-from node must not
  // be added to afterwards. Head and arms go under Body and follow its turns; the legs go under
  // the root and stay put when Body twists.
  Json Build(const std::string& controller) {
    Json root = Node(_recipe.name);
    AddComponent(root, "Animator", Json{{"controller", controller}});
    if (!_recipe.homeRunEffect.empty()) AddComponent(root, "HomeRunStyle", Json{{"effect", _recipe.homeRunEffect}});
    // Body's origin is the hip line, so heights in AddTorso and AddProp are measured from there,
    // and negative ones reach down over the legs. A stretch of 1.06 puts it at 1.75 * 1.06 = 1.855
    // above the ground.
    Json body = Node("Body", {0.0f, _rig.HipHeight(), 0.0f});
    AddTorso(body);
    Json head = Node("Head", _rig.Neck());
    AddHead(head);
    AddChild(body, std::move(head));
    AddChild(body, Arm(true));
    AddChild(body, Arm(false));
    AddChild(root, std::move(body));
    AddChild(root, Leg(true));
    AddChild(root, Leg(false));
    return root;
  }

 private:
  float S() const { return _recipe.stretch; }
  float G() const { return _recipe.girth; }
  // Converts head units (multiples of the radius, measured from the head's centre) into the Head
  // node's space, whose origin is the neck joint. Hence the added radius: y = -1 lands on the
  // joint and y = 1 on the crown, at 0.74 for a radius of 0.37.
  glm::vec3 C(float x, float y, float z) const { return {x * _r, _r + y * _r, z * _r}; }

  // Heights scale with stretch and widths with girth. At stretch 1 the torso spans 0.62 - 0.65 =
  // -0.03 to 0.62 + 0.65 = 1.27, which is exactly the rig's neck height, so changing either number
  // alone opens a gap or buries the head.
  void AddTorso(Json& body) {
    const float s = S(), g = G();
    Look torso = Flat(_c.shirt);
    torso.shadowSet = "Both";
    AddChild(body, Piece("Torso", _recipe.torso, torso, {0.0f, 0.62f * s, 0.0f}, {0.85f * g, 1.3f * s, 0.55f * g}));
    // The hips keep a fixed height of 0.3 at any stretch, from -0.13 to 0.17, overlapping the
    // bottom of the torso and the tops of the legs.
    AddChild(body, Piece("Hips", Shape::Box, Flat(_c.trousers), {0.0f, 0.02f, 0.0f}, {0.8f * g, 0.3f, 0.5f * g}));
    AddChild(body, Piece("Neck", Shape::Cylinder, Flat(_c.skin), {0.0f, 1.24f * s, 0.0f}, {0.26f, 0.2f, 0.26f}));
    for (Prop prop : _recipe.props) AddProp(body, prop);
  }

  // Adds one prop's parts in Body's space. Parts that should follow the build multiply by s or g;
  // plain numbers stay the same size on every figure.
  void AddProp(Json& body, Prop prop) {
    const float s = S(), g = G();
    // The torso is 0.55 * g deep, so its faces lie at 0.275 * g. These planes sit slightly outside
    // it, which keeps thin patches from sinking into the shirt.
    const float front = 0.29f * g, back = -0.29f * g;
    switch (prop) {
      case Prop::Belt:
        // Wider than both torso (0.85 * g) and hips (0.8 * g), so the belt shows all round. Its
        // height ignores stretch because the hips it covers do too.
        AddChild(body, Piece("Belt", Shape::Cylinder, Flat(_c.accent), {0, 0.16f, 0}, {0.9f * g, 0.12f, 0.6f * g}));
        break;
      case Prop::ChampionBelt:
        AddChild(body, Piece("Belt", Shape::Cylinder, Flat(_c.accent), {0, 0.16f, 0}, {0.92f * g, 0.2f, 0.62f * g}));
        AddChild(body, Piece("BeltPlate", Shape::Box, Flat(GOLD), {0, 0.16f, front + 0.03f}, {0.36f, 0.26f, 0.05f}));
        break;
      case Prop::Cape:
        // The turn of 8 degrees about x tips the top towards the back and swings the hem away from
        // the legs. At stretch 1 each end moves by about 0.675 * sin(8) = 0.09.
        AddChild(body, Piece("Cape", Shape::Box, Flat(_c.accent), {0, 0.55f * s, back - 0.06f},
                             {0.8f * g, 1.35f * s, 0.05f}, {8, 0, 0}));
        break;
      case Prop::Number:
        AddChild(body, Piece("NumberPatch", Shape::Box, Flat(_c.accent), {0, 0.78f * s, back - 0.01f},
                             {0.38f, 0.42f, 0.03f}));
        // The digit must stand proud of its patch: the patch's outer face is at back - 0.025 and
        // the digit's at back - 0.04. Equal depths would make the two surfaces fight.
        AddChild(body,
                 Piece("NumberDigit", Shape::Box, Flat(_c.shirt), {0, 0.78f * s, back - 0.03f}, {0.08f, 0.32f, 0.02f}));
        break;
      case Prop::ChestNumber:
        AddChild(body, Piece("ChestNumber", Shape::Box, Flat(_c.accent), {0.16f * g, 0.9f * s, front + 0.01f},
                             {0.2f, 0.24f, 0.03f}));
        break;
      case Prop::Backpack:
        AddChild(body, Piece("Backpack", Shape::Box, Flat(_c.hair), {0, 0.72f * s, back - 0.16f},
                             {0.6f * g, 0.75f * s, 0.32f}));
        break;
      case Prop::Robe:
        AddChild(body,
                 Piece("Robe", Shape::Cylinder, Flat(_c.shirt), {0, -0.42f * s, 0}, {0.95f * g, 1.0f * s, 0.7f * g}));
        break;
      case Prop::Sash:
        // Deeper than the torso, so one slanted box shows as a band on both chest and back.
        AddChild(body, Piece("Sash", Shape::Box, Flat(_c.accent), {0, 0.66f * s, 0}, {0.16f, 1.45f * s, 0.6f * g},
                             {0, 0, 35}));
        break;
      case Prop::Apron:
        AddChild(body, Piece("Apron", Shape::Box, Flat(WHITE), {0, 0.32f * s, front}, {0.7f * g, 1.0f * s, 0.04f}));
        break;
      case Prop::Mawashi:
        AddChild(body,
                 Piece("Mawashi", Shape::Cylinder, Flat(_c.accent), {0, 0.06f, 0}, {0.96f * g, 0.38f, 0.64f * g}));
        AddChild(body, Piece("MawashiFlap", Shape::Box, Flat(_c.accent), {0, -0.22f, 0.3f * g}, {0.3f, 0.4f, 0.05f}));
        break;
      case Prop::ChestDisc:
        // A cylinder's axis is y; the quarter turn about x points it forward, so the 0.05 becomes
        // the disc's thickness.
        AddChild(body, Piece("ChestDisc", Shape::Cylinder, Unlit(_c.accent), {0, 0.88f * s, front}, {0.3f, 0.05f, 0.3f},
                             {90, 0, 0}));
        break;
      case Prop::Scarf:
        AddChild(body, Piece("Scarf", Shape::Cylinder, Flat(_c.accent), {0, 1.2f * s, 0}, {0.5f, 0.16f, 0.48f}));
        AddChild(body, Piece("ScarfEnd", Shape::Box, Flat(_c.accent), {0.12f, 0.95f * s, back - 0.03f},
                             {0.15f, 0.5f, 0.04f}, {0, 0, 12}));
        break;
      case Prop::Tail:
        // Leans the capsule's upper end backwards. The lower end stays inside the back, at about
        // back + 0.07, so the tail appears to grow out of it.
        AddChild(body, Piece("Tail", Shape::Capsule, Flat(_c.hair), {0, 0.12f, back - 0.3f}, {0.16f, 0.9f, 0.16f},
                             {-55, 0, 0}));
        break;
      case Prop::Wings:
        // Side -1 is the figure's left, matching the rig's negative x. Mirroring across x reverses
        // turns about y and z, so both angles carry the sign of the side.
        for (int side : {-1, 1}) {
          AddChild(body, Piece(side < 0 ? "WingL" : "WingR", Shape::Box, Flat(_c.hair),
                               {0.42f * static_cast<float>(side), 0.9f * s, back - 0.12f}, {0.9f, 0.55f, 0.06f},
                               {0, -25.0f * static_cast<float>(side), 20.0f * static_cast<float>(side)}));
        }
        break;
      case Prop::Wisp:
        // Turned upside down, so the cone's wide end meets the hips and its point trails
        // downwards.
        AddChild(body, Piece("Wisp", Shape::Cone, Unlit(_c.accent), {0, -0.55f * s, 0}, {1.05f * g, 1.2f * s, 0.8f * g},
                             {180, 0, 0}));
        break;
      case Prop::BackSpikes:
        for (int i = 0; i < 3; ++i) {
          // A turn of -90 about x points the cones straight back. They climb at 0.3, 0.65 and 1.0
          // times the stretch.
          AddChild(body, Piece("BackSpike" + std::to_string(i), Shape::Cone, Flat(_c.accent),
                               {0, (0.3f + 0.35f * static_cast<float>(i)) * s, back - 0.1f}, {0.22f, 0.32f, 0.22f},
                               {-90, 0, 0}));
        }
        break;
      case Prop::Stripes:
        for (int i = 0; i < 2; ++i) {
          AddChild(body, Piece("Stripe" + std::to_string(i), Shape::Box, Flat(_c.accent),
                               {0, (0.45f + 0.36f * static_cast<float>(i)) * s, 0}, {0.87f * g, 0.11f, 0.57f * g}));
        }
        break;
      case Prop::Vest:
        for (int side : {-1, 1}) {
          // Each panel covers 0.11 * g to 0.43 * g from the middle, leaving an opening of 0.22 * g
          // down the front and ending just past the torso's side at 0.425 * g.
          AddChild(body, Piece(side < 0 ? "VestL" : "VestR", Shape::Box, Flat(_c.accent),
                               {0.27f * g * static_cast<float>(side), 0.68f * s, 0}, {0.32f * g, 1.0f * s, 0.58f * g}));
        }
        break;
      case Prop::Beads:
        AddChild(body, Piece("Beads", Shape::Cylinder, Flat("#7A4A2A"), {0, 1.12f * s, 0.04f}, {0.62f, 0.07f, 0.5f},
                             {-20, 0, 0}));
        AddChild(body, Piece("Bead", Shape::Sphere, Flat("#7A4A2A"), {0, 0.95f * s, front + 0.02f}, glm::vec3(0.14f)));
        break;
      // Arm looks these up with Has while building each arm, so they need no parts in Body, where
      // they would not swing with the limb.
      case Prop::Gloves:
      case Prop::ArmBands:
      case Prop::Bracelets:
      case Prop::ShoulderPads: break;  // on the arms
    }
  }

  // Builds the arm downwards from the shoulder, with Forearm as a child node at the elbow so that
  // it can bend on its own. Anything that must follow the hand belongs under forearm; anything
  // above the elbow belongs under arm.
  Json Arm(bool left) {
    const float upper = _rig.UpperArm(), lower = _rig.Forearm(), w = 0.24f * _recipe.limbs;
    const std::string& sleeve = _recipe.sleeves ? _c.shirt : _c.skin;
    Json arm = Node(left ? "ArmL" : "ArmR", _rig.Shoulder(left));
    // The extra half width pushes the round caps past the joints so that bending shows no gap.
    // With w = 0.24 and an upper arm of 0.58 the capsule is 0.70 long and reaches 0.06 beyond the
    // elbow, where the forearm's own cap overlaps it.
    AddChild(arm, Piece("Sleeve", Shape::Capsule, Flat(sleeve), {0, -upper * 0.5f, 0}, {w, upper + w * 0.5f, w}));
    Json forearm = Node("Forearm", {0, -upper, 0});
    AddChild(forearm, Piece("Cuff", Shape::Capsule, Flat(sleeve), {0, -lower * 0.5f, 0},
                            {w * 0.92f, lower + w * 0.5f, w * 0.92f}));
    const bool gloves = Has(_recipe.props, Prop::Gloves);
    // Gloves replace the hand's colour and size instead of adding a part over it. The centre stays
    // at the end of the forearm, where the clips expect the hand.
    AddChild(forearm, Piece("Hand", Shape::Sphere, Flat(gloves ? _c.accent : _c.skin), {0, -lower, 0},
                            glm::vec3(gloves ? 0.44f : 0.27f) * _recipe.limbs));
    if (Has(_recipe.props, Prop::Bracelets)) {
      AddChild(forearm,
               Piece("Bracelet", Shape::Cylinder, Flat(GOLD), {0, -lower * 0.7f, 0}, {w + 0.07f, 0.13f, w + 0.07f}));
    }
    AddChild(arm, std::move(forearm));
    if (Has(_recipe.props, Prop::ShoulderPads)) {
      AddChild(arm, Piece("ShoulderPad", Shape::Box, Flat(_c.accent), {0, 0.02f, 0}, {0.46f, 0.26f, 0.46f}));
    }
    if (Has(_recipe.props, Prop::ArmBands)) {
      AddChild(arm, Piece("ArmBand", Shape::Cylinder, Flat(_c.accent), {0, -upper * 0.55f, 0},
                          {w + 0.06f, 0.1f, w + 0.06f}));
    }
    return arm;
  }

  Json Leg(bool left) {
    // Girth thickens the legs only above 1.25, where 0.8 * girth passes 1; slimmer builds keep the
    // width set by limbs. Girth 1.75 with limbs 1.45 gives 0.31 * 1.45 * 1.4 = 0.63.
    const float w = 0.31f * _recipe.limbs * std::max(1.0f, 0.8f * G());
    const float hip = _rig.HipHeight();
    Json leg = Node(left ? "LegL" : "LegR", _rig.Hip(left));
    // Caps included, the leg ends at the ankle: the shoe takes the last few centimetres to the ground.
    AddChild(leg, Piece("Thigh", Shape::Capsule, Flat(_c.trousers), {0, -_rig.LegLength() * 0.5f, 0},
                        {w, _rig.LegLength(), w}));
    // Subtracting the hip height puts the sole at ground level for every stretch. The shoe's top
    // is at 0.16 and the leg ends at 0.13 * stretch, so they overlap until the stretch passes
    // about 1.23.
    AddChild(leg, Piece("Shoe", Shape::Box, Flat(_c.shoes), {0, 0.08f - hip, 0.08f}, {w + 0.04f, 0.16f, 0.52f}));
    return leg;
  }

  // Builds the face and eyes, then the gear in recipe order. What the gear means for the eyes is
  // read from the whole list first, so a mask hides or shifts them wherever it is listed.
  void AddHead(Json& head) {
    const std::vector<Gear>& gear = _recipe.gear;
    const float r = _r;
    AddChild(head, Piece("Face", Shape::Sphere, Flat(_c.skin), C(0, 0, 0), glm::vec3(2.0f * r)));
    // Eyes sit on whatever covers the face.
    const bool covered = Has(gear, Gear::Hood) || Has(gear, Gear::WrestlerMask) || Has(gear, Gear::ArmourHelmet);
    const bool panda = Has(gear, Gear::PandaEars);
    // A visor or goggles take the place of the eyes, so none are built behind them.
    if (!Has(gear, Gear::Visor) && !Has(gear, Gear::Goggles)) {
      for (int side : {-1, 1}) {
        // In head units, a bare eye's centre lies about 0.96 from the head's centre and its radius
        // is 0.1, so it bulges through the face. Under a cover it moves out to about 1.15, because
        // those shells reach 1.07 to 1.15 and would swallow it.
        AddChild(head, Piece(side < 0 ? "EyeL" : "EyeR", Shape::Sphere, Flat(panda ? WHITE : EYE),
                             C(0.36f * static_cast<float>(side), 0.15f, covered ? 1.08f : 0.88f), glm::vec3(0.2f * r)));
      }
    }
    for (Gear g : gear) AddGear(head, g);
  }

  // Adds a left and a right copy, mirrored across x. Position and size are both in head units and
  // are multiplied by the radius here, so callers pass raw numbers; a size from AddGear's scaled
  // would shrink twice.
  void Pair(Json& head, const std::string& name, Shape shape, const Look& look, float x, float y, float z,
            const glm::vec3& size, float tilt = 0.0f) {
    for (int side : {-1, 1}) {
      const float f = static_cast<float>(side);
      // A positive tilt leans both tops outwards, as ears and horns do; a negative one leans them
      // inwards.
      AddChild(head, Piece(name + (side < 0 ? "L" : "R"), shape, look, C(x * f, y, z), size * _r, {0, 0, -tilt * f}));
    }
  }

  void AddGear(Json& head, Gear gear) {
    const float r = _r;
    // Sizes are full extents in radii, so 2.0 is the head's own diameter and 2.12 makes a shell 6
    // percent larger than the face.
    const auto scaled = [r](float x, float y, float z) { return glm::vec3(x * r, y * r, z * r); };
    switch (gear) {
      case Gear::Cap:
      case Gear::CapBack: {
        // Only the peak changes side; the dome is the same for both caps.
        const float dir = gear == Gear::Cap ? 1.0f : -1.0f;
        AddChild(head, Piece("CapDome", Shape::Sphere, Flat(_c.accent), C(0, 0.28f, 0), scaled(2.12f, 1.4f, 2.12f)));
        AddChild(head,
                 Piece("CapPeak", Shape::Box, Flat(_c.accent), C(0, 0.38f, 1.05f * dir), scaled(1.3f, 0.14f, 0.9f)));
        break;
      }
      case Gear::Helmet:
        AddChild(head,
                 Piece("Helmet", Shape::Sphere, Flat(_c.accent), C(0, 0.2f, -0.04f), scaled(2.25f, 1.75f, 2.25f)));
        AddChild(head, Piece("HelmetPeak", Shape::Box, Flat(_c.accent), C(0, 0.42f, 1.02f), scaled(1.2f, 0.12f, 0.6f)));
        // One flap only, on the figure's right (+x).
        AddChild(head, Piece("EarFlap", Shape::Box, Flat(_c.accent), C(1.0f, -0.25f, 0), scaled(0.28f, 0.9f, 0.9f)));
        break;
      case Gear::ArmyHelmet:
        AddChild(head, Piece("Helmet", Shape::Sphere, Flat(_c.accent), C(0, 0.4f, 0), scaled(2.3f, 1.5f, 2.3f)));
        AddChild(head, Piece("HelmetRim", Shape::Cylinder, Flat(_c.accent), C(0, 0.3f, 0), scaled(2.7f, 0.12f, 2.7f)));
        break;
      case Gear::Hair:
        AddChild(head, Piece("Hair", Shape::Sphere, Flat(_c.hair), C(0, 0.3f, -0.12f), scaled(2.1f, 1.5f, 2.05f)));
        break;
      case Gear::LongHair:
        AddChild(head, Piece("Hair", Shape::Sphere, Flat(_c.hair), C(0, 0.3f, -0.12f), scaled(2.15f, 1.5f, 2.1f)));
        AddChild(head, Piece("HairBack", Shape::Box, Flat(_c.hair), C(0, -0.6f, -0.78f), scaled(1.7f, 2.0f, 0.45f)));
        break;
      case Gear::Ponytail:
        AddChild(head, Piece("Hair", Shape::Sphere, Flat(_c.hair), C(0, 0.3f, -0.12f), scaled(2.1f, 1.5f, 2.05f)));
        AddChild(head, Piece("Ponytail", Shape::Capsule, Flat(_c.hair), C(0, -0.1f, -1.25f), scaled(0.55f, 1.6f, 0.55f),
                             {-25, 0, 0}));
        break;
      case Gear::Afro:
        AddChild(head, Piece("Afro", Shape::Sphere, Flat(_c.hair), C(0, 0.55f, -0.2f), scaled(3.0f, 2.6f, 2.9f)));
        break;
      case Gear::Mohawk:
        AddChild(head, Piece("Mohawk", Shape::Box, Flat(_c.hair), C(0, 0.95f, -0.05f), scaled(0.32f, 0.9f, 2.0f)));
        break;
      case Gear::Topknot:
        AddChild(head, Piece("Hair", Shape::Sphere, Flat(_c.hair), C(0, 0.35f, -0.1f), scaled(2.06f, 1.4f, 2.04f)));
        // Lying on its side, the capsule runs front to back over the crown: its length of 1.3 is
        // measured along z.
        AddChild(head, Piece("Topknot", Shape::Capsule, Flat(_c.hair), C(0, 1.08f, 0.05f), scaled(0.42f, 1.3f, 0.42f),
                             {90, 0, 0}));
        break;
      case Gear::Bald:
        AddChild(head,
                 Piece("Shine", Shape::Sphere, Unlit("#FFF4E0"), C(0.3f, 0.78f, 0.3f), scaled(0.35f, 0.2f, 0.35f)));
        break;
      case Gear::Beard:
        AddChild(head, Piece("Beard", Shape::Box, Flat(_c.hair), C(0, -0.62f, 0.5f), scaled(1.4f, 0.95f, 0.75f)));
        break;
      case Gear::Moustache:
        AddChild(head, Piece("Moustache", Shape::Box, Flat(_c.hair), C(0, -0.3f, 0.92f), scaled(1.0f, 0.22f, 0.22f)));
        break;
      case Gear::Hood:
        AddChild(head, Piece("Hood", Shape::Sphere, Flat(_c.shirt), C(0, 0.06f, -0.06f), scaled(2.25f, 2.3f, 2.25f)));
        // The depths are layered: the hood's front is near 1.06, the slit reaches 1.1 and the
        // covered eyes reach 1.18. Moving one means checking the other two.
        AddChild(head, Piece("HoodSlit", Shape::Box, Flat(_c.skin), C(0, 0.15f, 1.0f), scaled(1.3f, 0.4f, 0.2f)));
        break;
      case Gear::WrestlerMask:
        AddChild(head, Piece("Mask", Shape::Sphere, Flat(_c.accent), C(0, 0, 0), scaled(2.14f, 2.14f, 2.14f)));
        Pair(head, "MaskEye", Shape::Box, Flat(_c.hair), 0.36f, 0.15f, 0.98f, {0.6f, 0.42f, 0.14f}, -15.0f);
        AddChild(head, Piece("MaskCrest", Shape::Box, Flat(_c.hair), C(0, 0.95f, 0), scaled(0.22f, 0.45f, 1.7f)));
        break;
      case Gear::PandaEars:
        Pair(head, "Ear", Shape::Sphere, Flat(_c.hair), 0.72f, 0.75f, 0, {0.72f, 0.72f, 0.4f});
        Pair(head, "EyePatch", Shape::Sphere, Flat(_c.hair), 0.36f, 0.12f, 0.84f, {0.5f, 0.62f, 0.3f}, 20.0f);
        break;
      case Gear::CatEars:
        Pair(head, "Ear", Shape::Cone, Flat(_c.hair), 0.55f, 0.88f, 0, {0.55f, 0.7f, 0.4f}, 18.0f);
        break;
      case Gear::BunnyEars:
        Pair(head, "Ear", Shape::Capsule, Flat(_c.hair), 0.35f, 1.6f, 0, {0.38f, 1.8f, 0.22f}, 8.0f);
        break;
      case Gear::BearEars:
        Pair(head, "Ear", Shape::Sphere, Flat(_c.hair), 0.7f, 0.8f, 0, {0.62f, 0.62f, 0.36f});
        AddChild(head, Piece("Snout", Shape::Sphere, Flat(_c.hair), C(0, -0.3f, 0.85f), scaled(0.8f, 0.6f, 0.6f)));
        break;
      case Gear::Horns:
        Pair(head, "Horn", Shape::Cone, Flat(_c.accent), 0.55f, 0.9f, 0.1f, {0.36f, 0.85f, 0.36f}, 25.0f);
        break;
      case Gear::ChefHat:
        AddChild(head, Piece("ChefHat", Shape::Cylinder, Flat(WHITE), C(0, 1.3f, 0), scaled(1.8f, 1.5f, 1.8f)));
        AddChild(head, Piece("ChefHatTop", Shape::Sphere, Flat(WHITE), C(0, 2.1f, 0), scaled(2.3f, 1.0f, 2.3f)));
        break;
      case Gear::BrimHat:
        AddChild(head, Piece("HatBrim", Shape::Cylinder, Flat(_c.accent), C(0, 0.55f, 0), scaled(3.0f, 0.12f, 3.0f)));
        AddChild(head, Piece("HatCrown", Shape::Cylinder, Flat(_c.accent), C(0, 0.95f, 0), scaled(1.9f, 0.9f, 1.9f)));
        break;
      case Gear::CowboyHat:
        AddChild(head, Piece("HatBrim", Shape::Cylinder, Flat(_c.accent), C(0, 0.6f, 0), scaled(3.5f, 0.12f, 3.0f)));
        AddChild(head, Piece("HatCrown", Shape::Box, Flat(_c.accent), C(0, 1.02f, 0), scaled(1.5f, 0.85f, 1.7f)));
        break;
      case Gear::Bandana:
        AddChild(head,
                 Piece("Bandana", Shape::Sphere, Flat(_c.accent), C(0, 0.35f, -0.04f), scaled(2.14f, 1.3f, 2.14f)));
        AddChild(head, Piece("BandanaKnot", Shape::Box, Flat(_c.accent), C(0, 0.1f, -1.15f), scaled(0.5f, 0.5f, 0.3f)));
        break;
      case Gear::Headband:
        AddChild(head, Piece("Headband", Shape::Cylinder, Flat(_c.accent), C(0, 0.42f, 0), scaled(2.12f, 0.3f, 2.12f)));
        break;
      case Gear::EyePatch:
        // Placed at the right eye's x and y, and deep enough (0.8 to 1.0) to enclose that eye,
        // which AddHead still builds.
        AddChild(head, Piece("EyePatch", Shape::Box, Flat(DARK), C(0.36f, 0.15f, 0.9f), scaled(0.45f, 0.42f, 0.2f)));
        break;
      case Gear::Goggles:
        AddChild(head, Piece("GoggleBand", Shape::Cylinder, Flat(DARK), C(0, 0.15f, 0), scaled(2.1f, 0.3f, 2.1f)));
        // The lenses use the eyes' own x and y, since AddHead leaves the eyes out.
        Pair(head, "Lens", Shape::Sphere, Unlit(_c.accent), 0.36f, 0.15f, 0.95f, {0.5f, 0.42f, 0.3f});
        break;
      case Gear::Visor:
        AddChild(head, Piece("Visor", Shape::Box, Unlit(_c.accent), C(0, 0.15f, 1.02f), scaled(1.4f, 0.36f, 0.3f)));
        break;
      case Gear::ArmourHelmet:
        AddChild(head, Piece("ArmourShell", Shape::Sphere, Flat(_c.shirt), C(0, 0.04f, 0), scaled(2.2f, 2.2f, 2.2f)));
        AddChild(head, Piece("ArmourChin", Shape::Box, Flat(_c.hair), C(0, -0.72f, 0.5f), scaled(1.2f, 0.5f, 0.7f)));
        break;
      case Gear::Antenna:
        AddChild(head, Piece("Antenna", Shape::Cylinder, Flat(DARK), C(0, 1.35f, 0), scaled(0.16f, 0.9f, 0.16f)));
        AddChild(head, Piece("AntennaTip", Shape::Sphere, Unlit(_c.accent), C(0, 1.85f, 0), scaled(0.4f, 0.4f, 0.4f)));
        break;
      case Gear::Crown:
        AddChild(head, Piece("Crown", Shape::Cylinder, Flat(GOLD), C(0, 1.0f, 0), scaled(1.7f, 0.6f, 1.7f)));
        // The points stand at x = -0.55, 0 and 0.55, all on the front half. Their bases, at 1.275,
        // dip just below the band's top at 1.3 so that they look attached.
        for (int i = 0; i < 3; ++i) {
          const float x = 0.55f * static_cast<float>(i - 1);
          AddChild(head, Piece("CrownPoint" + std::to_string(i), Shape::Cone, Flat(GOLD), C(x, 1.5f, 0.62f),
                               scaled(0.3f, 0.45f, 0.3f)));
        }
        AddChild(head,
                 Piece("CrownJewel", Shape::Sphere, Unlit(_c.accent), C(0, 1.0f, 0.86f), scaled(0.3f, 0.3f, 0.16f)));
        break;
      case Gear::Halo:
        // Floats clear of the head, whose top is at 1.0.
        AddChild(head, Piece("Halo", Shape::Cylinder, Unlit("#FFF27A"), C(0, 1.7f, 0), scaled(1.8f, 0.08f, 1.8f)));
        break;
      case Gear::PointedHat:
        AddChild(head, Piece("HatBrim", Shape::Cylinder, Flat(_c.accent), C(0, 0.55f, 0), scaled(2.9f, 0.1f, 2.9f)));
        AddChild(head, Piece("HatCone", Shape::Cone, Flat(_c.accent), C(0, 1.6f, -0.1f), scaled(1.9f, 2.2f, 1.9f),
                             {-10, 0, 0}));
        break;
      case Gear::Plume:
        AddChild(head, Piece("Plume", Shape::Box, Flat(_c.accent), C(0, 1.45f, -0.2f), scaled(0.28f, 1.0f, 1.5f)));
        break;
      case Gear::Flame:
        AddChild(head, Piece("Flame", Shape::Cone, Unlit(_c.accent), C(0, 1.35f, -0.1f), scaled(1.4f, 1.9f, 1.4f),
                             {-12, 0, 0}));
        AddChild(head, Piece("FlameCore", Shape::Cone, Unlit("#FFF27A"), C(0, 1.2f, 0.05f), scaled(0.8f, 1.2f, 0.8f)));
        break;
      case Gear::Spikes:
        AddChild(head, Piece("Spike", Shape::Cone, Unlit(_c.accent), C(0, 1.2f, 0), scaled(0.45f, 1.0f, 0.45f)));
        // Pair appends L and R, so these two don't share a name with the upright middle spike.
        Pair(head, "Spike", Shape::Cone, Unlit(_c.accent), 0.62f, 0.95f, 0, {0.4f, 0.85f, 0.4f}, 30.0f);
        break;
    }
  }

  // Both are references into the caller's recipe, which must outlive the builder; nothing is
  // copied.
  const FigureRecipe& _recipe;
  const FigurePalette& _c;
  FigureRig _rig;
  float _r = 0.33f;
};

}  // namespace

// Sets the mesh smoothness from the shape, overriding whatever the caller's look held, and works
// on a copy so that a look can be reused for several parts. Shapes other than capsules are simply
// scaled to their size.
Json Piece(std::string_view name, Shape shape, const Look& look, const glm::vec3& position, const glm::vec3& size,
           const glm::vec3& rotation) {
  Look shown = look;
  shown.smooth = shape == Shape::Sphere || shape == Shape::Capsule;
  if (shape != Shape::Capsule) return Part(name, shape, shown, position, size, rotation);
  // A unit-wide capsule as tall as the part is over its width, scaled by the width: the caps stay round.
  const float width = std::max(size.x, 1e-3f);
  // Height is left out of the scale because the mesh carries it. Depth keeps its own factor, so a
  // capsule can still be flattened, as the bunny ears are (0.38 wide, 0.22 deep).
  Json node = Part(name, shape, shown, position, {width, width, size.z}, rotation);
  // Relies on Part putting the mesh component first; if that order changed, these two writes would
  // land on another component.
  node["components"][0]["fields"]["radius"] = 0.5;
  // A sleeve 0.24 wide and 0.70 tall gets a height of about 2.92, which the scale brings back to
  // 0.70. The floor of 1 is a plain ball: a capsule asked to be shorter than it is wide comes out
  // as tall as its width.
  node["components"][0]["fields"]["height"] = std::max(1.0f, size.y / width);
  return node;
}

namespace {

// Walks arrays and objects recursively and returns a new document. Only floating-point numbers
// change; integers, strings and object keys pass through as they are. For example, 0.37f widened
// to 0.3700000048 becomes 0.37.
Json Rounded(const Json& document) {
  if (document.is_number_float()) {
    const double rounded = std::round(document.get<double>() * 10000.0) / 10000.0;
    // Negative zero compares equal to zero, so this replaces it with the positive one: -0.00003
    // rounds to -0 and is returned as 0.
    return rounded == 0.0 ? 0.0 : rounded;
  }
  if (!document.is_structured()) return document;
  Json copy = document;
  for (auto& item : copy) item = Rounded(item);
  return copy;
}

}  // namespace

// Rounds a copy, so the caller's document keeps full precision and can still be built upon. The
// result of WriteContent is passed on unchanged.
bool WriteFigureContent(const std::filesystem::path& root, std::string_view resourcePath, const Json& document) {
  return WriteContent(root, resourcePath, Rounded(document));
}

// The builder lives only for this expression, so its references to the recipe cannot dangle, and
// the returned tree holds no link back to it.
Json BuildFigure(const FigureRecipe& recipe, const std::string& controller) {
  return FigureBuilder(recipe).Build(controller);
}

}  // namespace slugger::content_gen
