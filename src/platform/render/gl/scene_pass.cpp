/*
 * Prepares what the draws of one camera share: the constructor turns the fog band into a start and
 * a scale, SetViewUniforms hands these and the camera to the program in use, and BlendOverScene
 * switches the blend state without putting the former one back.
 */
#include "platform/render/gl/scene_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/atmosphere.h"
#include "platform/render/gl/gl_program.h"

namespace slugger {

ScenePass::ScenePass(const CameraView& passView, FrameStats& passStats, const Atmosphere* atmosphere)
    : view(passView), stats(passStats) {
  // Leaving here keeps fogScale at 0, so the clamped fog amount is 0 at any distance.
  if (atmosphere == nullptr || !atmosphere->fog) return;
  fogColor = {atmosphere->fogColor.r, atmosphere->fogColor.g, atmosphere->fogColor.b};
  // A band from 10 to 60 gives a scale of 0.02, so a point 35 away is half fogged.
  fogStart = atmosphere->fogStart;
  // A band of no width is a hard edge at fogStart, as Atmosphere::FogAmount has it.
  fogScale = atmosphere->fogEnd > atmosphere->fogStart ? 1.0f / (atmosphere->fogEnd - atmosphere->fogStart) : 1.0e6f;
}

void ScenePass::SetViewUniforms(GlProgram& program) const {
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(program.Uniform("uCamera"), 1, glm::value_ptr(view.position));
  glUniform3fv(program.Uniform("uRight"), 1, glm::value_ptr(view.right));
  glUniform3fv(program.Uniform("uUp"), 1, glm::value_ptr(view.up));
  glUniform3fv(program.Uniform("uFogColor"), 1, glm::value_ptr(fogColor));
  glUniform2f(program.Uniform("uFog"), fogStart, fogScale);
}

void ScenePass::BlendOverScene() {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

}  // namespace slugger
