#include "platform/render/gl/widget_renderer.h"

namespace slugger {

struct WidgetRenderer::State {};

WidgetRenderer::WidgetRenderer(GlyphAtlas& glyphs, Resources& resources)
    : _glyphs(glyphs), _resources(resources), _state(std::make_unique<State>()) {}
WidgetRenderer::~WidgetRenderer() = default;
bool WidgetRenderer::Init(std::string&) { return true; }
void WidgetRenderer::Draw(Engine&, glm::ivec2, FrameStats&) {}

}  // namespace slugger
