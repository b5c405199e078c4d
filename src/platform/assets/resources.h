// Resources: the game's built-in content by resource path. "Prefabs/Chara/05_monk" is the file
// content/Prefabs/Chara/05_monk.json under the content root. Parsed files are cached by path for the
// life of this object. Data assets (plain classes with `static void Bind(Binder<T>&)`) load from a JSON
// object of their bound fields; templates and scenes are built by SceneLoader from the same cache.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/binder.h"

namespace slugger {

class Resources {
 public:
  explicit Resources(std::string contentRoot = SLUGGER_CONTENT_DIR);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  const std::string& ContentRoot() const { return _root; }

  // A resource path is relative and plain: segments of one or more characters, no "." or "..", no
  // backslash; anything else could reach files outside the content root and is refused.
  static bool IsResourcePath(std::string_view path);
  bool Exists(std::string_view path) const;
  // How messages name the file: the content folder's own name and the file, "content/Scenes/Game.json".
  std::string DisplayName(std::string_view path) const;

  // The parsed file, from the cache after the first read. nullptr on failure, with `error` saying why
  // and naming the file ("content/UI/Shop.json is missing", "... : JSON syntax error at line 3, ...").
  // Nothing is logged here: the caller knows where the path came from and reports it.
  const nlohmann::json* Read(std::string_view path, std::string& error);

  // A data asset filled from the file's fields; nullptr, with the failure logged, when the file is
  // missing or its content is wrong.
  template <class T>
  std::unique_ptr<T> LoadAsset(std::string_view path) {
    auto asset = std::make_unique<T>();
    const bool filled = FillAsset(path, [&asset](const nlohmann::json& values, BindContext& context) {
      return BindFields(*asset, values, context);
    });
    return filled ? std::move(asset) : nullptr;
  }

 private:
  bool FillAsset(std::string_view path, const std::function<bool(const nlohmann::json&, BindContext&)>& fill);

  std::string _root;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> _documents;
};

}  // namespace slugger
