// UIAdjuster: the base of the components that fit a layout designed for a 640 x 960 or 640 x 1136 portrait
// screen to the actual one. Each adjuster does its work when its object is created (unless a component
// building on the adjusted layout had it done first), from the screen size in pixels that the device
// reports then, and again whenever the device reports a new screen size (a phone turned, a window
// resized). AdjustUI depends on nothing but the scene's values and the screen, so adjusting again at a new
// size gives what a creation at that size would. A subclass extends AdjustUI and calls this class's
// AdjustUI first.
#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class UIAdjuster : public Component {
 public:
  static constexpr int SCREEN_SIZE_DEFULT_WIDTH = 640;
  static constexpr int SCREEN_SIZE_DEFULT_HEIGHT = 960;
  static constexpr glm::vec2 SCREEN_SIZE_DEFULT{SCREEN_SIZE_DEFULT_WIDTH, SCREEN_SIZE_DEFULT_HEIGHT};
  static constexpr glm::vec2 SCREEN_SIZE_640_960{640.0f, 960.0f};
  static constexpr glm::vec2 SCREEN_SIZE_640_1136{640.0f, 1136.0f};

  // The design a layout was made for.
  enum class AspectRateType { iPhone4 = 0, iPhone5 = 1 };

  void Awake() override;
  // Stores the screen's width / height.
  virtual void AdjustUI();

  float CurrentAspectRate() const { return _currentAspectRate; }

  // The device's model name contains "iPad".
  static bool IsIpad();
  // isStandardHeight: (design height / width) / (screen height / width); otherwise
  // (design width / height) / (screen width / height).
  static float GetScreenSizeRate(glm::vec2 designSize, bool isStandardHeight);
  // (640 / 960) / (screen width / height).
  static float GetScreenSizeRate();
  // The larger of design width / height - screen width / height and design height / width - screen
  // height / width.
  static float GetScreenSizeRateDistance(glm::vec2 designSize);

  // How far, as a fraction, the screen is wider in proportion than the design `type` names; 0 for a
  // screen as narrow as the design or narrower.
  static float WideningFactor(AspectRateType type);
  static glm::vec2 DesignSize(AspectRateType type);

 protected:
  // Adjusts now, and from the first time on follows the device's changes of screen size.
  void Adjust();

  float _currentAspectRate = 0.0f;

 private:
  void OnScreenSizeChanged(int width, int height);

  bool _adjusted = false;
};

// Content reads the design by its member name ("iPhone4", "iPhone5").
void ReadValue(const nlohmann::json& value, UIAdjuster::AspectRateType& out, BindContext& context);

}  // namespace slugger
