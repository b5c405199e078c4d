#include "platform/render/gl/widget_renderer.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <nlohmann/json.hpp>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_stream_buffer.h"
#include "platform/render/gl/glyph_atlas.h"
#include "platform/render/gl/glyph_line.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/scene/engine.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace slugger {
namespace {

constexpr const char* DEFAULT_ATLAS = "UI/Atlas";
constexpr float PI = 3.14159265358979f;

// A number of an atlas description, 0 when absent; one that is no number or out of a float's range is
// a content error (logged once per file, naming the JSON pointer) and reads as 0 too.
float AtlasNumber(const nlohmann::json& object, const char* name, BindContext& context) {
  float number = 0.0f;
  if (const auto found = object.find(name); found != object.end()) {
    BindContext::Step step(context, name);
    ReadValue(*found, number, context);
  }
  return number;
}

const char* VERTEX_SOURCE = R"(layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_scale;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position * u_scale, 0.0, 1.0);
}
)";

// Sprite atlases and pictures are colour; the glyph atlas is one channel of coverage, read as white of
// that alpha.
const char* FRAGMENT_SOURCE = R"(uniform sampler2D u_texture;
uniform bool u_coverage;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  vec4 texel = texture(u_texture, v_uv);
  if (u_coverage) texel = vec4(1.0, 1.0, 1.0, texel.r);
  o_color = texel * v_color;
}
)";

// Its layout must match the attribute pointers set in Init and the locations in the vertex shader.
struct Vertex {
  glm::vec2 position;
  glm::vec2 uv;
  uint8_t color[4];
};

struct AtlasSprite {
  glm::vec4 rect{0.0f};    // x, y, w, h in the atlas's pixels, y down from the top
  glm::vec4 border{0.0f};  // left, top, right, bottom in pixels
};

// An atlas that failed to load keeps texture 0 and no sprites; `pixels` starts at 1 because it is
// used as a divisor.
struct Atlas {
  bool loaded = false;
  GLuint texture = 0;
  glm::vec2 pixels{1.0f};
  std::map<std::string, AtlasSprite, std::less<>> sprites;
};

// A widget's rectangle in its own units and how a point of it maps to texture coordinates.
struct Mapping {
  glm::vec2 min{0.0f};
  glm::vec2 size{1.0f};
  glm::vec2 uvBottomLeft{0.0f};
  glm::vec2 uvTopRight{1.0f};

  // Fractions run from (0,0) at the bottom left to (1,1) at the top right. Position and texture
  // coordinate are taken from the same fraction, so drawing a part of the rectangle shows the
  // matching part of the picture.
  glm::vec2 Local(glm::vec2 fraction) const { return min + fraction * size; }
  glm::vec2 Uv(glm::vec2 fraction) const { return uvBottomLeft + fraction * (uvTopRight - uvBottomLeft); }
};

struct Entry {
  Widget* widget;
  int depth;
  size_t order;
  // The child of its root that the widget is under (the root itself for the root's own widgets).
  const Object* branch;
  // Where the widget's vertices end in the frame's buffer, once laid out.
  size_t verticesEnd;
};

// The child of the nearest UIRoot above `object` that holds it, or the root when `object` is the root.
const Object* BranchOf(const Object& object) {
  const Object* branch = &object;
  while (branch->GetComponent<UIRoot>() == nullptr && branch->Parent() != nullptr &&
         branch->Parent()->GetComponent<UIRoot>() == nullptr) {
    branch = branch->Parent();
  }
  return branch;
}

// The alphas are multiplied before clamping and rounding: a colour alpha of 0.8 under an alpha of
// 0.5 gives 0.4, stored as 102.
void PackColor(const Color& color, float alpha, uint8_t out[4]) {
  const auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  out[0] = channel(color.r);
  out[1] = channel(color.g);
  out[2] = channel(color.b);
  out[3] = channel(color.a * alpha);
}

}  // namespace

struct WidgetRenderer::State {
  State(GlyphAtlas& glyphAtlas, Resources& resources) : glyphs(glyphAtlas), resources(resources), textures(resources) {}

