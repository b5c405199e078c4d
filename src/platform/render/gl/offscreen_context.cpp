/*
 * Create brings up video, the GL library, a hidden window, a context and a framebuffer in that
 * order, as each step needs the one before, and a failed step returns null with its reason in
 * `error`. Drawing goes into the framebuffer's two renderbuffers, not the window, which exists
 * only so that a context can be made. Bind makes that framebuffer the target again and ReadPixels
 * copies its colours out. The GL calls act on whichever context is current, so this one has to be
 * current for them and for the destructor.
 */
#include "platform/render/gl/offscreen_context.h"

#include <SDL.h>
#include "platform/render/gl/gl_api.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace slugger {

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height, std::string& error, Api api) {
  if (width <= 0 || height <= 0) {
    error = "an offscreen frame needs a positive size, not " + std::to_string(width) + "x" + std::to_string(height);
    return nullptr;
  }
  // Owned from here on, so each early return below runs the destructor, which frees just what was
  // made by then.
  std::unique_ptr<OffscreenContext> result(new OffscreenContext(width, height));
  // The driver is chosen when video starts; the variable is put back at once, so a program this process
  // starts later (a windowed game without a display) does not inherit a driver that needs no display.
  const char* previous = SDL_getenv("SDL_VIDEODRIVER");
  // Copied, because setting the variable may invalidate the pointer SDL_getenv returned.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (saved) {
    SDL_setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  if (!started) {
    error = std::string("no offscreen video (") + SDL_GetError() + ")";
    return nullptr;
  }
  // The GL library stays loaded and video stays up for the rest of the process: unloading the driver
  // strands its one-time state (leak checkers report it) and loading it again costs every test.
  static const bool libraryLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  // The static is set once per process, after video has started; later calls reuse that first
  // result, a failure included.
  if (!libraryLoaded) {
    error = std::string("no OpenGL library offscreen (") + SDL_GetError() + ")";
    return nullptr;
  }
  const bool es = api == Api::Gles30;
  // SDL applies these attributes to windows and contexts created afterwards, so they come before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  result->_window = window;
  if (window == nullptr) {
    error = std::string("no offscreen window (") + SDL_GetError() + ")";
    return nullptr;
  }
  result->_context = SDL_GL_CreateContext(window);
  if (result->_context == nullptr) {
    error = std::string(es ? "no OpenGL ES 3.0" : "no OpenGL 3.3") + " context offscreen (" + SDL_GetError() + ")";
    return nullptr;
  }
  glGenFramebuffers(1, &result->_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, result->_framebuffer);
  glGenRenderbuffers(2, result->_renderbuffers);
  glBindRenderbuffer(GL_RENDERBUFFER, result->_renderbuffers[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, result->_renderbuffers[0]);
  glBindRenderbuffer(GL_RENDERBUFFER, result->_renderbuffers[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, result->_renderbuffers[1]);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the offscreen framebuffer is incomplete";
    return nullptr;
  }
  return result;
}

OffscreenContext::~OffscreenContext() {
  // GL names can be deleted only while their context exists, and the context goes before its
  // window. Names still 0 are ignored by GL.
  if (_context != nullptr) {
    glDeleteRenderbuffers(2, _renderbuffers);
    glDeleteFramebuffers(1, &_framebuffer);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  }
  if (_window != nullptr) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
}

void OffscreenContext::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _width, _height);
}

void OffscreenContext::Finish() const { glFinish(); }

std::vector<uint8_t> OffscreenContext::ReadPixels() const {
  std::vector<uint8_t> pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
  // Only the read binding changes; the framebuffer being drawn into stays bound.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  // Rows are packed without padding to match the vector's size: under an alignment of 8, a width
  // of 3 would take 16 bytes a row instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace slugger
