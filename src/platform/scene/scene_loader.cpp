#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <array>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 11> OBJECT_KEYS = {"name",     "active",   "layer",    "tag",
                                                          "position", "rotation", "scale",    "components",
                                                          "children", "template", "overrides"};
constexpr std::array<std::string_view, 3> COMPONENT_KEYS = {"class", "enabled", "fields"};
constexpr std::array<std::string_view, 3> OVERRIDE_KEYS = {"path", "class", "fields"};
constexpr int LAYER_COUNT = 32;

template <size_t N>
bool IsKnown(const std::array<std::string_view, N>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Joins the keys for error messages, as in "class, enabled, fields".
template <size_t N>
std::string KeyList(const std::array<std::string_view, N>& keys) {
  std::string list;
  for (std::string_view key : keys) list += (list.empty() ? "" : ", ") + std::string(key);
  return list;
}

// Declared ahead because a FileContext refers to the load's state, while that state owns the
// contexts.
struct LoadState;

// One file of a load. Its errors are the load's: the first one is the message, and the load fails.
class FileContext : public BindContext {
 public:
  FileContext(LoadState& state, std::string file);
  void ResolveLater(std::string path, std::function<void(Object*)> assign) override;
  void CheckLater(std::function<void()> check) override;
  void MoveTo(std::string pointer) { _pointer = std::move(pointer); }

  // What this file's paths are relative to: its root object (templates) or the roots it built (scenes).
  Object* root = nullptr;
  // Points at the load's growing list, so by the time references are resolved it shows every root
  // built.
  const std::vector<Object*>* sceneRoots = nullptr;

 private:
  void FieldWritten(const FieldKey& field) override;

  LoadState& _state;
};

// What a field's value left for when the tree is built: a path to look up and assign, or a check to run.
// Each knows its field, so a field filled again can drop what its first value left.
struct PendingReference {
  FileContext* context;
  std::string pointer;
  BindContext::FieldKey field;
  std::string path;
  std::function<void(Object*)> assign;
};
struct PendingCheck {
  FileContext* context;
  std::string pointer;
  BindContext::FieldKey field;
  std::function<void()> check;
};

// A required reference of a component this load made, looked at once everything else is resolved.
struct PendingRequired {
  FileContext* context;
  std::string pointer;  // the component's, in the file that added it
  const void* target;
  const FieldBinding* binding;
  std::string className;
};

struct LoadState {
  bool failed = false;
  // Only overrides fill a field a second time; while none is read, nothing has to be superseded.
  bool overriding = false;
  std::vector<std::unique_ptr<FileContext>> files;  // live until the references are resolved
  std::vector<PendingReference> references;
  std::vector<PendingCheck> checks;
  std::vector<PendingRequired> required;
  // Holds only the templates still being built, not those finished, so placing one template twice
  // side by side is no cycle.
  std::vector<std::string> templateChain;  // the templates being placed, outermost first
  std::vector<Object*> sceneRoots;
  std::vector<Object*> built;  // the top-most objects made, destroyed when the load fails
};

// False, after a content error at the first key of `node` not among `keys`; `what` names the node ("an
// object").
template <size_t N>
bool OnlyKnownKeys(const json& node, const std::array<std::string_view, N>& keys, std::string_view what,
                   BindContext& context) {
  for (const auto& [key, value] : node.items()) {
    if (IsKnown(keys, key)) continue;
    BindContext::Step step(context, key);
    context.Error("unknown key \"" + key + "\" of " + std::string(what) + " (known: " + KeyList(keys) + ")");
    return false;
  }
  return true;
}

FileContext::FileContext(LoadState& state, std::string file) : BindContext(std::move(file)), _state(state) {
  // Every context points at the same flag, so an error deep in a nested template also stops the
  // files that placed it.
  ShareFailure(&state.failed);
}

void FileContext::ResolveLater(std::string path, std::function<void(Object*)> assign) {
  _state.references.push_back({this, Pointer(), CurrentField(), std::move(path), std::move(assign)});
}

void FileContext::CheckLater(std::function<void()> check) {
  _state.checks.push_back({this, Pointer(), CurrentField(), std::move(check)});
}

// The template's value is replaced: its references are never looked up (a list's items would be written
// into the storage the new list replaced) and its checks never run.
void FileContext::FieldWritten(const FieldKey& field) {
  if (!_state.overriding) return;
  std::erase_if(_state.references, [&](const PendingReference& pending) { return pending.field == field; });
  std::erase_if(_state.checks, [&](const PendingCheck& pending) { return pending.field == field; });
}

// Builds one load's objects: a scene file or a template, with every template they place.
class TreeBuilder {
 public:
  TreeBuilder(Engine& engine, Resources& resources, const ComponentRegistry& registry)
      : _engine(engine), _resources(resources), _registry(registry) {}

  bool BuildScene(std::string_view path);
  Object* BuildTemplate(std::string_view path, Object* parent) {
    // There is no placing file for the outermost template, hence the null placer.
    Object* root = BuildTemplateFile(path, parent, nullptr);
    // Recorded even when the load failed inside the tree. The caller then gets null, and
    // DestroyBuilt is what still reaches the partial object.
    if (root) _state.built.push_back(root);
    return _state.failed ? nullptr : root;
  }
  bool Resolve();
  bool Failed() const { return _state.failed; }
  // Marks everything built: no Awake ever runs on it, and the deletion flush frees it.
  void DestroyBuilt() {
    // Top-most objects are enough, since each owns everything built below it.
    for (Object* object : _state.built) _engine.Destroy(*object);
  }

 private:
  FileContext& NewContext(std::string_view path) {
    _state.files.push_back(std::make_unique<FileContext>(_state, _resources.DisplayName(path)));
    return *_state.files.back();
  }
  Object* BuildTemplateFile(std::string_view path, Object* parent, FileContext* placer);
  // Returns the object made (also when the load failed inside it, so it can be destroyed), or nullptr.
  Object* BuildObject(const json& node, FileContext& context, Object* parent, bool fileRoot);
  void ApplyProperties(const json& node, FileContext& context, Object& object);
  void ApplyOverrides(const json& overrides, FileContext& context, Object& placed, std::string_view templatePath);
  void ApplyOverride(const json& node, FileContext& context, Object& placed, std::string_view templatePath);
  // The registered class that the node's "class" names, or null after a content error there.
  const ComponentRegistry::ClassInfo* ReadClass(const json& node, FileContext& context) const;
  void BuildComponent(const json& node, FileContext& context, Object& object);
  Object* FindTarget(const FileContext& context, std::string_view path) const;

  Engine& _engine;
  Resources& _resources;
  const ComponentRegistry& _registry;
  LoadState _state;
};

// Builds the roots in file order. False means the load failed, possibly with some roots already
// made; those are in the built list for DestroyBuilt.
bool TreeBuilder::BuildScene(std::string_view path) {
  std::string error;
  const json* document = _resources.Read(path, error);
  if (!document) {
    Log::Error("Scene \"" + std::string(path) + "\" cannot be loaded: " + error);
    return false;
  }
  FileContext& context = NewContext(path);
  context.sceneRoots = &_state.sceneRoots;
  if (!document->is_object()) {
    context.Error("expected an object with \"objects\": [ ... ]");
    return false;
  }
  for (const auto& [key, value] : document->items()) {
    if (key == "objects") continue;
    BindContext::Step step(context, key);
    context.Error("unknown key \"" + key + "\" (a scene has \"objects\")");
    return false;
  }
  const auto objects = document->find("objects");
  // A scene without "objects" is a valid empty scene.
  if (objects == document->end()) return true;
  BindContext::Step step(context, "objects");
  if (!objects->is_array()) {
    context.Error("expected an array of objects");
    return false;
  }
  for (size_t i = 0; i < objects->size(); ++i) {
    BindContext::Step item(context, i);
    Object* root = BuildObject((*objects)[i], context, nullptr, false);
    // The root is recorded before the failure check, because BuildObject can return an object
    // whose contents failed halfway.
    if (root) {
      _state.sceneRoots.push_back(root);
      _state.built.push_back(root);
    }
    if (_state.failed) return false;
  }
  return true;
}

// Reads one template file and builds its root under the parent. The placer is the context of the
// file that asks for it, and gets the errors about the placing itself; errors inside the template
// go to the template's own context.
Object* TreeBuilder::BuildTemplateFile(std::string_view path, Object* parent, FileContext* placer) {
  const auto& chain = _state.templateChain;
  // If A places B and B places A, the chain holds A and B when A comes up again, and the message
  // reads "A -> B -> A". The chain is empty for the outermost template, so the placer is never
  // null in this branch.
  if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
    std::string cycle;
    for (const auto& link : chain) cycle += link + " -> ";
    placer->Error("the template \"" + std::string(path) + "\" places itself (" + cycle + std::string(path) + ")");
    return nullptr;
  }
  std::string error;
  const json* document = _resources.Read(path, error);
  if (!document) {
    if (placer) {
      placer->Error(error);
    } else {
      // Without a placer there is no context to report through, so the shared flag is set and the
      // message logged directly.
      _state.failed = true;
      Log::Error("Template \"" + std::string(path) + "\" cannot be placed: " + error);
    }
    return nullptr;
  }
  FileContext& context = NewContext(path);
  _state.templateChain.emplace_back(path);
  Object* root = BuildObject(*document, context, parent, true);
  // Taken off again whether or not the build succeeded, so the chain matches the files still open.
  _state.templateChain.pop_back();
  return root;
}

