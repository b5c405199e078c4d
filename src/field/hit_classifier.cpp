/*
 * Turns one contact into points, a flash flag and log notes, without keeping any state between
 * calls. The tag is tested first, then the plate cut-off, then the zones, and last the distance
 * from the origin. The first match wins, so the order of the tests is part of the table.
 */
#include "field/hit_classifier.h"

#include <glm/geometric.hpp>

#include "core/tag_name.h"

namespace slugger {

namespace {

// Distances from the origin.
constexpr float WALL_HOME_RUN_DISTANCE = 102.0f;
constexpr float WALL_HOME_RUN_HEIGHT = 12.5f;
constexpr float OUT_OF_STADIUM_DISTANCE = 120.0f;
constexpr float ON_STADIUM_DISTANCE = 102.0f;
constexpr float NEAR_WALL_DISTANCE = 89.5f;
constexpr float ZONE3_RADIUS = 6.5f;
constexpr float ZONE2_RADIUS = 8.5f;
constexpr float FAR_ZONE2_RADIUS = 12.5f;

constexpr std::string_view ON_STADIUM = "### ON STADIUM!!!";

HitClassifier::Call Judged(int points, bool flash) {
  HitClassifier::Call call;
  call.judged = true;
  call.points = points;
  call.flash = flash;
  return call;
}

}  // namespace

HitClassifier::Call HitClassifier::Classify(std::string_view tag, const glm::vec3& p, bool willHomeRun,
                                            const std::vector<glm::vec3>& zones, bool nearPlateIgnored) {
  if (tag == TagName::FOUL_ZONE) return Judged(0, false);
  if (tag == TagName::WALL120) {
    // Only a ball already bound to clear the wall, and high up on it, counts as on the stadium.
    Call call = willHomeRun && glm::length(p) > WALL_HOME_RUN_DISTANCE && p.y > WALL_HOME_RUN_HEIGHT
                    ? Judged(5, true)
                    : Judged(3, true);
    call.firstNote = "### WALL120!!!";
    if (call.points == 5) call.secondNote = ON_STADIUM;
    return call;
  }

  constexpr std::string_view OTHER = "### OTHER!!!";
  Call call;
  // The call returned here keeps judged false, which tells it apart from a foul, a judged call
  // with 0 points.
  if (nearPlateIgnored && p.z < NEAR_PLATE_Z) {
    call.firstNote = OTHER;
    return call;
  }
  const bool zonesKnown = zones.size() >= ZONE_COUNT;
  // Indexes zones unchecked, so zonesKnown has to be tested before it in each condition.
  const auto within = [&](size_t zone, float radius) { return glm::distance(p, zones[zone]) < radius; };
  const float distance = glm::length(p);
  // Zones come before distance: a ball 95 from the origin but 6 from zone 0 earns 3 points, not
  // the 2 of the near-wall band.
  if (zonesKnown && (within(0, ZONE3_RADIUS) || within(1, ZONE3_RADIUS))) {
    call = Judged(3, true);
  } else if (zonesKnown && (within(2, ZONE2_RADIUS) || within(3, ZONE2_RADIUS) || within(4, FAR_ZONE2_RADIUS))) {
    // The bounds are strict and run from far to near, so a distance of exactly 120 falls through
    // to the 5-point band, and 89.5 to the single point.
    call = Judged(2, true);
  } else if (distance > OUT_OF_STADIUM_DISTANCE) {
    call = Judged(6, true);
    call.secondNote = "### OUT OUT OUT STADIUM!!!";
  } else if (distance > ON_STADIUM_DISTANCE) {
    call = Judged(5, true);
    call.secondNote = ON_STADIUM;
  } else if (distance > NEAR_WALL_DISTANCE) {
    call = Judged(2, true);
    call.secondNote = "### NEAR WALL!!!";
  } else {
    call = Judged(1, false);
  }
  call.firstNote = OTHER;
  // Set after the branches because Judged returns a fresh Call that would overwrite these fields.
  call.zonesMissing = !zonesKnown;
  return call;
}

}  // namespace slugger
