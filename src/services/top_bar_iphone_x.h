// TopBarIphoneX: moves interface elements clear of the notch of very tall screens (taller than twice their
// width): ListObject down by Define::IPHONE_X_TOP_Y in local height, ListObjectMoveUp up by it,
// ListObjectMoveUpHalf up and ListObjectMoveDownHalf down by half that offset. Empty entries are skipped.
// Other screens leave every element where the scene put it. The shift follows changes of screen size: an
// element with its own UIPositionAdjuster gets it as part of that placement, any other is moved by the
// difference between the shift it has and the one the new screen needs.
#pragma once

#include <vector>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class TopBarIphoneX : public Component {
 public:
  std::vector<Ref<Object>> ListObject;
  std::vector<Ref<Object>> ListObjectMoveUp;
  std::vector<Ref<Object>> ListObjectMoveUpHalf;
  std::vector<Ref<Object>> ListObjectMoveDownHalf;

  // Fields "ListObject", "ListObjectMoveUp", "ListObjectMoveUpHalf", "ListObjectMoveDownHalf".
  static void Bind(Binder<TopBarIphoneX>& b);

  void Awake() override;

 private:
  // An element without a placement of its own, with its share of the offset and the shift it has now.
  struct Moved {
    Ref<Object> object;
    float share;
    float applied;
  };

  void OnScreenSizeChanged(int width, int height);
  void ShiftMoved();

  std::vector<Moved> _moved;
};

}  // namespace slugger
