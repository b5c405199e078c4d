// Widget: the base of everything drawn on the interface (Label, Sprite, Texture), and on its own a plain
// container that groups its children under one alpha. A widget has a depth (draw order among widgets), a
// colour, an alpha that multiplies down the tree, a size in root units and a pivot (0..1 in each axis,
// the point of its rectangle that sits at the object's position; 0.5, 0.5 is the centre).
// Its state is complete without a window: drawing it is the renderer's business.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"

namespace slugger {

class Widget : public Component {
 public:
  struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    // Edges included.
    bool Contains(glm::vec2 point) const {
      return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
  };

  int depth = 0;
  Color color;
  float alpha = 1.0f;
  glm::vec2 size{100.0f, 100.0f};
  glm::vec2 pivot{0.5f, 0.5f};

  static void Bind(Binder<Widget>& b) { BindWidget(b); }

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  // Own alpha times the final alpha of the nearest ancestor widget; objects without a widget in between
  // pass their parent's alpha through unchanged. The colour's own alpha is not part of it: the renderer
  // multiplies the two.
  float FinalAlpha() const;
  // Active in the hierarchy, enabled, and not fully transparent.
  bool IsShown() const;

  // The object's transform relative to the nearest UIRoot above it (the scene root when there is none):
  // the product of the local transforms from that root down to this object.
  glm::mat4 RootMatrix() const;
  // The position of the object in root units.
  glm::vec2 RootPosition() const;
  // The rectangle the widget covers in root units, from position, pivot, size, scale and rotation (the
  // bounding box of its four corners).
  Rect RootRect() const;

  // The nearest widget on an ancestor object (this object's own excluded), or null.
  Widget* ParentWidget() const;

 protected:
  // Binds the fields every widget has: "depth", "color", "alpha", "size", "pivot".
  template <class T>
  static void BindWidget(Binder<T>& b) {
    b.Field("depth", &Widget::depth);
    b.Field("color", &Widget::color);
    b.Field("alpha", &Widget::alpha);
    b.Field("size", &Widget::size);
    b.Field("pivot", &Widget::pivot);
  }
};

}  // namespace slugger
