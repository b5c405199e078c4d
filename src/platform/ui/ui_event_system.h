// UIEventSystem: turns the frame's pointer into taps and drags on the interface. It runs in the input step
// right after Input, so the interface has answered a tap before any Update sees it. The pointer is hit-
// tested against every touch area under the UIRoot that can be touched (switched on, on a shown widget);
// the top-most wins: the highest widget depth, then the later in scene order. A press on a tappable
// button shows it pressed while the pointer stays over it; the release over the same touch area clicks
// it. A press that moves more than DRAG_THRESHOLD on a scroll view (or anything under one) becomes a drag
// of that scroll view and clicks nothing. A hovering mouse gives buttons their hover look (found again
// each time the mouse moves).
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/engine_system.h"
#include "platform/scene/ref.h"

namespace slugger {

class Button;
class Input;
class Object;
class ScrollView;
class TouchArea;
class UIRoot;

class UIEventSystem : public EngineSystem {
 public:
  // Root units the pointer must move from where it pressed before the press becomes a drag.
  static constexpr float DRAG_THRESHOLD = 10.0f;

  explicit UIEventSystem(Input& input) : _input(input) {}

  void OnInput() override;

  // The top-most touchable area under `root` at a point in root units, or null.
  static TouchArea* HitTest(const UIRoot& root, glm::vec2 point);

 private:
  void Press(const UIRoot& root, glm::vec2 point);
  void Hold(const UIRoot& root, glm::vec2 point);
  void Release(const UIRoot& root, glm::vec2 point);
  void Hover(const UIRoot& root, glm::vec2 point);
  void Reset();

  Input& _input;
  Ref<TouchArea> _pressedArea;
  Ref<Button> _pressed;
  Ref<ScrollView> _scroll;
  Ref<Button> _hovered;
  bool _dragging = false;
  bool _hoverTested = false;  // _hovered is what the hovering mouse at _hoverPoint was found over
  glm::vec2 _hoverPoint{0.0f};
  glm::vec2 _pressPoint{0.0f};
  glm::vec2 _lastPoint{0.0f};
};

}  // namespace slugger
