// PathMarkers: the markers left along predicted ball paths, kept on the object the balls are placed under.
// Each prediction puts its markers in order from the first; a marker a previous ball left is moved to its
// new place instead of placing another copy of the template, so a game's predictions place each marker
// once. Markers past the ones a prediction needs stay where an earlier one left them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class PathMarkers : public Component {
 public:
  // The kept markers of `object`, made on first use.
  static PathMarkers& Of(Object& object);

  // Places copies of the template `path` until there are `count`, so that predictions later take them
  // without placing any.
  void Reserve(std::string_view path, size_t count);

  // Marker `index` of the template `path`: the kept one, or a copy placed under this object when there
  // is none yet; null when the template cannot be placed (the loader has logged why). A different
  // template starts a list of its own.
  Object* Take(size_t index, std::string_view path);

 private:
  std::string _path;
  std::vector<Ref<Object>> _markers;
};

}  // namespace slugger
