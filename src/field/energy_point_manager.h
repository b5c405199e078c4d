// EnergyPointManager: keeps the numbers on the stadium's 3D power-zone signs in step with the player's
// energy upgrade. The 1-, 2- and 3-point zones read "+{0}" with level + 9, + 19 and + 29, which is ten
// times the energy a hit into that zone earns.
#pragma once

#include <vector>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class TextMesh;

class EnergyPointManager : public Component {
 public:
  std::vector<Ref<TextMesh>> ListEnergy1;
  std::vector<Ref<TextMesh>> ListEnergy2;
  std::vector<Ref<TextMesh>> ListEnergy3;
  std::vector<Ref<TextMesh>> TextForLocalization;

  // Fields under the names above.
  static void Bind(Binder<EnergyPointManager>& b);

  // Writes the signs for the saved energy level, follows its changes, and localises the energy word.
  void Start() override;
  void OnDestroy() override;

  // Writes the sign values for `level`.
  void EnergyLevelUp(int level);
};

}  // namespace slugger
