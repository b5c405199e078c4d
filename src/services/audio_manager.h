// AudioManager<T>: what the music player and the sound-effect player share. A singleton component (one
// of each kind) that, once, puts a listener and its playback sources on its object and loads every clip
// of its folder; when first active it takes the player's two mute settings and its own volume (the music
// or the effects volume of PlayerOptions) and follows their changes. A mute silences whatever the volume;
// the volume scales what the manager itself asks of its sources.
//
// Contracts:
// - The subclass sets _audioSourceNum, _volumeDefult, _isLoop and _audioDirectoryPath in its Init and
//   then calls AudioManager::Init, which reads them.
// - Clips are named after their files; of two clips of one name the later one (in path order) is kept.
//   A missing folder is logged and leaves the manager with no clips.
// - The sources live on the manager's object and go with it; _audioSourceList keeps them in creation
//   order.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/player_options.h"
#include "core/singleton_component.h"
#include "core/user_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_loader.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/object.h"

namespace slugger {

template <class T>
class AudioManager : public SingletonComponent<T> {
 public:
  // Adds the listener (unless the object has one) and the sources, and loads the folder's clips.
  void Init() override {
    Object& object = this->GetObject();
    if (object.template GetComponent<AudioListener>() == nullptr) object.template AddComponent<AudioListener>();
    _audioSourceList.reserve(static_cast<size_t>(_audioSourceNum));
    for (int i = 0; i < _audioSourceNum; ++i) {
      AudioSource& source = object.template AddComponent<AudioSource>();
      source.playOnAwake = false;
      source.volume = _volumeDefult;
      source.loop = _isLoop;
      _audioSourceList.push_back(&source);
    }
    for (auto& clip : AudioClipLoader::LoadFolder(AudioSystem::ClipRootOf(this->GetEngine()), _audioDirectoryPath)) {
      const std::string name = clip->Name();
      _audoClipDic[name] = std::move(clip);
    }
  }

  // Takes the mute settings of the player data and this manager's volume, and follows them from now on.
  void Start() override {
    _isMute = UserData::IsMute();
    _isMuteBGM = UserData::IsMuteBGM();
    UserData::OnChangeMuteSetting().Subscribe(this, &AudioManager::SetIsMute);
    UserData::OnChangeMuteBGMSetting().Subscribe(this, &AudioManager::SetIsMuteBGM);
    SetVolume(IsBGM() ? PlayerOptions::MusicVolume() : PlayerOptions::EffectsVolume());
    (IsBGM() ? PlayerOptions::OnChangeMusicVolume() : PlayerOptions::OnChangeEffectsVolume())
        .Subscribe(this, &AudioManager::SetVolume);
  }

  virtual void SetIsMute(bool isMute) { _isMute = isMute; }
  virtual void SetIsMuteBGM(bool isMuteBGM) { _isMuteBGM = isMuteBGM; }
  // The player's volume for this manager (0 to 1), applied to what plays now and to what starts later.
  virtual void SetVolume(float volume) { _volume = volume; }

  // Sets the pitch on every source when it differs from the last one set.
  virtual void ChangePitch(float pitch) {
    if (pitch == _pitch) return;
    _pitch = pitch;
    for (AudioSource* source : _audioSourceList) source->pitch = pitch;
  }

  // True for the music player, false for the sound-effect player.
  virtual bool IsBGM() const = 0;

  bool IsMute() const { return _isMute; }
  bool IsMuteBGM() const { return _isMuteBGM; }
  float Pitch() const { return _pitch; }
  float Volume() const { return _volume; }
  const std::vector<AudioSource*>& AudioSources() const { return _audioSourceList; }
  // The clip of that name, or null.
  const AudioClip* FindClip(std::string_view name) const {
    const auto it = _audoClipDic.find(name);
    return it == _audoClipDic.end() ? nullptr : it->second.get();
  }

 protected:
  float _pitch = 1.0f;
  float _volume = PlayerOptions::DEFAULT_VOLUME;  // the player's volume for this manager
  std::string _nextAudioName;                     // music queued to play once the fade-out ends
  bool _isMute = false;                           // sound effects are muted
  bool _isMuteBGM = false;                        // music is muted
  std::vector<AudioSource*> _audioSourceList;
  int _audioSourceNum = 0;
  float _volumeDefult = 1.0f;
  bool _isLoop = false;
  std::string _audioDirectoryPath;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> _audoClipDic;
};

}  // namespace slugger