Object* TreeBuilder::BuildObject(const json& node, FileContext& context, Object* parent, bool fileRoot) {
  if (!node.is_object()) {
    context.Error("expected an object");
    return nullptr;
  }
  if (!OnlyKnownKeys(node, OBJECT_KEYS, "an object", context)) return nullptr;

  Object* object = nullptr;
  const auto overrides = node.find("overrides");
  if (const auto placed = node.find("template"); placed != node.end()) {
    std::string templatePath;
    {
      BindContext::Step step(context, "template");
      if (!placed->is_string()) {
        context.Error("expected a template path");
        return nullptr;
      }
      templatePath = placed->get<std::string>();
      object = BuildTemplateFile(templatePath, parent, &context);
      if (!object) return nullptr;
    }
    if (overrides != node.end() && !_state.failed) ApplyOverrides(*overrides, context, *object, templatePath);
  } else if (overrides != node.end()) {
    BindContext::Step step(context, "overrides");
    context.Error("overrides set fields inside a placed template, and this object places none (\"template\")");
    return nullptr;
  } else {
    std::string name = "Object";
    if (const auto named = node.find("name"); named != node.end()) {
      BindContext::Step step(context, "name");
      ReadValue(*named, name, context);
    }
    object = &_engine.CreateObject(std::move(name), parent);
  }
  if (fileRoot) context.root = object;
  if (_state.failed) return object;

  ApplyProperties(node, context, *object);
  if (_state.failed) return object;

  if (const auto components = node.find("components"); components != node.end()) {
    BindContext::Step step(context, "components");
    if (!components->is_array()) {
      context.Error("expected an array of components");
      return object;
    }
    for (size_t i = 0; i < components->size(); ++i) {
      BindContext::Step item(context, i);
      BuildComponent((*components)[i], context, *object);
      if (_state.failed) return object;
    }
  }
  if (const auto children = node.find("children"); children != node.end()) {
    BindContext::Step step(context, "children");
    if (!children->is_array()) {
      context.Error("expected an array of objects");
      return object;
    }
    for (size_t i = 0; i < children->size(); ++i) {
      BindContext::Step item(context, i);
      BuildObject((*children)[i], context, object, false);
      if (_state.failed) return object;
    }
  }
  return object;
}