  void Use(GLuint texture);
  void Triangle(const glm::mat4& matrix, const Mapping& mapping, glm::vec2 a, glm::vec2 b, glm::vec2 c);
  void Quad(const glm::mat4& matrix, const Mapping& mapping, glm::vec2 low, glm::vec2 high);
  void CollectWidgets(Engine& engine);
  // Appends the shown widgets of the object and its children, in tree order; `branch` is the root's
  // child they are under (null while at the root).
  void Walk(const Object& object, size_t& order, const Object* branch);
  void DrawWidget(Widget& widget);
  void DrawSprite(Sprite& sprite, const glm::mat4& matrix, Mapping mapping);
  void DrawSliced(const AtlasSprite& entry, glm::vec2 atlasPixels, const glm::mat4& matrix, const Mapping& mapping);
  void DrawFilled(const Sprite& sprite, const glm::mat4& matrix, const Mapping& mapping);
  void DrawLabel(Label& label, const glm::mat4& matrix, float alpha);
  const Atlas& AtlasOf(const std::string& path);
  // The address of the picture the atlas description at `path` names, beside it.
  static std::string ImageOf(const std::string& path, const nlohmann::json& description);

  GlyphAtlas& glyphs;
  Resources& resources;
  TextureCache textures;
  GlProgram program;
  GLuint vao = 0;
  GlStreamBuffer buffer;

  struct Batch {
    GLuint texture;
    GLint first;
    GLsizei count;
  };
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  std::vector<Entry> entries;
  // The highest depth of the prepared widgets of each branch (a root's child) that shows any.
  std::vector<std::pair<const Object*, int>> branchDepths;
  // How far the prepared frame has been drawn: entries, and vertices.
  size_t drawnEntries = 0;
  size_t drawnVertices = 0;
  std::vector<GlyphLine::Placed> placed;  // one line's glyphs, reused

  // The UIRoots of the loaded scenes, found again when the scenes' structure changes.
  std::vector<Ref<UIRoot>> roots;
  uint64_t rootsVersion = ~uint64_t{0};
  // Null until the first Draw, which therefore searches for the roots whatever the version is.
  const Engine* rootsEngine = nullptr;

  // A map keeps its elements in place, so the reference AtlasOf returns stays good while other
  // atlases are added.
  std::map<std::string, Atlas, std::less<>> atlases;
  // Keys of the form "atlas path:sprite name" that have been logged already.
  std::set<std::string, std::less<>> missingSprites;

  // The frame being built: pixels per root unit, and the current colour.
  glm::vec2 frame{1.0f};
  // Root units covered by one pixel: 640 / 1280 = 0.5 in a window 1280 wide.
  float unitsPerPixel = 1.0f;
  // Copied into each vertex by Triangle; DrawWidget sets it for a widget, and DrawLabel switches
  // it between effect and text.
  uint8_t color[4] = {255, 255, 255, 255};
};

WidgetRenderer::WidgetRenderer(GlyphAtlas& glyphs, Resources& resources)
    : _glyphs(glyphs), _resources(resources), _state(std::make_unique<State>(glyphs, resources)) {}

// Runs before State is destroyed, so the GL context must still be current here and while the
// State's texture cache deletes its textures.
WidgetRenderer::~WidgetRenderer() {
  if (_state->vao != 0) glDeleteVertexArrays(1, &_state->vao);
}

bool WidgetRenderer::Init(std::string& error) {
  State& s = *_state;
  // The interface's own atlas is drawn from the first frame: its picture, the largest, is decoded while the
  // scene loads. A description that cannot be read is logged when the atlas is first drawn.
  std::string unread;
  const nlohmann::json* description = s.resources.Read(DEFAULT_ATLAS, unread);
  if (description != nullptr && description->is_object()) {
    s.textures.Prefetch(State::ImageOf(DEFAULT_ATLAS, *description));
  }
  if (!s.program.Build("interface", VERTEX_SOURCE, FRAGMENT_SOURCE, error)) return false;
  glGenVertexArrays(1, &s.vao);
  glBindVertexArray(s.vao);
  s.buffer.Fill(GL_ARRAY_BUFFER, nullptr, 0);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  const std::string glError = TakeGlError();
  if (!glError.empty()) {
    error = "the interface's vertex buffer could not be made: " + glError;
    return false;
  }
  return true;
}

// ---- geometry ----

void WidgetRenderer::State::Use(unsigned int texture) {
  State& s = *this;
  const GLint first = static_cast<GLint>(s.vertices.size());
  if (s.batches.empty() || s.batches.back().texture != texture) {
    // A batch that has no triangles yet is given the new texture instead of being left empty; its
    // `first` still holds, as no vertex was added since it was opened.
    if (!s.batches.empty() && s.batches.back().count == 0) {
      s.batches.back().texture = texture;
    } else {
      s.batches.push_back({texture, first, 0});
    }
  }
}

