/*
 * Turns the gathered discs into one instanced draw in which each disc is a flat four-corner quad
 * on the x-z plane. The vertex shader makes the corners from gl_VertexID, so the buffer holds just
 * one record per disc, and the fragment shader rounds and softens the quad. Draw does nothing
 * until Init has built the program, and it leaves the list filled, so Clear has to come before the
 * next gathering or old discs are drawn again.
 */
#include "platform/render/gl/blob_shadow_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/scene_pass.h"

namespace slugger {
namespace {

// Vertex ids 0 to 3 give corners (-1,-1), (1,-1), (-1,1), (1,1), the order a triangle strip needs.
constexpr const char* VERTEX = R"(layout(location = 0) in vec4 aDisc;  // centre, radius
layout(location = 1) in float aOpacity;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec2 uFog;  // start, scale
out vec2 vCorner;
out float vOpacity;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
  vec3 world = aDisc.xyz + vec3(corner.x, 0.0, corner.y) * aDisc.w;
  gl_Position = uViewProjection * vec4(world, 1.0);
  vCorner = corner;
  // Fogged away with the ground it lies on.
  vOpacity = aOpacity * (1.0 - clamp((distance(world, uCamera) - uFog.x) * uFog.y, 0.0, 1.0));
}
)";

constexpr const char* FRAGMENT = R"(in vec2 vCorner;
in float vOpacity;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float a = vOpacity * (1.0 - smoothstep(0.35, 1.0, r));
  fragColor = vec4(0.08, 0.1, 0.16, a);
}
)";

}  // namespace

BlobShadowRenderer::~BlobShadowRenderer() {
  if (_vertexArray != 0) glDeleteVertexArrays(1, &_vertexArray);
}

bool BlobShadowRenderer::Init(std::string& error) {
  if (!_program.Build("blob shadow", VERTEX, FRAGMENT, error)) return false;
  glGenVertexArrays(1, &_vertexArray);
  return true;
}

void BlobShadowRenderer::Draw(ScenePass& pass) {
  if (_discs.empty() || !_program.IsBuilt()) return;
  glBindVertexArray(_vertexArray);
  pass.stats.uploadedBytes +=
      static_cast<int64_t>(_buffer.Fill(GL_ARRAY_BUFFER, _discs.data(), _discs.size() * sizeof(Disc)));
  const auto stride = static_cast<GLsizei>(sizeof(Disc));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  // Attribute 0 reads centre and radius as one vec4, so opacity starts 16 bytes in; reordering
  // Disc's fields breaks both attributes.
  glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(sizeof(glm::vec4)));
  glVertexAttribDivisor(1, 1);

  _program.Use();
  pass.SetViewUniforms(_program);

  ScenePass::BlendOverScene();
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_discs.size()));
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
  ++pass.stats.drawCalls;
  pass.stats.triangles += static_cast<int64_t>(_discs.size()) * 2;
}

}  // namespace slugger
