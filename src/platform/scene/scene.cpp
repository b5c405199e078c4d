/*
 * Owns the root objects and finds objects by path, trying each unmarked root of the right name in
 * turn.
 */
#include "platform/scene/scene.h"

#include "platform/scene/object.h"

namespace slugger {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

// Defined here because destroying the roots needs the complete Object type.
Scene::~Scene() = default;

Object* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : _roots) {
    if (root->IsMarked() || root->Name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Object* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace slugger
