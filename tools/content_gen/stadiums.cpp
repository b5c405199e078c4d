// The seven stadiums, one per row of the style table, and the enclosure the ball reshapes.
#include <string>

#include "generators.h"
#include "prefab.h"
#include "stadium_builder.h"
#include "stadium_enclosure.h"
#include "stadium_styles.h"

namespace slugger::content_gen {

bool WriteStadiums(const std::filesystem::path& root) {
  const auto& styles = StadiumStyles();
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    if (!WriteContent(root, "Prefabs/stadium_" + std::to_string(i), BuildStadium(i, styles[static_cast<size_t>(i)])))
      return false;
  }
  return WriteContent(root, "Prefabs/Field/Arround", BuildEnclosure());
}

}  // namespace slugger::content_gen
