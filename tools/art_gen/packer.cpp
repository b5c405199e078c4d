// Shelf packing: tallest sprites first, each shelf as high as its first sprite.
#include "packer.h"

#include <algorithm>
#include <numeric>

namespace slugger::art {

std::optional<Packing> Pack(const std::vector<Size>& sizes) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Ties keep the given order, so the layout depends only on the list.
  std::stable_sort(order.begin(), order.end(), [&sizes](std::size_t a, std::size_t b) {
    if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
    return sizes[a].width > sizes[b].width;
  });

  Packing packing{ATLAS_WIDTH, 0, std::vector<Placement>(sizes.size())};
  int x = SPRITE_GAP;
  int shelfTop = SPRITE_GAP;
  int shelfHeight = 0;
  for (std::size_t i : order) {
    const Size size = sizes[i];
    if (size.width + 2 * SPRITE_GAP > ATLAS_WIDTH) return std::nullopt;
    if (x + size.width + SPRITE_GAP > ATLAS_WIDTH) {
      shelfTop += shelfHeight + SPRITE_GAP;
      x = SPRITE_GAP;
      shelfHeight = 0;
    }
    packing.places[i] = {x, shelfTop};
    x += size.width + SPRITE_GAP;
    shelfHeight = std::max(shelfHeight, size.height);
  }
  const int used = shelfTop + shelfHeight + SPRITE_GAP;
  int height = 1;
  while (height < used) height *= 2;
  if (height > ATLAS_MAX_HEIGHT) return std::nullopt;
  packing.height = height;
  return packing;
}

}  // namespace slugger::art
