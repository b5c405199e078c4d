// Resources: the game's built-in content by resource path. "Prefabs/Chara/05_monk" is the file
// Prefabs/Chara/05_monk.json under the first content root that holds it: the game's own are the
// hand-written content/ of the sources, then the generated content of the build tree (figures, stadiums,
// city). Parsed files are cached by path for the life of this object. Data assets (plain classes with `static void
// Bind(Binder<T>&)`) load from a JSON object of their bound fields; templates and scenes are built by SceneLoader from
// the same cache. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/binder.h"

namespace slugger {

class Resources {
 public:
  // The game's content: the hand-written root, then the generated one.
  Resources();
  explicit Resources(std::string contentRoot);
  // Roots searched in order; the first that holds a file serves it.
  explicit Resources(std::vector<std::string> contentRoots);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // A resource path is relative and plain: segments of one or more characters, no "." or "..", no
  // backslash; anything else could reach files outside the content root and is refused.
  static bool IsResourcePath(std::string_view path);
  bool Exists(std::string_view path) const;
  // How messages name the file: the content folder's own name and the file, "content/Scenes/Game.json".
  std::string DisplayName(std::string_view path) const;

  // The file at `address`, a relative path with its extension ("UI/Atlas.png"), under the first content
  // root that holds it: a picture or any other file that is not a JSON resource. False, with `error`
  // saying why, when the address is not a plain relative path (refused, never looked for) or no root
  // holds it. Nothing is logged here.
  bool LocateFile(std::string_view address, std::string& path, std::string& error) const;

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

  // The root holding `path`, or the first root when none does (so messages name the hand-written one).
  const std::string& RootOf(std::string_view path) const;

  std::vector<std::string> _roots;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> _documents;
};

}  // namespace slugger
