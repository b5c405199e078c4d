/*
 * Rebuilds the triangles of the texts a camera sees on the CPU at each Draw and sends them to GL
 * in one call. A text is split into lines and measured, then laid out again to place one quad per
 * glyph, with corners already in world space and fog already mixed into their colours. Texture
 * coordinates come from the shared glyph atlas, so the build is repeated when the atlas changed
 * generation meanwhile. Draw does nothing until Init has built the program. The vectors in State
 * carry no meaning between frames; they are members so their storage is reused.
 */
#include "platform/render/gl/text_mesh_renderer.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/atmosphere.h"
#include "platform/render/camera_view.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_stream_buffer.h"
#include "platform/render/gl/glyph_atlas.h"
#include "platform/render/gl/glyph_line.h"
#include "platform/render/render_world.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/font_library.h"

namespace slugger {
namespace {

const char* VERTEX_SOURCE = R"(layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// The glyph atlas holds coverage in its one channel.
const char* FRAGMENT_SOURCE = R"(uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = vec4(1.0, 1.0, 1.0, texture(u_texture, v_uv).r) * v_color;
}
)";

// Init describes this layout to GL with sizeof and offsetof, in the order of the shader's
// locations 0, 1 and 2; a changed field needs its attribute call changed too.
struct Vertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

}  // namespace

struct TextMeshRenderer::State {
  GlProgram program;
  GLuint vao = 0;
  GlStreamBuffer buffer;
  std::vector<Vertex> vertices;
  std::vector<GlyphLine::Placed> placed;
  std::vector<std::string_view> lines;
  std::vector<float> widths;
};

TextMeshRenderer::TextMeshRenderer(GlyphAtlas& glyphs) : _glyphs(glyphs), _state(std::make_unique<State>()) {}

TextMeshRenderer::~TextMeshRenderer() {
  if (_state->vao != 0) glDeleteVertexArrays(1, &_state->vao);
}

bool TextMeshRenderer::Init(std::string& error) {
  State& s = *_state;
  if (!s.program.Build("3D text", VERTEX_SOURCE, FRAGMENT_SOURCE, error)) return false;
  glGenVertexArrays(1, &s.vao);
  glBindVertexArray(s.vao);
  // An attribute pointer records the buffer bound to GL_ARRAY_BUFFER when it is set, so the buffer
  // is filled, with nothing yet, before the calls below.
  s.buffer.Fill(GL_ARRAY_BUFFER, nullptr, 0);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  const std::string glError = TakeGlError();
  if (!glError.empty()) {
    error = "the 3D texts' vertex buffer could not be made: " + glError;
    return false;
  }
  return true;
}

