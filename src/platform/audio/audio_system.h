// AudioSystem: the engine's sound. It owns the backend that plays the audio sources' clips and steps it at
// the start of every frame by the frame's real duration (no time passes for sound while the application
// is paused, and the backend is suspended then), and it knows the folder that sound clips load from.
// The app adds it with the silent backend; a window host that can reach a sound device swaps in the
// mixer backend before the game starts.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/scene/engine_system.h"

namespace slugger {

class Engine;

class AudioSystem final : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend = nullptr,
                       std::filesystem::path clipRoot = DefaultClipRoot());

  // Where the built sound clips are: the generated content of the build when there is one, else the
  // content folder.
  static std::filesystem::path DefaultClipRoot();
  // The clip root of the engine's audio system, or the default one when the engine has none.
  static std::filesystem::path ClipRootOf(const Engine& engine);

  AudioBackend& Backend() { return *_backend; }
  const AudioBackend& Backend() const { return *_backend; }
  // Replaces the backend (null: the silent one). Whatever the old one was playing is gone with it, so
  // the host does this before the game starts.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  const std::filesystem::path& ClipRoot() const { return _clipRoot; }
  // The player's silence switch: kept across backends, logged when it changes.
  void SetMuted(bool muted);
  bool Muted() const { return _muted; }

  void OnInput() override;

 private:
  Engine& _engine;
  std::unique_ptr<AudioBackend> _backend;
  std::filesystem::path _clipRoot;
  int64_t _lastRealTicks;
  bool _suspended = false;
  bool _muted = false;
};

}  // namespace slugger
