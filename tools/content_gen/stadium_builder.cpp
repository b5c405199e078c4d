#include "stadium_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "stadium_layout.h"

namespace slugger::content_gen {
namespace {

using namespace stadium_layout;

const std::string TAG_FOUL = "FoulZone";
const std::string TAG_WALL = "Wall120";

// A visible box that is also its own static collider (the collider follows the node's scale).
Json SolidBox(std::string_view name, const std::string& color, const glm::vec3& position, const glm::vec3& scale,
              float yaw, const std::string& tag = "") {
  Json node = Part(name, Shape::Box, Flat(color), Mm(position), Mm(scale), Yaw(yaw));
  if (!tag.empty()) node["tag"] = tag;
  AddBoxCollider(node);
  return node;
}

Json VisualBox(std::string_view name, const Look& look, const glm::vec3& position, const glm::vec3& scale,
               float yaw = 0.0f) {
  return Part(name, Shape::Box, look, Mm(position), Mm(scale), Yaw(yaw));
}

// A flat disc lying on the ground, `lift` above it, with enough sides to look round at field size.
Json Disc(std::string_view name, const std::string& color, const glm::vec3& centre, float radius, float lift,
          int segments) {
  Json node = Part(name, Shape::Cylinder, Flat(color), Mm(centre + glm::vec3(0.0f, lift, 0.0f)),
                   Mm({radius * 2.0f, 0.02f, radius * 2.0f}));
  SetMeshField(node, "segments", segments);
  return node;
}

// A floor sign: the energy word with the value above it, standing on the ground at `foot` and leaning back
// by SIGN_LEAN so that it reads from the plate's low view and from the chasing camera above. A text faces
// -z (the plate) unturned. The texts have no collider: a ball flies through them.
constexpr float SIGN_LEAN = 30.0f;

Json Sign(std::string_view name, const glm::vec3& foot, const std::string& value, float height) {
  Json sign = Node(name, Mm(foot), {SIGN_LEAN, 0.0f, 0.0f});
  // The word stays readable beside the value on a phone's screen: never much smaller than it.
  const float word = height * 0.6f;
  const auto text = [](std::string_view textName, const std::string& content, const char* color, float y, float size) {
    Json node = Node(textName, Mm({0.0f, y, 0.0f}));
    AddComponent(
        node, "TextMesh",
        {{"text", content}, {"color", color}, {"characterSize", Rounded(size, 0.001f)}, {"anchor", "LowerCenter"}});
    return node;
  };
  AddChild(sign, text("Word", "ENERGY", "#FFFFFF", 0.0f, word));
  AddChild(sign, text("Value", value, "#FFFF00", word, height));
  return sign;
}

std::string Numbered(std::string_view stem, int i) { return std::string(stem) + std::to_string(i); }

// ---- the derived field geometry ----

struct Field {
  float poleAlong;      // the foul poles, down the lines from the plate
  float poleAngle;      // seen from the origin
  float fenceAlong;     // where the side fences meet the wall
  float junctionAngle;  // seen from the origin
};

Field DeriveField() {
  Field f;
  const float fenceFace = FENCE_RADIUS - FENCE_THICKNESS / 2.0f;
  f.poleAlong = AlongAtRadius(1, 0.0f, fenceFace);
  f.poleAngle = AngleOf(LinePoint(1, f.poleAlong, 0.0f));
  f.fenceAlong = AlongAtRadius(1, FOUL_WIDTH, fenceFace);
  f.junctionAngle = AngleOf(LinePoint(1, f.fenceAlong, FOUL_WIDTH));
  return f;
}

// ---- ground ----

Json BuildGround(const StadiumStyle& s, const Field& f) {
  Json ground = Node("Ground");
  const float plinthLength = PLINTH_FRONT_Z - PLINTH_BACK_Z;
  AddChild(ground,
           VisualBox("Plinth", Flat(s.plaza), {0.0f, -PLINTH_DEPTH / 2.0f, (PLINTH_FRONT_Z + PLINTH_BACK_Z) / 2.0f},
                     {PLINTH_HALF_WIDTH * 2.0f, PLINTH_DEPTH, plinthLength}));
  // The field's turf: a square between the side fences from behind the plate, its far corner inside the
  // fence; a strip down each line to where the side fence meets the outfield fence; and a fan of strips
  // from the origin out to the warning track, whose dirt runs along the outfield fence from side to side.
  const glm::vec3 backCorner = PLATE - glm::vec3(0.0f, 0.0f, FOUL_WIDTH / SQRT_HALF);
  const float square = (FENCE_RADIUS - FENCE_THICKNESS / 2.0f - backCorner.z) * SQRT_HALF;
  AddChild(ground, VisualBox("Turf", Flat(s.grassDark), backCorner + glm::vec3(0.0f, 0.01f, square * SQRT_HALF),
                             {square, 0.02f, square}, 45.0f));
  for (int side : {-1, 1}) {
    AddChild(ground, VisualBox(side > 0 ? "FoulTurfRight" : "FoulTurfLeft", Flat(s.grassDark),
                               LinePoint(side, f.fenceAlong / 2.0f, FOUL_WIDTH / 2.0f) + glm::vec3(0.0f, 0.01f, 0.0f),
                               {FOUL_WIDTH, 0.02f, f.fenceAlong}, LineYaw(side)));
  }
  const float trackInner = FENCE_RADIUS - FENCE_THICKNESS / 2.0f - TRACK_WIDTH;
  const int strips = static_cast<int>(std::ceil(f.junctionAngle * 2.0f / ARC_STEP));
  const float step = f.junctionAngle * 2.0f / static_cast<float>(strips);
  for (int i = 0; i < strips; ++i) {
    const float a = -f.junctionAngle + step * (static_cast<float>(i) + 0.5f);
    const float chord = 2.0f * FENCE_RADIUS * std::sin(glm::radians(step / 2.0f)) + 0.2f;
    AddChild(ground, VisualBox(Numbered("Outfield", i), Flat(s.grassDark), OnArc(a, trackInner / 2.0f, 0.02f),
                               {chord, 0.02f, trackInner + 0.2f}, a));
    AddChild(ground, VisualBox(Numbered("Track", i), Flat(s.dirt), OnArc(a, trackInner + TRACK_WIDTH / 2.0f, 0.02f),
                               {chord, 0.02f, TRACK_WIDTH}, a));
  }

  // Mowing stripes across the fair ground, every other band a lighter green, kept inside the foul lines
  // and the warning track.
  const float band = 9.0f;
  int stripe = 0;
  for (float z0 = 8.0f; z0 + band < trackInner - 1.0f; z0 += 2.0f * band, ++stripe) {
    const float z1 = z0 + band;
    const float inner = z0 - PLATE.z;  // the foul lines' half-width at the band's near edge
    const float track = trackInner - 1.0f;
    const float outer = std::sqrt(std::max(0.0f, track * track - z1 * z1));
    const float half = std::min(inner, outer);
    AddChild(ground, VisualBox(Numbered("Stripe", stripe), Flat(s.grassLight), {0.0f, 0.045f, (z0 + z1) / 2.0f},
                               {half * 2.0f, 0.02f, band}));
  }

  // The infield: a dirt square round the diamond, its grass inside, the mound, the plate circle.
  const glm::vec3 diamondCentre = PLATE + glm::vec3(0.0f, 0.0f, BASE_PATH * SQRT_HALF);
  AddChild(ground, VisualBox("InfieldDirt", Flat(s.dirt), diamondCentre + glm::vec3(0.0f, 0.06f, 0.0f),
                             {BASE_PATH + 8.0f, 0.02f, BASE_PATH + 8.0f}, 45.0f));
  AddChild(ground, VisualBox("InfieldGrass", Flat(s.grassLight), diamondCentre + glm::vec3(0.0f, 0.07f, 0.0f),
                             {BASE_PATH - 4.0f, 0.02f, BASE_PATH - 4.0f}, 45.0f));
  AddChild(ground, Disc("Mound", s.dirt, glm::vec3(0.0f), 2.75f, 0.09f, 24));
  AddChild(ground, VisualBox("Rubber", Flat("#FFFFFF"), {0.0f, 0.11f, 0.0f}, {0.6f, 0.02f, 0.15f}));
  AddChild(ground, Disc("PlateCircle", s.dirt, PLATE, 4.0f, 0.08f, 32));
  AddChild(ground, VisualBox("Plate", Flat("#FFFFFF"), PLATE + glm::vec3(0.0f, 0.1f, 0.0f), {0.43f, 0.02f, 0.43f}));
  const glm::vec3 bases[] = {LinePoint(1, BASE_PATH, 0.0f), PLATE + glm::vec3(0.0f, 0.0f, BASE_PATH * 2.0f * SQRT_HALF),
                             LinePoint(-1, BASE_PATH, 0.0f)};
  for (int i = 0; i < 3; ++i) {
    AddChild(ground, VisualBox(Numbered("Base", i + 1), Flat("#FFFFFF"), bases[i] + glm::vec3(0.0f, 0.1f, 0.0f),
                               {0.6f, 0.08f, 0.6f}, 45.0f));
  }

  // The foul lines, from the plate to the poles.
  for (int side : {-1, 1}) {
    AddChild(ground, VisualBox(side > 0 ? "FoulLineRight" : "FoulLineLeft", Unlit("#FFFFFF"),
                               LinePoint(side, f.poleAlong / 2.0f, 0.0f) + glm::vec3(0.0f, 0.1f, 0.0f),
                               {0.18f, 0.02f, f.poleAlong}, LineYaw(side)));
  }
  return ground;
}

// The ground's colliders, apart from what they look like: the near field, the ground beyond the split,
// and the floor far below that catches whatever falls off the plinth.
Json BuildGroundColliders() {
  Json colliders = Node("GroundColliders");
  const auto slab = [&](std::string_view name, const glm::vec3& top, const glm::vec3& size) {
    Json node = Node(name, Mm(top - glm::vec3(0.0f, size.y / 2.0f, 0.0f)));
    AddBoxCollider(node, Mm(size));
    AddChild(colliders, std::move(node));
  };
  const float width = PLINTH_HALF_WIDTH * 2.0f;
  slab("GroundNear", {0.0f, 0.0f, (PLINTH_BACK_Z + GROUND_SPLIT_Z) / 2.0f},
       {width, GROUND_THICKNESS, GROUND_SPLIT_Z - PLINTH_BACK_Z});
  slab("GroundFar", {0.0f, 0.0f, (GROUND_SPLIT_Z + PLINTH_FRONT_Z) / 2.0f},
       {width, GROUND_THICKNESS, PLINTH_FRONT_Z - GROUND_SPLIT_Z});
  slab("CatchFloor", {0.0f, CATCH_FLOOR_Y, 0.0f}, {CATCH_FLOOR_SIZE, GROUND_THICKNESS, CATCH_FLOOR_SIZE});
  return colliders;
}

// ---- power zones ----

// How far in each further ring of a power zone lies, as a fraction of the zone's radius.
constexpr float ZONE_RING_STEP = 0.22f;

Json BuildPowerZones() {
  Json zones = Node("PowerZones");
  Json energy1 = Json::array(), energy2 = Json::array(), energy3 = Json::array(), words = Json::array();
  for (size_t i = 0; i < POWER_ZONES.size(); ++i) {
    const PowerZone& zone = POWER_ZONES[i];
    const std::string name = Numbered("Zone", static_cast<int>(i));
    const bool three = zone.points == 3;
    Json node = Node(name, zone.centre);
    AddChild(node, Disc("Disc", three ? "#E85D5D" : "#2F5D8C", glm::vec3(0.0f), zone.radius, 0.12f, 40));
    // One white ring per point, the outer one on the zone's edge: a zone tells its worth by its rings as
    // well as by its colour and its sign.
    for (int r = 0; r < zone.points; ++r) {
      Json ring = Node(r == 0 ? std::string("Ring") : Numbered("Ring", r), {0.0f, 0.15f, 0.0f});
      AddComponent(ring, "LineRenderer",
                   {{"useWorldSpace", false}, {"loop", true}, {"startColor", "#FFFFFF"}, {"endColor", "#FFFFFF"}});
      AddComponent(ring, "CircleLine",
                   {{"IsCreating", true},
                    {"lineWidth", 0.35f},
                    {"vertexCount", 48},
                    {"angleLenght", 2.0f},
                    {"radius", zone.radius * (1.0f - ZONE_RING_STEP * static_cast<float>(r))}});
      AddChild(node, std::move(ring));
    }
    // The three-point zones lie at the edges of the plate's view: their signs stand on the zones' inner
    // side, where the view shows them whole.
    const glm::vec3 foot = three
                               ? glm::vec3(-std::copysign(zone.radius * 0.8f, zone.centre.x), 0.05f, zone.radius * 0.3f)
                               : glm::vec3(0.0f, 0.05f, zone.radius * 0.7f);
    AddChild(node, Sign("Sign", foot, three ? "+30" : "+20", zone.radius * 0.45f));
    (three ? energy3 : energy2).push_back("PowerZones/" + name + "/Sign/Value");
    words.push_back("PowerZones/" + name + "/Sign/Word");
    AddChild(zones, std::move(node));
  }
  // The plain field is worth one point: two small signs say so in the shallow outfield.
  for (int side : {-1, 1}) {
    const std::string name = side < 0 ? "FieldLeft" : "FieldRight";
    Json node = Node(name, {side * 13.0f, 0.0f, 42.0f});
    AddChild(node, Sign("Sign", {0.0f, 0.05f, 0.0f}, "+10", 2.4f));
    energy1.push_back("PowerZones/" + name + "/Sign/Value");
    words.push_back("PowerZones/" + name + "/Sign/Word");
    AddChild(zones, std::move(node));
  }
  AddComponent(
      zones, "EnergyPointManager",
      {{"ListEnergy1", energy1}, {"ListEnergy2", energy2}, {"ListEnergy3", energy3}, {"TextForLocalization", words}});
  return zones;
}

// ---- walls and foul territory ----

// One arc of wall pieces round the origin from `from` to `to` degrees, each a solid box carrying `tag`
// with a padded top drawn into it (so the trim adds nothing the ball could meet unseen).
void AddWallArc(Json& wall, const StadiumStyle& s, std::string_view stem, int& index, float from, float to,
                float radius, float thickness, float height, const std::string& tag) {
  const int pieces = static_cast<int>(std::ceil((to - from) / ARC_STEP));
  const float step = (to - from) / static_cast<float>(pieces);
  const float outer = radius + thickness / 2.0f;
  for (int i = 0; i < pieces; ++i, ++index) {
    const float a = from + step * (static_cast<float>(i) + 0.5f);
    const float chord = 2.0f * outer * std::sin(glm::radians(step / 2.0f)) + 0.3f;
    AddChild(wall, SolidBox(Numbered(stem, index), s.wall, OnArc(a, radius, height / 2.0f),
                            {chord, height, thickness}, a, tag));
    AddChild(wall, VisualBox(Numbered(std::string(stem) + "Trim", index), Flat(s.wallTrim),
                             OnArc(a, radius, height - 0.2f), {chord, 0.4f, thickness + 0.08f}, a));
  }
}

Json BuildWall(const StadiumStyle& s, const Field& f, float standsSpan) {
  Json wall = Node("Wall");
  // The fence: untagged between the poles, a ball off it is a hit; the corners beyond the poles, out to
  // the side fences, are foul.
  int index = 0;
  AddWallArc(wall, s, "Fence", index, -f.junctionAngle, -f.poleAngle, FENCE_RADIUS, FENCE_THICKNESS, FENCE_HEIGHT,
             TAG_FOUL);
  AddWallArc(wall, s, "Fence", index, -f.poleAngle, f.poleAngle, FENCE_RADIUS, FENCE_THICKNESS, FENCE_HEIGHT, "");
  AddWallArc(wall, s, "Fence", index, f.poleAngle, f.junctionAngle, FENCE_RADIUS, FENCE_THICKNESS, FENCE_HEIGHT,
             TAG_FOUL);
  // Behind the stands, all along them: a ball there has cleared the fence, fair.
  index = 0;
  AddWallArc(wall, s, "Segment", index, -standsSpan, standsSpan, WALL_RADIUS, WALL_THICKNESS, WALL_HEIGHT, TAG_WALL);
  // The foul poles stand on the lines at the fence.
  for (int side : {-1, 1}) {
    const glm::vec3 foot = LinePoint(side, f.poleAlong + 0.8f, 0.0f);
    AddChild(wall, Part(side > 0 ? "PoleRight" : "PoleLeft", Shape::Cylinder, Flat(s.poles),
                        Mm(foot + glm::vec3(0.0f, 11.0f, 0.0f)), Mm({0.5f, 22.0f, 0.5f})));
  }
  return wall;
}

Json BuildFoulZones(const StadiumStyle& s, const Field& f) {
  Json foul = Node("FoulZones");
  const float fenceFrom = -4.0f;
  for (int side : {-1, 1}) {
    const std::string suffix = side > 0 ? "Right" : "Left";
    const float length = f.fenceAlong - fenceFrom;
    AddChild(foul, SolidBox("Fence" + suffix, s.wall,
                            LinePoint(side, fenceFrom + length / 2.0f, FOUL_WIDTH + SIDE_FENCE_THICKNESS / 2.0f) +
                                glm::vec3(0.0f, SIDE_FENCE_HEIGHT / 2.0f, 0.0f),
                            {SIDE_FENCE_THICKNESS, SIDE_FENCE_HEIGHT, length}, LineYaw(side), TAG_FOUL));
    // Everything beyond the line, from the plate to the fence and high above any flight.
    const float triggerLength = f.poleAlong - FOUL_TRIGGER_FROM;
    const float triggerHeight = FOUL_TRIGGER_TOP - FOUL_TRIGGER_BOTTOM;
    Json trigger = Node("Trigger" + suffix,
                        Mm(LinePoint(side, FOUL_TRIGGER_FROM + triggerLength / 2.0f, FOUL_TRIGGER_WIDTH / 2.0f) +
                           glm::vec3(0.0f, FOUL_TRIGGER_BOTTOM + triggerHeight / 2.0f, 0.0f)),
                        Yaw(LineYaw(side)));
    trigger["tag"] = TAG_FOUL;
    AddBoxCollider(trigger, Mm({FOUL_TRIGGER_WIDTH, triggerHeight, triggerLength}), glm::vec3(0.0f), true);
    AddChild(foul, std::move(trigger));
  }
  // The backstop closes the fences behind the plate.
  const glm::vec3 corner = LinePoint(1, fenceFrom, FOUL_WIDTH + SIDE_FENCE_THICKNESS);
  AddChild(foul, SolidBox("Backstop", s.wall, {0.0f, 3.0f, corner.z - 0.3f}, {corner.x * 2.0f + 1.0f, 6.0f, 0.6f}, 0.0f,
                          TAG_FOUL));
  return foul;
}

// ---- stands and crowd ----

Json Spawner(std::string_view name, const glm::vec3& at, float radius, float seatY, float minAngle, float maxAngle,
             bool fromMin) {
  Json node = Node(name, Mm(at));
  Json bodies = Json::array();
  for (const char* fan : FAN_TEMPLATES) bodies.push_back(fan);
  AddComponent(node, "SpawnHuman",
               {{"radius", Rounded(radius, 0.001f)},
                {"posY", Rounded(seatY, 0.001f)},
                {"minAngle", Rounded(minAngle, 0.01f)},
                {"maxAngle", Rounded(maxAngle, 0.01f)},
                {"Bodies0", bodies},
                {"IsRight", fromMin}});
  return node;
}

struct StandsShape {
  float outfieldSpan;   // half the arc of the outfield stands, degrees
  float outfieldDepth;  // of each tier, from the stands' start to the wall
  float outfieldBack;   // radius of the wall's back
  float outfieldTop;    // height of their top row
  float sideDepth;
  float sideTop;
};

StandsShape ShapeOf(const StadiumStyle& s, const Field& f) {
  StandsShape shape;
  shape.outfieldSpan = f.junctionAngle + 4.0f;
  shape.outfieldDepth = (WALL_RADIUS - WALL_THICKNESS / 2.0f - STANDS_START) / static_cast<float>(s.outfieldTiers);
  shape.outfieldBack = WALL_RADIUS + WALL_THICKNESS / 2.0f;
  shape.outfieldTop = std::min(1.0f + s.tierRise * static_cast<float>(s.outfieldTiers), STANDS_TOP);
  shape.sideDepth = 4.5f;
  shape.sideTop = 1.2f + s.sideRise * static_cast<float>(s.sideTiers);
  return shape;
}

Json BuildStands(const StadiumStyle& s, const StandsShape& shape, Json& crowd) {
  Json stands = Node("Stands");
  // Outfield: tiers of arc segments from behind the fence to the wall, each a solid block up to its row,
  // with a seat stripe along its front edge. Untagged: a ball landing in them is judged by its distance.
  const int pieces = static_cast<int>(std::ceil(shape.outfieldSpan * 2.0f / 8.0f));
  const float step = shape.outfieldSpan * 2.0f / static_cast<float>(pieces);
  for (int k = 0; k < s.outfieldTiers; ++k) {
    const float depth = shape.outfieldDepth;
    const float inner = STANDS_START + depth * static_cast<float>(k);
    const float middle = inner + depth / 2.0f;
    const float top = std::min(1.0f + s.tierRise * static_cast<float>(k + 1), STANDS_TOP);
    const float chord = 2.0f * (inner + depth) * std::sin(glm::radians(step / 2.0f)) + 0.2f;
    for (int i = 0; i < pieces; ++i) {
      const float a = -shape.outfieldSpan + step * (static_cast<float>(i) + 0.5f);
      const std::string name = "Tier" + std::to_string(k) + "_" + std::to_string(i);
      AddChild(stands, SolidBox(name, k % 2 == 0 ? s.stand : s.standFace, OnArc(a, middle, top / 2.0f),
                                {chord, top, depth}, a));
      AddChild(stands, VisualBox(name + "_Seats", Flat(s.seats[static_cast<size_t>(k % 3)]),
                                 OnArc(a, inner + 0.5f, top + 0.2f), {chord, 0.4f, 1.0f}, a));
    }
    if (k < 3) {
      AddChild(crowd, Spawner("Outfield" + std::to_string(k), glm::vec3(0.0f), middle, top, -shape.outfieldSpan + 2.0f,
                              shape.outfieldSpan - 2.0f, k % 2 == 0));
    }
  }

  // Beside the lines: tiers beyond the side fences, tagged as foul like the fences, in three sections
  // each, from near the plate to where they meet the outfield stands.
  const float from = -2.0f;
  for (int side : {-1, 1}) {
    const std::string suffix = side > 0 ? "Right" : "Left";
    for (int j = 0; j < s.sideTiers; ++j) {
      const float out = FOUL_WIDTH + SIDE_FENCE_THICKNESS + SIDE_STANDS_GAP + shape.sideDepth * static_cast<float>(j);
      const float middleOut = out + shape.sideDepth / 2.0f;
      const float to = AlongAtRadius(side, middleOut, STANDS_START + 2.0f);
      const float section = (to - from) / 3.0f;
      const float top = 1.2f + s.sideRise * static_cast<float>(j + 1);
      for (int q = 0; q < 3; ++q) {
        const float along = from + section * (static_cast<float>(q) + 0.5f);
        const std::string name = "Side" + suffix + std::to_string(j) + "_" + std::to_string(q);
        AddChild(stands, SolidBox(name, j % 2 == 0 ? s.stand : s.standFace,
                                  LinePoint(side, along, middleOut) + glm::vec3(0.0f, top / 2.0f, 0.0f),
                                  {shape.sideDepth, top, section + 0.1f}, LineYaw(side), TAG_FOUL));
        AddChild(stands, VisualBox(name + "_Seats", Flat(s.seats[static_cast<size_t>((j + q) % 3)]),
                                   LinePoint(side, along, out + 0.5f) + glm::vec3(0.0f, top + 0.2f, 0.0f),
                                   {1.0f, 0.4f, section + 0.1f}, LineYaw(side)));
        if (j < 2) {
          // A wide circle through the section's middle keeps its seats within the tier.
          const float radius = 60.0f;
          const glm::vec3 outward = LineOutward(side);
          const glm::vec3 seatMiddle = LinePoint(side, along, middleOut + 0.9f);
          const float facing = AngleOf(outward);
          const float half = glm::degrees(std::atan((section / 2.0f - 1.0f) / radius));
          AddChild(crowd, Spawner(name, seatMiddle - outward * radius, radius, top, facing - half, facing + half,
                                  (q + j) % 2 == 0));
        }
      }
    }
    if (s.sideRoof) {
      const float width = shape.sideDepth * static_cast<float>(s.sideTiers) + 2.0f;
      const float out = FOUL_WIDTH + SIDE_FENCE_THICKNESS + SIDE_STANDS_GAP + width / 2.0f - 1.0f;
      const float to = AlongAtRadius(side, out, STANDS_START + 2.0f);
      const float y = shape.sideTop + 5.0f;
      AddChild(stands, VisualBox("Roof" + suffix, Flat(s.roof),
                                 LinePoint(side, (from + to) / 2.0f, out) + glm::vec3(0.0f, y, 0.0f),
                                 {width, 0.5f, to - from}, LineYaw(side)));
      for (int c = 0; c < 4; ++c) {
        const float along = from + (to - from) * (static_cast<float>(c) + 0.5f) / 4.0f;
        AddChild(stands, VisualBox("RoofColumn" + suffix + std::to_string(c), Flat(s.metal),
                                   LinePoint(side, along, out + width / 2.0f - 0.6f) + glm::vec3(0.0f, y / 2.0f, 0.0f),
                                   {0.5f, y, 0.5f}, LineYaw(side)));
      }
    }
  }

  // Behind the plate: rows beyond the backstop, foul like it.
  const glm::vec3 corner = LinePoint(1, -4.0f, FOUL_WIDTH + SIDE_FENCE_THICKNESS);
  for (int j = 0; j < s.sideTiers; ++j) {
    const float z = corner.z - 1.6f - shape.sideDepth * (static_cast<float>(j) + 0.5f);
    const float top = 1.2f + s.sideRise * static_cast<float>(j + 1);
    const float width = corner.x * 2.0f + 6.0f + 4.0f * static_cast<float>(j);
    AddChild(stands, SolidBox("Back" + std::to_string(j), j % 2 == 0 ? s.stand : s.standFace, {0.0f, top / 2.0f, z},
                              {width, top, shape.sideDepth}, 0.0f, TAG_FOUL));
    AddChild(stands, VisualBox("Back" + std::to_string(j) + "_Seats", Flat(s.seats[static_cast<size_t>(j % 3)]),
                               {0.0f, top + 0.2f, z + shape.sideDepth / 2.0f - 0.5f}, {width, 0.4f, 1.0f}));
  }
  if (s.sideRoof) {
    const float depth = shape.sideDepth * static_cast<float>(s.sideTiers) + 2.0f;
    AddChild(stands, VisualBox("RoofBack", Flat(s.roof), {0.0f, shape.sideTop + 5.0f, corner.z - 1.6f - depth / 2.0f},
                               {corner.x * 2.0f + 6.0f + 4.0f * static_cast<float>(s.sideTiers), 0.5f, depth}));
  }
  return stands;
}

// ---- dressing ----

Json Tree(const StadiumStyle& s, std::string_view name, const glm::vec3& at, float size) {
  Json tree = Node(name, Mm(at));
  const Look trunk = Flat(s.treeTrunk), leaves = Flat(s.treeLeaves);
  switch (s.trees) {
    case TreeKind::Pine:
      AddChild(tree, Part("Trunk", Shape::Cylinder, trunk, Mm({0.0f, size * 0.5f, 0.0f}),
                          Mm({size * 0.18f, size, size * 0.18f})));
      AddChild(tree, Part("Crown", Shape::Cone, leaves, Mm({0.0f, size * 1.5f, 0.0f}),
                          Mm({size * 0.9f, size * 1.9f, size * 0.9f})));
      break;
    case TreeKind::Round:
    case TreeKind::Blossom:
      AddChild(tree, Part("Trunk", Shape::Cylinder, trunk, Mm({0.0f, size * 0.5f, 0.0f}),
                          Mm({size * 0.16f, size, size * 0.16f})));
      AddChild(tree, Part("Crown", Shape::Sphere, leaves, Mm({0.0f, size * 1.3f, 0.0f}),
                          Mm({size * 1.2f, size, size * 1.2f})));
      break;
    case TreeKind::Palm:
      AddChild(tree, Part("Trunk", Shape::Cylinder, trunk, Mm({0.0f, size * 1.0f, 0.0f}),
                          Mm({size * 0.12f, size * 2.0f, size * 0.12f})));
      AddChild(tree, Part("Crown", Shape::Sphere, leaves, Mm({0.0f, size * 2.05f, 0.0f}),
                          Mm({size * 1.4f, size * 0.35f, size * 1.4f})));
      break;
    case TreeKind::Cactus:
      AddChild(tree, Part("Trunk", Shape::Capsule, leaves, Mm({0.0f, size * 0.8f, 0.0f}),
                          Mm({size * 0.35f, size * 1.6f, size * 0.35f})));
      AddChild(tree, Part("Arm", Shape::Capsule, leaves, Mm({size * 0.3f, size * 0.95f, 0.0f}),
                          Mm({size * 0.22f, size * 0.7f, size * 0.22f})));
      break;
  }
  return tree;
}

Json BuildDressing(const StadiumStyle& s, const StandsShape& shape) {
  Json dressing = Node("Dressing");
  const float behind = shape.outfieldBack + 5.0f;
  // Light towers in pairs behind the outfield stands and the side stands.
  for (int p = 0; p < s.lightTowers; ++p) {
    const float a = 24.0f + 24.0f * static_cast<float>(p);
    for (int side : {-1, 1}) {
      const float angle = a * static_cast<float>(side);
      const std::string name = "Light" + std::to_string(p) + (side > 0 ? "R" : "L");
      const float height = shape.outfieldTop + 22.0f;
      Json tower = Node(name, Mm(OnArc(angle, behind)), Yaw(angle));
      AddChild(tower,
               Part("Mast", Shape::Cylinder, Flat(s.metal), Mm({0.0f, height / 2.0f, 0.0f}), {1.0f, height, 1.0f}));
      AddChild(tower, Part("Head", Shape::Box, Flat(s.metal), Mm({0.0f, height + 2.0f, 0.0f}), {8.0f, 4.5f, 1.2f}));
      AddChild(tower,
               Part("Lamps", Shape::Box, Unlit("#FFF6D0"), Mm({0.0f, height + 2.0f, -0.7f}), {7.2f, 3.6f, 0.3f}));
      AddChild(dressing, std::move(tower));
    }
  }
  if (s.scoreboard) {
    // Right of centre, so that straight home runs fly past it into the city.
    const float angle = 32.0f;
    Json board = Node("Scoreboard", Mm(OnArc(angle, behind + 2.0f)), Yaw(angle));
    const float lift = shape.outfieldTop + 2.0f;
    for (int leg : {-1, 1}) {
      AddChild(board, Part(leg < 0 ? "LegLeft" : "LegRight", Shape::Box, Flat(s.metal),
                           Mm({leg * 8.0f, lift / 2.0f, 0.0f}), Mm({1.2f, lift, 1.2f})));
    }
    Json frame = Part("Board", Shape::Box, Flat(s.standFace), Mm({0.0f, lift + 6.0f, 0.0f}), {24.0f, 12.0f, 1.6f});
    AddBoxCollider(frame);
    AddChild(board, std::move(frame));
    AddChild(board, Part("Screen", Shape::Box, Unlit("#2E3B4E"), Mm({0.0f, lift + 6.0f, -0.9f}), {21.0f, 9.0f, 0.2f}));
    // A text faces -z unturned: on the board's side towards the plate.
    Json text = Node("Title", Mm({0.0f, lift + 8.5f, -1.05f}));
    AddComponent(text, "TextMesh", {{"text", s.scoreboardText}, {"color", s.wallTrim}, {"characterSize", 3.0f}});
    AddChild(board, std::move(text));
    AddChild(dressing, std::move(board));
  }
  // Trees on the plaza round the stadium, in pairs either side of centre field.
  for (int t = 0; t < s.treeCount; ++t) {
    const float a = 14.0f + 96.0f * static_cast<float>(t) / static_cast<float>(std::max(1, s.treeCount - 1));
    const float radius = std::min(behind + 4.0f + static_cast<float>(t % 3) * 2.0f, PLINTH_FRONT_Z - 4.0f);
    const float size = 3.0f + static_cast<float>((t * 7) % 4) * 0.5f;
    for (int side : {-1, 1}) {
      AddChild(dressing, Tree(s, "Tree" + std::to_string(t) + (side > 0 ? "R" : "L"),
                              OnArc(a * static_cast<float>(side), radius), size));
    }
  }
  if (s.gates) {
    for (int side : {-1, 1}) {
      const float angle = 58.0f * static_cast<float>(side);
      Json gate = Node(side > 0 ? "GateRight" : "GateLeft", Mm(OnArc(angle, behind + 4.0f)), Yaw(angle));
      for (int post : {-1, 1}) {
        AddChild(gate, Part(post < 0 ? "PostLeft" : "PostRight", Shape::Cylinder, Flat(s.wall),
                            Mm({post * 4.0f, 5.0f, 0.0f}), {1.0f, 10.0f, 1.0f}));
      }
      AddChild(gate, Part("Top", Shape::Box, Flat(s.wall), {0.0f, 10.3f, 0.0f}, {12.0f, 0.9f, 1.2f}));
      AddChild(gate, Part("Tie", Shape::Box, Flat(s.wall), {0.0f, 8.4f, 0.0f}, {9.0f, 0.6f, 0.8f}));
      AddChild(dressing, std::move(gate));
    }
  }
  // Flags along the top of the wall behind the outfield stands: a decoration kept only on devices past the
  // first levels.
  Json extras = Node("Flags");
  AddComponent(extras, "OptimizeLowLevelDevice");
  for (int g = 0; g < s.flags; ++g) {
    const float a = (shape.outfieldSpan - 6.0f) * (static_cast<float>(g) + 0.5f) / static_cast<float>(s.flags);
    for (int side : {-1, 1}) {
      const float angle = a * static_cast<float>(side);
      Json flag = Node("Flag" + std::to_string(g) + (side > 0 ? "R" : "L"),
                       Mm(OnArc(angle, WALL_RADIUS, WALL_HEIGHT)), Yaw(angle + 90.0f));
      AddChild(flag, Part("Pole", Shape::Cylinder, Flat("#FFFFFF"), {0.0f, 3.0f, 0.0f}, {0.2f, 6.0f, 0.2f}));
      AddChild(flag, Part("Cloth", Shape::Box, Flat(s.flagColors[static_cast<size_t>(g % 2)]), {0.0f, 5.2f, 1.2f},
                          {0.08f, 1.4f, 2.4f}));
      AddChild(extras, std::move(flag));
    }
  }
  AddChild(dressing, std::move(extras));
  return dressing;
}

}  // namespace

Json BuildStadium(int index, const StadiumStyle& style) {
  const Field field = DeriveField();
  const StandsShape shape = ShapeOf(style, field);
  Json root = Node("stadium_" + std::to_string(index));
  root["tag"] = "Stadium";
  AddChild(root, BuildGround(style, field));
  AddChild(root, BuildGroundColliders());
  AddChild(root, BuildPowerZones());
  AddChild(root, BuildWall(style, field, shape.outfieldSpan));
  AddChild(root, BuildFoulZones(style, field));
  Json crowd = Node("Crowd");
  AddChild(root, BuildStands(style, shape, crowd));
  AddChild(root, std::move(crowd));
  AddChild(root, BuildDressing(style, shape));
  return root;
}

}  // namespace slugger::content_gen
