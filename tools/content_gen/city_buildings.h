// The buildings of the city patterns: each kind of lot (tower, office, pair of houses, shop, water tower,
// park) as the block objects it puts on its lot. A block is one object tagged "Obstacle" at the centre of
// its box, with the box's collider and a kinematic body (a passing home-run ball releases it and it
// falls), and its windows, roof and rooftop details as plain visual children that fall with it. Parks hold
// no blocks: their lawn and trees are visual only, so a ball passes through the trees.
#pragma once

#include <random>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "prefab.h"

namespace slugger::content_gen {

enum class LotKind { Tower, Office, Houses, Shop, WaterTower, Park };

// A whole number from lo to hi, both included, from the generator's raw output (std distributions differ
// between library versions; this does not).
int Draw(std::mt19937& random, int lo, int hi);

// The square a lot's buildings keep within: its centre in the pattern and its half side.
struct Lot {
  glm::vec2 centre{0.0f};
  float half = 10.5f;
};

// Appends the objects of a lot of `kind` to `pattern` (the pattern's root): blocks and, for parks, the
// lawn and trees. `serial` numbers the block names within the pattern.
void AddLot(Json& pattern, LotKind kind, const Lot& lot, std::mt19937& random, int& serial);

}  // namespace slugger::content_gen
