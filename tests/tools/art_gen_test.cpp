// The interface atlas and the pictures loaded by address: art_gen writes the same bytes on every run, the
// build's content is that output, the atlas holds every sprite the game names, its sprites lie apart inside
// the image and show their colours, and every addressed picture is there, of its size, showing its figure
// in the colours of that figure's 3D model, or its stadium or clouds.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/define.h"
#include "support/generator_run.h"
#include "support/scratch_dir.h"

namespace slugger::testing_support {
namespace {

const std::filesystem::path BUILT_CONTENT = SLUGGER_GENERATED_CONTENT_DIR;
const std::filesystem::path BUILT_ATLAS = BUILT_CONTENT / "UI";

struct Rect {
  int x, y, width, height;
};

std::map<std::string, Rect> Sprites(const nlohmann::json& atlas) {
  std::map<std::string, Rect> sprites;
  for (const auto& s : atlas.at("sprites")) {
    const Rect r{s.at("x").get<int>(), s.at("y").get<int>(), s.at("width").get<int>(), s.at("height").get<int>()};
    EXPECT_TRUE(sprites.emplace(s.at("name").get<std::string>(), r).second) << s.at("name") << " is listed twice";
  }
  return sprites;
}

nlohmann::json BuiltDescription() { return nlohmann::json::parse(FileBytes(BUILT_ATLAS / "Atlas.json")); }

struct Image {
  int width = 0;
  int height = 0;
  std::unique_ptr<std::uint8_t, void (*)(void*)> pixels{nullptr, stbi_image_free};

  const std::uint8_t* At(int x, int y) const { return pixels.get() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

Image LoadImage(const std::filesystem::path& file) {
  Image image;
  int channels = 0;
  image.pixels.reset(stbi_load(file.c_str(), &image.width, &image.height, &channels, 4));
  return image;
}

Image BuiltImage() { return LoadImage(BUILT_ATLAS / "Atlas.png"); }

void CollectSpriteNames(const nlohmann::json& node, std::set<std::string>& names) {
  if (node.is_object()) {
    const auto name = node.find("spriteName");
    if (name != node.end() && name->is_string()) names.insert(name->get<std::string>());
  }
  if (node.is_structured()) {
    for (const auto& child : node) CollectSpriteNames(child, names);
  }
}

TEST(ArtGenerator, TwoRunsWriteTheSameFilesAsTheBuild) {
  ExpectReproducible(
      "art_gen", {"UI/Atlas.png", "UI/Atlas.json", ".art_gen.stamp", "Assets/SpriteForUI/StartChara/vs_player_35.png",
                  "Assets/SpriteForUI/StartEnemy/vs_enemy_9.png", "Assets/SpriteForUI/stadium_6.png"});
}

TEST(ArtGenerator, FailsWhenItCannotWrite) {
  ScratchDir dir;
  // A file where the UI folder should be: the run must fail rather than report success with no atlas.
  { std::ofstream(dir / "UI") << "in the way"; }
  EXPECT_NE(RunGenerator(ToolProgram("art_gen"), dir.Path()), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / ".art_gen.stamp"));
}

TEST(ArtGenerator, HoldsEverySpriteTheGameNames) {
  std::set<std::string> wanted;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SLUGGER_CONTENT_DIR)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      CollectSpriteNames(nlohmann::json::parse(FileBytes(entry.path())), wanted);
  }
  // The scan must have found the content's sprites, or the check below proves nothing.
  ASSERT_TRUE(wanted.count("btn_pill") && wanted.count("panel_hud"));
  // Names the screens set from code rather than content.
  for (const char* name :
       {"icon_ball_off",   "btn_on",           "btn_off",        "btn_power_on",     "btn_power_off",
        "btn_energy_on",   "btn_energy_off",   "btn_offline_on", "btn_offline_off",  "btn_skin_on",
        "btn_skin_off",    "icon_skin_on",     "icon_skin_off",  "icon_skinpage_on", "icon_skinpage_off",
        "icon_stadium_on", "icon_stadium_off", "icon_coin",      "badge_video",      "badge_new",
        "icon_energy_up",  "icon_energy_down"})
    wanted.insert(name);
  // The pop-ups', title's and picker's own pieces, for their scenes.
  for (const char* name :
       {"btn_retry", "btn_home", "icon_hand", "icon_help_arrow", "ring_countdown", "icon_drink", "btn_setting",
        "btn_close", "btn_arrow_left", "btn_arrow_right", "icon_sound", "icon_music", "icon_vibrate", "icon_best",
        "frame_highlight", "backdrop", "light_rays", "icon_star", "badge_level"})
    wanted.insert(name);
  for (int i = 0; i < 36; ++i) wanted.insert("icon_chara_" + std::to_string(i));
  for (int i = 0; i < 7; ++i) wanted.insert("icon_stadium_" + std::to_string(i));

