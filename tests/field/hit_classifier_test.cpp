// The contact table on its own: tags, heights, zones and distances, with no ball and no physics.
#include "field/hit_classifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tag_name.h"

namespace slugger {
namespace {

// Feeds the classifier a table of contacts and checks, for each, whether it is judged, its points,
// its flash and its log notes. Every row is independent, since Classify gets all it needs as
// arguments. Zones are passed as one list whose order carries meaning, the 3-point ones first, so
// reordering the list changes what the rows test.
TEST(HitClassifierTest, AContactEarnsThePointsOfTheFirstRowItMeets) {
  // Two 3-point zones, then two near and one far 2-point zone.
  const std::vector<glm::vec3> zones = {
      {0.0f, 0.0f, 60.0f}, {20.0f, 0.0f, 60.0f}, {-20.0f, 0.0f, 80.0f}, {20.0f, 0.0f, 80.0f}, {0.0f, 0.0f, 95.0f}};
  // One zone short of the full five. The row that uses it lands 1 unit from the first 3-point zone
  // yet earns 1 point, because an incomplete list earns no zone points.
  const std::vector<glm::vec3> tooFewZones(zones.begin(), zones.end() - 1);
  struct Case {
    const char* name;
    std::string_view tag;
    glm::vec3 p;
    bool willHomeRun;
    bool allZones;
    bool nearPlateIgnored;
    bool judged;
    int points;
    bool flash;
    std::string notes;  // the log lines, joined by '|'
  };
  // Some neighbouring rows change a single input. A wall hit at height 13 earns 5 with a home run
  // coming and 3 without, and at 12.5 it earns 3 even with one. A contact 29.9 out goes unjudged
  // while nearPlateIgnored is set and earns 1 once it is not.
  const std::vector<Case> cases = {
      {"foul ground", TagName::FOUL_ZONE, {0.0f, 20.0f, 130.0f}, true, true, true, true, 0, false, ""},
      {"high on the wall", TagName::WALL120, {0.0f, 13.0f, 110.0f}, true, true, true, true, 5, true,
       "### WALL120!!!|### ON STADIUM!!!"},
      {"on the wall, no home run", TagName::WALL120, {0.0f, 13.0f, 110.0f}, false, true, true, true, 3, true,
       "### WALL120!!!"},
      {"low on the wall", TagName::WALL120, {0.0f, 12.5f, 110.0f}, true, true, true, true, 3, true, "### WALL120!!!"},
      {"near the plate", "", {0.0f, 0.0f, 29.9f}, false, true, true, false, 0, false, "### OTHER!!!"},
      {"near the plate, timed out", "", {0.0f, 0.0f, 29.9f}, false, true, false, true, 1, false, "### OTHER!!!"},
      {"3-point zone", "", {20.0f, 3.0f, 65.0f}, false, true, true, true, 3, true, "### OTHER!!!"},
      {"far 2-point zone beats the distance", "", {0.0f, 0.0f, 107.0f}, false, true, true, true, 2, true,
       "### OTHER!!!"},
      {"just outside a near 2-point zone", "", {-20.0f, 0.0f, 71.4f}, false, true, true, true, 1, false,
       "### OTHER!!!"},
      {"out of the stadium", "", {0.0f, 0.0f, 121.0f}, false, true, true, true, 6, true,
       "### OTHER!!!|### OUT OUT OUT STADIUM!!!"},
      {"on the stadium", "", {0.0f, 0.0f, 110.0f}, false, true, true, true, 5, true,
       "### OTHER!!!|### ON STADIUM!!!"},
      {"near the wall", "", {60.0f, 0.0f, 70.0f}, false, true, true, true, 2, true, "### OTHER!!!|### NEAR WALL!!!"},
      {"in the field", "Ground", {0.0f, 0.0f, 40.0f}, false, true, true, true, 1, false, "### OTHER!!!"},
      {"zones unknown", "", {0.0f, 0.0f, 61.0f}, false, false, true, true, 1, false, "### OTHER!!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HitClassifier::Call call =
        HitClassifier::Classify(c.tag, c.p, c.willHomeRun, c.allZones ? zones : tooFewZones, c.nearPlateIgnored);
    EXPECT_EQ(call.judged, c.judged);
    EXPECT_EQ(call.points, c.points);
    EXPECT_EQ(call.flash, c.flash);
    std::string notes(call.firstNote);
    if (!call.secondNote.empty()) notes += "|" + std::string(call.secondNote);
    EXPECT_EQ(notes, c.notes);
    // Missing zones are reported only for a contact that was judged.
    EXPECT_EQ(call.zonesMissing, !c.allZones && c.judged);
  }
}

}  // namespace
}  // namespace slugger
