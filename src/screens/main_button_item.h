// MainButtonItem: the view of one of the title's three upgrade buttons (power, energy, offline earnings):
// its name, level and price, its live or dead look, the video caption that replaces the price while the
// next level is offered for a rewarded video, and the burst played on every upgrade. The purchase logic
// lives in the buyer on the same object (MainButtonBuyer), which drives this view.
//
// Contracts:
// - IsEnableMe is what the buyer reads to accept a press; the toolkit button itself stays enabled, so a
//   dead button looks unpressable (no press feedback, the "off" sprite, labels at half alpha) but its
//   presses still reach the buyer, which ignores them.
// - The per-type tables (SpriteOn, SpriteOff, BtnName) are indexed by _type; a type outside them is
//   logged and shows nothing for that entry.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Button;
class Label;
class Object;
class OpenEffect;
class Sprite;

class MainButtonItem : public Component {
 public:
  enum class ButtonType { Power = 0, Energy = 1, Offline = 2 };

  // The sound of an upgrade.
  static constexpr std::string_view LEVEL_UP_SE = "SE_status_btn";
  static constexpr std::string_view LEVEL_FORMAT = "LV {0}";
  // The pressed colour's alpha of a live button; a dead one keeps full alpha, so a press shows nothing.
  static constexpr float PRESSED_ALPHA_ENABLED = 0.5f;
  // The labels' alpha of a dead button.
  static constexpr float DISABLED_TEXT_ALPHA = 0.5f;

  // By ButtonType.
  std::vector<std::string> SpriteOn{"btn_power_on", "btn_energy_on", "btn_offline_on"};
  std::vector<std::string> SpriteOff{"btn_power_off", "btn_energy_off", "btn_offline_off"};
  // Localisation keys of the upgrades' names.
  std::vector<std::string> BtnName{"POWER", "ENERGY", "OFFLINE"};
  // Scene-supplied.
  Ref<Sprite> mySprite;
  Ref<Button> myButton;
  Ref<Label> BtnText;
  Ref<Label> LvlText;
  // The price, right of a coin icon that is its child and so moves and hides with it.
  Ref<Label> PriceText;
  ButtonType _type = ButtonType::Power;
  Ref<OpenEffect> openEffect;
  // The video caption: an object with a label, shown instead of the price.
  Ref<Object> AdText;
  bool IsEnableMe = true;
  // Where PriceText sits horizontally for prices 1 to 6 characters long (longer ones use the last).
  std::vector<int> IconPos{15, 5, -5, -15, -25, -35};

  // Fields "SpriteOn", "SpriteOff", "BtnName", "mySprite", "myButton", "BtnText", "LvlText", "PriceText",
  // "_type" ("Power", "Energy", "Offline"), "openEffect", "AdText", "IconPos".
  static void Bind(Binder<MainButtonItem>& b);

  // The upgrade's name, in the interface language (and following it when it changes).
  void Start() override;

  // "LV {level}", the price in decimal, and the price placed by its length.
  void UpdateText(int level, int price);
  // Live or dead look, and whether the buyer takes presses.
  void EnableMe(bool isEnable);
  // Sets the background plus the button's normal, hover and pressed sprites.
  void UpdateSprite(const std::string& sprName);
  // The video caption in place of the price, or the price.
  void ShowVideoIcon(bool isShow);
  // The upgrade sound, and the burst moved to `position` (local to the burst's parent) over this button.
  void PlayLevelUpAnimation(glm::vec3 position);

 private:
  // The entry of `table` for _type, or empty (logged) when the table has none.
  std::string ForType(const std::vector<std::string>& table, std::string_view tableName) const;
};

// Content names the type by its member name.
void ReadValue(const nlohmann::json& value, MainButtonItem::ButtonType& out, BindContext& context);

}  // namespace slugger
