#include "city_buildings.h"

#include <algorithm>
#include <array>
#include <string>

namespace slugger::content_gen {
namespace {

// Warm greys for walls, the accents for roofs, awnings and tanks, one dark blue for every window.
constexpr std::array<const char*, 4> WALLS = {"#CFC8BE", "#B8B0A6", "#E3DCD2", "#A89F95"};
constexpr std::array<const char*, 3> HOUSE_WALLS = {"#F2E6D0", "#E3DCD2", "#CFC8BE"};
constexpr std::array<const char*, 3> ACCENTS = {"#F2C14E", "#E85D5D", "#5EC2B7"};
constexpr const char* WINDOWS = "#2E3B4E";
constexpr const char* ROOF_TRIM = "#7D756C";
constexpr const char* METAL = "#8A94A6";
constexpr const char* DOOR = "#7D5A44";
constexpr const char* TRUNK = "#8B5A3C";
constexpr std::array<const char*, 2> LEAVES = {"#4EAE3F", "#3F9A36"};
constexpr const char* LAWN = "#5CBF4A";

// Windows and trims stand this far out of the faces they lie on, so they are never coplanar with them.
constexpr float PROUD = 0.25f;

template <size_t N>
const char* Any(const std::array<const char*, N>& colors, std::mt19937& random) {
  return colors[static_cast<size_t>(Draw(random, 0, static_cast<int>(N) - 1))];
}

std::string Numbered(const char* kind, int& serial) { return std::string(kind) + std::to_string(serial++); }

// A block: tagged "Obstacle", its object at the centre of its box of `size` whose base is at `baseY`,
// with the box's collider and a kinematic body of `mass`. The box mesh is drawn unless `drawn` is false
// (a block whose look is all children).
Json Block(const std::string& name, const glm::vec2& at, float baseY, const glm::vec3& size, const char* color,
           float mass, bool drawn = true) {
  Json block = Node(name, {at.x, baseY + size.y / 2.0f, at.y});
  block["tag"] = "Obstacle";
  if (drawn) {
    AddMesh(block, Shape::Box, Flat(color));
    SetMeshField(block, "size", Vec(size));
  }
  AddBoxCollider(block, size);
  Json body = Json::object();
  body["isKinematic"] = true;
  body["mass"] = mass;
  AddComponent(block, "Rigidbody", std::move(body));
  return block;
}

// A tall tower on a low podium: the podium fills the lot, the tower stands on it with columns of windows
// up its faces, a dark crown and an antenna with a red tip.
void AddTower(Json& pattern, const Lot& lot, std::mt19937& random, int& serial) {
  const float podiumH = static_cast<float>(Draw(random, 4, 6));
  const float podiumSide = lot.half * 2.0f - 1.0f;
  Json podium =
      Block(Numbered("Podium", serial), lot.centre, 0.0f, {podiumSide, podiumH, podiumSide}, Any(WALLS, random), 8.0f);
  AddChild(podium, Part("Shopfront", Shape::Box, Flat(WINDOWS), {0.0f, -podiumH / 2.0f + 1.75f, 0.0f},
                        {podiumSide + PROUD, 2.0f, podiumSide + PROUD}));
  AddChild(pattern, std::move(podium));

  const float w = static_cast<float>(Draw(random, 12, 18));
  const float d = static_cast<float>(Draw(random, 12, 18));
  const float h = static_cast<float>(Draw(random, 20, 35) * 2);
  Json tower = Block(Numbered("Tower", serial), lot.centre, podiumH, {w, h, d}, Any(WALLS, random), 6.0f + h * 0.25f);
  const int columns = Draw(random, 2, 3);
  const float columnH = h - 4.0f;
  for (int i = 0; i < columns; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(columns) - 0.5f;
    AddChild(tower, Part("WindowsFront" + std::to_string(i), Shape::Box, Flat(WINDOWS), {t * w, 0.0f, 0.0f},
                         {w * 0.16f, columnH, d + PROUD}));
    AddChild(tower, Part("WindowsSide" + std::to_string(i), Shape::Box, Flat(WINDOWS), {0.0f, 0.0f, t * d},
                         {w + PROUD, columnH, d * 0.16f}));
  }
  AddChild(tower, Part("Crown", Shape::Box, Flat(ROOF_TRIM), {0.0f, h / 2.0f + 0.5f, 0.0f},
                       {w + 2.0f * PROUD, 1.0f, d + 2.0f * PROUD}));
  AddChild(tower, Part("Antenna", Shape::Cylinder, Flat(METAL), {0.0f, h / 2.0f + 4.0f, 0.0f}, {0.5f, 6.0f, 0.5f}));
  AddChild(tower, Part("AntennaTip", Shape::Sphere, Flat(ACCENTS[1]), {0.0f, h / 2.0f + 7.0f, 0.0f}, glm::vec3(1.0f)));
  AddChild(pattern, std::move(tower));
}

// A mid-rise office: bands of windows floor by floor, a roof trim, a water tank on legs and a cooling box.
void AddOffice(Json& pattern, const Lot& lot, std::mt19937& random, int& serial) {
  const float w = static_cast<float>(std::min(Draw(random, 14, 20), static_cast<int>(lot.half * 2.0f)));
  const float d = static_cast<float>(std::min(Draw(random, 14, 20), static_cast<int>(lot.half * 2.0f)));
  const float h = static_cast<float>(Draw(random, 9, 17) * 2);
  Json office = Block(Numbered("Office", serial), lot.centre, 0.0f, {w, h, d}, Any(WALLS, random), 6.0f + h * 0.25f);
  const int bands = static_cast<int>((h - 3.0f) / 4.0f);
  for (int i = 0; i < bands; ++i) {
    AddChild(office, Part("Windows" + std::to_string(i), Shape::Box, Flat(WINDOWS),
                          {0.0f, -h / 2.0f + 3.0f + static_cast<float>(i) * 4.0f, 0.0f}, {w + PROUD, 1.5f, d + PROUD}));
  }
  AddChild(office, Part("RoofTrim", Shape::Box, Flat(ROOF_TRIM), {0.0f, h / 2.0f + 0.25f, 0.0f},
                        {w + 2.0f * PROUD, 0.5f, d + 2.0f * PROUD}));
  const float top = h / 2.0f + 0.5f;
  const glm::vec3 tank{-w / 4.0f, top + 2.0f, d / 4.0f};
  AddChild(office, Part("TankLegs", Shape::Box, Flat(METAL), tank - glm::vec3(0.0f, 1.0f, 0.0f), {2.0f, 2.0f, 2.0f}));
  AddChild(office, Part("Tank", Shape::Cylinder, Flat(Any(ACCENTS, random)), tank + glm::vec3(0.0f, 1.25f, 0.0f),
                        {3.0f, 2.5f, 3.0f}));
  AddChild(office,
           Part("TankRoof", Shape::Cone, Flat(ROOF_TRIM), tank + glm::vec3(0.0f, 3.0f, 0.0f), {3.25f, 1.0f, 3.25f}));
  AddChild(office, Part("Cooler", Shape::Box, Flat(METAL), {w / 4.0f, top + 0.75f, -d / 5.0f}, {3.0f, 1.5f, 2.0f}));
  AddChild(pattern, std::move(office));
}

// Two small houses side by side, each with a gable roof (a box turned 45 degrees about its length, its
// lower half inside the walls), a door and two windows on the side facing the plate (-z).
void AddHouses(Json& pattern, const Lot& lot, std::mt19937& random, int& serial) {
  for (int side = -1; side <= 1; side += 2) {
    const float w = static_cast<float>(Draw(random, 7, 9));
    const float d = static_cast<float>(Draw(random, 8, 11));
    const float h = static_cast<float>(Draw(random, 10, 14)) / 2.0f;
    const glm::vec2 at = lot.centre + glm::vec2(static_cast<float>(side) * lot.half / 2.0f, 0.0f);
    Json house = Block(Numbered("House", serial), at, 0.0f, {w, h, d}, Any(HOUSE_WALLS, random), 4.0f);
    const float ridge = (w + 0.6f) / 1.41421356f;
    AddChild(house, Part("Roof", Shape::Box, Flat(Any(ACCENTS, random)), {0.0f, h / 2.0f, 0.0f},
                         {ridge, ridge, d + 0.6f}, {0.0f, 0.0f, 45.0f}));
    const float front = -d / 2.0f - PROUD / 2.0f;
    AddChild(house, Part("Door", Shape::Box, Flat(DOOR), {0.0f, -h / 2.0f + 1.0f, front}, {1.25f, 2.0f, PROUD}));
    for (int window = -1; window <= 1; window += 2) {
      AddChild(house, Part(window < 0 ? "WindowL" : "WindowR", Shape::Box, Flat(WINDOWS),
                           {static_cast<float>(window) * w / 3.5f, -h / 2.0f + 1.5f, front}, {1.25f, 1.25f, PROUD}));
    }
    AddChild(pattern, std::move(house));
  }
}

// A low shop across the lot: a glass front and a striped awning on the side facing the plate, a sign on
// the roof's front edge and two cooling boxes.
void AddShop(Json& pattern, const Lot& lot, std::mt19937& random, int& serial) {
  const float w = lot.half * 2.0f - static_cast<float>(Draw(random, 1, 3));
  const float d = static_cast<float>(Draw(random, 12, 16));
  const float h = static_cast<float>(Draw(random, 10, 14)) / 2.0f;
  Json shop = Block(Numbered("Shop", serial), lot.centre, 0.0f, {w, h, d}, Any(WALLS, random), 6.0f);
  const char* accent = Any(ACCENTS, random);
  const float front = -d / 2.0f;
  AddChild(shop, Part("Glass", Shape::Box, Flat(WINDOWS), {0.0f, -h / 2.0f + 1.5f, front - PROUD / 2.0f},
                      {w - 2.0f, 2.5f, PROUD}));
  AddChild(shop, Part("Awning", Shape::Box, Flat(accent), {0.0f, -h / 2.0f + 3.25f, front - 1.0f},
                      {w - 1.0f, 0.25f, 2.0f}, {-10.0f, 0.0f, 0.0f}));
  AddChild(shop,
           Part("Sign", Shape::Box, Flat(accent), {0.0f, h / 2.0f + 0.75f, front + 0.5f}, {w * 0.5f, 1.5f, 0.5f}));
  for (int i = -1; i <= 1; i += 2) {
    AddChild(shop, Part(i < 0 ? "CoolerL" : "CoolerR", Shape::Box, Flat(METAL),
                        {static_cast<float>(i) * w / 4.0f, h / 2.0f + 0.5f, d / 6.0f}, {2.0f, 1.0f, 2.0f}));
  }
  AddChild(pattern, std::move(shop));
}

// A water tower on four legs (one block whose collider holds legs and tank) and a shed beside it.
void AddWaterTower(Json& pattern, const Lot& lot, std::mt19937& random, int& serial) {
  const float legH = static_cast<float>(Draw(random, 8, 12));
  const float tankH = 6.0f;
  const float radius = 3.5f;
  const float h = legH + tankH + 2.0f;
  const glm::vec2 at = lot.centre + glm::vec2(-lot.half + radius + 0.5f, -lot.half + radius + 0.5f);
  Json tower = Block(Numbered("WaterTower", serial), at, 0.0f, {radius * 2.0f, h, radius * 2.0f}, METAL, 5.0f, false);
  const float base = -h / 2.0f;
  for (int i = 0; i < 4; ++i) {
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (radius - 0.75f);
    const float z = (i / 2 == 0 ? -1.0f : 1.0f) * (radius - 0.75f);
    AddChild(tower, Part("Leg" + std::to_string(i), Shape::Cylinder, Flat(METAL), {x, base + legH / 2.0f, z},
                         {0.5f, legH, 0.5f}));
  }
  const char* accent = Any(ACCENTS, random);
  AddChild(tower, Part("Tank", Shape::Cylinder, Flat(accent), {0.0f, base + legH + tankH / 2.0f, 0.0f},
                       {radius * 2.0f, tankH, radius * 2.0f}));
  AddChild(tower, Part("TankRoof", Shape::Cone, Flat(ROOF_TRIM), {0.0f, base + legH + tankH + 1.0f, 0.0f},
                       {radius * 2.0f + 0.5f, 2.0f, radius * 2.0f + 0.5f}));
  AddChild(pattern, std::move(tower));

  const glm::vec3 shedSize{8.0f, static_cast<float>(Draw(random, 4, 5)), 6.0f};
  const glm::vec2 shedAt =
      lot.centre + glm::vec2(lot.half - shedSize.x / 2.0f - 0.5f, lot.half - shedSize.z / 2.0f - 0.5f);
  Json shed = Block(Numbered("Shed", serial), shedAt, 0.0f, shedSize, Any(WALLS, random), 4.0f);
  AddChild(shed, Part("ShedDoor", Shape::Box, Flat(accent),
                      {0.0f, -shedSize.y / 2.0f + 1.5f, -shedSize.z / 2.0f - PROUD / 2.0f}, {3.0f, 3.0f, PROUD}));
  AddChild(pattern, std::move(shed));
}

// A lawn with a few trees, round or pointed.
void AddPark(Json& pattern, const Lot& lot, std::mt19937& random, int& serial) {
  Json park = Node(Numbered("Park", serial), {lot.centre.x, 0.0f, lot.centre.y});
  AddChild(park, Part("Lawn", Shape::Box, Flat(LAWN), {0.0f, 0.125f, 0.0f}, {lot.half * 2.0f, 0.25f, lot.half * 2.0f}));
  // Spots over the lawn, as fractions of the lot's half side, far enough apart that no two crowns meet.
  constexpr std::array<glm::vec2, 5> SPOTS = {
      {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.0f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}};
  const int trees = Draw(random, 3, 5);
  for (int i = 0; i < trees; ++i) {
    const float x = SPOTS[static_cast<size_t>(i)].x * lot.half;
    const float z = SPOTS[static_cast<size_t>(i)].y * lot.half;
    const float scale = static_cast<float>(Draw(random, 4, 6)) / 4.0f;
    Json tree = Node("Tree" + std::to_string(i), {x, 0.25f, z}, glm::vec3(0.0f), glm::vec3(scale));
    AddChild(tree, Part("Trunk", Shape::Cylinder, Flat(TRUNK), {0.0f, 1.25f, 0.0f}, {0.6f, 2.5f, 0.6f}));
    const char* leaves = Any(LEAVES, random);
    if (Draw(random, 0, 1) == 0) {
      AddChild(tree, Part("Crown", Shape::Sphere, Flat(leaves), {0.0f, 4.0f, 0.0f}, glm::vec3(3.5f)));
    } else {
      AddChild(tree, Part("Crown", Shape::Cone, Flat(leaves), {0.0f, 4.5f, 0.0f}, {3.5f, 5.0f, 3.5f}));
    }
    AddChild(park, std::move(tree));
  }
  AddChild(pattern, std::move(park));
}

}  // namespace

int Draw(std::mt19937& random, int lo, int hi) {
  const auto span = static_cast<uint32_t>(hi - lo + 1);
  return lo + static_cast<int>(random() % span);
}

void AddLot(Json& pattern, LotKind kind, const Lot& lot, std::mt19937& random, int& serial) {
  switch (kind) {
    case LotKind::Tower: AddTower(pattern, lot, random, serial); break;
    case LotKind::Office: AddOffice(pattern, lot, random, serial); break;
    case LotKind::Houses: AddHouses(pattern, lot, random, serial); break;
    case LotKind::Shop: AddShop(pattern, lot, random, serial); break;
    case LotKind::WaterTower: AddWaterTower(pattern, lot, random, serial); break;
    case LotKind::Park: AddPark(pattern, lot, random, serial); break;
  }
}

}  // namespace slugger::content_gen
