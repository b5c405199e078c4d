/*
 * Each pass, Draw gathers the visible particles of all systems into `_quads`, uploads them as
 * per-instance data and issues a single instanced draw. No corner data is stored: the vertex
 * shader derives the corners from the vertex number and the camera's axes, and the fragment shader
 * cuts the round spot. Init has to succeed first, as Draw submits nothing without a built program.
 */
#include "platform/render/gl/particle_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/scene_pass.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

// Vertices 0 to 3 become corners (-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5) and (0.5, 0.5), the order
// a triangle strip needs; they span 1, so the size is the full width. Fog is taken at the centre,
// giving the whole quad one amount.
constexpr const char* VERTEX = R"(layout(location = 0) in vec4 aCentreSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) - 0.5;
  vec3 world = aCentreSize.xyz + (uRight * corner.x + uUp * corner.y) * aCentreSize.w;
  gl_Position = uViewProjection * vec4(world, 1.0);
  vCorner = corner * 2.0;
  float fog = clamp((distance(aCentreSize.xyz, uCamera) - uFog.x) * uFog.y, 0.0, 1.0);
  vColor = vec4(mix(aColor.rgb, uFogColor, fog), aColor.a);
}
)";

// `r` is 1 at the middle of each edge and about 1.41 at the corners, so the spot fades to nothing
// before the quad's border shows.
constexpr const char* FRAGMENT = R"(in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float a = vColor.a * (1.0 - smoothstep(0.45, 1.0, r));
  if (a <= 0.004) discard;
  fragColor = vec4(vColor.rgb, a);
}
)";

}  // namespace

ParticleRenderer::~ParticleRenderer() {
  if (_vertexArray != 0) glDeleteVertexArrays(1, &_vertexArray);
}

bool ParticleRenderer::Init(std::string& error) {
  if (!_program.Build("particle", VERTEX, FRAGMENT, error)) return false;
  glGenVertexArrays(1, &_vertexArray);
  return true;
}

void ParticleRenderer::Draw(const RenderWorld& world, ScenePass& pass) {
  _quads.clear();
  for (const ParticleSystem* system : world.ParticleSystems()) {
    if (system->ParticleCount() == 0 || !pass.Sees(system->GetObject().Layer())) continue;
    // Local particles follow their object through its matrix. Only the centre is transformed: the
    // object's scale moves particles apart but does not change their size.
    const bool local = system->simulationSpace == ParticleSystem::Space::Local;
    const glm::mat4 toWorld = local ? system->GetTransform().WorldMatrix() : glm::mat4(1.0f);
    for (const ParticleSystem::Particle& particle : system->Particles()) {
      const glm::vec3 centre = local ? glm::vec3(toWorld * glm::vec4(particle.position, 1.0f)) : particle.position;
      const float size = system->SizeOf(particle);
      const Color color = system->ColorOf(particle);
      if (size <= 0.0f || color.a <= 0.0f) continue;
      _quads.push_back({glm::vec4(centre, size), glm::vec4(color.r, color.g, color.b, color.a)});
    }
  }
  if (_quads.empty() || !_program.IsBuilt()) return;

  glBindVertexArray(_vertexArray);
  // Filled before the pointers are set, since glVertexAttribPointer records the buffer bound at
  // the time of the call.
  pass.stats.uploadedBytes +=
      static_cast<int64_t>(_buffer.Fill(GL_ARRAY_BUFFER, _quads.data(), _quads.size() * sizeof(Quad)));
  const auto stride = static_cast<GLsizei>(sizeof(Quad));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
  // A divisor of 1 advances the attribute once per quad, so its four vertices share one entry.
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(sizeof(glm::vec4)));
  glVertexAttribDivisor(1, 1);

  _program.Use();
  pass.SetViewUniforms(_program);

  ScenePass::BlendOverScene();
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_quads.size()));
  glBindVertexArray(0);
  ++pass.stats.drawCalls;
  pass.stats.triangles += static_cast<int64_t>(_quads.size()) * 2;
}

}  // namespace slugger
