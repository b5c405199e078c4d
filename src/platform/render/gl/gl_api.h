// The GL functions and constants the renderer draws with: desktop GL through libepoxy, which loads the
// driver's functions at their first call, or OpenGL ES 3.0 (WebGL 2) in the browser, whose functions the
// page links directly. The renderer keeps to what both have. Include this, never a GL header itself.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace slugger {

// What a shader's source starts with: the shaders are written once, without a version line, in the
// language GLSL 3.30 and GLSL ES 3.00 share, and GlProgram puts before them the line of the language the
// current context speaks (with the precision ES asks of fragment shaders; desktop GL ignores precision).
inline constexpr const char* DESKTOP_SHADER_PRELUDE = "#version 330 core\n";
inline constexpr const char* ES_SHADER_PRELUDE = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

}  // namespace slugger
