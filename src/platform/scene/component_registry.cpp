/*
 * Keeps one record per component class, reachable by name and by run-time type, and answers calls
 * that content makes by method name. Add checks both indexes before it stores a record. Invoke and
 * MethodOwner go from a live component's type to its record, then search that record's bindings.
 * ClassName uses the same lookup and falls back to the demangled type name.
 */
#include "platform/scene/component_registry.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>

#include "platform/log/log.h"

namespace slugger {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

// Linear search: if a name is bound twice, the first binding wins. The result points into
// `methods`, so it is valid only while that vector is unchanged.
const MethodBinding* ComponentRegistry::ClassInfo::FindMethod(std::string_view method) const {
  for (const auto& binding : methods) {
    if (binding.name == method) return &binding;
  }
  return nullptr;
}

void ComponentRegistry::Add(ClassInfo info) {
  const ClassInfo* sameName = Find(info.name);
  const ClassInfo* sameType = nullptr;
  if (auto it = _byType.find(info.type); it != _byType.end()) sameType = it->second;
  // Both lookups gave the same record, so this is a repeat registration and stays silent. A match
  // on just one key is a conflict, logged below.
  if (sameName && sameName == sameType) return;
  if (sameName) {
    Log::Error("Component class name \"" + info.name + "\" is registered already (for " + sameName->name +
               "); the second registration is ignored");
    return;
  }
  if (sameType) {
    Log::Error("Component class \"" + sameType->name + "\" cannot also be registered as \"" + info.name + "\"");
    return;
  }
  // Both maps hold raw pointers to the record, so it lives on the heap, where growth of `_classes`
  // cannot move it.
  auto owned = std::make_unique<ClassInfo>(std::move(info));
  _byName.emplace(owned->name, owned.get());
  _byType.emplace(owned->type, owned.get());
  _classes.push_back(std::move(owned));
}

const ComponentRegistry::ClassInfo* ComponentRegistry::Find(std::string_view className) const {
  auto it = _byName.find(className);
  return it == _byName.end() ? nullptr : it->second;
}

const ComponentRegistry::ClassInfo* ComponentRegistry::Find(const std::type_info& type) const {
  auto it = _byType.find(std::type_index(type));
  return it == _byType.end() ? nullptr : it->second;
}

std::string ComponentRegistry::ClassName(const Component& component) const {
  const std::type_info& type = typeid(component);
  if (const ClassInfo* info = Find(type)) return info->name;
  return DemangledName(type);
}

bool ComponentRegistry::Invoke(Component& component, std::string_view method, const std::string& argument) const {
  // typeid gives the run-time class and the match is exact: a subclass does not inherit its base's
  // registration.
  const ClassInfo* info = Find(typeid(component));
  const MethodBinding* binding = info ? info->FindMethod(method) : nullptr;
  if (!binding) return false;
  // The binding takes an untyped address, so `self` first converts the Component to its registered
  // class.
  binding->call(info->self(component), argument);
  return true;
}

Component* ComponentRegistry::MethodOwner(const Object& object, std::string_view method) const {
  for (const auto& component : object.Components()) {
    if (component->IsMarked()) continue;
    const Component& held = *component;
    const ClassInfo* info = Find(typeid(held));
    if (info != nullptr && info->FindMethod(method) != nullptr) return component.get();
  }
  return nullptr;
}

std::string ComponentRegistry::DemangledName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = (status == 0 && demangled) ? demangled : type.name();
  // The demangler allocates its result with malloc; `full` already holds a copy, and freeing null
  // does nothing.
  std::free(demangled);
  // Drop every namespace qualifier, also inside template arguments: "a::B<a::C>" reads "B<C>".
  std::string name;
  // Where the current word starts in `name`. For "a::B<a::C>", the second "a" starts at 2, so its
  // "::" cuts "B<a" back to "B<".
  size_t wordStart = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    const char c = full[i];
    if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
      static constexpr std::string_view ANONYMOUS = "(anonymous namespace)";
      // This qualifier ends in ")", which moves `wordStart` past it, so it has to be cut by its
      // own length.
      if (name.ends_with(ANONYMOUS)) {
        name.resize(name.size() - ANONYMOUS.size());
      } else {
        name.resize(wordStart);
      }
      wordStart = name.size();
      ++i;
      continue;
    }
    name += c;
    const bool wordChar = std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    if (!wordChar) wordStart = name.size();
  }
  return name;
}

}  // namespace slugger