  const std::map<std::string, Rect> sprites = Sprites(BuiltDescription());
  for (const std::string& name : wanted) EXPECT_TRUE(sprites.count(name)) << name << " is not in the atlas";
}

TEST(ArtGenerator, AUsedBallIsHollowAndAnEnergyArrowPointsItsWay) {
  const std::map<std::string, Rect> sprites = Sprites(BuiltDescription());
  const Image image = BuiltImage();
  ASSERT_TRUE(image.pixels);
  // The alpha at a fraction of a sprite's width and height.
  auto alpha = [&](const char* name, float fx, float fy) {
    const Rect r = sprites.at(name);
    return static_cast<int>(image.At(r.x + static_cast<int>(fx * static_cast<float>(r.width)),
                                     r.y + static_cast<int>(fy * static_cast<float>(r.height)))[3]);
  };
  // A ball to come is solid through its middle; a used one shows only its rim, whatever its colour.
  EXPECT_EQ(alpha("icon_ball_on", 0.5f, 0.5f), 255);
  EXPECT_LT(alpha("icon_ball_off", 0.5f, 0.5f), 40);
  EXPECT_LT(alpha("icon_ball_off", 0.5f, 0.3f), 40);
  EXPECT_GT(alpha("icon_ball_off", 0.5f, 0.08f), 150);
  // The up arrow's head is near its top and its stem near its bottom; the down arrow the other way.
  EXPECT_GT(alpha("icon_energy_up", 0.25f, 0.35f), 150);
  EXPECT_LT(alpha("icon_energy_up", 0.25f, 0.7f), 40);
  EXPECT_GT(alpha("icon_energy_down", 0.25f, 0.65f), 150);
  EXPECT_LT(alpha("icon_energy_down", 0.25f, 0.3f), 40);
}

TEST(ArtGenerator, SpritesLieApartInsideTheImage) {
  const nlohmann::json description = BuiltDescription();
  const Image image = BuiltImage();
  ASSERT_TRUE(image.pixels);
  EXPECT_EQ(description.at("width").get<int>(), image.width);
  EXPECT_EQ(description.at("height").get<int>(), image.height);
  EXPECT_LE(image.width, 2048);
  EXPECT_LE(image.height, 2048);

  const std::map<std::string, Rect> sprites = Sprites(description);
  for (const auto& [name, r] : sprites) {
    EXPECT_TRUE(r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= image.width &&
                r.y + r.height <= image.height)
        << name << " is not inside the image";
    for (const auto& [other, o] : sprites) {
      if (other <= name) continue;
      const bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y || o.y + o.height <= r.y;
      EXPECT_TRUE(apart) << name << " overlaps " << other;
    }
  }
  for (const auto& s : description.at("sprites")) {
    if (!s.contains("border")) continue;
    const auto& b = s.at("border");
    EXPECT_TRUE(b.at("left").get<int>() >= 0 && b.at("right").get<int>() >= 0 && b.at("top").get<int>() >= 0 &&
                b.at("bottom").get<int>() >= 0 &&
                b.at("left").get<int>() + b.at("right").get<int>() <= s.at("width").get<int>() &&
                b.at("top").get<int>() + b.at("bottom").get<int>() <= s.at("height").get<int>())
        << s.at("name") << " has borders larger than itself";
  }
}

TEST(ArtGenerator, SpritesShowTheirColours) {
  struct Probe {
    const char* sprite;
    float fx, fy;  // where, as fractions of the sprite's width and height
    std::uint32_t rgb;
    int alpha;
  };
  const Probe probes[] = {
      {"icon_coin", 0.5f, 0.5f, 0xFFC93C, 255},
      {"icon_coin", 0.5f, 0.08f, 0xE0A100, 255},  // the rim
      {"btn_on", 0.5f, 0.5f, 0x3CC86E, 255},
      {"btn_off", 0.5f, 0.5f, 0x8A94A6, 255},
      {"btn_video", 0.5f, 0.5f, 0xFF9F1C, 255},
      {"btn_power_on", 0.5f, 0.8f, 0x3CC86E, 255},
      {"btn_energy_off", 0.5f, 0.8f, 0x8A94A6, 255},
      // The content tints these: they must be white, or the tint would not be the colour shown.
      {"panel_hud", 0.5f, 0.5f, 0xFFFFFF, 255},
      {"btn_pill", 0.5f, 0.5f, 0xFFFFFF, 255},
      {"btn_plus", 0.1f, 0.5f, 0xFFFFFF, 255},
      // A rounded corner is clear, and so is the sign cut through a stepper.
      {"panel_hud", 0.0f, 0.0f, 0x000000, 0},
      {"btn_plus", 0.5f, 0.5f, 0x000000, 0},
      {"badge_video", 0.5f, 0.08f, 0xFFFFFF, 255},
      {"badge_video", 0.3f, 0.5f, 0xFF9F1C, 255},
  };
  const std::map<std::string, Rect> sprites = Sprites(BuiltDescription());
  const Image image = BuiltImage();
  ASSERT_TRUE(image.pixels);
  for (const Probe& p : probes) {
    const auto found = sprites.find(p.sprite);
    ASSERT_NE(found, sprites.end()) << p.sprite;
    const Rect r = found->second;
    const int x = r.x + std::min(r.width - 1, static_cast<int>(p.fx * r.width));
    const int y = r.y + std::min(r.height - 1, static_cast<int>(p.fy * r.height));
    const std::uint8_t* px = image.At(x, y);
    SCOPED_TRACE(std::string(p.sprite) + " at " + std::to_string(p.fx) + ", " + std::to_string(p.fy));
    EXPECT_NEAR(px[3], p.alpha, 3);
    if (p.alpha == 0) continue;
    EXPECT_NEAR(px[0], static_cast<int>((p.rgb >> 16) & 0xFF), 3);
    EXPECT_NEAR(px[1], static_cast<int>((p.rgb >> 8) & 0xFF), 3);
    EXPECT_NEAR(px[2], static_cast<int>(p.rgb & 0xFF), 3);
  }
}

enum class Kind { Figure, Stadium, Cloud };

struct Addressed {
  std::string address;
  int width, height;
  Kind kind;
  std::string model;  // the figure's 3D template, for its colours
};

// Every picture the screens load by address, named as the screens name them.
std::vector<Addressed> AddressedPictures() {
  std::vector<Addressed> pictures;
  for (std::size_t i = 0; i < Define::CHARA_NAME_LIST.size(); ++i) {
    pictures.push_back({"Assets/SpriteForUI/StartChara/vs_player_" + std::to_string(i) + ".png", 512, 512, Kind::Figure,
                        "Prefabs/Chara/" + std::string(Define::CHARA_NAME_LIST[i])});
  }
  for (std::string_view entry : Define::ENEMY_NAME_LIST) {
    const std::string model = "Prefabs/Enemy/enemy0" + std::string(entry);
    pictures.push_back(
        {"Assets/SpriteForUI/StartEnemy/vs_enemy_" + std::string(entry) + ".png", 512, 512, Kind::Figure, model});
    pictures.push_back(
        {"Assets/SpriteForUI/NewEnemy/newenemy_" + std::string(entry) + ".png", 512, 512, Kind::Figure, model});
  }
  for (int layer : {1, 2})
    pictures.push_back(
        {"Assets/SpriteForUI/NewEnemy/newenemy_cloud_" + std::to_string(layer) + ".png", 768, 256, Kind::Cloud, ""});
  for (int i = 0; i <= Define::MAX_STADIUM_IDX_VIDEO; ++i)
    pictures.push_back({"Assets/SpriteForUI/stadium_" + std::to_string(i) + ".png", 512, 288, Kind::Stadium, ""});
  return pictures;
}

// The colour of the named part of a figure template, as its MeshRenderer gives it.
std::uint32_t PartColour(const nlohmann::json& node, const std::string& part) {
  if (node.value("name", "") == part) {
    for (const auto& c : node.at("components")) {
      if (c.value("class", "") == "MeshRenderer")
        return std::stoul(c.at("fields").at("color").get<std::string>().substr(1), nullptr, 16);
    }
  }
  for (const auto& child : node.value("children", nlohmann::json::array())) {
    const std::uint32_t found = PartColour(child, part);
    if (found != 0xFFFFFFFFu) return found;
  }
  return 0xFFFFFFFFu;
}

// Opaque pixels within `tolerance` of `rgb` in every channel.
int CountNear(const Image& image, std::uint32_t rgb, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* px = image.At(x, y);
      if (px[3] > 250 && std::abs(px[0] - static_cast<int>(rgb >> 16 & 0xFF)) <= tolerance &&
          std::abs(px[1] - static_cast<int>(rgb >> 8 & 0xFF)) <= tolerance &&
          std::abs(px[2] - static_cast<int>(rgb & 0xFF)) <= tolerance)
        ++count;
    }
  }
  return count;
}

