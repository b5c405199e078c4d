// Building blocks of the generated sounds: mono buffers at 44.1 kHz in double precision, oscillators,
// envelopes, filters, resonators and mixing. Each block is a plain function of its parameters (and of
// a NoiseSource where it needs randomness), so a clip is a pure function of its recipe.
#pragma once

#include <cstddef>
#include <vector>

#include "noise_source.h"

namespace slugger::sound {

constexpr int SAMPLE_RATE = 44100;
using Samples = std::vector<double>;

size_t SampleCount(double seconds);
Samples Silence(double seconds);

// A value going from `from` to `to` over `seconds` at a constant ratio per unit of time (the way a
// pitch or a cutoff sweep sounds even), then staying at `to`; both are positive. A single value is a
// glide that stays there.
struct Glide {
  Glide(double value) : from(value), to(value), seconds(0) {}  // NOLINT(google-explicit-constructor)
  Glide(double from, double to, double seconds) : from(from), to(to), seconds(seconds) {}
  double At(double t) const;

  double from;
  double to;
  double seconds;
};

struct Pitch {
  Pitch(Glide hz, double vibratoHz = 0, double vibratoCents = 0)  // NOLINT(google-explicit-constructor)
      : hz(hz), vibratoHz(vibratoHz), vibratoCents(vibratoCents) {}

  Glide hz;
  double vibratoHz;
  double vibratoCents;
};
inline Pitch Hz(double hz) { return Pitch(hz); }
// The frequency of a MIDI note number (69 is A4 at 440 Hz); fractions detune.
double NoteHz(double midiNote);

enum class Wave { Sine, Triangle, Saw, Square };
// Saw and square are band-limited at their edges (PolyBLEP), so high notes do not alias.
// `pulseWidth` is the square's high fraction of a period.
Samples Tone(Wave wave, double seconds, const Pitch& pitch, double pulseWidth = 0.5);
Samples Noise(double seconds, NoiseSource& noise);

// Attack is linear; decay and release are exponential, given as the time to fall by 60 dB, decay
// towards `sustain`. The gate closes after `gateSeconds`; the release starts from the level reached.
struct Adsr {
  double attack;
  double decay;
  double sustain = 0;
  double release = 0.05;
};
void Envelope(Samples& sound, const Adsr& adsr, double gateSeconds = 1e9);
// A struck sound: a short linear attack, then an exponential fall of 60 dB over `t60` seconds.
void Strike(Samples& sound, double attack, double t60);

// Two-pole state-variable filter (trapezoidal form, stable under fast sweeps). The band-pass has unit
// gain at its centre; `q` sets its width and the corner resonance of the other two.
enum class FilterMode { LowPass, HighPass, BandPass };
void Filter(Samples& sound, FilterMode mode, const Glide& cutoffHz, double q = 0.7071);

// A struck body: the excitation rings through a two-pole resonator at `hz`, dying 60 dB in `t60`.
// The result is scaled to a peak of 1, so modes mix by their weights.
Samples Resonate(const Samples& excitation, double hz, double t60);

// Adds `sound` × `gain` into `into` from `atSeconds` on, growing `into` as needed.
void MixInto(Samples& into, const Samples& sound, double gain = 1, double atSeconds = 0);
// Adds into a loop: what runs past the end continues at the start, so the loop joins without a seam.
void MixLooped(Samples& loop, const Samples& sound, double gain, size_t atSample);

void Scale(Samples& sound, double gain);
// tanh saturation, scaled so full scale stays full scale; `drive` above 1 thickens and tames peaks.
void SoftClip(Samples& sound, double drive);
void FadeOut(Samples& sound, double seconds);
double Peak(const Samples& sound);
double Rms(const Samples& sound);
void NormalizePeak(Samples& sound, double peakDb);

}  // namespace slugger::sound