// The object's own properties; on a placed template they override the template's.
void TreeBuilder::ApplyProperties(const json& node, FileContext& context, Object& object) {
  // The keys "template", "components" and "children" match no branch here, because BuildObject
  // deals with them. Keys that are absent change nothing, so a placed template keeps its own
  // values for them.
  for (const auto& [key, value] : node.items()) {
    BindContext::Step step(context, key);
    if (key == "name") {
      std::string name;
      ReadValue(value, name, context);
      if (!context.Failed()) object.SetName(std::move(name));
    } else if (key == "active") {
      bool active = true;
      ReadValue(value, active, context);
      if (!context.Failed()) object.SetActive(active);
    } else if (key == "layer") {
      int layer = 0;
      ReadValue(value, layer, context);
      if (context.Failed()) return;
      // Accepts 0 to 31; 32 is an error and never reaches the object.
      if (layer < 0 || layer >= LAYER_COUNT) {
        context.Error("expected a layer from 0 to " + std::to_string(LAYER_COUNT - 1));
        return;
      }
      object.SetLayer(layer);
    } else if (key == "tag") {
      std::string tag;
      ReadValue(value, tag, context);
      if (!context.Failed()) object.SetTag(std::move(tag));
    } else if (key == "position" || key == "rotation" || key == "scale") {
      glm::vec3 vector(0.0f);
      ReadValue(value, vector, context);
      if (context.Failed()) return;
      Transform& transform = object.GetTransform();
      if (key == "position") {
        transform.SetLocalPosition(vector);
      } else if (key == "rotation") {
        transform.SetLocalEulerAngles(vector);
      } else {
        transform.SetLocalScale(vector);
      }
    }
    if (context.Failed()) return;
  }
}