// Corners are fractions of the mapping's rectangle, and `matrix` takes the resulting point to root
// units. Needs an open batch from Use.
void WidgetRenderer::State::Triangle(const glm::mat4& matrix, const Mapping& mapping, glm::vec2 a, glm::vec2 b,
                                     glm::vec2 c) {
  State& s = *this;
  for (const glm::vec2 fraction : {a, b, c}) {
    Vertex vertex;
    vertex.position = glm::vec2(matrix * glm::vec4(mapping.Local(fraction), 0.0f, 1.0f));
    vertex.uv = mapping.Uv(fraction);
    std::copy(std::begin(s.color), std::end(s.color), vertex.color);
    s.vertices.push_back(vertex);
  }
  s.batches.back().count += 3;
}

// Two triangles sharing the diagonal from `low` to `high`; a partial range crops the picture and
// does not squeeze it.
void WidgetRenderer::State::Quad(const glm::mat4& matrix, const Mapping& mapping, glm::vec2 low, glm::vec2 high) {
  Triangle(matrix, mapping, low, {high.x, low.y}, high);
  Triangle(matrix, mapping, low, high, {low.x, high.y});
}

// ---- widgets ----

void WidgetRenderer::Draw(Engine& engine, glm::ivec2 size, FrameStats& stats) {
  Prepare(engine, size, stats);
  DrawThrough(std::numeric_limits<int>::max(), stats);
}

void WidgetRenderer::Prepare(Engine& engine, glm::ivec2 size, FrameStats& stats) {
  State& s = *_state;
  s.entries.clear();
  s.branchDepths.clear();
  s.vertices.clear();
  s.batches.clear();
  s.drawnEntries = 0;
  s.drawnVertices = 0;
  if (size.x <= 0 || size.y <= 0 || !s.program.IsBuilt()) return;
  s.frame = glm::vec2(size);
  s.unitsPerPixel = UIRoot::VIRTUAL_WIDTH / s.frame.x;
  s.CollectWidgets(engine);
  s.branchDepths.clear();
  for (const Entry& entry : s.entries) {
    const auto known = std::find_if(s.branchDepths.begin(), s.branchDepths.end(),
                                    [&entry](const auto& branch) { return branch.first == entry.branch; });
    if (known == s.branchDepths.end()) {
      s.branchDepths.emplace_back(entry.branch, entry.depth);
    } else {
      known->second = std::max(known->second, entry.depth);
    }
  }

  // Laying text out can fill the glyph atlas, which moves every glyph: the frame is then built once more.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint64_t generation = _glyphs.Generation();
    s.vertices.clear();
    s.batches.clear();
    for (Entry& entry : s.entries) {
      s.DrawWidget(*entry.widget);
      entry.verticesEnd = s.vertices.size();
    }
    if (_glyphs.Generation() == generation) break;
  }
  stats.uploadedBytes += _glyphs.TakeUploadedBytes() + s.textures.TakeUploadedBytes();
  stats.widgetsDrawn += static_cast<int>(s.entries.size());
  if (s.vertices.empty()) return;

  stats.uploadedBytes +=
      static_cast<int64_t>(s.buffer.Fill(GL_ARRAY_BUFFER, s.vertices.data(), s.vertices.size() * sizeof(Vertex)));
}

void WidgetRenderer::DrawThrough(int depth, FrameStats& stats) {
  State& s = *_state;
  size_t end = s.drawnVertices;
  while (s.drawnEntries < s.entries.size() && s.entries[s.drawnEntries].depth <= depth) {
    end = s.entries[s.drawnEntries++].verticesEnd;
  }
  if (end <= s.drawnVertices) return;

  const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
  const GLboolean cull = glIsEnabled(GL_CULL_FACE);
  const GLboolean blend = glIsEnabled(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  s.program.Use();
  // Root units to clip space: 640 across the width, as many per pixel upwards, the origin at the centre.
  glUniform2f(s.program.Uniform("u_scale"), 2.0f / UIRoot::VIRTUAL_WIDTH, 2.0f / (s.unitsPerPixel * s.frame.y));
  glUniform1i(s.program.Uniform("u_texture"), 0);
  const GLint coverage = s.program.Uniform("u_coverage");
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(s.vao);
  // The part of each batch that lies in the vertices [drawnVertices, end).
  for (const State::Batch& batch : s.batches) {
    const size_t first = std::max(static_cast<size_t>(batch.first), s.drawnVertices);
    const size_t last = std::min(static_cast<size_t>(batch.first) + static_cast<size_t>(batch.count), end);
    if (last <= first) continue;
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glUniform1i(coverage, batch.texture == _glyphs.Texture() ? 1 : 0);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(last - first));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(last - first) / 3;
  }
  s.drawnVertices = end;
  glBindVertexArray(0);
  if (depthTest) glEnable(GL_DEPTH_TEST);
  if (cull) glEnable(GL_CULL_FACE);
  if (!blend) glDisable(GL_BLEND);
}

