#include "platform/render/gl/text_mesh_renderer.h"

namespace slugger {

struct TextMeshRenderer::State {};

TextMeshRenderer::TextMeshRenderer(GlyphAtlas& glyphs) : _glyphs(glyphs), _state(std::make_unique<State>()) {}
TextMeshRenderer::~TextMeshRenderer() = default;
bool TextMeshRenderer::Init(std::string&) { return true; }
void TextMeshRenderer::Draw(const RenderWorld&, const CameraView&, FrameStats&) {}

}  // namespace slugger