// Each override sets fields of one component of the placed tree: the first component of `class` on the
// object at `path` (from the placed root; "" or no path is the root itself). Its values are read as this
// file's own, so its references are paths in this file.
void TreeBuilder::ApplyOverrides(const json& overrides, FileContext& context, Object& placed,
                                 std::string_view templatePath) {
  BindContext::Step step(context, "overrides");
  if (!overrides.is_array()) {
    context.Error("expected an array of overrides: [{\"path\": .., \"class\": .., \"fields\": {..}}, ...]");
    return;
  }
  _state.overriding = true;
  for (size_t i = 0; i < overrides.size() && !_state.failed; ++i) {
    BindContext::Step item(context, i);
    ApplyOverride(overrides[i], context, placed, templatePath);
  }
  _state.overriding = false;
}

void TreeBuilder::ApplyOverride(const json& node, FileContext& context, Object& placed, std::string_view templatePath) {
  if (!node.is_object()) {
    context.Error("expected an override: {\"path\": .., \"class\": .., \"fields\": {..}}");
    return;
  }
  if (!OnlyKnownKeys(node, OVERRIDE_KEYS, "an override", context)) return;
  std::string path;
  Object* target = &placed;
  if (const auto at = node.find("path"); at != node.end()) {
    BindContext::Step step(context, "path");
    ReadValue(*at, path, context);
    if (context.Failed()) return;
    target = placed.Find(path);
    if (!target) {
      context.Error("no object at the path \"" + path + "\" in the template \"" + std::string(templatePath) +
                    "\" (paths start at its root)");
      return;
    }
  }
  const ComponentRegistry::ClassInfo* info = ReadClass(node, context);
  if (!info) return;
  Component* component = nullptr;
  {
    BindContext::Step step(context, "class");
    for (const auto& candidate : target->Components()) {
      const Component& held = *candidate;
      if (std::type_index(typeid(held)) != info->type) continue;
      component = candidate.get();
      break;
    }
    if (!component) {
      const std::string where = path.empty() ? "the root" : "the object \"" + path + "\"";
      context.Error(where + " of the template \"" + std::string(templatePath) + "\" carries no " + info->name);
      return;
    }
  }
  const auto fields = node.find("fields");
  if (fields == node.end()) {
    context.Error("an override needs \"fields\" to set");
    return;
  }
  BindContext::Step step(context, "fields");
  ReadFields(info->self(*component), info->fields, *fields, context, info->name);
}

const ComponentRegistry::ClassInfo* TreeBuilder::ReadClass(const json& node, FileContext& context) const {
  BindContext::Step step(context, "class");
  const auto className = node.find("class");
  if (className == node.end() || !className->is_string()) {
    context.Error("expected a component class name");
    return nullptr;
  }
  const ComponentRegistry::ClassInfo* info = _registry.Find(className->get<std::string>());
  if (!info) context.Error("unknown component class \"" + className->get<std::string>() + "\"");
  return info;
}

void TreeBuilder::BuildComponent(const json& node, FileContext& context, Object& object) {
  if (!node.is_object()) {
    context.Error("expected a component: {\"class\": .., \"fields\": {..}}");
    return;
  }
  if (!OnlyKnownKeys(node, COMPONENT_KEYS, "a component", context)) return;
  const ComponentRegistry::ClassInfo* info = ReadClass(node, context);
  if (!info) return;
  Component& component = object.AddComponent(info->create());
  for (const FieldBinding& field : info->fields) {
    if (field.isSet) _state.required.push_back({&context, context.Pointer(), info->self(component), &field, info->name});
  }
  if (const auto enabled = node.find("enabled"); enabled != node.end()) {
    BindContext::Step step(context, "enabled");
    bool on = true;
    ReadValue(*enabled, on, context);
    if (context.Failed()) return;
    component.SetEnabled(on);
  }
  if (const auto fields = node.find("fields"); fields != node.end()) {
    BindContext::Step step(context, "fields");
    ReadFields(info->self(component), info->fields, *fields, context, info->name);
  }
}

