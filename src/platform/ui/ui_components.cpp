/*
 * Makes the interface's components known to a component registry, pairing each type with a text
 * name in a single call. The registry belongs to the caller and is only filled here.
 */
#include "platform/ui/ui_components.h"

#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_rotation.h"
#include "platform/ui/tween_scale.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace slugger {

// The names are spelled exactly like the classes. Sprite and Texture are entered beside their base
// Widget, as types of their own.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<UIRoot>("UIRoot");
  registry.Register<Widget>("Widget");
  registry.Register<Label>("Label");
  registry.Register<Sprite>("Sprite");
  registry.Register<Texture>("Texture");
  registry.Register<TouchArea>("TouchArea");
  registry.Register<Button>("Button");
  registry.Register<ScrollView>("ScrollView");
  registry.Register<Slider>("Slider");
  registry.Register<CenterOnChild>("CenterOnChild");
  // Only the concrete tweens are entered: Tweener leaves Apply pure virtual, so no object of it
  // can be created.
  registry.Register<TweenPosition>("TweenPosition");
  registry.Register<TweenScale>("TweenScale");
  registry.Register<TweenRotation>("TweenRotation");
  registry.Register<TweenAlpha>("TweenAlpha");
}

}  // namespace slugger
