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
  StartSequence(DelayExtension::DelayMethod<std::string, float, float>(
      *this, delay, [this](std::string clipName, float p, float v) { PlayDelaySE(clipName, p, v); }, std::string(name),
      pitch, volume));
}

void SEManager::PlayDelaySE(const std::string& name, float pitch, float volume) {
  if (_isMute) return;
  const AudioClip* clip = FindClip(name);
  if (clip == nullptr) return;
  for (AudioSource* source : _audioSourceList) {
    if (source->IsPlaying()) continue;
    source->pitch = pitch;
    source->clip = clip;
    source->volume = volume;
    source->Play();
    return;
  }
}

void SEManager::StopSE(std::string_view name) {
  for (AudioSource* source : _audioSourceList) {
    if (source->clip != nullptr && source->clip->Name() == name) source->Stop();
  }
}

}  // namespace slugger
