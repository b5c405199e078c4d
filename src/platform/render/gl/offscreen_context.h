// OffscreenContext: a GL 3.3 core context, or a GLES 3.0 one (what WebGL 2 is), that needs no display, on
// SDL's offscreen video driver (EGL on Mesa), with a framebuffer of a given size to draw into and read
// back: the GL backend's tests (in both kinds, so the browser's drawing is checked here too), the
// render benchmarks and tools that render pictures from the 3D content use it. It starts SDL's video on
// the "offscreen" driver for the rest of the process, so it is not for a process that also opens a real
// window, and leaves SDL's video and the GL library loaded until the process ends. SDL_VIDEODRIVER is set
// only while video starts, so programs the process runs later see the environment it had.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace slugger {

class OffscreenContext {
 public:
  enum class Api { Gl33Core, Gles30 };
  // The context, current on this thread with its framebuffer bound; null with `error` saying why.
  static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string& error, Api api = Api::Gl33Core);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Binds the framebuffer again (after code that bound another).
  void Bind() const;
  // Waits for the drawing to finish (for timing).
  void Finish() const;
  // The framebuffer's pixels, RGBA, bottom row first.
  std::vector<uint8_t> ReadPixels() const;

 private:
  OffscreenContext(int width, int height) : _width(width), _height(height) {}

  int _width;
  int _height;
  void* _window = nullptr;   // SDL_Window
  void* _context = nullptr;  // SDL_GLContext
  unsigned int _framebuffer = 0;
  unsigned int _renderbuffers[2] = {0, 0};
};

}  // namespace slugger
