// Binder<T>: the one place a class names what content may set and call on it. Each component class (and
// each data asset) has `static void Bind(Binder<T>& b)` that lists its scene-supplied fields and the
// methods reachable by name, whether wired up in content (a button's click) or called back natively:
//
//   static void Bind(Binder<ResultsPanel>& b) {
//     b.Field("ButtonGetCoin", &ResultsPanel::ButtonGetCoin);   // Ref<Button>, filled from a path
//     b.Field("countSpeed", &ResultsPanel::countSpeed);
//     b.Method("OnButtonUseClicked", &ResultsPanel::OnButtonUseClicked);
//   }
//
// Supported field types: int, float, bool, std::string, glm::vec2/3/4, Color, Curve, std::vector of any of
// these, Ref<Object>, Ref<C> for a component class C (the first C on the object at the path), and
// std::vector of such Refs. Methods take nothing or one std::string.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/fwd.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/scene/color.h"
#include "platform/scene/curve.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace slugger {

class Object;
class Component;
struct FieldBinding;

// Where values are read from: keeps the JSON pointer of the value being read, reports content errors at
// it, and resolves object paths once a whole file's tree exists. The first error of a read is logged as
// "FILE: POINTER: message" and fails the read; later ones (most often consequences of the first) are not
// logged. This base serves data assets, which hold no references; the scene loader resolves paths.
class BindContext {
 public:
  explicit BindContext(std::string file) : _file(std::move(file)) {}
  virtual ~BindContext() = default;
  BindContext(const BindContext&) = delete;
  BindContext& operator=(const BindContext&) = delete;

  // Reports a content error at the JSON pointer of the value being read (relative to the field).
  virtual void Error(std::string_view message);
  // Runs `assign` with the object at `path` once the tree is built; a path to no object is a content error
  // at this field and `assign` is not run. Here: an error, since data assets have no tree to point into.
  virtual void ResolveLater(std::string path, std::function<void(Object*)> assign);
  // Runs `check` once the tree is built and its references are set, before any Awake, with the pointer at
  // the value being read, so a value that needs the whole tree (an animation's events need the
  // components that take them) is checked at load. Here, with no tree to wait for: at once.
  virtual void CheckLater(std::function<void()> check);

  // Which field of which bound object a read is filling. A field's nested values (the items of a list of
  // click targets) count as the field itself.
  struct FieldKey {
    const void* target = nullptr;
    const FieldBinding* binding = nullptr;
    bool operator==(const FieldKey&) const = default;
  };
  const FieldKey& CurrentField() const { return _field; }
  // Marks the field being filled for as long as it lives (only the outermost one of nested reads).
  class FieldScope {
   public:
    FieldScope(BindContext& context, const void* target, const FieldBinding& binding);
    ~FieldScope();
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

   private:
    BindContext& _context;
    bool _outermost;
  };

  bool Failed() const;
  const std::string& File() const { return _file; }
  const std::string& Pointer() const { return _pointer; }

  // Steps into an object member or an array item for as long as it lives.
  class Step {
   public:
    Step(BindContext& context, std::string_view member);
    Step(BindContext& context, size_t index);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    BindContext& _context;
    size_t _restore;
  };

 protected:
  // A read that spans several files shares one failure: the loader points every file's context here.
  void ShareFailure(bool* failed) { _failed = failed; }
  // A field is about to be filled; a field filled a second time (a placed template's field set again by
  // the file that places it) supersedes whatever its first value left to do later.
  virtual void FieldWritten(const FieldKey& /*field*/) {}
  std::string _pointer;

 private:
  std::string _file;
  bool _ownFailed = false;
  bool* _failed = &_ownFailed;
  FieldKey _field;
};

// A type-erased field setter and method caller for one class.
struct FieldBinding {
  std::string name;
  std::function<void(void* target, const nlohmann::json& value, BindContext& context)> read;
  // For a required reference: whether it names something once the load has resolved it. Empty for a
  // field that may stay unset.
  std::function<bool(const void* target)> isSet;
};
struct MethodBinding {
  std::string name;
  std::function<void(void* target, const std::string& argument)> call;
};

// Value readers, one per supported type (defined in binder.cpp). Each reports errors to the context
// and leaves the target unchanged on a wrong type.
void ReadValue(const nlohmann::json& value, int& out, BindContext& context);
void ReadValue(const nlohmann::json& value, float& out, BindContext& context);
void ReadValue(const nlohmann::json& value, bool& out, BindContext& context);
void ReadValue(const nlohmann::json& value, std::string& out, BindContext& context);
// Vectors are JSON arrays of exactly their number of components.
void ReadValue(const nlohmann::json& value, glm::vec2& out, BindContext& context);
void ReadValue(const nlohmann::json& value, glm::vec3& out, BindContext& context);
void ReadValue(const nlohmann::json& value, glm::vec4& out, BindContext& context);
// [r, g, b] or [r, g, b, a] with components from 0 to 1, or "#RRGGBB" / "#RRGGBBAA".
void ReadValue(const nlohmann::json& value, Color& out, BindContext& context);
// [[t, v], ...] or [{"t": .., "v": .., "in": .., "out": ..}, ...] (tangents optional).
void ReadValue(const nlohmann::json& value, Curve& out, BindContext& context);
// Arrays: calls `element(i, item)` for each element, with the context's pointer at the item; reports an
// error when the value is not an array.
void ReadArray(const nlohmann::json& value, BindContext& context,
               const std::function<void(size_t index, const nlohmann::json& item)>& element);
