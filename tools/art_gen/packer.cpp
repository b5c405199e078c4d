// Shelf packing: tallest sprites first, each shelf as high as its first sprite. Within a shelf the
// sprites stand in columns, and a later, smaller sprite goes into the first column of any shelf with
// room left beneath, or else beside the last column of the first shelf with room to its right, so the
// short sprites fill the space the tall ones leave.
#include "packer.h"

#include <algorithm>
#include <numeric>

namespace slugger::art {

namespace {

struct Column {
  int x = 0;
  int width = 0;
  int used = 0;  // pixels from the shelf's top, gaps included
};

struct Shelf {
  int top = 0;
  int height = 0;
  int right = SPRITE_GAP;  // where the next column would start
  std::vector<Column> columns;
};

}  // namespace

std::optional<Packing> Pack(const std::vector<Size>& sizes) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Ties keep the given order, so the layout depends only on the list.
  std::stable_sort(order.begin(), order.end(), [&sizes](std::size_t a, std::size_t b) {
    if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
    return sizes[a].width > sizes[b].width;
  });

  Packing packing{ATLAS_WIDTH, 0, std::vector<Placement>(sizes.size())};
  std::vector<Shelf> shelves;
  const auto place = [&](const Size size) -> std::optional<Placement> {
    for (Shelf& shelf : shelves) {
      for (Column& column : shelf.columns) {
        if (size.width <= column.width && column.used + SPRITE_GAP + size.height <= shelf.height) {
          const Placement at{column.x, shelf.top + column.used + SPRITE_GAP};
          column.used += SPRITE_GAP + size.height;
          return at;
        }
      }
    }
    for (Shelf& shelf : shelves) {
      if (shelf.right + size.width + SPRITE_GAP <= ATLAS_WIDTH) {
        shelf.columns.push_back({shelf.right, size.width, size.height});
        const Placement at{shelf.right, shelf.top};
        shelf.right += size.width + SPRITE_GAP;
        return at;
      }
    }
    return std::nullopt;
  };
  for (std::size_t i : order) {
    const Size size = sizes[i];
    if (size.width + 2 * SPRITE_GAP > ATLAS_WIDTH) return std::nullopt;
    std::optional<Placement> at = place(size);
    if (!at) {
      const int top = shelves.empty() ? SPRITE_GAP : shelves.back().top + shelves.back().height + SPRITE_GAP;
      shelves.push_back({top, size.height, SPRITE_GAP, {}});
      at = place(size);
    }
    packing.places[i] = *at;
  }
  const int used = shelves.empty() ? 0 : shelves.back().top + shelves.back().height + SPRITE_GAP;
  // Rounded up to whole rows of ATLAS_ROW texels; the textures it becomes need no power-of-two size.
  const int height = (used + ATLAS_ROW - 1) / ATLAS_ROW * ATLAS_ROW;
  if (height > ATLAS_MAX_HEIGHT) return std::nullopt;
  packing.height = height;
  return packing;
}

}  // namespace slugger::art
