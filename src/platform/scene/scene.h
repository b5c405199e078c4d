// Scene: an ordered list of root objects with a name and a build index. The engine keeps two: the active
// scene, replaced by every scene load, and the persistent one that holds objects surviving loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace slugger {

class Object;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  int BuildIndex() const { return _buildIndex; }
  const std::vector<std::unique_ptr<Object>>& Roots() const { return _roots; }
  // A root by name, or an object by path from the roots ("UI/Results/ButtonGetCoin").
  Object* Find(std::string_view path) const;

 private:
  friend class Engine;
  friend class Object;

  std::string _name;
  int _buildIndex;
  std::vector<std::unique_ptr<Object>> _roots;
};

}  // namespace slugger
