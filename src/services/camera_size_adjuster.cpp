/*
 * Works out an orthographic size from the aspect rate, then multiplies in a correction for squat
 * screens. AdjustUI computes the size afresh each time, so corrections do not pile up over
 * repeated calls; _started tells it whether to correct at once or leave that to Start.
 */
#include "services/camera_size_adjuster.h"

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace slugger {

void CameraSizeAdjuster::Bind(Binder<CameraSizeAdjuster>& b) {
  b.Field("_basisCameraSize", &CameraSizeAdjuster::_basisCameraSize);
  b.Field("_basisAspectRateType", &CameraSizeAdjuster::_basisAspectRateType);
}

void CameraSizeAdjuster::AdjustUI() {
  UIAdjuster::AdjustUI();
  Camera* camera = GetObject().GetComponent<Camera>();
  if (camera == nullptr) {
    Log::Error("CameraSizeAdjuster on \"" + GetObject().Path() + "\" finds no Camera to size");
    return;
  }
  // With the default fields, a 640 x 960 screen gives 0.563 x 6.65 / 0.667, about 5.62; Correct
  // then makes it about 6.46.
  camera->orthographicSize =
      ASPECT_RATE_DICT[static_cast<size_t>(_basisAspectRateType)] * _basisCameraSize / _currentAspectRate;
  if (_started) Correct(*camera);
}

void CameraSizeAdjuster::Start() {
  _started = true;
  Camera* camera = GetObject().GetComponent<Camera>();
  if (camera == nullptr) return;  // reported at creation
  Correct(*camera);
}

void CameraSizeAdjuster::Correct(Camera& camera) const {
  const Device& device = Device::Current();
  const float ratio = static_cast<float>(device.ScreenHeight()) / static_cast<float>(device.ScreenWidth());
  if (ratio == 1.5f) {
    camera.orthographicSize *= RATIO_3_2_CORRECTION;
  } else if (ratio < 1.5f || IsIpad()) {
    camera.orthographicSize *= WIDE_CORRECTION;
  }
}

}  // namespace slugger
