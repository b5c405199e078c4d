#include "platform/render/gl/glyph_atlas.h"

namespace slugger {

struct GlyphAtlas::State {};

GlyphAtlas::GlyphAtlas(FontLibrary& fonts) : _fonts(fonts), _state(std::make_unique<State>()) {}
GlyphAtlas::~GlyphAtlas() = default;
bool GlyphAtlas::Init(std::string&) { return true; }

}  // namespace slugger
