// HomeRunEffects: the home-run effects the balls fly with, kept on the object the balls are placed under.
// A ball takes a copy of an effect template that no ball is showing, placing one only when every kept
// copy is in use, and gives it back with a delay; once the delay is over the copy is hidden until a later
// ball takes it. The first pitch of a game reserves the copies a home run needs, so a flight places none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class HomeRunEffects : public Component {
 public:
  // The kept effects of `object`, made on first use.
  static HomeRunEffects& Of(Object& object);

  // Places a hidden copy of the template `path` under this object unless one is kept already.
  void Reserve(std::string_view path);
  // Whether a ball has reserved the copies of this game already.
  bool Reserved() const { return _reserved; }
  void MarkReserved() { _reserved = true; }

  // A kept copy of `path` that is not in use, at its placed scale and hidden, or a copy placed now; null
  // when the template cannot be placed (the loader has logged why). The caller places and shows it.
  Object* Take(std::string_view path);
  // `effect` is hidden `delaySeconds` of game time from now and can then be taken again; an effect not
  // taken from here is destroyed then instead.
  void GiveBack(Object& effect, float delaySeconds);

  void Update() override;

 private:
  struct Kept {
    std::string path;
    Ref<Object> effect;
    glm::vec3 scale{1.0f};  // as placed; a hide tween shrinks it
    bool inUse = false;
    int64_t hideTicks = -1;  // the game time it is hidden at once given back; -1 while a ball keeps it
  };

  Kept* Place(std::string_view path);
  void Hide(Kept& kept);

  std::vector<Kept> _kept;
  bool _reserved = false;
};

}  // namespace slugger
