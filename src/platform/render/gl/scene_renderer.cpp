#include "platform/render/gl/scene_renderer.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <new>
#include <unordered_map>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "platform/render/atmosphere.h"
#include "platform/render/blob_shadow_projector.h"
#include "platform/render/camera_view.h"
#include "platform/render/gl/blob_shadow_renderer.h"
#include "platform/render/gl/gl_mesh_store.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_stream_buffer.h"
#include "platform/render/gl/particle_renderer.h"
#include "platform/render/gl/ribbon_renderer.h"
#include "platform/render/gl/scene_pass.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace slugger {
namespace {

constexpr const char* SKY_VERTEX = R"(uniform mat4 uInverseViewProjection;
out vec4 vNear;
out vec4 vFar;
void main() {
  // One triangle over the whole viewport.
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));
  // At the far plane: drawn after the opaque scene, it fills only the pixels nothing else covered.
  gl_Position = vec4(p, 1.0, 1.0);
  vNear = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vFar = uInverseViewProjection * vec4(p, 1.0, 1.0);
}
)";

constexpr const char* SKY_FRAGMENT = R"(uniform vec3 uZenith;
uniform vec3 uHorizon;
in vec4 vNear;
in vec4 vFar;
out vec4 fragColor;
void main() {
  vec3 ray = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
  float t = clamp(ray.y, 0.0, 1.0);
  // Eased so the pale band hugs the horizon and the blue deepens quickly above it.
  t = 1.0 - (1.0 - t) * (1.0 - t);
  fragColor = vec4(mix(uHorizon, uZenith, t), 1.0);
}
)";

constexpr const char* MESH_VERTEX = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iRow0;
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in vec4 iTint;
layout(location = 7) in float iLit;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uAmbient;
out vec4 vColor;
out vec3 vFromCamera;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
  gl_Position = uViewProjection * vec4(world, 1.0);
  vec4 color = aColor * iTint;
  if (iLit > 0.5) {
    // Normals go through the inverse transpose of the placement, which up to its determinant is the
    // matrix of cofactors: three cross products, and right under any scale or mirroring.
    vec3 c0 = vec3(iRow0.x, iRow1.x, iRow2.x);
    vec3 c1 = vec3(iRow0.y, iRow1.y, iRow2.y);
    vec3 c2 = vec3(iRow0.z, iRow1.z, iRow2.z);
    vec3 n = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * aNormal;
    n *= sign(dot(c0, cross(c1, c2))) * inversesqrt(max(dot(n, n), 1e-20));
    color.rgb *= uAmbient + uSun * max(dot(n, uToSun), 0.0);
  }
  vColor = color;
  // The distance is taken per pixel: across a large ground face a distance interpolated from its far
  // corners would fog the ground at the camera's feet.
  vFromCamera = world - uCamera;
}
)";

constexpr const char* MESH_FRAGMENT = R"(uniform vec3 uFogColor;
uniform vec2 uFog;
in vec4 vColor;
in vec3 vFromCamera;
out vec4 fragColor;
void main() {
  float fog = clamp((length(vFromCamera) - uFog.x) * uFog.y, 0.0, 1.0);
  fragColor = vec4(mix(vColor.rgb, uFogColor, fog), vColor.a);
}
)";

// Instance attribute locations after the mesh's own three.
constexpr GLuint INSTANCE_ROWS = 3;
constexpr GLuint INSTANCE_TINT = 6;
constexpr GLuint INSTANCE_LIT = 7;

// How often (in passes) placements of renderers no longer drawn and buffers of meshes gone are freed.
constexpr uint64_t SWEEP_PASSES = 300;

// A mesh instance as the vertex shader reads it: the world placement's top three rows, the tint, and
// whether the light falls on it.
struct Instance {
  glm::vec4 rows[3];
  glm::vec4 tint;
  float lit;
};

// Where a renderer's object stands, kept from pass to pass while its transforms stand still.
struct Placement {
  uint64_t stamp = 0;
  glm::mat4 world{1.0f};
  float scale = 1.0f;  // the largest axis of the placement
  bool mirrored = false;
  uint64_t seenPass = 0;
};

// Gives the placement map's nodes back to a free list rather than the heap, so the renderers that come
// and go (each new ball and effect, a pooled city block shown again after a sweep) take the nodes of
// those swept: only nodes beyond the most the map ever held, and its bucket arrays, come from the heap.
// One free list per type, kept for the run; drawing is main-thread only.
template <class T>
class RecyclingAllocator {
 public:
  using value_type = T;

  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) {}  // NOLINT(google-explicit-constructor): rebinding

  T* allocate(size_t n) {
    Free*& head = FreeList();
    if (n == 1 && head != nullptr) {
      Free* reused = head;
      head = reused->next;
      return reinterpret_cast<T*>(reused);
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* block, size_t n) noexcept {
    if (n != 1 || sizeof(T) < sizeof(Free)) {
      ::operator delete(block);
      return;
    }
    Free* freed = reinterpret_cast<Free*>(block);
    freed->next = FreeList();
    FreeList() = freed;
  }
  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const {
    return true;
  }

 private:
  struct Free {
    Free* next;
  };
  static Free*& FreeList() {
    static Free* head = nullptr;
    return head;
  }
};

