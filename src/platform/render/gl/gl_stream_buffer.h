// GlStreamBuffer: one GL buffer that is refilled every frame (instance data, particles, ribbons). It
// grows to the largest fill it has seen and keeps that storage, so a steady scene allocates nothing;
// each fill orphans the old storage first, so the driver need not wait for the draws still reading it.
// Needs a current GL context; main thread only.
#pragma once

#include <cstddef>

#include "platform/render/gl/gl_api.h"

namespace slugger {

class GlStreamBuffer {
 public:
  GlStreamBuffer() = default;
  ~GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  // Binds the buffer to `target` and replaces its contents with `bytes` bytes from `data`; returns the
  // bytes sent (for the frame's statistics). The buffer stays bound to `target`.
  size_t Fill(GLenum target, const void* data, size_t bytes);
  GLuint Id() const { return _buffer; }

 private:
  GLuint _buffer = 0;
  size_t _capacity = 0;
};

}  // namespace slugger
