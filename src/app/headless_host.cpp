#include "app/headless_host.h"

#include <cstdio>

#include "app/game.h"
#include "app/quit_signal.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace slugger {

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
  int ran = 0;
  while (ran < frames && RunFrame()) ++ran;
  _game.Quit(QuitSignal::Requested() ? QuitSignal::Name() : "the headless run is over");
  Engine& engine = _game.GetEngine();
  std::printf(
      "slugger: ran %d headless frames (%.2f s of game time) of scene \"%s\"; nothing is drawn without "
      "a window. Drive the game with --script FILE (or '-' for standard input).\n",
      ran, engine.Clock().Time(), engine.ActiveScene().Name().c_str());
  return _game.SceneLoadFailures() > 0 ? 1 : 0;
}

}  // namespace slugger
