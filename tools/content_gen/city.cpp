// The city beyond the stadium: eleven block patterns and the ground grid they stand on.
//
// A pattern fills one cell of the city manager's grid: a square of CELL metres whose centre is the
// pattern's root, its street level at the root's height (the manager puts cells at y = -23.9, far below
// the field, so a home run that comes down in the city drops below the landing height or touches untagged
// ground more than 120 m out, both judged home runs). Half a street runs round each cell's edge, so
// neighbouring cells make whole streets; inside lie nine lots of three by three, each a kind from the
// pattern's row of the table, with sizes and colours drawn from a generator seeded by the pattern number.
// The grid is the ground between and around the cells: its origin is the centre of the first row's middle
// cell (0, 1) (place it at (0, -23.9, 170), unturned), a lawn in every cell and asphalt between, from the
// stadium's row outwards, a little below a pattern's street so the two never show through each other.
#include <array>
#include <random>
#include <string>

#include "city_buildings.h"
#include "generators.h"
#include "prefab.h"

namespace slugger::content_gen {
namespace {

// The cell size of the city manager's grid.
constexpr float CELL = 93.0f;
// Half a street at each edge of a cell; the pavement inside it; the lots on the pavement.
constexpr float HALF_STREET = 5.0f;
constexpr float PAVEMENT = CELL - 2.0f * HALF_STREET;
constexpr float LOT_PITCH = 25.0f;
constexpr float LOT_HALF = 10.5f;

constexpr const char* ASPHALT = "#6E737C";
constexpr const char* PAVING = "#D9D2C7";
constexpr const char* EMPTY_LOT = "#8DBF6E";
constexpr const char* GRID_ASPHALT = "#666B73";

// The lots of each pattern, row by row from the plate's side: T tower, O office, H two houses, S shop,
// W water tower and shed, P park. Patterns 1, 2, 9 and 11 make the near city, so they carry the skyline.
constexpr std::array<const char*, 11> PATTERNS = {
    "OTOTPTOTO",  // 1: downtown
    "TOTOWOTOT",  // 2: downtown, the tallest
    "HHPHSHPHH",  // 3: houses round a corner shop
    "SOSHPHSOS",  // 4: shopping streets
    "OHTSPSTHO",  // 5: mixed
    "PHPHWHPHP",  // 6: gardens
    "WOWOSOWOW",  // 7: works and tanks
    "OOTOPOTOO",  // 8: midtown
    "OSOHTHOSO",  // 9: midtown round one tower
    "HHHHPHHHH",  // 10: suburb
    "TSOOPOOST",  // 11: towers at the corners
};

LotKind KindOf(char letter) {
  switch (letter) {
    case 'T': return LotKind::Tower;
    case 'O': return LotKind::Office;
    case 'H': return LotKind::Houses;
    case 'S': return LotKind::Shop;
    case 'W': return LotKind::WaterTower;
    default: return LotKind::Park;
  }
}

Json Pattern(int number) {
  Json root = Node("Pattern" + std::to_string(number));
  // The street: the only ground of the pattern that a ball or a fallen block can come to rest on.
  Json street = Part("Street", Shape::Box, Flat(ASPHALT), {0.0f, -0.5f, 0.0f}, {CELL, 1.0f, CELL});
  AddBoxCollider(street);
  AddChild(root, std::move(street));
  AddChild(root, Part("Pavement", Shape::Box, Flat(PAVING), {0.0f, 0.05f, 0.0f}, {PAVEMENT, 0.1f, PAVEMENT}));

  std::mt19937 random(0x5C17u + static_cast<uint32_t>(number));
  const char* lots = PATTERNS[static_cast<size_t>(number - 1)];
  int serial = 0;
  for (int i = 0; i < 9; ++i) {
    Lot lot;
    lot.centre = {static_cast<float>(i % 3 - 1) * LOT_PITCH, static_cast<float>(i / 3 - 1) * LOT_PITCH};
    lot.half = LOT_HALF;
    AddLot(root, KindOf(lots[i]), lot, random, serial);
  }
  return root;
}

// Cells of the grid across the city, in rows from the grid's origin: from the stadium's row (-1) outwards,
// and to both sides.
constexpr int GRID_HALF_COLUMNS = 6;
constexpr int GRID_FIRST_ROW = -1;
constexpr int GRID_LAST_ROW = 7;

Json Grid() {
  Json root = Node("Grid");
  const float width = CELL * static_cast<float>(2 * GRID_HALF_COLUMNS + 1);
  const float depth = CELL * static_cast<float>(GRID_LAST_ROW - GRID_FIRST_ROW + 1);
  const float nearEdge = (static_cast<float>(GRID_FIRST_ROW) - 0.5f) * CELL;
  // A hair below a pattern's street, so a block standing on the grid hides it without flicker.
  constexpr float TOP = -0.05f;
  Json ground =
      Part("Ground", Shape::Box, Flat(GRID_ASPHALT), {0.0f, TOP - 0.5f, nearEdge + depth / 2.0f}, {width, 1.0f, depth});
  AddBoxCollider(ground);
  AddChild(root, std::move(ground));
  for (int j = GRID_FIRST_ROW; j <= GRID_LAST_ROW; ++j) {
    for (int i = -GRID_HALF_COLUMNS; i <= GRID_HALF_COLUMNS; ++i) {
      const glm::vec3 centre{static_cast<float>(i) * CELL, TOP + 0.01f, static_cast<float>(j) * CELL};
      AddChild(root, Part("Lot" + std::to_string(i) + "_" + std::to_string(j), Shape::Box, Flat(EMPTY_LOT), centre,
                          {PAVEMENT, 0.02f, PAVEMENT}));
    }
  }
  return root;
}

}  // namespace

bool WriteCity(const std::filesystem::path& root) {
  for (int number = 1; number <= static_cast<int>(PATTERNS.size()); ++number) {
    if (!WriteContent(root, "Assets/Building/Pattern" + std::to_string(number) + ".prefab", Pattern(number))) {
      return false;
    }
  }
  return WriteContent(root, "Assets/Building/Grid.prefab", Grid());
}

}  // namespace slugger::content_gen
