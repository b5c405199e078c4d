// The picture table and its painters. Portraits are square with a clear background, the figure standing
// on the bottom edge, so a screen can set them against any backdrop; stadiums fill their frame.
#include "pictures.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "../content_gen/figure_table.h"
#include "figure_art.h"
#include "palette.h"
#include "png_file.h"
#include "stadium_art.h"

namespace slugger::art {

namespace {

constexpr int PORTRAIT_SIZE = 512;
constexpr int STADIUM_WIDTH = 512;
constexpr int STADIUM_HEIGHT = 288;
constexpr int CLOUD_WIDTH = 768;
constexpr int CLOUD_HEIGHT = 256;

// A bank of cloud along the bottom of the canvas: puffs of fixed sizes over a flat base, brighter on
// top. The second layer sits behind the first: higher, paler and bluer, its puffs out of step with it.
// The bank ends in round shoulders short of the canvas's sides, so a bank that slides across the screen
// leads with a cloud's edge, never with the cut side of a block.
void PaintClouds(Canvas& canvas, int layer) {
  const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
  constexpr std::array<float, 7> PUFFS{0.75f, 1.0f, 0.8f, 0.95f, 0.7f, 1.0f, 0.85f};
  const bool back = layer == 2;
  const Color top = back ? Hex(0xF2F8FF) : Hex(0xFFFFFF);
  const Color bottom = back ? Hex(0xB7CFEA) : Hex(0xD3E3F3);
  const float base = h * (back ? 0.62f : 0.72f);
  // The shoulders' radius reaches from the base to the bottom edge, so no straight side shows.
  const float shoulder = h - base;
  const float margin = w * 0.03f;
  Shape cloud = RoundedBox({margin, base, w - margin, h + shoulder}, shoulder);
  constexpr int COUNT = 9;
  // The puffs stand on the bank between its shoulders; the back layer's sit half a step out of line.
  const float first = margin + shoulder, last = w - margin - shoulder;
  const float step = (last - first) / static_cast<float>(back ? COUNT : COUNT - 1);
  for (int i = 0; i < COUNT; ++i) {
    const float size = PUFFS[static_cast<std::size_t>(i + (back ? 3 : 0)) % PUFFS.size()];
    const float x = first + step * (static_cast<float>(i) + (back ? 0.5f : 0.0f));
    const float r = h * (back ? 0.4f : 0.34f) * size;
    cloud = Union(std::move(cloud), Circle({x, base + r * 0.25f}, r));
    // A smaller puff between each pair, so the top is a row of bumps rather than separate balls.
    if (x + step < last + 1.0f) cloud = Union(std::move(cloud), Circle({x + step * 0.5f, base + r * 0.45f}, r * 0.7f));
  }
  const Box b = cloud.bounds;
  canvas.Fill(cloud, VerticalGradient(top, bottom, std::max(0.0f, b.top), h));
  // A brighter rim along the top where the light catches the puffs.
  canvas.Fill(Intersect(Outline(cloud, h * 0.02f), RoundedBox({0, 0, w, base}, 0)), Hex(palette::WHITE, 0.6f));
}

}  // namespace

std::vector<Picture> Pictures() {
  std::vector<Picture> pictures;
  const std::vector<content_gen::FigureRecipe> batters = content_gen::BatterFigures();
  for (std::size_t i = 0; i < batters.size(); ++i) {
    pictures.push_back({"Assets/SpriteForUI/StartChara/vs_player_" + std::to_string(i) + ".png", PORTRAIT_SIZE,
                        PORTRAIT_SIZE, [recipe = batters[i]](Canvas& c) { PaintFigure(c, recipe, Pose::Batting); }});
  }
  // A pitcher's pictures carry the number of the model they show: vs_enemy_{n} and newenemy_{n} are enemy0{n}.
  const std::vector<content_gen::FigureRecipe> pitchers = content_gen::PitcherFigures();
  for (std::size_t i = 0; i < pitchers.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    const content_gen::FigureRecipe& recipe = pitchers[i];
    pictures.push_back({"Assets/SpriteForUI/StartEnemy/vs_enemy_" + n + ".png", PORTRAIT_SIZE, PORTRAIT_SIZE,
                        [recipe](Canvas& c) { PaintFigure(c, recipe, Pose::Pitching); }});
    pictures.push_back({"Assets/SpriteForUI/NewEnemy/newenemy_" + n + ".png", PORTRAIT_SIZE, PORTRAIT_SIZE,
                        [recipe](Canvas& c) { PaintFigure(c, recipe, Pose::WindUp); }});
  }
  for (int layer : {1, 2}) {
    pictures.push_back({"Assets/SpriteForUI/NewEnemy/newenemy_cloud_" + std::to_string(layer) + ".png", CLOUD_WIDTH,
                        CLOUD_HEIGHT, [layer](Canvas& c) { PaintClouds(c, layer); }});
  }
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    pictures.push_back({"Assets/SpriteForUI/stadium_" + std::to_string(i) + ".png", STADIUM_WIDTH, STADIUM_HEIGHT,
                        [i](Canvas& c) { PaintStadium(c, i); }});
  }
  return pictures;
}

bool WritePictures(const std::filesystem::path& root, std::string& error) {
  // The pictures are independent of each other: a few threads paint and write them, taking the next one
  // in the table as they finish, which keeps a clean build quick. Each file's bytes depend only on its
  // own painting, so the order they are done in changes nothing.
  const std::vector<Picture> pictures = Pictures();
  std::vector<std::string> errors(pictures.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < pictures.size(); i = next++) {
      Canvas canvas(pictures[i].width, pictures[i].height);
      pictures[i].paint(canvas);
      WritePng(root / pictures[i].address, canvas, errors[i]);
    }
  };
  const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1u;
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  // The first failure in table order, so the message does not depend on the threads' timing.
  for (const std::string& e : errors) {
    if (!e.empty()) {
      error = e;
      return false;
    }
  }
  return true;
}

}  // namespace slugger::art
