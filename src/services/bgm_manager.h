// BGMManager: plays the game's one looping music track, on the run-wide object "NativeManager". It lives
// for the whole run, so the music goes on across scene reloads, and asking again for the track that is
// playing changes nothing. Muting the music stops it; unmuting starts the track last asked for (muted or
// not) from its beginning. A fade-out lowers the volume by 0.9 per second of game time, then stops the
// music and may start another track. The player's music volume scales all of it: the source plays at
// the manager's own level (PLAY_VOLUME, or less while fading) times that volume, so the fade takes as
// long at any volume, and a change of volume is heard at once.
#pragma once

#include <string>
#include <string_view>

#include "services/audio_manager.h"

namespace slugger {

class BGMManager : public AudioManager<BGMManager> {
 public:
  // The volume the music plays at whenever it starts, stops or pauses.
  static constexpr float PLAY_VOLUME = 0.5f;
  // Volume lost per second of game time during a fade-out.
  static constexpr float FADE_OUT_PER_SECOND = 0.9f;

  void Init() override;
  void Update() override;
  void SetIsMuteBGM(bool isMuteBGM) override;
  void SetVolume(float volume) override;
  bool IsBGM() const override { return true; }

  // An empty name, or a name without a clip, is logged as a warning and ignored. Otherwise the name
  // becomes the track unmuting plays; then, unless the music is muted or that track is already playing,
  // any fade-out ends and the track starts from its beginning at PLAY_VOLUME.
  void PlayBGM(std::string_view name);
  // Stops the music, back at PLAY_VOLUME, and ends any fade-out.
  void StopBGM();
  // Fades the music out, then plays `nextName` when it is not empty.
  void FadeOutBGM(std::string_view nextName);
  // Pauses the music at PLAY_VOLUME (ending any fade-out); Resume continues it where it stopped.
  void Pause();
  void Resume();
  void ChangeLoop(bool isLoop);

  // The music's one source.
  const AudioSource& Source() const { return *_audioSourceList.front(); }
  const std::string& LastBGMName() const { return _lastBGMName; }
  bool IsFadeOut() const { return _isFadeOut; }

 private:
  AudioSource& MusicSource() { return *_audioSourceList.front(); }
  // Sets the manager's own level and the source's volume from it.
  void SetLevel(float level);

  std::string _lastBGMName;
  float _level = PLAY_VOLUME;  // the music's loudness before the player's volume
  bool _isFadeOut = false;
};

}  // namespace slugger
