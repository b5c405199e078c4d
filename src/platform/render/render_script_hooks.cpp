/*
 * Registers one describer per component type, each a lambda that writes selected state into a JSON
 * object under fixed keys. The lambdas capture nothing and read the component they are passed, so
 * a report shows its state at the time of the call. Two local helpers turn colours and shadow sets
 * into JSON-friendly values.
 */
#include "platform/render/render_script_hooks.h"

#include <nlohmann/json.hpp>

#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"
#include "platform/script/script_registry.h"
#include "platform/script/script_values.h"

namespace slugger {
namespace {

using json = nlohmann::json;

// The channels stand in the order r, g, b, a, so a reader finds alpha at index 3.
json ColorOf(const Color& color) {
  return json::array({ScriptValues::Float(color.r), ScriptValues::Float(color.g), ScriptValues::Float(color.b),
                      ScriptValues::Float(color.a)});
}

// Returns the same spellings that ReadValue accepts for a ShadowSet, so a reported name can be
// used in content. A new enumerator needs its name in both places.
const char* ShadowSetName(MeshRenderer::ShadowSet set) {
  switch (set) {
    case MeshRenderer::ShadowSet::None: return "None";
    case MeshRenderer::ShadowSet::Small: return "Small";
    case MeshRenderer::ShadowSet::Big: return "Big";
    case MeshRenderer::ShadowSet::Both: return "Both";
  }
  // Reached only by a value that is none of the enumerators.
  return "None";
}

}  // namespace

void RegisterRenderScriptHooks(ScriptRegistry& registry) {
  ComponentDescribers& describers = registry.Describers();
  describers.Add<TextMesh>([](const TextMesh& text, json& out) {
    out["text"] = text.Text();
    out["color"] = ColorOf(text.color);
  });
  describers.Add<MeshRenderer>([](const MeshRenderer& renderer, json& out) {
    out["color"] = ColorOf(renderer.color);
    out["enabled"] = renderer.Enabled();
    // Differs from "enabled" when the component's own flag is on but its object is inactive.
    out["visible"] = renderer.IsActiveAndEnabled();
    out["shadowSet"] = ShadowSetName(renderer.shadowSet);
  });
  describers.Add<ParticleSystem>([](const ParticleSystem& system, json& out) {
    out["playing"] = system.IsPlaying();
    out["particleCount"] = system.ParticleCount();
  });
  describers.Add<TrailRenderer>([](const TrailRenderer& trail, json& out) {
    out["pointCount"] = trail.PointCount();
    out["emitting"] = trail.emitting;
  });
  describers.Add<LineRenderer>(
      [](const LineRenderer& line, json& out) { out["positionCount"] = line.PositionCount(); });
}

}  // namespace slugger
