/*
 * Drives one AudioSource through two factors, the manager's own level and the player's volume,
 * multiplied in SetLevel whenever either changes. FadeOutBGM only raises a flag and queues a name;
 * Update does the fading frame by frame, then hands the queued name to PlayBGM. Init must come
 * first, since it fills the list whose front is that source.
 */
#include "services/bgm_manager.h"

#include "core/resources_directory_path.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace slugger {

void BGMManager::Init() {
  _audioSourceNum = 1;
  _volumeDefult = 0.5f;
  _isLoop = true;
  _audioDirectoryPath = std::string(ResourcesDirectoryPath::BGM);
  AudioManager::Init();
}

void BGMManager::Update() {
  if (!_isFadeOut) return;
  // From the usual 0.5 at 0.9 per second the level reaches zero after about 0.56 s.
  SetLevel(_level - FADE_OUT_PER_SECOND * GetEngine().Clock().DeltaTime());
  if (_level > 0.0f) return;
  // StopBGM keeps _nextAudioName, so the queued name is still there for the next line.
  StopBGM();
  if (!_nextAudioName.empty()) PlayBGM(_nextAudioName);
}

void BGMManager::SetIsMuteBGM(bool isMuteBGM) {
  AudioManager::SetIsMuteBGM(isMuteBGM);
  if (isMuteBGM) {
    StopBGM();
  } else {
    // If no track was asked for yet, the name is empty and PlayBGM only logs its warning.
    PlayBGM(_lastBGMName);
  }
}

void BGMManager::SetVolume(float volume) {
  AudioManager::SetVolume(volume);
  SetLevel(_level);
}

void BGMManager::SetLevel(float level) {
  _level = level;
  MusicSource().volume = _level * _volume;
}

void BGMManager::PlayBGM(std::string_view name) {
  if (name.empty()) {
    Log::Warning("BGM名空です。");
    return;
  }
  const AudioClip* clip = FindClip(name);
  if (clip == nullptr) {
    Log::Warning(std::string(name) + "という名前のBGMがありません");
    return;
  }
  // From here on only the clip is used: `name` may be one of this manager's own strings.
  _lastBGMName = clip->Name();
  AudioSource& source = MusicSource();
  if (_isMuteBGM) return;
  if (source.IsPlaying() && source.clip != nullptr && source.clip->Name() == clip->Name()) return;
  _isFadeOut = false;
  SetLevel(PLAY_VOLUME);
  _nextAudioName.clear();
  source.clip = clip;
  source.Play();
}

void BGMManager::StopBGM() {
  AudioSource& source = MusicSource();
  source.Stop();
  SetLevel(PLAY_VOLUME);
  _isFadeOut = false;
}

void BGMManager::FadeOutBGM(std::string_view nextName) {
  _nextAudioName = std::string(nextName);
  _isFadeOut = true;
}

void BGMManager::Pause() {
  AudioSource& source = MusicSource();
  source.Pause();
  SetLevel(PLAY_VOLUME);
  _isFadeOut = false;
}

void BGMManager::Resume() { MusicSource().UnPause(); }

void BGMManager::ChangeLoop(bool isLoop) { MusicSource().loop = isLoop; }

}  // namespace slugger