std::optional<int> WidgetRenderer::HighestDepthBeside(const Object& object) const {
  const Object* branch = BranchOf(object);
  for (const auto& [known, depth] : _state->branchDepths) {
    if (known == branch) return depth;
  }
  return std::nullopt;
}

void WidgetRenderer::State::CollectWidgets(Engine& engine) {
  State& s = *this;
  if (s.rootsEngine != &engine || s.rootsVersion != engine.StructureVersion()) {
    s.roots.clear();
    engine.ForEachObject([&s](Object& object) {
      if (UIRoot* root = object.GetComponent<UIRoot>()) s.roots.emplace_back(root);
    });
    s.rootsEngine = &engine;
    s.rootsVersion = engine.StructureVersion();
  }
  s.entries.clear();
  size_t order = 0;
  for (const Ref<UIRoot>& reference : s.roots) {
    const UIRoot* root = reference.Get();
    if (root && root->IsActiveAndEnabled()) s.Walk(root->GetObject(), order, nullptr);
  }
  // By depth, and equal depths in walking order: the order the walk numbered them in settles ties, so
  // this is the stable order without the stable sort's buffer from the heap every frame.
  std::sort(s.entries.begin(), s.entries.end(),
            [](const Entry& a, const Entry& b) { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
}

void WidgetRenderer::State::Walk(const Object& object, size_t& order, const Object* branch) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget && widget->IsShown()) {
      entries.push_back({widget, widget->depth, order++, branch != nullptr ? branch : &object, 0});
    }
  }
  for (const auto& child : object.Children()) {
    // A UIRoot further down draws as a root of its own.
    if (child->GetComponent<UIRoot>() == nullptr) Walk(*child, order, branch != nullptr ? branch : child.get());
  }
}

// Sets the current colour first, since the drawing code below copies it into the vertices. A label
// works out its own rectangle and gets no mapping; a widget of none of the three kinds adds
// nothing.
void WidgetRenderer::State::DrawWidget(Widget& widget) {
  State& s = *this;
  const glm::mat4 matrix = widget.RootMatrix();
  const float alpha = widget.FinalAlpha();
  PackColor(widget.color, alpha, s.color);
  Mapping mapping;
  // The pivot is the widget's origin: size 100x40 with pivot (0.5, 0.5) starts at (-50, -20).
  mapping.min = -widget.pivot * widget.size;
  mapping.size = widget.size;
  if (auto* label = dynamic_cast<Label*>(&widget)) {
    DrawLabel(*label, matrix, alpha);
  } else if (auto* sprite = dynamic_cast<Sprite*>(&widget)) {
    DrawSprite(*sprite, matrix, mapping);
  } else if (auto* texture = dynamic_cast<Texture*>(&widget)) {
    const GLuint id = textures.Get(texture->address);
    // Leaves before Use, so a picture that failed to load opens no batch.
    if (id == 0) return;
    // uvRect counts up from the picture's bottom; its rows are stored top first.
    const glm::vec4& r = texture->uvRect;
    // A uvRect of (0, 0.25, 1, 0.5) gives v = 0.75 at the bottom and 0.25 at the top.
    mapping.uvBottomLeft = {r.x, 1.0f - r.y};
    mapping.uvTopRight = {r.x + r.z, 1.0f - (r.y + r.w)};
    Use(id);
    Quad(matrix, mapping, glm::vec2(0.0f), glm::vec2(1.0f));
  }
}

