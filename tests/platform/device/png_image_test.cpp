// Screenshots as PNG files: a frame read back bottom row first lands the right way up, and a frame that
// cannot be written says why and leaves nothing behind.
#include "platform/device/png_image.h"

#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "support/scratch_dir.h"

namespace slugger {
namespace {

TEST(PngImageTest, TheBottomRowOfTheFrameIsTheLastRowOfTheImage) {
  testing_support::ScratchDir dir;
  // 2 x 2: the bottom row red, the top row blue.
  const std::vector<uint8_t> frame = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  const auto file = dir.Path() / "shots" / "frame.png";
  std::string error;
  ASSERT_TRUE(WritePngImage(file, 2, 2, frame, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".partial"));

  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(pixels[2], 255);  // first pixel of the top row: blue
  EXPECT_EQ(pixels[8], 255);  // first pixel of the bottom row: red
  EXPECT_EQ(pixels[10], 0);
  stbi_image_free(pixels);
}

TEST(PngImageTest, AFrameThatCannotBeWrittenSaysWhy) {
  testing_support::ScratchDir dir;
  std::string error;
  EXPECT_FALSE(WritePngImage(dir.Path() / "short.png", 2, 2, std::vector<uint8_t>(3), error));
  EXPECT_NE(error.find("2x2 with 3 bytes"), std::string::npos);
  // A directory stands where the file should go.
  std::filesystem::create_directories(dir.Path() / "taken.png.partial");
  EXPECT_FALSE(WritePngImage(dir.Path() / "taken.png", 1, 1, std::vector<uint8_t>(4), error));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "taken.png"));
}

}  // namespace
}  // namespace slugger
