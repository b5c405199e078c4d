/*
 * Plays effects on a fixed pool of sources. PlaySE validates the name and either starts the effect
 * or schedules it; both ways end in PlayDelaySE, which picks the source. The asked volumes run
 * parallel to the source list, index for index.
 */
#include "services/se_manager.h"

#include "core/delay_extension.h"
#include "core/resources_directory_path.h"
#include "platform/log/log.h"

namespace slugger {

void SEManager::Init() {
  _audioSourceNum = SOURCE_COUNT;
  _volumeDefult = 1.0f;
  _isLoop = false;
  _audioDirectoryPath = std::string(ResourcesDirectoryPath::SE);
  AudioManager::Init();
  // Sized after the base Init, from the source list as it then stands.
  _askedVolumes.assign(_audioSourceList.size(), 1.0f);
}

void SEManager::SetVolume(float volume) {
  AudioManager::SetVolume(volume);
  // Recomputed from the asked volume, so repeated changes do not compound: asked 0.5 at player
  // volume 0.8 gives 0.4.
  for (size_t i = 0; i < _audioSourceList.size(); ++i) _audioSourceList[i]->volume = _askedVolumes[i] * _volume;
}

void SEManager::PlayNow(std::string_view name, std::string_view caller) {
  if (SEManager* effects = Instance()) {
    effects->PlaySE(name, 0.0f, 1.0f, 1.0f);
  } else {
    Log::Warning(std::string(caller) + ": no SEManager, \"" + std::string(name) + "\" is not heard");
  }
}

void SEManager::PlaySE(std::string_view name, float delay, float pitch, float volume) {
  if (name.empty()) {
    Log::Info("SE名空です。");
    return;
  }
  if (FindClip(name) == nullptr) {
    Log::Info(std::string(name) + "という名前のSEがありません");
    return;
  }
  if (delay == 0.0f) {
    PlayDelaySE(std::string(name), pitch, volume);
    return;
  }
  // The name is passed as an owned string, since the caller's view may be gone when the delay
  // ends.
  StartSequence(DelayExtension::DelayMethod<std::string, float, float>(
      *this, delay, [this](std::string clipName, float p, float v) { PlayDelaySE(clipName, p, v); }, std::string(name),
      pitch, volume));
}

void SEManager::PlayDelaySE(const std::string& name, float pitch, float volume) {
  if (_isMute) return;
  const AudioClip* clip = FindClip(name);
  // Checked again because this method can be called directly, without PlaySE's check.
  if (clip == nullptr) return;
  for (size_t i = 0; i < _audioSourceList.size(); ++i) {
    AudioSource* source = _audioSourceList[i];
    if (source->IsPlaying()) continue;
    source->pitch = pitch;
    source->clip = clip;
    _askedVolumes[i] = volume;
    source->volume = volume * _volume;
    source->Play();
    return;
  }
}

void SEManager::StopSE(std::string_view name) {
  for (AudioSource* source : _audioSourceList) {
    // A source that has no clip yet is passed over.
    if (source->clip != nullptr && source->clip->Name() == name) source->Stop();
  }
}

}  // namespace slugger
