/*
 * Sorts the listed elements once, at Awake, into those whose placer takes over the shift and those
 * this component moves itself. Only the second group is kept and revisited when the screen size
 * changes.
 */
#include "services/top_bar_iphone_x.h"

#include "core/define.h"
#include "platform/device/device.h"
#include "platform/scene/object.h"
#include "services/ui_position_adjuster.h"

namespace slugger {

void TopBarIphoneX::Bind(Binder<TopBarIphoneX>& b) {
  b.Field("ListObject", &TopBarIphoneX::ListObject);
  b.Field("ListObjectMoveUp", &TopBarIphoneX::ListObjectMoveUp);
  b.Field("ListObjectMoveUpHalf", &TopBarIphoneX::ListObjectMoveUpHalf);
  b.Field("ListObjectMoveDownHalf", &TopBarIphoneX::ListObjectMoveDownHalf);
}

void TopBarIphoneX::Awake() {
  const auto take = [this](const std::vector<Ref<Object>>& objects, float share) {
    for (const Ref<Object>& object : objects) {
      if (!object) continue;
      // An element placed for the screen carries the shift in its placement; any other is moved by it.
      if (UIPositionAdjuster* placer = object->GetComponent<UIPositionAdjuster>()) {
        placer->AddNotchShift(share);
      } else {
        // Nothing is applied yet, so the first ShiftMoved adds the full shift. An element in two
        // lists gets two records whose shifts add up: shares 1 and -0.5 net half the offset up.
        _moved.push_back({object, share, 0.0f});
      }
    }
  };
  take(ListObject, -1.0f);
  take(ListObjectMoveUp, 1.0f);
  take(ListObjectMoveUpHalf, 0.5f);
  take(ListObjectMoveDownHalf, -0.5f);
  // Placers follow screen changes on their own, so without moved elements no subscription is
  // needed.
  if (_moved.empty()) return;
  ShiftMoved();
  Device::Current().ScreenSizeChanged().Subscribe(this, &TopBarIphoneX::OnScreenSizeChanged);
}

void TopBarIphoneX::OnScreenSizeChanged(int, int) { ShiftMoved(); }

void TopBarIphoneX::ShiftMoved() {
  const bool notched = Define::IsIphoneX();
  for (Moved& moved : _moved) {
    const float shift = notched ? moved.share * Define::IPHONE_X_TOP_Y : 0.0f;
    // Exact comparison works because both values come from the same product or are zero.
    if (!moved.object || shift == moved.applied) continue;
    // Relative, so whatever else has moved the element since is kept.
    Transform& transform = moved.object->GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.0f, shift - moved.applied, 0.0f));
    moved.applied = shift;
  }
}

}  // namespace slugger