// Takes the mapping by value because it fills in the texture corners here, while the rectangle
// stays as DrawWidget set it.
void WidgetRenderer::State::DrawSprite(Sprite& sprite, const glm::mat4& matrix, Mapping mapping) {
  State& s = *this;
  if (sprite.spriteName.empty()) {
    // A plain rectangle of the sprite's colour (filled as the sprite's type says), from the glyph atlas's
    // solid block.
    mapping.uvBottomLeft = mapping.uvTopRight = glyphs.SolidUv();
    // Both texture corners are the same point, so the whole rectangle reads one spot and shows the
    // plain colour. Sharing the glyph atlas lets it batch with neighbouring text.
    Use(glyphs.Texture());
    if (sprite.type == Sprite::Type::Filled) {
      DrawFilled(sprite, matrix, mapping);
    } else {
      Quad(matrix, mapping, glm::vec2(0.0f), glm::vec2(1.0f));
    }
    return;
  }
  // The conditional yields a temporary string in both cases, and binding it to this reference
  // keeps it alive to the end of the function.
  const std::string& atlasPath = sprite.atlas.empty() ? std::string(DEFAULT_ATLAS) : sprite.atlas;
  const Atlas& atlas = AtlasOf(atlasPath);
  const auto found = atlas.sprites.find(sprite.spriteName);
  if (found == atlas.sprites.end()) {
    // With texture 0 the atlas itself has failed and was reported already, so its sprites are not
    // logged one by one. insert reports true for a new key, which limits the warning to the first
    // time.
    if (atlas.texture != 0 && s.missingSprites.insert(atlasPath + ":" + sprite.spriteName).second) {
      Log::Warning("The sprite \"" + sprite.spriteName + "\" is not in the atlas " + atlasPath + "; it draws nothing");
    }
    return;
  }
  const AtlasSprite& entry = found->second;
  const glm::vec4& r = entry.rect;
  // The rectangle's y counts down, so its bottom is y + h. In a 200x200 atlas, the rectangle (10,
  // 20, 30, 40) has its bottom left at (0.05, 0.3) and its top right at (0.2, 0.1).
  mapping.uvBottomLeft = glm::vec2(r.x, r.y + r.w) / atlas.pixels;
  mapping.uvTopRight = glm::vec2(r.x + r.z, r.y) / atlas.pixels;
  Use(atlas.texture);

  switch (sprite.type) {
    case Sprite::Type::Simple: Quad(matrix, mapping, glm::vec2(0.0f), glm::vec2(1.0f)); break;
    case Sprite::Type::Sliced: DrawSliced(entry, atlas.pixels, matrix, mapping); break;
    case Sprite::Type::Filled: DrawFilled(sprite, matrix, mapping); break;
  }
}

// Cuts the sprite into a 3x3 grid: corners keep their size, edges stretch along one axis and the
// middle along both. Positions use the shrunk borders while texture coordinates use the full ones,
// so a small widget shows whole corners at a reduced size.
void WidgetRenderer::State::DrawSliced(const AtlasSprite& entry, glm::vec2 atlasPixels, const glm::mat4& matrix,
                                       const Mapping& mapping) {
  // Borders keep their size in root units (one atlas pixel each), shrunk together when the widget is
  // smaller than the two borders of an axis.
  const glm::vec4& r = entry.rect;
  glm::vec2 low{entry.border.x, entry.border.w};   // left, bottom
  glm::vec2 high{entry.border.z, entry.border.y};  // right, top
  for (int axis = 0; axis < 2; ++axis) {
    const float sum = low[axis] + high[axis];
    const float room = std::abs(mapping.size[axis]);
    // Borders of 20 and 20 in a width of 30 become 15 each, which leaves a middle column of no
    // width.
    if (sum > room && sum > 0.0f) {
      low[axis] *= room / sum;
      high[axis] *= room / sum;
    }
  }
  const std::array<float, 4> xs{0.0f, low.x, mapping.size.x - high.x, mapping.size.x};
  const std::array<float, 4> ys{0.0f, low.y, mapping.size.y - high.y, mapping.size.y};
  // Texture columns and rows: the atlas's border pixels, bottom up.
  const std::array<float, 4> us{r.x, r.x + entry.border.x, r.x + r.z - entry.border.z, r.x + r.z};
  // Values fall as rows go up: y 20, height 40, top border 5 and bottom border 8 give 60, 52, 25,
  // 20.
  const std::array<float, 4> vs{r.y + r.w, r.y + r.w - entry.border.w, r.y + entry.border.y, r.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Skips cells without extent, such as a side with no border or a middle squeezed out by the
      // shrinking above.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      Mapping cell;
      cell.min = mapping.min + glm::vec2(xs[column], ys[row]);
      cell.size = glm::vec2(xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
      cell.uvBottomLeft = glm::vec2(us[column], vs[row]) / atlasPixels;
      cell.uvTopRight = glm::vec2(us[column + 1], vs[row + 1]) / atlasPixels;
      Quad(matrix, cell, glm::vec2(0.0f), glm::vec2(1.0f));
    }
  }
}

