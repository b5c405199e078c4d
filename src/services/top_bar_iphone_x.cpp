#include "services/top_bar_iphone_x.h"

#include "core/define.h"
#include "platform/scene/object.h"
#include "services/ui_position_adjuster.h"

namespace slugger {
namespace {

void MoveUp(const std::vector<Ref<Object>>& objects, float distance) {
  for (const Ref<Object>& object : objects) {
    if (!object) continue;
    // The shift adds to the object's placement for the screen: its own adjuster places it first, whichever
    // of the two components comes first on it.
    if (UIPositionAdjuster* placer = object->GetComponent<UIPositionAdjuster>()) placer->AdjustOnce();
    Transform& transform = object->GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.0f, distance, 0.0f));
  }
}

}  // namespace

void TopBarIphoneX::Bind(Binder<TopBarIphoneX>& b) {
  b.Field("ListObject", &TopBarIphoneX::ListObject);
  b.Field("ListObjectMoveUp", &TopBarIphoneX::ListObjectMoveUp);
  b.Field("ListObjectMoveUpHalf", &TopBarIphoneX::ListObjectMoveUpHalf);
  b.Field("ListObjectMoveDownHalf", &TopBarIphoneX::ListObjectMoveDownHalf);
}

void TopBarIphoneX::Awake() {
  if (!Define::IsIphoneX()) return;
  constexpr float distance = Define::IPHONE_X_TOP_Y;
  MoveUp(ListObject, -distance);
  MoveUp(ListObjectMoveUp, distance);
  MoveUp(ListObjectMoveUpHalf, distance * 0.5f);
  MoveUp(ListObjectMoveDownHalf, -distance * 0.5f);
}

}  // namespace slugger
