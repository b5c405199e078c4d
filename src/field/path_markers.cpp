/*
 * Keeps an indexed list of placed marker objects for one template at a time. Reserve fills the
 * list through Take, which places a copy only where a slot is empty.
 */
#include "field/path_markers.h"

#include "platform/assets/asset_loader.h"
#include "platform/scene/object.h"

namespace slugger {

PathMarkers& PathMarkers::Of(Object& object) {
  if (PathMarkers* kept = object.GetComponent<PathMarkers>()) return *kept;
  return object.AddComponent<PathMarkers>();
}

void PathMarkers::Reserve(std::string_view path, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // A failed placement ends the loop, as the remaining slots would ask for the same template.
    if (Take(i, path) == nullptr) return;
  }
}

Object* PathMarkers::Take(size_t index, std::string_view path) {
  if (path != _path) {
    _path = path;
    _markers.clear();
  }
  if (index >= _markers.size()) _markers.resize(index + 1);
  // A slot is empty when it is new or its marker has been destroyed; either way it is refilled at
  // the same index.
  if (!_markers[index]) {
    if (Object* placed = AssetLoader::PlaceTemplate(GetEngine(), _path, &GetObject(), "Ball")) {
      _markers[index] = Ref<Object>(placed);
    }
  }
  return _markers[index].Get();
}

}  // namespace slugger
