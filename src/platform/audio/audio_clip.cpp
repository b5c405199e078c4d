/*
 * Moves the passed name and samples into the clip; the constructor copies no sample.
 */
#include "platform/audio/audio_clip.h"

namespace slugger {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {}

}  // namespace slugger
