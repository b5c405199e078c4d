// Small builders for the content format (content/FORMAT.md): object nodes, components, primitive parts
// and colliders, and the writer that puts a template or scene under its resource path. Every generator of
// content_gen builds its files through these, so the files read alike and come out byte for byte the same
// on every run (keys sorted, numbers printed the same way, no time stamps).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace slugger::content_gen {

using Json = nlohmann::json;

// An object node; rotation in Euler degrees. Default values are left out, as a hand-written file would.
Json Node(std::string_view name, const glm::vec3& position = glm::vec3(0.0f),
          const glm::vec3& rotation = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f));
// A node that places another template ("template" key) under a new name.
Json Placed(std::string_view templatePath, std::string_view name, const glm::vec3& position = glm::vec3(0.0f),
            const glm::vec3& rotation = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f));
Json& AddChild(Json& parent, Json child);
// Adds a component by class name with its fields; returns the component's node.
Json& AddComponent(Json& node, std::string_view className, Json fields = Json::object(), bool enabled = true);

Json Vec(const glm::vec3& v);
// "#RRGGBB" of 0..255 channels.
std::string Hex(int r, int g, int b);

// The primitive shapes of MeshFilter.
enum class Shape { Box, Sphere, Cylinder, Capsule, Cone, Plane };

// What a visible part looks like.
struct Look {
  std::string color = "#FFFFFF";
  bool smooth = false;
  // "None", "Small", "Big" or "Both": the blob-shadow sets it casts into.
  std::string shadowSet = "None";
  bool receiveLight = true;
};

// A flat colour, lit by the scene's light.
Look Flat(const std::string& color);
// A flat colour that ignores the light: glowing parts, visors, flames, lamps.
Look Unlit(const std::string& color);

// Adds MeshFilter and MeshRenderer for a unit primitive to `node` (its size comes from the node's scale:
// a Box of scale (2, 1, 3) is 2 by 1 by 3 metres; a Sphere of scale 1 has diameter 1; a Cylinder, Capsule
// or Cone of scale 1 is 1 across and 1 high).
void AddMesh(Json& node, Shape shape, const Look& look);
// A named visible part: a node with a mesh.
Json Part(std::string_view name, Shape shape, const Look& look, const glm::vec3& position,
          const glm::vec3& scale = glm::vec3(1.0f), const glm::vec3& rotation = glm::vec3(0.0f));

// Colliders in the node's own space (they follow the node's scale).
void AddBoxCollider(Json& node, const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f),
                    bool isTrigger = false);
void AddSphereCollider(Json& node, float radius, bool isTrigger = false);

// Writes `document` to root/<resourcePath>.json (folders made as needed); false with a message on stderr
// when the file cannot be written.
bool WriteContent(const std::filesystem::path& root, std::string_view resourcePath, const Json& document);

// Sets a parameter of the node's MeshFilter (a Box's "size", a Sphere's "radius" ...), for a primitive
// sized in metres rather than by the node's scale, so the node's children keep a scale of 1.
void SetMeshField(Json& node, std::string_view field, Json value);

}  // namespace slugger::content_gen