// Planes of the view volume from a GL view-projection matrix, facing inwards.
struct Frustum {
  std::array<glm::vec4, 6> planes;

  explicit Frustum(const glm::mat4& m) {
    const glm::vec4 r0 = glm::row(m, 0), r1 = glm::row(m, 1), r2 = glm::row(m, 2), r3 = glm::row(m, 3);
    planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
  }
  bool Sees(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& plane : planes) {
      if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
  }
};

struct Placed {
  float distance;  // from the camera to the bounding sphere's centre
  Instance instance;
};

struct Batch {
  GlMeshStore::Entry* mesh = nullptr;
  bool mirrored = false;
  std::vector<Placed> instances;
  float nearest = 0.0f;
  size_t first = 0;  // where its instances start in the pass's instance buffer
};

struct SeeThrough {
  GlMeshStore::Entry* mesh;
  bool mirrored;
  float distance;
  Instance instance;
};

}  // namespace

struct SceneRenderer::State {
  GlProgram sky;
  GlProgram mesh;
  GLuint emptyArray = 0;
  GlMeshStore meshes;
  GlStreamBuffer instanceBuffer;
  BlobShadowRenderer shadows;
  ParticleRenderer particles;
  RibbonRenderer ribbons;
  std::unordered_map<const MeshRenderer*, Placement, std::hash<const MeshRenderer*>,
                     std::equal_to<const MeshRenderer*>,
                     RecyclingAllocator<std::pair<const MeshRenderer* const, Placement>>>
      placements;
  uint64_t pass = 0;
  // Reused from pass to pass, so a steady scene allocates nothing.
  std::vector<Batch> batches;
  size_t batchCount = 0;
  std::vector<SeeThrough> seeThrough;
  std::vector<Instance> instances;
  // DrawSky was called for the camera about to draw: its gradient goes in behind the opaque scene.
  bool skyPending = false;

  ~State() {
    if (emptyArray != 0) glDeleteVertexArrays(1, &emptyArray);
  }

  const Placement& PlacementOf(const MeshRenderer& renderer) {
    Placement& placement = placements[&renderer];
    const Transform& transform = renderer.GetTransform();
    const uint64_t stamp = transform.PlacementStamp();
    // A stamp is never zero, and a renderer made at a freed one's address has a newer stamp than any
    // placement kept for the old one.
    if (placement.stamp != stamp) {
      placement.stamp = stamp;
      placement.world = transform.WorldMatrix();
      const glm::vec3 x(placement.world[0]), y(placement.world[1]), z(placement.world[2]);
      placement.scale = std::sqrt(std::max({glm::dot(x, x), glm::dot(y, y), glm::dot(z, z)}));
      placement.mirrored = glm::dot(x, glm::cross(y, z)) < 0.0f;
    }
    placement.seenPass = pass;
    return placement;
  }

  Batch& BatchOf(GlMeshStore::Entry& entry, bool mirrored) {
    int& index = entry.batch[mirrored ? 1 : 0];
    if (index < 0) {
      if (batchCount == batches.size()) batches.emplace_back();
      Batch& batch = batches[batchCount];
      batch.mesh = &entry;
      batch.mirrored = mirrored;
      batch.instances.clear();
      index = static_cast<int>(batchCount++);
    }
    return batches[static_cast<size_t>(index)];
  }

  void DrawSkyBehind(const Atmosphere& atmosphere, const CameraView& view, FrameStats& stats);

  void Sweep() {
    for (auto it = placements.begin(); it != placements.end();) {
      it = pass - it->second.seenPass > SWEEP_PASSES ? placements.erase(it) : std::next(it);
    }
    meshes.Sweep();
  }

  void SetInstanceAttributes(size_t first) {
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const size_t base = first * sizeof(Instance);
    for (GLuint row = 0; row < 3; ++row) {
      glEnableVertexAttribArray(INSTANCE_ROWS + row);
      glVertexAttribPointer(INSTANCE_ROWS + row, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + row * sizeof(glm::vec4)));
      glVertexAttribDivisor(INSTANCE_ROWS + row, 1);
    }
    glEnableVertexAttribArray(INSTANCE_TINT);
    glVertexAttribPointer(INSTANCE_TINT, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, tint)));
    glVertexAttribDivisor(INSTANCE_TINT, 1);
    glEnableVertexAttribArray(INSTANCE_LIT);
    glVertexAttribPointer(INSTANCE_LIT, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, lit)));
    glVertexAttribDivisor(INSTANCE_LIT, 1);
  }

  void DrawInstances(const GlMeshStore::Entry& entry, bool mirrored, size_t first, size_t count, FrameStats& stats) {
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    SetInstanceAttributes(first);
    // A triangle facing the camera runs clockwise on screen (mirroring z into eye space leaves the
    // screen's x and y as they were); a mirrored placement turns the winding over.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    ++stats.drawCalls;
    ++stats.instanceBatches;
    stats.triangles += static_cast<int64_t>(entry.indexCount / 3) * static_cast<int64_t>(count);
  }
};

