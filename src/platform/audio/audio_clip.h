// AudioClip: a named sound held in memory as 16-bit samples, with its length in seconds. Clips are plain
// data: any backend plays them, and a backend may keep what it prepared from a clip (a converted buffer)
// in the clip's backend data, which lives and dies with the clip. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace slugger {

class AudioClip {
 public:
  // What a backend prepared from this clip. Destroyed with the clip, so it must stay safe to destroy
  // after the backend that made it has gone.
  class BackendData {
   public:
    virtual ~BackendData() = default;
  };

  // `samples` are interleaved frames of `channels` values each, at `sampleRate` frames per second; both
  // numbers are positive.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

  const std::string& Name() const { return _name; }
  int SampleRate() const { return _sampleRate; }
  int Channels() const { return _channels; }
  const std::vector<int16_t>& Samples() const { return _samples; }
  int64_t FrameCount() const { return static_cast<int64_t>(_samples.size()) / _channels; }
  // Seconds of sound at pitch 1.
  double Length() const { return static_cast<double>(FrameCount()) / _sampleRate; }

  BackendData* GetBackendData() const { return _backendData.get(); }
  void SetBackendData(std::unique_ptr<BackendData> data) const { _backendData = std::move(data); }

 private:
  std::string _name;
  int _sampleRate;
  int _channels;
  std::vector<int16_t> _samples;
  // A cache of the backend's, not a part of the sound: set through a const clip.
  mutable std::unique_ptr<BackendData> _backendData;
};

}  // namespace slugger
