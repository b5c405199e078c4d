// ParticleRenderer: the live particles of every particle system the camera sees, as camera-facing quads
// with a soft round spot, blended over the scene without writing depth, in one instanced draw from one
// buffer refilled each pass. Needs a current GL context; main thread only.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_stream_buffer.h"

namespace slugger {

class RenderWorld;
struct ScenePass;

class ParticleRenderer {
 public:
  ParticleRenderer() = default;
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  bool Init(std::string& error);
  void Draw(const RenderWorld& world, ScenePass& pass);

 private:
  struct Quad {
    glm::vec4 centreAndSize;  // world centre, full width
    glm::vec4 color;
  };

  GlProgram _program;
  GlStreamBuffer _buffer;
  GLuint _vertexArray = 0;
  std::vector<Quad> _quads;
};

}  // namespace slugger
