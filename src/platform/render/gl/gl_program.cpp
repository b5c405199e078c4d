/*
 * Builds GL programs from shader text and remembers where their uniforms are. Build compiles both
 * stages, each behind the prelude that suits the current context, links them, and swaps the result
 * in only once everything has succeeded. Uniform then answers from a cache that belongs to the
 * program in place, which is why a successful Build empties it. Failures come back as text
 * carrying the driver's log.
 */
#include "platform/render/gl/gl_program.h"

#include <vector>

namespace slugger {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  if (length <= 0) return "(no log)";
  // Zero-filled with one byte to spare, so the text ends properly even if the driver writes less
  // than it announced.
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  if (program) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

// The context says which language it speaks: an ES one (WebGL 2 among them) names itself so in its version.
const char* ShaderPrelude() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version && std::string_view(version).starts_with("OpenGL ES") ? ES_SHADER_PRELUDE : DESKTOP_SHADER_PRELUDE;
}

GLuint Compile(GLenum kind, std::string_view source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  const char* texts[2] = {ShaderPrelude(), source.data()};
  // Length -1 marks the prelude as null-terminated; the source gets its explicit length because a
  // string_view need not end in a null.
  const GLint lengths[2] = {-1, static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, texts, lengths);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (_program != 0) glDeleteProgram(_program);
}

bool GlProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                      std::string& error) {
  std::string failure;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, failure);
  // The fragment stage is skipped when the vertex stage fails, so `failure` keeps the first
  // stage's message.
  const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, failure) : 0;
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    error = "the " + std::string(name) + " program does not compile: " + failure;
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only flagged here; GL frees it when the program holding it is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    error = "the " + std::string(name) + " program does not link: " + InfoLog(program, true);
    glDeleteProgram(program);
    return false;
  }
  // Reached only after a good link, so a failed rebuild leaves the former program usable. Its
  // cached locations go with it, since a new link may number uniforms differently.
  if (_program != 0) glDeleteProgram(_program);
  _program = program;
  _uniforms.clear();
  return true;
}

GLint GlProgram::Uniform(const char* name) {
  // The map's transparent comparison looks the name up without building a std::string; a -1 answer
  // is cached too, so an absent uniform is queried once.
  const auto found = _uniforms.find(std::string_view(name));
  if (found != _uniforms.end()) return found->second;
  const GLint location = glGetUniformLocation(_program, name);
  _uniforms.emplace(name, location);
  return location;
}

std::string TakeGlError() {
  std::string first;
  // Keeps reading after the first error is named, because GL may hold several flags and a leftover
  // would be blamed on later calls.
  for (GLenum code = glGetError(); code != GL_NO_ERROR; code = glGetError()) {
    if (!first.empty()) continue;
    switch (code) {
      case GL_INVALID_ENUM: first = "GL_INVALID_ENUM"; break;
      case GL_INVALID_VALUE: first = "GL_INVALID_VALUE"; break;
      case GL_INVALID_OPERATION: first = "GL_INVALID_OPERATION"; break;
      case GL_INVALID_FRAMEBUFFER_OPERATION: first = "GL_INVALID_FRAMEBUFFER_OPERATION"; break;
      case GL_OUT_OF_MEMORY: first = "GL_OUT_OF_MEMORY"; break;
      default: first = "GL error " + std::to_string(code); break;
    }
  }
  return first;
}

}  // namespace slugger
