#include "stadium_styles.h"

namespace slugger::content_gen {

// clang-format off
const std::array<StadiumStyle, STADIUM_COUNT>& StadiumStyles() {
  static const std::array<StadiumStyle, STADIUM_COUNT> styles{{
      // 0: the home park in the house colours: navy stands, a blue wall, light towers, a scoreboard.
      {.grassLight = "#5CBF4A", .grassDark = "#4EAE3F", .dirt = "#D39A62", .plaza = "#CFC8BE",
       .wall = "#2F5D8C", .wallTrim = "#F2C14E", .stand = "#3A4A6B", .standFace = "#2E3B4E",
       .seats = {"#E85D5D", "#F2C14E", "#4FB3FF"}, .roof = "#FFFFFF", .metal = "#8A94A6", .poles = "#F2C14E",
       .outfieldTiers = 3, .tierRise = 3.15f, .sideTiers = 3, .sideRise = 3.2f, .sideRoof = false,
       .lightTowers = 2, .scoreboard = true, .scoreboardText = "SKYLINE",
       .trees = TreeKind::Round, .treeCount = 6, .treeLeaves = "#3F9E4A", .treeTrunk = "#7A5234",
       .flags = 4, .flagColors = {"#E85D5D", "#4FB3FF"}, .gates = false},
      // 1: the harbour: teal and white, low stands under white roofs, palms and many pennants.
      {.grassLight = "#62C95A", .grassDark = "#52B84A", .dirt = "#E2B57E", .plaza = "#E8E2D6",
       .wall = "#1F7A7A", .wallTrim = "#FFFFFF", .stand = "#E8EEF2", .standFace = "#5EC2B7",
       .seats = {"#5EC2B7", "#4FB3FF", "#FFFFFF"}, .roof = "#FFFFFF", .metal = "#B8B0A6", .poles = "#FFFFFF",
       .outfieldTiers = 2, .tierRise = 4.75f, .sideTiers = 2, .sideRise = 3.0f, .sideRoof = true,
       .lightTowers = 1, .scoreboard = false, .scoreboardText = "",
       .trees = TreeKind::Palm, .treeCount = 8, .treeLeaves = "#3FAE5A", .treeTrunk = "#A87C50",
       .flags = 7, .flagColors = {"#5EC2B7", "#FFFFFF"}, .gates = false},
      // 2: the canyon: terracotta stands rising steeply, sandy dirt, cacti.
      {.grassLight = "#7CC24E", .grassDark = "#6BB13F", .dirt = "#E0A86A", .plaza = "#E6C9A0",
       .wall = "#C2562F", .wallTrim = "#F2C14E", .stand = "#B86B48", .standFace = "#8C4A32",
       .seats = {"#F2C14E", "#E85D5D", "#FFFFFF"}, .roof = "#F2C14E", .metal = "#8C7B6B", .poles = "#E85D5D",
       .outfieldTiers = 4, .tierRise = 2.35f, .sideTiers = 3, .sideRise = 3.6f, .sideRoof = false,
       .lightTowers = 2, .scoreboard = true, .scoreboardText = "CANYON",
       .trees = TreeKind::Cactus, .treeCount = 7, .treeLeaves = "#4E9A4A", .treeTrunk = "#4E9A4A",
       .flags = 2, .flagColors = {"#E85D5D", "#F2C14E"}, .gates = false},
      // 3: the forest: wooden stands under wooden roofs, a green wall and tall pines all round.
      {.grassLight = "#4FB548", .grassDark = "#43A33D", .dirt = "#C98F5A", .plaza = "#B9C9A4",
       .wall = "#2E6B3F", .wallTrim = "#F2C14E", .stand = "#8A5A3B", .standFace = "#6B432B",
       .seats = {"#F2C14E", "#E85D5D", "#5EC2B7"}, .roof = "#6B432B", .metal = "#7A6A5A", .poles = "#F2C14E",
       .outfieldTiers = 2, .tierRise = 4.75f, .sideTiers = 2, .sideRise = 3.0f, .sideRoof = true,
       .lightTowers = 2, .scoreboard = false, .scoreboardText = "",
       .trees = TreeKind::Pine, .treeCount = 12, .treeLeaves = "#2F7A3E", .treeTrunk = "#6B432B",
       .flags = 2, .flagColors = {"#F2C14E", "#2E6B3F"}, .gates = false},
      // 4: the metro dome: tall grey stands in five tiers, roofs, six light towers, a big board.
      {.grassLight = "#5CBF4A", .grassDark = "#4EAE3F", .dirt = "#D39A62", .plaza = "#B8B0A6",
       .wall = "#3A3F4A", .wallTrim = "#E85D5D", .stand = "#8A94A6", .standFace = "#5A6270",
       .seats = {"#E85D5D", "#4FB3FF", "#F2C14E"}, .roof = "#CFD6E0", .metal = "#5A6270", .poles = "#E85D5D",
       .outfieldTiers = 5, .tierRise = 1.9f, .sideTiers = 4, .sideRise = 3.4f, .sideRoof = true,
       .lightTowers = 3, .scoreboard = true, .scoreboardText = "METRO",
       .trees = TreeKind::Round, .treeCount = 3, .treeLeaves = "#4EAE3F", .treeTrunk = "#7A5234",
       .flags = 3, .flagColors = {"#E85D5D", "#4FB3FF"}, .gates = false},
      // 5: the blossom garden, shown without the bamboo scenery: white and pink, blossom trees, red gates.
      {.grassLight = "#6CC95A", .grassDark = "#5DB84C", .dirt = "#D9A577", .plaza = "#EFE6E0",
       .wall = "#B23A48", .wallTrim = "#FFFFFF", .stand = "#F4EEF0", .standFace = "#E8A5B5",
       .seats = {"#E85D8C", "#FFFFFF", "#F2C14E"}, .roof = "#B23A48", .metal = "#8A6A6A", .poles = "#B23A48",
       .outfieldTiers = 3, .tierRise = 3.15f, .sideTiers = 3, .sideRise = 3.0f, .sideRoof = true,
       .lightTowers = 1, .scoreboard = false, .scoreboardText = "",
       .trees = TreeKind::Blossom, .treeCount = 10, .treeLeaves = "#F4A7C0", .treeTrunk = "#6B432B",
       .flags = 3, .flagColors = {"#E85D8C", "#FFFFFF"}, .gates = true},
      // 6: the champions' bowl: purple and gold, the tallest stands, flags and lights everywhere.
      {.grassLight = "#5CBF4A", .grassDark = "#4EAE3F", .dirt = "#D39A62", .plaza = "#D8CCE0",
       .wall = "#4B2E83", .wallTrim = "#F2C14E", .stand = "#5B3F93", .standFace = "#3A2466",
       .seats = {"#F2C14E", "#FFFFFF", "#E85D5D"}, .roof = "#F2C14E", .metal = "#8A94A6", .poles = "#F2C14E",
       .outfieldTiers = 5, .tierRise = 1.9f, .sideTiers = 4, .sideRise = 3.8f, .sideRoof = false,
       .lightTowers = 3, .scoreboard = true, .scoreboardText = "CHAMPIONS",
       .trees = TreeKind::Round, .treeCount = 4, .treeLeaves = "#3F9E4A", .treeTrunk = "#7A5234",
       .flags = 8, .flagColors = {"#F2C14E", "#4B2E83"}, .gates = false},
  }};
  return styles;
}
// clang-format on

}  // namespace slugger::content_gen
