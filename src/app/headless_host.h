// HeadlessHost: runs the game's frames without a window, a GL context or a sound device, each frame
// exactly 1/60 s, as fast as the machine allows. A quit signal ends the run between frames.
#pragma once

#include "app/frame_host.h"

namespace slugger {

class Game;

class HeadlessHost : public FrameHost {
 public:
  explicit HeadlessHost(Game& game) : _game(game) {}

  bool RunFrame() override;
  bool Idle() override;

  // A run without a script: `frames` frames, then quit. Prints one line saying what ran. Returns the
  // process's exit status: 1 when Play could not be pressed (a dialog covers the title), said why.
  int RunDemo(int frames);

 private:
  Game& _game;
};

}  // namespace slugger