TEST(ArtGenerator, PaintsEveryPictureLoadedByAddress) {
  for (const Addressed& picture : AddressedPictures()) {
    SCOPED_TRACE(picture.address);
    const Image image = LoadImage(BUILT_CONTENT / picture.address);
    ASSERT_TRUE(image.pixels) << "missing or unreadable";
    ASSERT_EQ(image.width, picture.width);
    ASSERT_EQ(image.height, picture.height);
    const int w = image.width, h = image.height;
    int opaque = 0, lowestOpaqueRow = -1;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (image.At(x, y)[3] < 250) continue;
        ++opaque;
        lowestOpaqueRow = y;
      }
    }
    switch (picture.kind) {
      case Kind::Figure: {
        // A figure on a clear ground, standing on the bottom edge and filling a fair part of the square.
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) EXPECT_EQ(image.At(x, y)[3], 0);
        EXPECT_GT(opaque, w * h / 12);
        EXPECT_LT(opaque, w * h * 2 / 3);
        EXPECT_GT(lowestOpaqueRow, h * 93 / 100);
        // It wears its model's shirt: the colour of the 3D template's torso shows over a good part of it.
        const std::uint32_t torso =
            PartColour(nlohmann::json::parse(FileBytes(BUILT_CONTENT / (picture.model + ".json"))), "Torso");
        ASSERT_NE(torso, 0xFFFFFFFFu) << picture.model << " has no torso";
        EXPECT_GT(CountNear(image, torso, 36), w * h / 200) << picture.model << "'s torso colour hardly shows";
        break;
      }
      case Kind::Stadium: {
        // Covered edge to edge, sky above and grass below.
        EXPECT_EQ(opaque, w * h);
        const std::uint8_t* sky = image.At(w / 2, 2);
        EXPECT_TRUE(sky[2] > sky[0] + 60) << "no blue sky at the top";
        const std::uint8_t* grass = image.At(w / 8, h * 9 / 10);
        EXPECT_TRUE(grass[1] > grass[0] + 40 && grass[1] > grass[2] + 40) << "no grass at the bottom";
        break;
      }
      case Kind::Cloud:
        // A bank of cloud rising from the bottom edge into clear air, its ends rounded off short of the
        // sides: sliding across the screen it leads with a cloud's edge, not the cut side of a block.
        for (int x = 0; x < w; ++x) EXPECT_EQ(image.At(x, 0)[3], 0) << "at " << x;
        for (int x = w / 8; x < w * 7 / 8; ++x) EXPECT_GT(image.At(x, h - 1)[3], 250) << "at " << x;
        for (int y = 0; y < h; ++y) {
          EXPECT_EQ(image.At(0, y)[3], 0) << "at " << y;
          EXPECT_EQ(image.At(w - 1, y)[3], 0) << "at " << y;
        }
        EXPECT_GT(image.At(w / 2, h - 1)[0], 170);
        break;
    }
  }
}