// Shows the part of the sprite given by its fill amount, cropping the picture. Straight fills are
// one quad; radial fills become a fan of triangles around a centre, with its rim on the
// rectangle's edge.
void WidgetRenderer::State::DrawFilled(const Sprite& sprite, const glm::mat4& matrix, const Mapping& mapping) {
  const float amount = sprite.FillAmount();
  if (amount <= 0.0f) return;
  switch (sprite.fillDirection) {
    case Sprite::FillDirection::Horizontal:
      // With an amount of 0.25 the inverted fill covers x from 0.75 to 1, and the normal one from
      // 0 to 0.25.
      if (sprite.invert) {
        Quad(matrix, mapping, {1.0f - amount, 0.0f}, glm::vec2(1.0f));
      } else {
        Quad(matrix, mapping, glm::vec2(0.0f), {amount, 1.0f});
      }
      return;
    case Sprite::FillDirection::Vertical:
      if (sprite.invert) {
        Quad(matrix, mapping, {0.0f, 1.0f - amount}, glm::vec2(1.0f));
      } else {
        Quad(matrix, mapping, glm::vec2(0.0f), {1.0f, amount});
      }
      return;
    default: break;
  }
  // A clock hand from a centre, sweeping clockwise (counter-clockwise inverted) from where it starts:
  //   Radial90   from the bottom-left corner, up the left edge towards the bottom edge
  //   Radial180  from the bottom edge's middle, along it to the left, over the top to the right
  //   Radial360  from the middle, straight up, round once
  // Inverted, the hand starts at the other end of the same sweep. Angles are in the rectangle's
  // fractions (0..1 on each axis), counter-clockwise from +x.
  glm::vec2 centre{0.5f};
  // These values serve Radial360 as they are; Radial90 keeps this start and changes the centre and
  // the sweep.
  float start = PI / 2.0f;
  float sweep = 2.0f * PI;
  if (sprite.fillDirection == Sprite::FillDirection::Radial90) {
    centre = {0.0f, 0.0f};
    sweep = PI / 2.0f;
  } else if (sprite.fillDirection == Sprite::FillDirection::Radial180) {
    centre = {0.5f, 0.0f};
    start = PI;
    sweep = PI;
  }
  float direction = -1.0f;  // clockwise
  if (sprite.invert) {
    // For Radial90 the start moves from PI/2 to 0, and the hand then turns back up towards PI/2
    // over the same quarter.
    start += direction * sweep;
    direction = 1.0f;
  }
  const float covered = sweep * amount;
  // Where a ray from the centre at `angle` leaves the unit square.
  const auto edgePoint = [centre](float angle) {
    const glm::vec2 ray{std::cos(angle), std::sin(angle)};
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
      // Takes the nearest side that the ray meets. The small thresholds matter when the centre
      // lies on an edge: cos(PI/2) in floats is slightly off 0, and a tiny negative x from x = 0
      // would give t = 0 and collapse the point onto the centre.
      if (ray[axis] > 1e-6f) t = std::min(t, (1.0f - centre[axis]) / ray[axis]);
      if (ray[axis] < -1e-6f) t = std::min(t, -centre[axis] / ray[axis]);
    }
    return centre + ray * t;
  };
  // The hand's two ends and the corners swept past in between, in sweep order.
  std::array<std::pair<float, glm::vec2>, 6> points;
  // Six places are enough for the two ends and four corners.
  size_t count = 0;
  points[count++] = {0.0f, edgePoint(start)};
  for (const glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(1.0f), glm::vec2(0.0f, 1.0f)}) {
    const glm::vec2 offset = corner - centre;
    // A corner that is the centre itself, as in Radial90, has no direction.
    if (glm::length(offset) < 1e-6f) continue;
    float along = direction * (std::atan2(offset.y, offset.x) - start);
    // Brings the angle travelled from the start into 0..2 PI. For Radial360 from PI/2 clockwise,
    // corner (1,1) comes at PI/4, while (0,1) first gives -PI/4 and wraps to 7 PI/4.
    along = std::fmod(along, 2.0f * PI);
    if (along < 0.0f) along += 2.0f * PI;
    // Keeps corners strictly between the ends; one that coincides with an end would add a triangle
    // of no area. Leaving out a passed corner would cut straight across it.
    if (along > 1e-5f && along < covered - 1e-5f) points[count++] = {along, corner};
  }
  points[count++] = {covered, edgePoint(start + direction * covered)};
  // Insertion sort by angle travelled, since the corners were tested in a fixed order and not in
  // that of the sweep.
  for (size_t i = 1; i < count; ++i) {
    for (size_t j = i; j > 0 && points[j].first < points[j - 1].first; --j) std::swap(points[j], points[j - 1]);
  }
  // Half of a Radial360 has the points (0.5,1), (1,1), (1,0), (0.5,0), which makes three
  // triangles.
  for (size_t i = 0; i + 1 < count; ++i) Triangle(matrix, mapping, centre, points[i].second, points[i + 1].second);
}

