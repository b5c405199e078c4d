// SkinButtonTab: one of the picker's two tabs (characters, stadiums). The focused tab looks raised and
// ignores taps; tapping the other one moves the focus to it and switches the picker's view.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class Label;
class SkinManager;

class SkinButtonTab : public ButtonAssistant {
 public:
  enum class TabType { Chara = 0, Stadium = 1 };

  static constexpr std::string_view SPRITE_ON = "btn_skin_on";
  static constexpr std::string_view SPRITE_OFF = "btn_skin_off";
  // The label's local height and alpha, focused and not.
  static constexpr float LABEL_Y_FOCUSED = 0.0f;
  static constexpr float LABEL_Y_UNFOCUSED = -15.0f;
  static constexpr float LABEL_ALPHA_UNFOCUSED = 0.5f;

  // Scene-supplied.
  Ref<SkinButtonTab> OtherButton;
  Ref<SkinManager> skinManager;
  TabType _tabType = TabType::Chara;
  // Set by code.
  bool IsFocus = false;
  // The first label among the children, found when first active.
  Ref<Label> ButtonText;

  // Fields "OtherButton", "skinManager", "_tabType" ("Chara" / "Stadium").
  static void Bind(Binder<SkinButtonTab>& b);

  void Start() override;
  void SetFocus(bool focus);
  // Ignored on the focused tab; otherwise the base click, the focus moves here and the picker switches.
  void OnClick() override;
};

void ReadValue(const nlohmann::json& value, SkinButtonTab::TabType& out, BindContext& context);

}  // namespace slugger