// The new pitcher's two cloud layers as its layout places them at rest: across the whole width of the
// screen, from the top of the clouds down to the screen's bottom, one layer or the other covers every
// point, so no dark seam shows between the back layer's lower edge and the front layer's puffs.
TEST(ArtGenerator, TheNewPitchersCloudLayersLeaveNoGapOnScreen) {
  const nlohmann::json layout =
      nlohmann::json::parse(FileBytes(std::filesystem::path(SLUGGER_CONTENT_DIR) / "UI/NewEnemy.json"));
  struct Layer {
    Image image;
    float centreX = 0.0f, centreY = 0.0f, width = 0.0f, height = 0.0f;
    bool Covers(float x, float y) const {
      const float u = (x - (centreX - width * 0.5f)) / width, v = ((centreY + height * 0.5f) - y) / height;
      if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) return false;
      return image.At(static_cast<int>(u * image.width), static_cast<int>(v * image.height))[3] > 250;
    }
  };
  std::vector<Layer> layers;
  const nlohmann::json& frame = layout.at("children").at(0).at("children").at(1);
  ASSERT_EQ(frame.at("name"), "Frame");
  for (const auto& [name, layer] : {std::pair{"Cloud10", 1}, std::pair{"Cloud20", 2}}) {
    for (const auto& child : frame.at("children")) {
      if (child.at("name") != name) continue;
      const nlohmann::json& size = child.at("components").at(0).at("fields").at("size");
      Layer placed{
          LoadImage(BUILT_CONTENT / ("Assets/SpriteForUI/NewEnemy/newenemy_cloud_" + std::to_string(layer) + ".png")),
          child.at("position").at(0).get<float>(), child.at("position").at(1).get<float>(), size.at(0).get<float>(),
          size.at(1).get<float>()};
      ASSERT_TRUE(placed.image.pixels) << name;
      layers.push_back(std::move(placed));
    }
  }
  ASSERT_EQ(layers.size(), 2u);
  // The design screen, 640 units wide; its bottom edge on the portrait screen at 540 x 960.
  const float bottom = -640.0f * 960.0f / 540.0f * 0.5f;
  for (float x = -320.0f; x <= 320.0f; x += 2.0f) {
    bool inCloud = false;
    for (float y = 0.0f; y >= bottom; y -= 1.0f) {
      const bool covered = layers[0].Covers(x, y) || layers[1].Covers(x, y);
      if (inCloud && !covered) {
        ADD_FAILURE() << "a gap in the clouds at " << x << ", " << y;
        return;
      }
      inCloud = inCloud || covered;
    }
    EXPECT_TRUE(inCloud) << "no cloud at " << x;
  }
}


