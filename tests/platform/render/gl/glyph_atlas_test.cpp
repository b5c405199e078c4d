// The glyph atlas: each glyph rendered once per size, its metrics those of the measuring faces, and a
// full atlas cleared for what is asked next.
#include "platform/render/gl/glyph_atlas.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/ui/font_library.h"

namespace slugger {
namespace {

TEST(GlyphAtlasTest, GlyphsAreRenderedOncePerSizeWithTheMeasuringFacesAdvances) {
  std::string error;
  auto gl = OffscreenContext::Create(8, 8, error);
  ASSERT_NE(gl, nullptr) << error;
  FontLibrary& fonts = FontLibrary::Instance();
  GlyphAtlas atlas(fonts);
  ASSERT_TRUE(atlas.Init(error)) << error;
  for (const char32_t character : {U'W', U'垒'}) {
    const GlyphAtlas::Glyph first = atlas.Get(character, 32);
    EXPECT_GT(first.size.x, 0);
    EXPECT_GT(first.top, 0);
    const std::string utf8 = character == U'W' ? "W" : "垒";
    EXPECT_NEAR(first.advance, fonts.Width(utf8, 32), 1.0f);
    const size_t count = atlas.GlyphCount();
    EXPECT_EQ(atlas.Get(character, 32).uvMin, first.uvMin);
    EXPECT_EQ(atlas.GlyphCount(), count);
    EXPECT_GT(atlas.Get(character, 64).size.x, first.size.x);
  }
  const GlyphAtlas::Glyph& space = atlas.Get(U' ', 32);
  EXPECT_EQ(space.size.x, 0);
  EXPECT_GT(space.advance, 0.0f);
}

TEST(GlyphAtlasTest, AFullAtlasIsClearedOnceLoggedAndKeepsServing) {
  std::string error;
  auto gl = OffscreenContext::Create(8, 8, error);
  ASSERT_NE(gl, nullptr) << error;
  GlyphAtlas atlas(FontLibrary::Instance());
  ASSERT_TRUE(atlas.Init(error)) << error;
  Log::Capture log;
  const uint64_t generation = atlas.Generation();
  // Large Chinese glyphs fill the texture in a few hundred characters.
  for (char32_t character = U'一'; atlas.Generation() == generation && character < U'一' + 2000; ++character) {
    atlas.Get(character, GlyphAtlas::MAX_PIXEL_SIZE);
  }
  EXPECT_NE(atlas.Generation(), generation);
  EXPECT_GT(atlas.Get(U'A', 32).size.x, 0);
  EXPECT_TRUE(log.Contains("glyph atlas is full"));
}

}  // namespace
}  // namespace slugger
