// The content names of the render components: MeshFilter, MeshRenderer, Light, Atmosphere, ParticleSystem,
// TrailRenderer, LineRenderer and TextMesh (Camera is registered with the services' components).
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace slugger