// The home-screen icons are the ones the web app's manifest names, each of its stated size, painted the
// same on every run. A plain icon is a rounded square on a clear ground, sky at the top; a maskable one
// covers its square edge to edge and keeps the ball inside the middle circle a launcher's mask leaves.
TEST(ArtGenerator, PaintsTheHomeScreenIconsTheManifestNames) {
  ScratchDir first;
  ScratchDir second;
  ASSERT_EQ(RunGenerator(ToolProgram("art_gen"), {"--web-icons", first.Path().string()}), 0);
  ASSERT_EQ(RunGenerator(ToolProgram("art_gen"), {"--web-icons", second.Path().string()}), 0);
  EXPECT_EQ(FileTree(first.Path()), FileTree(second.Path()));

  const std::filesystem::path web = std::filesystem::path(SLUGGER_SOURCES).parent_path() / "web";
  const nlohmann::json manifest = nlohmann::json::parse(FileBytes(web / "manifest.webmanifest"));
  std::set<std::string> purposes;
  for (const auto& icon : manifest.at("icons")) {
    const std::string src = icon.at("src").get<std::string>(), purpose = icon.value("purpose", "any");
    SCOPED_TRACE(src);
    purposes.insert(purpose);
    ASSERT_TRUE(src.starts_with("icons/"));
    const Image image = LoadImage(first / src.substr(6));
    ASSERT_TRUE(image.pixels) << "not written";
    const int w = image.width, h = image.height;
    EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), icon.at("sizes").get<std::string>());
    const std::uint8_t* sky = image.At(w / 2, h / 16);
    EXPECT_TRUE(sky[3] == 255 && sky[2] > sky[0] + 60) << "no blue sky at the top";
    if (purpose == "maskable") {
      int ballInside = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const std::uint8_t* p = image.At(x, y);
          ASSERT_EQ(p[3], 255) << "a see-through pixel at " << x << ", " << y;
          if (p[0] < 240 || p[1] < 240 || p[2] < 240) continue;
          const float dx = static_cast<float>(x) + 0.5f - w * 0.5f, dy = static_cast<float>(y) + 0.5f - h * 0.5f;
          ASSERT_LT(dx * dx + dy * dy, w * 0.4f * w * 0.4f) << "the ball reaches outside the safe circle at " << x
                                                            << ", " << y;
          ++ballInside;
        }
      }
      EXPECT_GT(ballInside, w * h / 40) << "hardly any ball";
    } else {
      for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) EXPECT_EQ(image.At(x, y)[3], 0);
      EXPECT_EQ(image.At(w / 2, h / 2)[3], 255);
    }
  }
  EXPECT_EQ(purposes, (std::set<std::string>{"any", "maskable"}));
}

}  // namespace
}  // namespace slugger::testing_support
