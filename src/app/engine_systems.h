// InstallSystems: the one place the engine's systems are added, in the order every frame steps them.
// The game and every test fixture install them here, so no fixture runs systems in an order the game
// never does. A system whose part is not given is left out and the others keep their places.
#pragma once

#include <filesystem>
#include <functional>

namespace slugger {

class Engine;
class NativeBridge;
class Resources;
class SceneLoader;

struct SystemParts {
  NativeBridge* bridge = nullptr;   // for the native callbacks' queue
  SceneLoader* loader = nullptr;    // for loads by address
  Resources* resources = nullptr;   // for the animation clips and controllers
  // Adds the native side, whose answers to native calls arrive a frame later, right after the queue.
  std::function<void(Engine&)> nativeSide = {};
  // Where the sound clips are read from; empty for the built ones.
  std::filesystem::path clipRoot = {};
};

// Input; the interface's answer to it; the native callbacks and the native side; asset loads; physics;
// tweens; animation, after the tweens so a trigger fired this frame shows in this frame's pose; particles
// and trails, which follow the posed objects; audio, silent until a host with a sound device gives it
// the mixer.
void InstallSystems(Engine& engine, const SystemParts& parts = {});

}  // namespace slugger
