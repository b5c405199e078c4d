// CameraSizeAdjuster: sizes the orthographic camera on its object for the screen. At creation the size
// becomes ASPECT_RATE_DICT[_basisAspectRateType] x _basisCameraSize / (screen width / height), so the
// design's width stays in view; on first activation it is adjusted again by r, the screen's height over
// its width: a factor of 1.15 when r is exactly 1.5, 1.3 when r is smaller (and on every iPad), none for
// taller screens. A change of screen size sizes it again in the same two steps (the second only once it
// has been active), as a creation at the new size would. Without a Camera on the object it logs an error
// and changes nothing.
#pragma once

#include <array>

#include "platform/scene/binder.h"
#include "services/ui_adjuster.h"

namespace slugger {

class Camera;

class CameraSizeAdjuster : public UIAdjuster {
 public:
  // Width / height of each design, by AspectRateType.
  static constexpr std::array<float, 2> ASPECT_RATE_DICT = {640.0f / 960.0f, 640.0f / 1136.0f};
  static constexpr float RATIO_3_2_CORRECTION = 1.15f;
  static constexpr float WIDE_CORRECTION = 1.3f;

  // Fields "_basisCameraSize", "_basisAspectRateType".
  static void Bind(Binder<CameraSizeAdjuster>& b);

  void AdjustUI() override;
  void Start() override;

 private:
  void Correct(Camera& camera) const;

  float _basisCameraSize = 6.65f;
  AspectRateType _basisAspectRateType = AspectRateType::iPhone5;
  bool _started = false;
};

}  // namespace slugger
