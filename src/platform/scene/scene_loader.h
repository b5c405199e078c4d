// SceneLoader: builds object trees from content files (the format is described in content/FORMAT.md).
// A scene file fills the active scene; a template file places one object tree (under a parent, or at the
// root of the active scene). Each build runs inside an Engine::Build, so every Awake runs only after the
// whole file, and the templates it places, are built and all their references are resolved.
//
// A placed template's components may have their fields set again by the file that places it (overrides,
// read as that file's own values).
//
// A content error (unknown class, field or key, a path to no object, an override that names no object or
// component of its template, a wrong type, a check a field asks for at load such as an animation event
// with no taker, a missing file, a JSON syntax error) is logged as one error line naming the file and the
// JSON pointer ("content/Scenes/Game.json: /objects/2/components/0/fields/countSpeed: expected a number"),
// and the load fails: whatever it built is destroyed before any of it awoke. Main thread only.
#pragma once

#include <string_view>

namespace slugger {

class Engine;
class Object;
class Resources;
class ComponentRegistry;

class SceneLoader {
 public:
  // Components are made from the process-wide ComponentRegistry.
  explicit SceneLoader(Resources& resources);
  SceneLoader(Resources& resources, const ComponentRegistry& registry);

  Resources& GetResources() const { return _resources; }

  // Builds the scene file at `resourcePath` ("Scenes/Game") into the active scene; false on a content error.
  bool LoadScene(Engine& engine, std::string_view resourcePath);
  // Places the template at `templatePath` ("Prefabs/Chara/05_monk") under `parent` (the active scene's
  // root when null) and returns its root object; nullptr on a content error.
  Object* Instantiate(Engine& engine, std::string_view templatePath, Object* parent = nullptr);

 private:
  Resources& _resources;
  const ComponentRegistry& _registry;
};

}  // namespace slugger
