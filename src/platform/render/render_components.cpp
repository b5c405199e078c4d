/*
 * Ties each render component's class to the name under which the registry knows it, in a single
 * function that fills the registry it is given.
 */
#include "platform/render/render_components.h"

#include "platform/render/atmosphere.h"
#include "platform/render/blob_shadow_projector.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/component_registry.h"

namespace slugger {

// Each string is matched to its class only here, so renaming a class leaves content working as
// long as its string stays the same.
void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<MeshFilter>("MeshFilter");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<Light>("Light");
  registry.Register<Atmosphere>("Atmosphere");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<TrailRenderer>("TrailRenderer");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<TextMesh>("TextMesh");
  registry.Register<BlobShadowProjector>("BlobShadowProjector");
}

}  // namespace slugger
