// SettingsTextSize: puts the player's larger-text choice into the interface's text size, at once when it
// is created (before the first scene's labels are measured) and whenever the choice changes. It lives on
// the run-wide object, so the choice holds for every screen.
#pragma once

#include "platform/scene/component.h"

namespace slugger {

class SettingsTextSize : public Component {
 public:
  // The interface's text size with larger text on.
  static constexpr float LARGER_TEXT_SCALE = 1.25f;

  void Awake() override;

 private:
  void Apply(bool larger);
};

}  // namespace slugger