void WidgetRenderer::State::DrawLabel(Label& label, const glm::mat4& matrix, float alpha) {
  State& s = *this;
  const std::vector<std::string>& lines = label.PrintedLines();
  if (lines.empty()) return;
  FontLibrary& fonts = glyphs.Fonts();
  // At least 1, so that neither the pixel size nor the unit ratio comes from a zero font size.
  const int printed = std::max(static_cast<int>(std::lround(label.PrintedFontSize())), 1);
  // Glyphs are rendered at the size they cover on screen, so text stays crisp at any window size.
  const float scale = glm::length(glm::vec2(matrix[0]));
  // A font size of 20 at scale 1 in a window 1280 wide gives 20 / 0.5 = 40 pixels, if the atlas's
  // limits allow it; a glyph pixel is then 20 / 40 = 0.5 units.
  const int pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(printed) * scale / s.unitsPerPixel)),
                                   GlyphAtlas::MIN_PIXEL_SIZE, GlyphAtlas::MAX_PIXEL_SIZE);
  const float unitsPerGlyphPixel = static_cast<float>(printed) / static_cast<float>(pixelSize);
  const float lineHeight = fonts.LineHeight(printed);
  const float step = lineHeight + label.spacingY;
  const float ascent = fonts.Ascent(pixelSize);
  // Descent is negative below the baseline. With line height 50, ascent 35 and descent -9, the
  // spare 6 pixels are split and the baseline lies 3 + 35 = 38 pixels below the line's top.
  const float descent = fonts.Descent(pixelSize);
  // The baseline sits so that the faces' ascent and descent are centred in the line.
  const float baselineFromTop =
      ((fonts.LineHeight(pixelSize) - (ascent - descent)) * 0.5f + ascent) * unitsPerGlyphPixel;
  const glm::vec2 rectMin = -label.pivot * label.size;
  const glm::vec2 rectMax = rectMin + label.size;
  const float blockHeight =
      static_cast<float>(lines.size()) * lineHeight + static_cast<float>(lines.size() - 1) * label.spacingY;
  // The block is centred vertically on the rectangle, whatever the horizontal alignment.
  const float top = (rectMin.y + rectMax.y) * 0.5f + blockHeight * 0.5f;
  // Unrotated, unflipped text has each glyph's corner put on a whole pixel, texel for pixel.
  const bool snap =
      std::abs(matrix[0][1]) < 1e-5f && std::abs(matrix[1][0]) < 1e-5f && matrix[0][0] > 0.0f && matrix[1][1] > 0.0f;

  std::array<glm::vec2, 8> offsets;
  size_t offsetCount = 0;
  const glm::vec2 d = label.effectDistance;
  if (label.effect == Label::Effect::Shadow) {
    // y points up, so a positive distance moves the shadow right and down.
    offsets[offsetCount++] = {d.x, -d.y};
  } else if (label.effect == Label::Effect::Outline) {
    for (const glm::vec2 direction : {glm::vec2(-1, -1), glm::vec2(0, -1), glm::vec2(1, -1), glm::vec2(-1, 0),
                                      glm::vec2(1, 0), glm::vec2(-1, 1), glm::vec2(0, 1), glm::vec2(1, 1)}) {
      offsets[offsetCount++] = direction * d;
    }
  }

  Use(glyphs.Texture());
  uint8_t textColor[4];
  std::copy(std::begin(s.color), std::end(s.color), textColor);
  uint8_t effectColor[4];
  PackColor(label.effectColor, alpha, effectColor);
  // The effect's copies of every line first, so that no copy covers a neighbouring glyph.
  for (size_t pass = 0; pass <= offsetCount; ++pass) {
    const bool effect = pass < offsetCount;
    const glm::vec2 shift = effect ? offsets[pass] : glm::vec2(0.0f);
    std::copy(effect ? std::begin(effectColor) : std::begin(textColor),
              effect ? std::end(effectColor) : std::end(textColor), s.color);
    for (size_t i = 0; i < lines.size(); ++i) {
      // Each line is laid before it is placed because centre and right alignment need its width.
      // Laying may also fill the atlas, which Draw detects by the generation.
      const float width = GlyphLine::Lay(glyphs, lines[i], pixelSize, s.placed) * unitsPerGlyphPixel;
      float x = rectMin.x;
      if (label.alignment == Label::Alignment::Center) x = (rectMin.x + rectMax.x - width) * 0.5f;
      if (label.alignment == Label::Alignment::Right) x = rectMax.x - width;
      const glm::vec2 pen = glm::vec2(x, top - static_cast<float>(i) * step - baselineFromTop) + shift;
      for (const GlyphLine::Placed& glyph : s.placed) {
        Mapping cell;
        cell.min = pen + glyph.min * unitsPerGlyphPixel;
        cell.size = (glyph.max - glyph.min) * unitsPerGlyphPixel;
        cell.uvBottomLeft = {glyph.uvTopLeft.x, glyph.uvBottomRight.y};
        cell.uvTopRight = {glyph.uvBottomRight.x, glyph.uvTopLeft.y};
        if (snap) {
          // Into root space, the top-left corner rounded to the pixel grid, the size one texel a pixel.
          const glm::vec2 topLeft(matrix * glm::vec4(cell.min.x, cell.min.y + cell.size.y, 0.0f, 1.0f));
          // Root space has its origin at the window's centre, the pixel grid at a corner. At an
          // odd width of 1281 the half is 640.5, so a corner at 10.2 pixels rounds through 650.7
          // to 651 and comes back as 10.5, on a pixel edge.
          const glm::vec2 half = s.frame * 0.5f;
          const glm::vec2 snapped = (glm::round(topLeft / s.unitsPerPixel + half) - half) * s.unitsPerPixel;
          const glm::vec2 extent = (glyph.max - glyph.min) * s.unitsPerPixel;
          cell.min = {snapped.x, snapped.y - extent.y};
          cell.size = extent;
          // The cell is in root space already, so the identity is passed; the widget's matrix
          // would be applied twice.
          Quad(glm::mat4(1.0f), cell, glm::vec2(0.0f), glm::vec2(1.0f));
        } else {
          Quad(matrix, cell, glm::vec2(0.0f), glm::vec2(1.0f));
        }
      }
    }
  }
  std::copy(std::begin(textColor), std::end(textColor), s.color);
}

