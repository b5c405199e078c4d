// HitClassifier: the points a met ball earns where it touches something, from the touched object's tag,
// the ball's position, its home-run decision and the power zones alone, so the table can be checked
// without any physics. The bat and the city's blocks are not contacts that judge; the ball deals with them
// before it asks.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace slugger {

class HitClassifier {
 public:
  // Power zones the table reads: two worth 3 points, three worth 2.
  static constexpr size_t ZONE_COUNT = 5;
  // Untagged contacts nearer the plate than this are ignored.
  static constexpr float NEAR_PLATE_Z = 30.0f;

  struct Call {
    bool judged = false;  // false: an untagged contact near the plate, ignored
    int points = 0;       // 0 a foul, 1 to 6 a hit, 5 and more a home run
    bool flash = false;   // the distance flag blinks
    // The log lines of the call, in order; the first comes before any remark on the zones, the second after.
    std::string_view firstNote;
    std::string_view secondNote;
    bool zonesMissing = false;  // fewer than ZONE_COUNT zones: they were not judged
  };

  // `nearPlateIgnored` false judges an untagged contact wherever it is (the time-out judgement).
  static Call Classify(std::string_view tag, const glm::vec3& p, bool willHomeRun, const std::vector<glm::vec3>& zones,
                       bool nearPlateIgnored);
};

}  // namespace slugger
