/*
 * Trails and lines are both reduced to a list of points with width and colour in `_points`, which
 * AddRibbon turns into world-space triangles at the end of `_vertices`. Draw refills `_points` for
 * each ribbon but clears `_vertices` once per pass, so everything visible goes out in one upload
 * and one draw. Init has to succeed first, as Draw submits nothing without a built program.
 */
#include "platform/render/gl/ribbon_renderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/scene_pass.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_world.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

// Positions arrive in world space, so no object matrix is needed here. Fog is worked out at the
// vertices and interpolated between them.
constexpr const char* VERTEX = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  float fog = clamp((distance(aPosition, uCamera) - uFog.x) * uFog.y, 0.0, 1.0);
  vColor = vec4(mix(aColor.rgb, uFogColor, fog), aColor.a);
}
)";

constexpr const char* FRAGMENT = R"(in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// `t` is not clamped; Draw passes values from 0 to 1.
Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

RibbonRenderer::~RibbonRenderer() {
  if (_vertexArray != 0) glDeleteVertexArrays(1, &_vertexArray);
}

bool RibbonRenderer::Init(std::string& error) {
  if (!_program.Build("ribbon", VERTEX, FRAGMENT, error)) return false;
  glGenVertexArrays(1, &_vertexArray);
  return true;
}

void RibbonRenderer::AddRibbon(const ScenePass& pass) {
  // A single point has no direction to lay a width across, and with none the subtraction below
  // would wrap around.
  if (_points.size() < 2) return;
  const size_t last = _points.size() - 1;
  // Each point's sideways offset: across its direction of travel and the line of sight, so the ribbon
  // shows its face; along the camera's right where the two line up.
  auto side = [&](size_t i) {
    // The direction runs from the previous point to the next, which turns the joint halfway
    // between its two segments; the first and last points use their one neighbour.
    const glm::vec3 ahead = _points[std::min(i + 1, last)].position - _points[i > 0 ? i - 1 : 0].position;
    glm::vec3 across = glm::cross(ahead, _points[i].position - pass.view.position);
    const float length = glm::length(across);
    // Coincident neighbours also give a zero cross product, so the fallback avoids dividing by
    // zero for them too.
    across = length > 1.0e-6f ? across / length : pass.view.right;
    return across * (_points[i].width * 0.5f);
  };
  // Each joint's offset is computed once and used by the segments on both sides, so they share an
  // edge and leave no gap where the ribbon bends.
  glm::vec3 previous = side(0);
  for (size_t i = 0; i < last; ++i) {
    const glm::vec3 next = side(i + 1);
    const Point& a = _points[i];
    const Point& b = _points[i + 1];
    const glm::vec4 ca(a.color.r, a.color.g, a.color.b, a.color.a);
    const glm::vec4 cb(b.color.r, b.color.g, b.color.b, b.color.a);
    const Vertex a0{a.position - previous, ca}, a1{a.position + previous, ca};
    const Vertex b0{b.position - next, cb}, b1{b.position + next, cb};
    // Two triangles per segment sharing the edge a1 to b0, so a ribbon of 4 points adds 18
    // vertices. Separate triangles, not a strip, let unconnected ribbons sit in one draw.
    _vertices.insert(_vertices.end(), {a0, b0, a1, a1, b0, b1});
    previous = next;
  }
}

void RibbonRenderer::Draw(const RenderWorld& world, ScenePass& pass) {
  _vertices.clear();
  for (const TrailRenderer* trail : world.Trails()) {
    if (trail->PointCount() < 2 || !pass.Sees(trail->GetObject().Layer())) continue;
    _points.clear();
    for (int i = 0; i < trail->PointCount(); ++i) {
      _points.push_back({trail->PointAt(i).position, trail->WidthAt(i), trail->ColorAt(i)});
    }
    AddRibbon(pass);
  }
  for (const LineRenderer* line : world.Lines()) {
    const int count = line->PositionCount();
    if (count < 2 || !pass.Sees(line->GetObject().Layer())) continue;
    const glm::mat4 toWorld = line->useWorldSpace ? glm::mat4(1.0f) : line->GetTransform().WorldMatrix();
    _points.clear();
    // Width and colour run over the points from the first to the last, or back to the first again
    // (which then carries the line's end) when it is closed.
    const int points = line->loop ? count + 1 : count;
    // With at least two positions the span is never zero. A loop of 3 positions has 4 points and a
    // span of 3, so `t` takes 0, 1/3, 2/3 and 1.
    const float span = static_cast<float>(points - 1);
    for (int i = 0; i < points; ++i) {
      const float t = static_cast<float>(i) / span;
      // The remainder brings a loop's extra point back to position 0; for an open line it changes
      // nothing.
      const glm::vec3& local = line->positions[static_cast<size_t>(i % count)];
      // Only the position goes through the matrix; widths are used as given, whatever the object's
      // scale.
      const glm::vec3 p = glm::vec3(toWorld * glm::vec4(local, 1.0f));
      _points.push_back(
          {p, line->startWidth + (line->endWidth - line->startWidth) * t, Lerp(line->startColor, line->endColor, t)});
    }
    AddRibbon(pass);
  }
  if (_vertices.empty() || !_program.IsBuilt()) return;

  glBindVertexArray(_vertexArray);
  // The fill precedes the attribute pointers, which record the buffer bound when they are set.
  pass.stats.uploadedBytes +=
      static_cast<int64_t>(_buffer.Fill(GL_ARRAY_BUFFER, _vertices.data(), _vertices.size() * sizeof(Vertex)));
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(sizeof(glm::vec3)));

  _program.Use();
  pass.SetViewUniforms(_program);

  ScenePass::BlendOverScene();
  // The vertices are drawn in the order gathered, trails before lines, so where ribbons overlap
  // the later one blends over the earlier.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
  glBindVertexArray(0);
  ++pass.stats.drawCalls;
  pass.stats.triangles += static_cast<int64_t>(_vertices.size() / 3);
}

}  // namespace slugger