std::string WidgetRenderer::State::ImageOf(const std::string& path, const nlohmann::json& description) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  return folder + description.value("image", std::string());
}

const Atlas& WidgetRenderer::State::AtlasOf(const std::string& path) {
  const auto known = atlases.find(path);
  if (known != atlases.end()) return known->second;
  Atlas& atlas = atlases[path];
  atlas.loaded = true;
  // The description (sprite rectangles in pixels, y down) and, beside it, the image it names.
  std::string error;
  const nlohmann::json* description = resources.Read(path, error);
  if (!description || !description->is_object()) {
    Log::Error("The sprite atlas " + path + " cannot be loaded: " + (description ? "it is not an object" : error) +
               "; its sprites draw nothing");
    return atlas;
  }
  const nlohmann::json& d = *description;
  glm::ivec2 pixels{0};
  atlas.texture = textures.Get(ImageOf(path, d), &pixels);
  if (atlas.texture == 0) return atlas;
  atlas.pixels = glm::vec2(glm::max(pixels, glm::ivec2(1)));
  if (const auto list = d.find("sprites"); list != d.end() && list->is_array()) {
    BindContext context(resources.DisplayName(path));
    BindContext::Step sprites(context, "sprites");
    for (size_t i = 0; i < list->size(); ++i) {
      const nlohmann::json& entry = (*list)[i];
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
      BindContext::Step item(context, i);
      AtlasSprite sprite;
      sprite.rect = {AtlasNumber(entry, "x", context), AtlasNumber(entry, "y", context),
                     AtlasNumber(entry, "width", context), AtlasNumber(entry, "height", context)};
      if (const auto border = entry.find("border"); border != entry.end() && border->is_object()) {
        BindContext::Step borderStep(context, "border");
        sprite.border = {AtlasNumber(*border, "left", context), AtlasNumber(*border, "top", context),
                         AtlasNumber(*border, "right", context), AtlasNumber(*border, "bottom", context)};
      }
      atlas.sprites[entry["name"].get<std::string>()] = sprite;
    }
  }
  return atlas;
}

}  // namespace slugger
