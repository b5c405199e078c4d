// GlProgram: a linked GL shader program from vertex and fragment source, and its uniform locations looked
// up once by name. The sources come without a version line, in what GLSL 3.30 core and GLSL ES 3.00
// share; the program puts the current context's prelude before them, so the same text runs on GL 3.3 and
// on GLES 3.0 (WebGL 2). Needs a current context.
#pragma once

#include "platform/render/gl/gl_api.h"

#include <map>
#include <string>
#include <string_view>

namespace slugger {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; false with `error` naming `name` and carrying the driver's log. Attribute
  // locations are fixed in the sources with layout(location = N).
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
  bool IsBuilt() const { return _program != 0; }
  void Use() const { glUseProgram(_program); }
  GLuint Id() const { return _program; }
  // The uniform's location (-1 when the program has no such active uniform; setting -1 is a no-op in GL).
  GLint Uniform(const char* name);

 private:
  GLuint _program = 0;
  std::map<std::string, GLint, std::less<>> _uniforms;
};

// The first GL error since the last call, named ("GL_INVALID_OPERATION"), or empty when there was none;
// the queue of errors is drained.
std::string TakeGlError();

}  // namespace slugger
