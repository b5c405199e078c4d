// ComponentRegistry: the process-wide table of component classes that content may name. It is filled
// explicitly at start-up: each module has a `Register...Components(ComponentRegistry&)` function that the
// app calls once (a static library would drop self-registering objects). For each class it keeps a
// factory and, when the class has `static void Bind(Binder<T>&)`, its bound fields and methods.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class ComponentRegistry {
 public:
  struct ClassInfo {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    // The address the bindings take: the T inside a Component of this class.
    std::function<void*(Component&)> self;
    std::vector<FieldBinding> fields;
    std::vector<MethodBinding> methods;

    const MethodBinding* FindMethod(std::string_view method) const;
  };

  static ComponentRegistry& Instance();

  // Registers T under `className`. Registering the same class under the same name again changes nothing;
  // a name or a class already taken by another registration is an error (logged) and is ignored.
  template <class T>
  void Register(std::string className) {
    static_assert(std::is_base_of_v<Component, T>, "ComponentRegistry::Register takes Component classes");
    static_assert(std::is_default_constructible_v<T>, "content builds components without arguments");
    Binder<T> binder;
    if constexpr (Bindable<T>) T::Bind(binder);
    Add(ClassInfo{std::move(className), std::type_index(typeid(T)), [] { return Component::Make<T>(); },
                  [](Component& component) -> void* { return static_cast<T*>(&component); }, std::move(binder.Fields()),
                  std::move(binder.Methods())});
  }

  const ClassInfo* Find(std::string_view className) const;
  const ClassInfo* Find(const std::type_info& type) const;
  // The registered name of a live component's class, or its type name without namespaces.
  std::string ClassName(const Component& component) const;

  // Calls the bound method `method` of the component's class; false, with no call, when the class is not
  // registered or has no such method. Nothing is logged: the caller knows who asked and says so.
  bool Invoke(Component& component, std::string_view method, const std::string& argument) const;
  // The first live component of `object` whose class binds `method`, or null: what a click or an
  // animation event naming that method calls.
  Component* MethodOwner(const Object& object, std::string_view method) const;

  // The registered name of T, or its type name without namespaces ("GameManager"), for log lines.
  template <class T>
  static std::string TypeName() {
    if (const ClassInfo* info = Instance().Find(typeid(T))) return info->name;
    return DemangledName(typeid(T));
  }
  static std::string DemangledName(const std::type_info& type);

 private:
  void Add(ClassInfo info);

  std::vector<std::unique_ptr<ClassInfo>> _classes;
  std::map<std::string, const ClassInfo*, std::less<>> _byName;
  std::unordered_map<std::type_index, const ClassInfo*> _byType;
};

}  // namespace slugger