// The number of items of an array value (0 for anything else).
size_t ArraySize(const nlohmann::json& value);
// A path string (or an error), for Ref fields. null is no reference: false, and no error.
bool ReadPath(const nlohmann::json& value, std::string& path, BindContext& context);
// Fills `target` from a JSON object of bound field values (members absent keep their value); an unknown
// member or a wrong value is a content error (naming `owner`, the class, when given). False when the
// context has failed.
bool ReadFields(void* target, const std::vector<FieldBinding>& fields, const nlohmann::json& values,
                BindContext& context, std::string_view owner = {});

template <class V>
void ReadValue(const nlohmann::json& value, std::vector<V>& out, BindContext& context) {
  // Sized once before reading: a Ref item hands its own address to a resolution that runs later, so
  // items must not move while the array is read.
  std::vector<V> items(ArraySize(value));
  ReadArray(value, context, [&](size_t index, const nlohmann::json& item) { ReadValue(item, items[index], context); });
  out = std::move(items);  // a moved vector keeps its buffer, so those addresses stay valid
}

template <class C>
void ReadValue(const nlohmann::json& value, Ref<C>& out, BindContext& context) {
  std::string path;
  if (!ReadPath(value, path, context)) return;
  context.ResolveLater(path, [&out, path, &context](Object* object) {
    if constexpr (std::is_same_v<C, Object>) {
      static_cast<void>(context);  // only a component's field can fail to resolve
      out = Ref<Object>(object);
    } else {
      C* component = object ? object->template GetComponent<C>() : nullptr;
      if (object && !component) context.Error("the object \"" + path + "\" carries no component of the field's type");
      out = Ref<C>(component);
    }
  });
}

template <class T>
class Binder {
 public:
  // Members may be declared by T or by any of its bases (a button base's OnClick, a singleton's fields);
  // they are reached through that base's part of the object.
  template <class F, class B>
  requires std::is_base_of_v<B, T>
  void Field(std::string name, F B::*member) {
    _fields.push_back({std::move(name), [member](void* target, const nlohmann::json& value, BindContext& context) {
                         B* self = static_cast<T*>(target);
                         ReadValue(value, self->*member, context);
                       },
                       {}});
  }
  // A field whose value `check(self, context)` looks at once the whole tree is built, to report what is
  // wrong with it as a content error at the field (see BindContext::CheckLater).
  template <class F, class B>
  requires std::is_base_of_v<B, T>
  void Field(std::string name, F B::*member, void (*check)(const T& self, BindContext& context)) {
    _fields.push_back(
        {std::move(name), [member, check](void* target, const nlohmann::json& value, BindContext& context) {
           T* self = static_cast<T*>(target);
           ReadValue(value, static_cast<B*>(self)->*member, context);
           if (!context.Failed()) context.CheckLater([self, check, &context] { check(*self, context); });
         },
         {}});
  }
  // A reference the component cannot work without: a scene or template that leaves it unset (or sets it
  // to null) is a content error at the field, raised once the whole load is resolved, so a placing file
  // may still supply it through an override.
  template <class C, class B>
  requires std::is_base_of_v<B, T>
  void RequiredField(std::string name, Ref<C> B::*member) {
    Field(std::move(name), member);
    _fields.back().isSet = [member](const void* target) {
      const B* self = static_cast<const T*>(target);
      return static_cast<bool>(self->*member);
    };
  }
  template <class B>
  requires std::is_base_of_v<B, T>
  void Method(std::string name, void (B::*method)()) {
    _methods.push_back({std::move(name), [method](void* target, const std::string&) {
                          B* self = static_cast<T*>(target);
                          (self->*method)();
                        }});
  }
  template <class B>
  requires std::is_base_of_v<B, T>
  void Method(std::string name, void (B::*method)(const std::string&)) {
    _methods.push_back({std::move(name), [method](void* target, const std::string& argument) {
                          B* self = static_cast<T*>(target);
                          (self->*method)(argument);
                        }});
  }
  template <class B>
  requires std::is_base_of_v<B, T>
  void Method(std::string name, void (B::*method)(std::string)) {
    _methods.push_back({std::move(name), [method](void* target, const std::string& argument) {
                          B* self = static_cast<T*>(target);
                          (self->*method)(argument);
                        }});
  }

  std::vector<FieldBinding>& Fields() { return _fields; }
  std::vector<MethodBinding>& Methods() { return _methods; }

 private:
  std::vector<FieldBinding> _fields;
  std::vector<MethodBinding> _methods;
};

// Whether T names its content fields and methods with `static void Bind(Binder<T>&)`.
template <class T>
concept Bindable = requires(Binder<T>& binder) {
  T::Bind(binder);
};

// The bound fields of T, collected once (none for a class without Bind).
template <class T>
const std::vector<FieldBinding>& FieldsOf() {
  static const std::vector<FieldBinding> fields = [] {
    Binder<T> binder;
    if constexpr (Bindable<T>) T::Bind(binder);
    return std::move(binder.Fields());
  }();
  return fields;
}

// Fills a data asset (or any bound class) from a JSON object of its fields.
template <class T>
bool BindFields(T& target, const nlohmann::json& values, BindContext& context) {
  return ReadFields(&target, FieldsOf<T>(), values, context);
}

}  // namespace slugger