void TextMeshRenderer::Draw(const RenderWorld& world, const CameraView& view, FrameStats& stats) {
  State& s = *_state;
  if (world.Texts().empty() || !s.program.IsBuilt()) return;
  // Stays null when no Atmosphere is enabled, and the fog amount is then 0 at every corner.
  const Atmosphere* atmosphere = nullptr;
  for (const Atmosphere* candidate : world.Atmospheres()) {
    if (candidate->IsActiveAndEnabled()) {
      atmosphere = candidate;
      break;
    }
  }
  FontLibrary& fonts = _glyphs.Fonts();
  const int pixelSize = GLYPH_PIXEL_SIZE;
  const float pixelLineHeight = fonts.LineHeight(pixelSize);
  const float ascent = fonts.Ascent(pixelSize);
  // Centres ascent plus descent in the line height. With a line height of 60, an ascent of 40 and
  // a descent of -12, the baseline lies (60 - 52) * 0.5 + 40 = 44 pixels below the line's top.
  const float baselineFromTop = (pixelLineHeight - (ascent - fonts.Descent(pixelSize))) * 0.5f + ascent;

  // Laying out a later text can move glyphs that earlier quads already point at, so a changed
  // generation discards the vertices and builds them all again. Two passes are the limit, which
  // keeps the loop finite.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint64_t generation = _glyphs.Generation();
    s.vertices.clear();
    for (const TextMesh* text : world.Texts()) {
      const Object& object = text->GetObject();
      if (!text->IsActiveAndEnabled() || text->text.empty()) continue;
      // The range is tested first because shifting a 32-bit value by a negative count or by 32 and
      // more is undefined. Layer 5 is seen when bit 5 of the mask (0x20) is set.
      if (object.Layer() < 0 || object.Layer() > 31 ||
          ((static_cast<unsigned>(view.cullingMask) >> object.Layer()) & 1u) == 0) {
        continue;
      }
      // World units per glyph pixel: a line stands LineHeight() tall.
      const float lineHeight = text->LineHeight();
      // A line height of 1.2 over 60 glyph pixels gives 0.02 units per pixel, so a glyph 10 pixels
      // wide becomes 0.2 units wide.
      const float k = lineHeight / pixelLineHeight;
      const float step = lineHeight * text->lineSpacing;
      s.lines.clear();
      s.widths.clear();
      std::string_view rest = text->text;
      while (true) {
        // Without a further newline, end is npos and substr takes all that remains. Empty lines
        // count: "A\n" gives "A" and an empty second line. The views point into the text's own
        // string.
        const size_t end = rest.find('\n');
        s.lines.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
      }
      float blockWidth = 0.0f;
      for (const std::string_view line : s.lines) {
        // This first layout is only for the widths: the block's width must be known before any
        // line can be aligned in it.
        s.widths.push_back(GlyphLine::Lay(_glyphs, line, pixelSize, s.placed) * k);
        blockWidth = std::max(blockWidth, s.widths.back());
      }
      // The last line adds its height, not a full step: three lines of height 1 with spacing 1.2
      // make 2 * 1.2 + 1 = 3.4.
      const float blockHeight = static_cast<float>(s.lines.size() - 1) * step + lineHeight;
      // Relies on the anchor values running row by row, three to a row. Value 5 gives column 2 and
      // row 1, so the block ends at the object's origin in x and is centred on it in y.
      const int anchor = static_cast<int>(text->anchor);
      const int column = anchor % 3;  // left, centre, right
      const int row = anchor / 3;     // upper, middle, lower
      const float left = column == 0 ? 0.0f : column == 1 ? -blockWidth * 0.5f : -blockWidth;
      const float top = row == 0 ? 0.0f : row == 1 ? blockHeight * 0.5f : blockHeight;

      const glm::mat4 matrix = object.GetTransform().WorldMatrix();
      const glm::vec4 colour{text->color.r, text->color.g, text->color.b, text->color.a};
      for (size_t i = 0; i < s.lines.size(); ++i) {
        // Laid out again because each call reuses s.placed, which by now holds another line's
        // glyphs.
        GlyphLine::Lay(_glyphs, s.lines[i], pixelSize, s.placed);
        float x = left;
        if (text->alignment == TextMesh::Alignment::Center) x += (blockWidth - s.widths[i]) * 0.5f;
        if (text->alignment == TextMesh::Alignment::Right) x += blockWidth - s.widths[i];
        const glm::vec2 pen{x, top - static_cast<float>(i) * step - baselineFromTop * k};
        for (const GlyphLine::Placed& glyph : s.placed) {
          const glm::vec2 low = pen + glyph.min * k;
          const glm::vec2 high = pen + glyph.max * k;
          // Corners run from the bottom left through the bottom right and top right to the top
          // left. The uvs below follow the same order, pairing the low y with the glyph's bottom
          // edge in the atlas.
          const glm::vec2 corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
          const glm::vec2 uvs[4] = {{glyph.uvTopLeft.x, glyph.uvBottomRight.y},
                                    glyph.uvBottomRight,
                                    {glyph.uvBottomRight.x, glyph.uvTopLeft.y},
                                    glyph.uvTopLeft};
          Vertex quad[4];
          for (int c = 0; c < 4; ++c) {
            quad[c].position = glm::vec3(matrix * glm::vec4(corners[c], 0.0f, 1.0f));
            quad[c].uv = uvs[c];
            // Fog per corner, as the scene fogs by distance from the camera.
            const float fog = atmosphere ? atmosphere->FogAmount(glm::distance(quad[c].position, view.position)) : 0.0f;
            const Color& f = atmosphere ? atmosphere->fogColor : text->color;
            // Fog changes the colour only; alpha stays the text's own, so a distant text takes the
            // fog's colour without turning transparent.
            quad[c].color = glm::vec4(glm::mix(glm::vec3(colour), glm::vec3(f.r, f.g, f.b), fog), colour.a);
          }
          for (const int c : {0, 1, 2, 0, 2, 3}) s.vertices.push_back(quad[c]);
        }
      }
    }
    if (_glyphs.Generation() == generation) break;
  }
  // Counted before the early return, since the layout may have uploaded glyphs even when no quad
  // came out of it.
  stats.uploadedBytes += _glyphs.TakeUploadedBytes();
  if (s.vertices.empty()) return;

  stats.uploadedBytes +=
      static_cast<int64_t>(s.buffer.Fill(GL_ARRAY_BUFFER, s.vertices.data(), s.vertices.size() * sizeof(Vertex)));

  // Culling, blending and the depth mask are put back at the end. The depth test stays on with
  // GL_LEQUAL, and the blend function stays as set here.
  const GLboolean cull = glIsEnabled(GL_CULL_FACE);
  const GLboolean blend = glIsEnabled(GL_BLEND);
  GLboolean depthWrite = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Glyph quads are mostly see-through; if they wrote depth, their empty parts would hide what is
  // drawn behind them later.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so the target's coverage adds up properly: 0.5 drawn over 0.5 gives
  // 0.5 + 0.5 * 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  s.program.Use();
  glUniformMatrix4fv(s.program.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform1i(s.program.Uniform("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _glyphs.Texture());
  glBindVertexArray(s.vao);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(s.vertices.size()));
  glBindVertexArray(0);
  ++stats.drawCalls;
  stats.triangles += static_cast<int64_t>(s.vertices.size() / 3);
  glDepthMask(depthWrite);
  if (cull) glEnable(GL_CULL_FACE);
  if (!blend) glDisable(GL_BLEND);
}

}  // namespace slugger
