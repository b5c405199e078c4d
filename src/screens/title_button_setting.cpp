/*
 * One class serves as both the opening and the closing button of the settings panel, and
 * IsCloseButton picks the branch taken on a tap. The tweens are optional, but without the panel a
 * tap is only logged.
 */
#include "screens/title_button_setting.h"

#include "core/delay_extension.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_scale.h"

namespace slugger {

void TitleButtonSetting::Bind(Binder<TitleButtonSetting>& b) {
  b.Field("IsCloseButton", &TitleButtonSetting::IsCloseButton);
  b.RequiredField("settingPanel", &TitleButtonSetting::settingPanel);
  b.Field("backTween", &TitleButtonSetting::backTween);
  b.Field("mainFrameScale", &TitleButtonSetting::mainFrameScale);
}

void TitleButtonSetting::OnClick() {
  ButtonAssistant::OnClick();
  Object* panel = settingPanel.Get();
  if (panel == nullptr) {
    Log::Error("TitleButtonSetting on \"" + GetObject().Path() + "\": no settingPanel to open or close");
    return;
  }
  TweenAlpha* back = backTween.Get();
  TweenScale* frame = mainFrameScale.Get();
  if (!IsCloseButton) {
    panel->SetActive(true);
    if (back != nullptr) back->PlayForward();
    if (frame != nullptr) frame->PlayForward();
    return;
  }
  if (back != nullptr) back->PlayReverse();
  if (frame != nullptr) frame->PlayReverse();
  // Only the backdrop's duration counts: a fade of 0.3 hides the panel after 0.4 seconds, and with
  // no backTween after 0.1. A frame tween that runs longer is cut off.
  const float fade = back != nullptr ? back->duration : 0.0f;
  // The close button lives in the panel, so the wait is its own until it hides the panel.
  StartSequence(DelayExtension::DelayMethod(*this, fade + CLOSE_EXTRA_WAIT, [this] {
    // Looked up again instead of reusing the pointer above, as the panel may be gone when the wait
    // ends.
    if (Object* shown = settingPanel.Get()) shown->SetActive(false);
  }));
}

}  // namespace slugger
