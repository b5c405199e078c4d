// HomeRunText: the home-run caption of the hit banner. While it is shown its label flashes through the
// first three colours of ColorList, one every `duration` seconds; with reduced motion on (PlayerOptions) it
// keeps the first colour, steady.
#pragma once

#include <vector>

#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Label;

class HomeRunText : public Component {
 public:
  // Colours the cycle steps through; the first three are used.
  static constexpr size_t CYCLE_COLOURS = 3;

  std::vector<Color> ColorList;
  float duration = 0.2f;
  Ref<Label> myLabel;

  // Fields "ColorList", "duration", "myLabel".
  static void Bind(Binder<HomeRunText>& b);

  // Takes the pause of the cycle from `duration`, once.
  void Awake() override;
  // Sets colour 0 and (re)starts the cycle, unless motion is reduced.
  void OnEnable() override;

 private:
  Sequence ColourCycle();

  float _wait = 0.2f;
  SequenceId _cycle = 0;
};

}  // namespace slugger
