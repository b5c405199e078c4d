// The sprite table: names, sizes, slicing and which painting each gets.
#include "sprites.h"

#include <string>
#include <utility>

#include "../content_gen/figure_table.h"
#include "figure_art.h"
#include "icons.h"
#include "palette.h"
#include "stadium_art.h"

namespace slugger::art {

namespace {

const Color WHITE = Hex(palette::WHITE);
const Color BLACK = Hex(0x000000);

Box Whole(const Canvas& c) { return {0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height())}; }
Vec2 Middle(const Canvas& c) { return {c.Width() * 0.5f, c.Height() * 0.5f}; }

// A raised face: a darker lip along the bottom and a face lit from above that reaches its own colour at
// half height, so the middle of a button is exactly its colour.
void PaintFace(Canvas& c, Box box, float radius, Color colour) {
  const float lip = (box.bottom - box.top) * 0.08f;
  c.Fill(RoundedBox(box, radius), Mix(colour, BLACK, 0.22f));
  const Box face{box.left, box.top, box.right, box.bottom - lip};
  c.Fill(RoundedBox(face, radius),
         VerticalGradient(Mix(colour, WHITE, 0.25f), colour, face.top, (box.top + box.bottom) * 0.5f));
}

SpriteArt Sprite(std::string name, int width, int height, std::optional<Border> border = std::nullopt) {
  return {std::move(name), Canvas(width, height), border};
}

Border Even(int px) { return {px, px, px, px}; }

// A white rounded panel, for the content to tint.
SpriteArt Panel(std::string name) {
  SpriteArt s = Sprite(std::move(name), 64, 64, Even(24));
  s.image.Fill(RoundedBox(Whole(s.image), 24), WHITE);
  return s;
}

// A white frame: a bright rim round a slightly dimmer inside, so the tinted frame shows its edge.
SpriteArt Frame(std::string name, int size, float radius, float rim) {
  SpriteArt s = Sprite(std::move(name), size, size, Even(static_cast<int>(radius + rim)));
  const Box box = Whole(s.image);
  s.image.Fill(RoundedBox(box, radius), Hex(0xD0D0D0));
  s.image.Fill(
      Outline(RoundedBox({box.left + rim * 0.5f, box.top + rim * 0.5f, box.right - rim * 0.5f, box.bottom - rim * 0.5f},
                         radius - rim * 0.5f),
              rim),
      WHITE);
  return s;
}

// A coloured pill button, sliced so it stretches to any width.
SpriteArt PillButton(std::string name, Color colour) {
  SpriteArt s = Sprite(std::move(name), 96, 72, Even(36));
  PaintFace(s.image, Whole(s.image), 36, colour);
  return s;
}

// The plus and minus steppers: white pills with the sign cut through, for the content to tint.
SpriteArt Stepper(std::string name, bool plus) {
  SpriteArt s = Sprite(std::move(name), 72, 48, Even(24));
  const Vec2 c = Middle(s.image);
  Shape sign = Capsule(c + Vec2{-10, 0}, c + Vec2{10, 0}, 6);
  if (plus) sign = Union(std::move(sign), Capsule(c + Vec2{0, -10}, c + Vec2{0, 10}, 6));
  s.image.Fill(Subtract(Pill(Whole(s.image)), std::move(sign)), WHITE);
  return s;
}

// An upgrade button: a square face with its icon above the room for its label and price.
template <typename PaintIcon>
SpriteArt UpgradeButton(std::string name, bool on, PaintIcon icon) {
  SpriteArt s = Sprite(std::move(name), 160, 160);
  PaintFace(s.image, Whole(s.image), 24, Hex(on ? palette::GO_GREEN : palette::DISABLED_GREY));
  icon(s.image, Vec2{80, 56}, 36.0f);
  return s;
}

// A picker entry: an open one is a light card with a green rim, where its picture goes; a locked one is a
// grey card with a lock, above the room for the level that opens it.
SpriteArt Entry(std::string name, int width, int height, bool open) {
  SpriteArt s = Sprite(std::move(name), width, height);
  const Box box = Whole(s.image);
  if (open) {
    s.image.Fill(RoundedBox(box, 20), Hex(palette::GO_GREEN));
    s.image.Fill(RoundedBox({box.left + 6, box.top + 6, box.right - 6, box.bottom - 6}, 15), Hex(0xF4F7FB));
  } else {
    PaintFace(s.image, box, 20, Hex(palette::DISABLED_GREY));
    PaintLock(s.image, {width * 0.5f, height * 0.4f}, height * 0.24f, Hex(palette::WHITE, 0.9f));
  }
  return s;
}

SpriteArt Tab(std::string name, bool on) {
  SpriteArt s = Sprite(std::move(name), 96, 80, Even(24));
  PaintFace(s.image, Whole(s.image), 24, Hex(on ? palette::GO_GREEN : palette::DISABLED_GREY));
  return s;
}

// A round button: a light rim round a dark panel face, with its icon painted on by `icon`.
template <typename PaintIcon>
SpriteArt RoundButton(std::string name, PaintIcon icon) {
  SpriteArt s = Sprite(std::move(name), 88, 88);
  const Vec2 c = Middle(s.image);
  s.image.Fill(Circle(c, 43), Hex(palette::WHITE, 0.9f));
  s.image.Fill(Circle(c, 38), Hex(palette::PANEL, 0.88f));
  icon(s.image, c);
  return s;
}

SpriteArt Dot(std::string name, float alpha) {
  SpriteArt s = Sprite(std::move(name), 24, 24);
  s.image.Fill(Circle(Middle(s.image), 10), Hex(palette::WHITE, alpha));
  return s;
}

}  // namespace

