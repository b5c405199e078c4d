#include "app/headless_host.h"

#include <cstdio>
#include <string>

#include "app/game.h"
#include "app/quit_signal.h"
#include "field/auto_player.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "screens/gdpr_controller.h"
#include "screens/title_manager.h"

namespace slugger {
namespace {

// Frames the demo waits at most for the title's Play button to be there.
constexpr int PLAY_WAIT_FRAMES = 60;

}  // namespace

bool HeadlessHost::RunFrame() {
  if (QuitSignal::Requested() || _game.GetEngine().QuitRequested()) return false;
  _game.Frame();
  for (const auto& file : _game.GetDevice().TakeScreenshotRequests()) {
    Log::Warning("nothing is drawn in a headless run: screenshot " + file.string() + " not written");
  }
  return !_game.GetEngine().QuitRequested();
}

bool HeadlessHost::Idle() { return !QuitSignal::Requested(); }

int HeadlessHost::RunDemo(int frames) {
  Engine& engine = _game.GetEngine();
  int ran = 0;
  // After the scene's first frame everything has started: the bot presses Play and swings at every pitch.
  if (ran < frames && RunFrame()) ++ran;
  // Nobody is at the screen to answer the first start's privacy dialog: the demo leaves it unanswered,
  // neither given nor refused, and a start with a player asks again.
  if (GDPRController* consent = engine.FindComponent<GDPRController>(); consent && consent->SetAsideUnanswered()) {
    Log::Info("the demo leaves the privacy dialog unanswered; the next start asks again");
  }
  // Play goes through the title's button. A new pitcher's announcement hides it for a moment first: the
  // demo waits for it as a player would, up to a second.
  std::string refused = TitleManager::PressPlay(engine);
  for (int wait = 0; !refused.empty() && wait < PLAY_WAIT_FRAMES && ran < frames && RunFrame(); ++wait) {
    ++ran;
    refused = TitleManager::PressPlay(engine);
  }
  if (!refused.empty()) {
    // The bot only swings: it answers no dialog for the player.
    std::printf(
        "slugger: the demo could not press Play: %s. Answer what covers the title in a window (slugger), "
        "or from a script (--script), then run the demo again.\n",
        refused.c_str());
    _game.Quit("the demo could not press Play");
    return 1;
  }
  AutoPlayer::Ensure(engine).timing = 0.0f;
  std::string distances;
  while (ran < frames && RunFrame()) {
    ++ran;
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || game->State != GameManager::GameState::Ending) continue;
    for (int metres : game->ScoreList) distances += (distances.empty() ? "" : ", ") + std::to_string(metres);
    break;
  }
  _game.Quit(QuitSignal::Requested() ? QuitSignal::Name() : "the headless run is over");
  std::printf("slugger: ran %d headless frames (%.2f s of game time) of scene \"%s\"; ", ran, engine.Clock().Time(),
              engine.ActiveScene().Name().c_str());
  if (distances.empty()) {
    std::printf("the bot's game had not ended.");
  } else {
    std::printf("the bot played a game of five pitches: %s metres.", distances.c_str());
  }
  std::printf(" Nothing is drawn without a window. Drive the game with --script FILE (or '-' for standard input).\n");
  return _game.SceneLoadFailures() > 0 ? 1 : 0;
}

}  // namespace slugger