SceneRenderer::SceneRenderer() : _state(std::make_unique<State>()) {}
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Init(std::string& error) {
  State& s = *_state;
  if (!s.sky.Build("sky", SKY_VERTEX, SKY_FRAGMENT, error) ||
      !s.mesh.Build("mesh", MESH_VERTEX, MESH_FRAGMENT, error) || !s.shadows.Init(error) || !s.particles.Init(error) ||
      !s.ribbons.Init(error)) {
    return false;
  }
  glGenVertexArrays(1, &s.emptyArray);
  return true;
}

void SceneRenderer::DrawSky(const RenderWorld& world, const CameraView&, const Color& fallback, FrameStats&) {
  State& s = *_state;
  const Atmosphere* atmosphere = world.Atmospheres().empty() ? nullptr : world.Atmospheres().front();
  // The horizon colour now, the gradient behind the opaque scene in Draw: under a software rasteriser
  // a sky drawn first would be shaded again wherever the ground covers it.
  const Color& clear = atmosphere != nullptr ? atmosphere->skyHorizon : fallback;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  s.skyPending = atmosphere != nullptr && s.sky.IsBuilt();
}

void SceneRenderer::State::DrawSkyBehind(const Atmosphere& atmosphere, const CameraView& view, FrameStats& stats) {
  sky.Use();
  const glm::mat4 inverse = glm::inverse(view.viewProjection);
  glUniformMatrix4fv(sky.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3f(sky.Uniform("uZenith"), atmosphere.skyZenith.r, atmosphere.skyZenith.g, atmosphere.skyZenith.b);
  glUniform3f(sky.Uniform("uHorizon"), atmosphere.skyHorizon.r, atmosphere.skyHorizon.g, atmosphere.skyHorizon.b);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++stats.drawCalls;
  ++stats.triangles;
}

void SceneRenderer::Draw(const RenderWorld& world, const CameraView& view, glm::ivec2 viewportSize, FrameStats& stats,
                         bool fog) {
  State& s = *_state;
  if (!s.mesh.IsBuilt() || viewportSize.x <= 0 || viewportSize.y <= 0) {
    s.skyPending = false;
    return;
  }
  ++s.pass;
  const Atmosphere* atmosphere = !fog || world.Atmospheres().empty() ? nullptr : world.Atmospheres().front();
  ScenePass pass(view, stats, atmosphere);
  const Frustum frustum(view.viewProjection);

  // The shadow sets whose marker objects are active now. A set's discs lie on the ground, so they are
  // drawn by the cameras that see the set's own layer, whatever layers its casters are on (a figure
  // drawn over the scene by a second camera still shadows the field the first one drew). A world that
  // does without blob shadows has no set.
  const BlobShadowProjector* small = nullptr;
  const BlobShadowProjector* big = nullptr;
  for (const BlobShadowProjector* projector : world.ShadowProjectors()) {
    if (!world.BlobShadowsShown() || !pass.Sees(projector->GetObject().Layer())) continue;
    const BlobShadowProjector*& slot = projector->set == BlobShadowProjector::Set::Small ? small : big;
    if (slot == nullptr) slot = projector;
  }
  s.shadows.Clear();

  // Gather: each visible renderer becomes an instance of its mesh's batch, or a see-through item.
  s.batchCount = 0;
  s.seeThrough.clear();
  for (const MeshRenderer* renderer : world.MeshRenderers()) {
    const BlobShadowProjector* smallSet = renderer->CastsIntoSmall() ? small : nullptr;
    const BlobShadowProjector* bigSet = renderer->CastsIntoBig() ? big : nullptr;
    const bool seen = pass.Sees(renderer->GetObject().Layer());
    if (!seen && smallSet == nullptr && bigSet == nullptr) continue;
    MeshFilter* filter = renderer->Filter();
    if (filter == nullptr) continue;
    GlMeshStore::Entry* entry = s.meshes.Get(filter->SharedMesh(), stats.uploadedBytes);
    if (entry == nullptr) continue;
    const Placement& placement = s.PlacementOf(*renderer);
    const glm::vec3 centre(placement.world * glm::vec4(entry->centre, 1.0f));
    const float radius = entry->radius * placement.scale;
    for (const BlobShadowProjector* set : {smallSet, bigSet}) {
      glm::vec3 discCentre;
      float discRadius = 0.0f;
      float opacity = 0.0f;
      if (set != nullptr && set->DiscUnder(centre, radius, discCentre, discRadius, opacity) &&
          frustum.Sees(discCentre, discRadius)) {
        s.shadows.Add(discCentre, discRadius, opacity);
      }
    }
    const Color& c = renderer->color;
    // A renderer faded out entirely still casts its shadow above, but has nothing to draw.
    if (!seen || c.a <= 0.0f || !frustum.Sees(centre, radius)) continue;
    ++stats.meshesDrawn;
    const glm::mat4 rows = glm::transpose(placement.world);
    const Instance instance{{rows[0], rows[1], rows[2]}, {c.r, c.g, c.b, c.a}, renderer->receiveLight ? 1.0f : 0.0f};
    const float distance = glm::distance(centre, view.position);
    if (c.a < 1.0f || entry->translucent) {
      s.seeThrough.push_back({entry, placement.mirrored, distance, instance});
    } else {
      s.BatchOf(*entry, placement.mirrored).instances.push_back({distance, instance});
    }
  }
  // Back to front, so what lies behind shows through what lies in front.
  std::sort(s.seeThrough.begin(), s.seeThrough.end(),
            [](const SeeThrough& a, const SeeThrough& b) { return a.distance > b.distance; });

  // Opaque work front to back, batches by their nearest instance and instances within each batch: under
  // a software rasteriser most of a frame is filling pixels, and the layers of ground, turf and stripes
  // drawn nearest first leave the ones beneath to the depth test.
  const auto nearer = [](const Placed& a, const Placed& b) { return a.distance < b.distance; };
  for (size_t i = 0; i < s.batchCount; ++i) {
    Batch& batch = s.batches[i];
    std::sort(batch.instances.begin(), batch.instances.end(), nearer);
    batch.nearest = batch.instances.front().distance;
    batch.mesh->batch[0] = batch.mesh->batch[1] = -1;
  }
  std::sort(s.batches.begin(), s.batches.begin() + static_cast<std::ptrdiff_t>(s.batchCount),
            [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });

  // One upload of every instance of the pass: the batches' in turn, then the see-through ones.
  s.instances.clear();
  for (size_t i = 0; i < s.batchCount; ++i) {
    Batch& batch = s.batches[i];
    batch.first = s.instances.size();
    for (const Placed& placed : batch.instances) s.instances.push_back(placed.instance);
  }
  const size_t seeThroughFirst = s.instances.size();
  for (const SeeThrough& item : s.seeThrough) s.instances.push_back(item.instance);
  stats.uploadedBytes += static_cast<int64_t>(
      s.instanceBuffer.Fill(GL_ARRAY_BUFFER, s.instances.data(), s.instances.size() * sizeof(Instance)));

  // The sun: the first enabled light; without one everything shows its own colours.
  const Light* light = world.Lights().empty() ? nullptr : world.Lights().front();
  glm::vec3 toSun(0.0f, 1.0f, 0.0f), sun(0.0f), ambient(1.0f);
  if (light != nullptr) {
    toSun = -light->Direction();
    sun = glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
    ambient = {light->ambientColor.r, light->ambientColor.g, light->ambientColor.b};
  }
  s.mesh.Use();
  pass.SetViewUniforms(s.mesh);
  glUniform3fv(s.mesh.Uniform("uToSun"), 1, glm::value_ptr(toSun));
  glUniform3fv(s.mesh.Uniform("uSun"), 1, glm::value_ptr(sun));
  glUniform3fv(s.mesh.Uniform("uAmbient"), 1, glm::value_ptr(ambient));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  for (size_t i = 0; i < s.batchCount; ++i) {
    const Batch& batch = s.batches[i];
    s.DrawInstances(*batch.mesh, batch.mirrored, batch.first, batch.instances.size(), stats);
  }
  glFrontFace(GL_CCW);
  if (s.skyPending && atmosphere != nullptr) s.DrawSkyBehind(*atmosphere, view, stats);
  s.skyPending = false;

  s.shadows.Draw(pass);

  if (!s.seeThrough.empty()) {
    s.mesh.Use();
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    for (size_t i = 0; i < s.seeThrough.size(); ++i) {
      const SeeThrough& item = s.seeThrough[i];
      s.DrawInstances(*item.mesh, item.mirrored, seeThroughFirst + i, 1, stats);
    }
    glFrontFace(GL_CCW);
  }

  s.particles.Draw(world, pass);
  s.ribbons.Draw(world, pass);

  // Leave the state the other passes expect: depth writes on, no blending, no culling.
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  if (s.pass % SWEEP_PASSES == 0) s.Sweep();
}

}  // namespace slugger