std::vector<SpriteArt> PaintSprites() {
  std::vector<SpriteArt> sprites;
  auto add = [&sprites](SpriteArt s) { sprites.push_back(std::move(s)); };

  // Tinted by the content.
  for (const char* name : {"panel_hud", "panel_score", "panel_tuning"}) add(Panel(name));
  add(Frame("frame_notify", 80, 24, 6));
  add(Frame("frame_notify_homerun", 96, 28, 9));
  {
    SpriteArt s = Sprite("bar_level_bg", 64, 44, Even(22));
    s.image.Fill(Pill(Whole(s.image)), WHITE);
    add(std::move(s));
  }
  {
    // Filled, not sliced: painted at the size the bar shows it, so its round ends are not stretched.
    SpriteArt s = Sprite("bar_level_fill", 456, 34);
    const Box box = Whole(s.image);
    s.image.Fill(Pill(box), Hex(0xE6E6E6));
    s.image.Fill(Pill({box.left + 8, box.top + 4, box.right - 8, box.top + 13}), Hex(palette::WHITE));
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("badge_level", 100, 100);
    const Vec2 c = Middle(s.image);
    s.image.Fill(Star(c, 12, 49, 41), WHITE);
    s.image.Fill(Outline(Circle(c, 34), 4), Hex(0xC8C8C8));
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("btn_tuning", 72, 72);
    const Vec2 c = Middle(s.image);
    s.image.Fill(Circle(c, 35), WHITE);
    PaintGear(s.image, c, 24, Hex(0x404040));
    add(std::move(s));
  }
  add(Stepper("btn_minus", false));
  add(Stepper("btn_plus", true));
  {
    SpriteArt s = Sprite("btn_pill", 96, 72, Even(36));
    PaintFace(s.image, Whole(s.image), 36, WHITE);
    add(std::move(s));
  }

  // In their own colours.
  add(PillButton("btn_on", Hex(palette::GO_GREEN)));
  add(PillButton("btn_off", Hex(palette::DISABLED_GREY)));
  add(PillButton("btn_video", Hex(palette::VIDEO_ORANGE)));
  for (bool on : {true, false}) {
    const std::string state = on ? "_on" : "_off";
    const Color iconColour = on ? WHITE : Hex(0xDDE2EA);
    add(UpgradeButton("btn_power" + state, on, [&](Canvas& c, Vec2 at, float r) { PaintArrow(c, at, r, iconColour); }));
    add(UpgradeButton("btn_energy" + state, on, [&](Canvas& c, Vec2 at, float r) {
      PaintBolt(c, at, r, on ? Hex(palette::ENERGY_YELLOW) : iconColour);
    }));
    add(UpgradeButton("btn_offline" + state, on,
                      [&](Canvas& c, Vec2 at, float r) { PaintClock(c, at, r, iconColour, Hex(palette::INK)); }));
    add(Tab("btn_skin" + state, on));
    add(Entry("icon_skin" + state, 128, 128, on));
    add(Entry("icon_stadium" + state, 160, 120, on));
    add(Dot("icon_skinpage" + state, on ? 1.0f : 0.4f));
  }
  {
    SpriteArt on = Sprite("icon_ball_on", 48, 48);
    PaintBall(on.image, Middle(on.image), 24, false);
    add(std::move(on));
    SpriteArt off = Sprite("icon_ball_off", 48, 48);
    PaintBall(off.image, Middle(off.image), 24, true);
    add(std::move(off));
  }
  {
    SpriteArt s = Sprite("icon_coin", 64, 64);
    PaintCoin(s.image, Middle(s.image), 32);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("icon_lock", 64, 64);
    PaintLock(s.image, Middle(s.image), 30, WHITE);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("icon_shirt", 64, 64);
    PaintShirt(s.image, Middle(s.image), 30, WHITE);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("icon_star", 64, 64);
    PaintStar(s.image, Middle(s.image), 32, Hex(palette::COIN));
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("badge_video", 56, 56);
    PaintPlayBadge(s.image, Middle(s.image), 28);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("badge_new", 72, 72);
    PaintNewBurst(s.image, Middle(s.image), 36);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("light_rays", 192, 192);
    PaintRays(s.image, Middle(s.image), 96);
    add(std::move(s));
  }
  // The play screen's round buttons and tap hint.
  add(RoundButton("btn_retry", [](Canvas& c, Vec2 at) { PaintRetry(c, at, 26, WHITE); }));
  add(RoundButton("btn_home", [](Canvas& c, Vec2 at) { PaintHouse(c, at, 24, WHITE); }));
  {
    SpriteArt s = Sprite("icon_hand", 96, 96);
    PaintHand(s.image, Middle(s.image), 44);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("icon_help_arrow", 64, 64);
    PaintArrow(s.image, Middle(s.image), 30, WHITE, 0.5);
    add(std::move(s));
  }
  // The hit banner's energy arrows, white for the content to tint: up for a gain, down for a loss.
  for (bool up : {true, false}) {
    SpriteArt s = Sprite(up ? "icon_energy_up" : "icon_energy_down", 64, 64);
    PaintArrow(s.image, Middle(s.image), 30, WHITE, up ? 0.0 : 0.5);
    add(std::move(s));
  }
  {
    // White for the content to tint, filled round by the countdown.
    SpriteArt s = Sprite("ring_countdown", 128, 128);
    s.image.Fill(Outline(Circle(Middle(s.image), 56), 14), WHITE);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("icon_drink", 96, 96);
    PaintDrink(s.image, Middle(s.image), 44);
    add(std::move(s));
  }
  // The title's buttons and the picker's controls.
  add(RoundButton("btn_setting", [](Canvas& c, Vec2 at) { PaintGear(c, at, 26, WHITE); }));
  // The links to the native services: leaderboard, sharing, rating the game, the maker's other games.
  add(RoundButton("btn_ranking", [](Canvas& c, Vec2 at) { PaintPodium(c, at, 28, WHITE); }));
  add(RoundButton("btn_share", [](Canvas& c, Vec2 at) { PaintShareNodes(c, at, 26, WHITE); }));
  add(RoundButton("btn_review", [](Canvas& c, Vec2 at) { PaintRateStar(c, at, 28, Hex(palette::GOLD)); }));
  add(RoundButton("btn_more_games", [](Canvas& c, Vec2 at) { PaintTiles(c, at, 24, WHITE); }));
  {
    SpriteArt s = Sprite("btn_close", 72, 72);
    const Vec2 c = Middle(s.image);
    s.image.Fill(Circle(c, 35), WHITE);
    s.image.Fill(Circle(c, 30), Hex(palette::SEAM_RED));
    PaintCross(s.image, c, 22, WHITE);
    add(std::move(s));
  }
  for (bool right : {false, true}) {
    SpriteArt s = Sprite(right ? "btn_arrow_right" : "btn_arrow_left", 72, 96);
    PaintChevron(s.image, Middle(s.image), 40, WHITE, right);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("icon_sound", 56, 56);
    PaintSpeaker(s.image, Middle(s.image), 26, WHITE);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("icon_music", 56, 56);
    PaintNotes(s.image, Middle(s.image), 24, WHITE);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("icon_vibrate", 56, 56);
    PaintBuzz(s.image, Middle(s.image), 26, WHITE);
    add(std::move(s));
  }
  {
    SpriteArt s = Sprite("icon_best", 64, 64);
    PaintCrown(s.image, Middle(s.image), 30);
    add(std::move(s));
  }
  {
    // The chosen picker entry's rim, sliced to fit both entry sizes; clear inside so the entry shows.
    SpriteArt s = Sprite("frame_highlight", 64, 64, Even(26));
    s.image.Fill(Outline(RoundedBox({4, 4, 60, 60}, 20), 8), Hex(palette::GOLD));
    s.image.Fill(Outline(RoundedBox({4, 4, 60, 60}, 20), 2.5f), Hex(0xFFE9A8));
    add(std::move(s));
  }
  {
    // Plain white, stretched over the screen and tinted to dim what is behind a pop-up.
    SpriteArt s = Sprite("backdrop", 16, 16);
    s.image.Fill(RoundedBox(Whole(s.image), 0), WHITE);
    add(std::move(s));
  }
  const std::vector<content_gen::FigureRecipe> characters = content_gen::BatterFigures();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    SpriteArt s = Sprite("icon_chara_" + std::to_string(i), 96, 96);
    PaintBust(s.image, characters[i]);
    add(std::move(s));
  }
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    SpriteArt s = Sprite("icon_stadium_" + std::to_string(i), 144, 96);
    PaintStadium(s.image, i);
    add(std::move(s));
  }
  return sprites;
}

}  // namespace slugger::art
