/*
 * Builds content documents as JSON values in memory and puts them on disk. A node starts as an
 * object with a name and placement, gains meshes and colliders through the one routine that
 * appends components, and is moved into its parent's child list; the finished root is then dumped
 * to a file. No state is kept between calls, so the order of the calls alone decides the order of
 * children and components.
 */
#include "prefab.h"

#include <cstdio>
#include <fstream>

namespace slugger::content_gen {
namespace {

const char* ShapeName(Shape shape) {
  switch (shape) {
    case Shape::Box: return "Box";
    case Shape::Sphere: return "Sphere";
    case Shape::Cylinder: return "Cylinder";
    case Shape::Capsule: return "Capsule";
    case Shape::Cone: return "Cone";
    case Shape::Plane: return "Plane";
  }
  // Reached only by a value outside the enum; with no default case, a compiler can warn when a new
  // shape lacks a name.
  return "Box";
}

void SetPlacement(Json& node, const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale) {
  // The comparisons are exact: a scale of 1.0001 is written, while a position of -0.0 equals zero
  // and is left out.
  if (position != glm::vec3(0.0f)) node["position"] = Vec(position);
  if (rotation != glm::vec3(0.0f)) node["rotation"] = Vec(rotation);
  if (scale != glm::vec3(1.0f)) node["scale"] = Vec(scale);
}

}  // namespace

Json Vec(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }

std::string Hex(int r, int g, int b) {
  char text[8];
  // The masks keep two digits per channel, so the text always fits its 8 bytes with the
  // terminator; out-of-range values wrap, 256 to 00 and -1 to FF.
  std::snprintf(text, sizeof text, "#%02X%02X%02X", r & 0xFF, g & 0xFF, b & 0xFF);
  return text;
}

Json Node(std::string_view name, const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale) {
  Json node = Json::object();
  node["name"] = std::string(name);
  SetPlacement(node, position, rotation, scale);
  return node;
}

Json Placed(std::string_view templatePath, std::string_view name, const glm::vec3& position, const glm::vec3& rotation,
            const glm::vec3& scale) {
  Json node = Node(name, position, rotation, scale);
  node["template"] = std::string(templatePath);
  return node;
}

// The returned reference points into the parent's array, and a later child added to the same
// parent may reallocate it, so finish with one child before adding its sibling.
Json& AddChild(Json& parent, Json child) {
  Json& children = parent["children"];
  // Indexing a missing key creates a null, which becomes an array here on the first child.
  if (!children.is_array()) children = Json::array();
  children.push_back(std::move(child));
  return children.back();
}

Json& AddComponent(Json& node, std::string_view className, Json fields, bool enabled) {
  Json& components = node["components"];
  if (!components.is_array()) components = Json::array();
  Json component = Json::object();
  component["class"] = std::string(className);
  if (!enabled) component["enabled"] = false;
  // A component left at its defaults, such as a unit box collider, is written with its class
  // alone.
  if (!fields.empty()) component["fields"] = std::move(fields);
  components.push_back(std::move(component));
  return components.back();
}

Look Flat(const std::string& color) {
  Look look;
  look.color = color;
  return look;
}

Look Unlit(const std::string& color) {
  Look look = Flat(color);
  look.receiveLight = false;
  return look;
}

void AddMesh(Json& node, Shape shape, const Look& look) {
  Json filter = Json::object();
  filter["primitive"] = ShapeName(shape);
  if (look.smooth) filter["smooth"] = true;
  AddComponent(node, "MeshFilter", std::move(filter));
  Json renderer = Json::object();
  renderer["color"] = look.color;
  if (look.shadowSet != "None") renderer["shadowSet"] = look.shadowSet;
  if (!look.receiveLight) renderer["receiveLight"] = false;
  AddComponent(node, "MeshRenderer", std::move(renderer));
}

Json Part(std::string_view name, Shape shape, const Look& look, const glm::vec3& position, const glm::vec3& scale,
          const glm::vec3& rotation) {
  Json node = Node(name, position, rotation, scale);
  AddMesh(node, shape, look);
  return node;
}

void AddBoxCollider(Json& node, const glm::vec3& size, const glm::vec3& center, bool isTrigger) {
  Json fields = Json::object();
  if (size != glm::vec3(1.0f)) fields["size"] = Vec(size);
  if (center != glm::vec3(0.0f)) fields["center"] = Vec(center);
  if (isTrigger) fields["isTrigger"] = true;
  AddComponent(node, "BoxCollider", std::move(fields));
}

void AddSphereCollider(Json& node, float radius, bool isTrigger) {
  Json fields = Json::object();
  fields["radius"] = radius;
  if (isTrigger) fields["isTrigger"] = true;
  AddComponent(node, "SphereCollider", std::move(fields));
}

bool WriteContent(const std::filesystem::path& root, std::string_view resourcePath, const Json& document) {
  const std::filesystem::path file = root / (std::string(resourcePath) + ".json");
  std::error_code error;
  // An error here is not checked, because opening the file below then fails and reports it.
  std::filesystem::create_directories(file.parent_path(), error);
  // Binary mode stops newline translation, which would make the bytes differ between platforms.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "content_gen: cannot write %s\n", file.c_str());
    return false;
  }
  out << document.dump(1) << '\n';
  // Closing flushes the buffer, so a late failure such as a full disk shows in the check that
  // follows.
  out.close();
  if (!out) {
    std::fprintf(stderr, "content_gen: writing %s failed\n", file.c_str());
    return false;
  }
  return true;
}

// Call it after the mesh is added: without a MeshFilter on the node, no field is set.
void SetMeshField(Json& node, std::string_view field, Json value) {
  for (Json& component : node["components"]) {
    if (component["class"] == "MeshFilter") component["fields"][std::string(field)] = std::move(value);
  }
}

}  // namespace slugger::content_gen
