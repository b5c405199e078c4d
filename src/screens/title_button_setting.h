// TitleButtonSetting: opens the settings panel (the gear on the title) or, with IsCloseButton, closes it.
// Opening shows the panel and plays its backdrop fade and its frame's pop forwards; closing plays both
// in reverse and hides the panel once the fade has run back, CLOSE_EXTRA_WAIT later.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class Object;
class TweenAlpha;
class TweenScale;

class TitleButtonSetting : public ButtonAssistant {
 public:
  // Seconds after the backdrop's fade-out before the panel is hidden.
  static constexpr float CLOSE_EXTRA_WAIT = 0.1f;

  // Scene-supplied: which way this button works, the panel, its backdrop's fade and its frame's pop.
  bool IsCloseButton = false;
  Ref<Object> settingPanel;
  Ref<TweenAlpha> backTween;
  Ref<TweenScale> mainFrameScale;

  // Fields "IsCloseButton", "settingPanel", "backTween", "mainFrameScale".
  static void Bind(Binder<TitleButtonSetting>& b);

  void OnClick() override;
};

}  // namespace slugger
