#include "stadium_enclosure.h"

#include <cmath>
#include <string>

#include "stadium_layout.h"

namespace slugger::content_gen {
namespace {

using namespace stadium_layout;

// A panel standing on the ground, `length` along its own x and ENCLOSURE_THICKNESS across, turned by `yaw`.
Json Panel(const std::string& name, const glm::vec3& centre, float length, float yaw) {
  Json node = Node(name, Mm({centre.x, ENCLOSURE_HEIGHT / 2.0f, centre.z}), Yaw(yaw));
  AddBoxCollider(node, Mm({length, ENCLOSURE_HEIGHT, ENCLOSURE_THICKNESS}));
  return node;
}

}  // namespace

Json BuildEnclosure() {
  Json root = Node("Arround");
  // The arc, between the points where it meets the side runs, a little past them so the corners overlap.
  const float sideEnd = AlongAtRadius(1, ENCLOSURE_SIDE_OFFSET, ENCLOSURE_RADIUS);
  const float span = AngleOf(LinePoint(1, sideEnd, ENCLOSURE_SIDE_OFFSET)) + 1.0f;
  const int pieces = static_cast<int>(std::ceil(span * 2.0f / ARC_STEP));
  const float step = span * 2.0f / static_cast<float>(pieces);
  const float outer = ENCLOSURE_RADIUS + ENCLOSURE_THICKNESS / 2.0f;
  for (int i = 0; i < pieces; ++i) {
    const float a = -span + step * (static_cast<float>(i) + 0.5f);
    const float chord = 2.0f * outer * std::sin(glm::radians(step / 2.0f)) + 0.6f;
    AddChild(root, Panel("Arc" + std::to_string(i), OnArc(a, ENCLOSURE_RADIUS), chord, a));
  }
  // The side runs, just inside the side fences: from behind the plate to a metre past the arc. A panel's
  // length runs along its own x, so the runs are turned a quarter further than the lines.
  for (int side : {-1, 1}) {
    const float from = ENCLOSURE_SIDE_FROM;
    const float to = sideEnd + 1.0f;
    AddChild(root, Panel(side > 0 ? "SideRight" : "SideLeft",
                         LinePoint(side, (from + to) / 2.0f, ENCLOSURE_SIDE_OFFSET), to - from, LineYaw(side) + 90.0f));
  }
  // Behind the plate, joining the runs' ends.
  const glm::vec3 corner = LinePoint(1, ENCLOSURE_SIDE_FROM, ENCLOSURE_SIDE_OFFSET);
  AddChild(root, Panel("Back", {0.0f, 0.0f, corner.z}, corner.x * 2.0f + 2.0f, 0.0f));
  return root;
}

}  // namespace slugger::content_gen