// A path is read in one of three ways: a leading slash starts at the engine's loaded scene, a
// template's path starts below its root object, and a scene file's path starts with the name of
// one of its own roots.
Object* TreeBuilder::FindTarget(const FileContext& context, std::string_view path) const {
  // "/Field/Bat": from the roots of the scene already loaded, for templates placed at run time that
  // refer to the scene they are placed into (a pitched ball to the bat).
  if (!path.empty() && path.front() == '/') return path.size() > 1 ? _engine.Find(path.substr(1)) : nullptr;
  // The root's own name is not part of the path: "Panel/ButtonPlay" looks for a child "Panel" of
  // the root. An empty path gives the root itself.
  if (context.root) return context.root->Find(path);
  if (!context.sceneRoots || path.empty()) return nullptr;
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // Only roots made by this load are searched, by the names they have now. For "UI/Results" each
  // root called "UI" is asked for "Results" until one has it.
  for (Object* root : *context.sceneRoots) {
    if (root->Name() != head) continue;
    if (slash == std::string_view::npos) return root;
    if (Object* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool TreeBuilder::Resolve() {
  for (PendingReference& reference : _state.references) {
    reference.context->MoveTo(reference.pointer);
    Object* target = FindTarget(*reference.context, reference.path);
    if (!target) {
      reference.context->Error("no object at the path \"" + reference.path + "\" (paths start at the " +
                               (reference.path.front() == '/' ? "loaded scene's roots)"
                                : reference.context->root     ? "template's root object)"
                                                              : "scene's roots)"));
      return false;
    }
    reference.assign(target);
    if (_state.failed) return false;
  }
  for (PendingCheck& pending : _state.checks) {
    pending.context->MoveTo(pending.pointer);
    pending.check();
    if (_state.failed) return false;
  }
  for (const PendingRequired& pending : _state.required) {
    if (pending.binding->isSet(pending.target)) continue;
    pending.context->MoveTo(pending.pointer);
    BindContext::Step fields(*pending.context, "fields");
    BindContext::Step field(*pending.context, pending.binding->name);
    pending.context->Error(pending.className + " needs \"" + pending.binding->name + "\": a path to what it works with");
    return false;
  }
  return true;
}

}  // namespace

// Uses the shared component registry; the other constructor takes a registry of the caller's
// choice.
SceneLoader::SceneLoader(Resources& resources) : SceneLoader(resources, ComponentRegistry::Instance()) {}

SceneLoader::SceneLoader(Resources& resources, const ComponentRegistry& registry)
    : _resources(resources), _registry(registry) {}

bool SceneLoader::LoadScene(Engine& engine, std::string_view resourcePath) {
  // Declared first, so it closes last: Awakes run after the references are set, and never on a tree
  // that failed and was destroyed.
  Engine::Build build(engine);
  TreeBuilder builder(engine, _resources, _registry);
  // References are looked up only if the whole scene was built; a failure in either pass leads to
  // the same clean-up.
  if (builder.BuildScene(resourcePath) && builder.Resolve()) return true;
  // Runs while the build is still open, so the objects are marked before any of them could wake.
  builder.DestroyBuilt();
  return false;
}

// Places one template under the parent, or with no parent when null. The caller gets the finished
// root or null, never a partial tree.
Object* SceneLoader::Instantiate(Engine& engine, std::string_view templatePath, Object* parent) {
  Engine::Build build(engine);
  TreeBuilder builder(engine, _resources, _registry);
  Object* root = builder.BuildTemplate(templatePath, parent);
  // A null root can still mean that objects were made; the builder has kept them, so the clean-up
  // below covers that case too.
  if (root && builder.Resolve()) return root;
  builder.DestroyBuilt();
  return nullptr;
}

}  // namespace slugger
