/*
 * Keeps one GL buffer, generated on the first fill, whose storage is respecified and then written
 * on each non-empty fill.
 */
#include "platform/render/gl/gl_stream_buffer.h"

#include <algorithm>

namespace slugger {

GlStreamBuffer::~GlStreamBuffer() {
  if (_buffer != 0) glDeleteBuffers(1, &_buffer);
}

size_t GlStreamBuffer::Fill(GLenum target, const void* data, size_t bytes) {
  if (_buffer == 0) glGenBuffers(1, &_buffer);
  glBindBuffer(target, _buffer);
  if (bytes == 0) return 0;
  // Growing by at least half avoids a reallocation for every small increase: from 1000 bytes, a
  // fill of 1100 gives 1500.
  if (bytes > _capacity) _capacity = std::max(bytes, _capacity * 3 / 2);
  glBufferData(target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
  return bytes;
}

}  // namespace slugger
