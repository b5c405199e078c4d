// RibbonRenderer: trails and line renderers as flat ribbons turned to face the camera, built on the CPU
// into one buffer refilled each pass and drawn, blended without writing depth, in one draw. Widths and
// colours run from point to point as the trail's age or the line's length gives them. Needs a current GL
// context; main thread only.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_stream_buffer.h"
#include "platform/scene/color.h"

namespace slugger {

class RenderWorld;
struct ScenePass;

class RibbonRenderer {
 public:
  RibbonRenderer() = default;
  ~RibbonRenderer();
  RibbonRenderer(const RibbonRenderer&) = delete;
  RibbonRenderer& operator=(const RibbonRenderer&) = delete;

  bool Init(std::string& error);
  void Draw(const RenderWorld& world, ScenePass& pass);

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec4 color;
  };
  struct Point {
    glm::vec3 position;
    float width;
    Color color;
  };

  // Appends the ribbon through `_points`.
  void AddRibbon(const ScenePass& pass);

  GlProgram _program;
  GlStreamBuffer _buffer;
  GLuint _vertexArray = 0;
  std::vector<Point> _points;
  std::vector<Vertex> _vertices;
};

}  // namespace slugger
