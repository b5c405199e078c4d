/*
 * Renders mono buffers and reshapes them. Tone and Noise create a buffer, Envelope and Filter
 * change it in place, and MixInto or MixLooped add it to a larger one. Time is worked out afresh
 * from the sample index, while oscillator phase and filter state carry over from one sample to the
 * next and start at zero in each call. Mixing does not limit levels, so a sum may pass full scale
 * until NormalizePeak or SoftClip brings it back.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "portable_math.h"

namespace slugger::sound {

namespace {

// ln(1000): an exponential fall of 60 dB.
constexpr double LN_1000 = 6.907755278982137;

// The correction a naive edge needs near a discontinuity to be band-limited (PolyBLEP); `t` is the
// phase in cycles, `dt` the phase step per sample.
double Blep(double t, double dt) {
  // Just after the edge the correction climbs from -1 to 0 within one step. A saw at t = 0 thus
  // gives 0 - 1 + 1 = 0, the middle of its jump.
  if (t < dt) {
    const double x = t / dt;
    return x + x - x * x - 1.0;
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double Wrap(double cycles) { return cycles - std::floor(cycles); }

double Oscillate(Wave wave, double t, double dt, double pulseWidth) {
  switch (wave) {
    case Wave::Sine: return SinCycles(t);
    // The shift by 0.75 starts the triangle at 0 and rising, in phase with the sine: t = 0.25
    // gives 1 and t = 0.75 gives -1.
    case Wave::Triangle: return 4.0 * std::fabs(Wrap(t + 0.75) - 0.5) - 1.0;
    case Wave::Saw: return 2.0 * t - 1.0 - Blep(t, dt);
    case Wave::Square: {
      // The falling edge takes the opposite correction, with the phase shifted so that this edge
      // lands on 0. A width of 0.3 has a mean of -0.4, so the wave swings between 1.4 and -0.6.
      const double naive = t < pulseWidth ? 1.0 : -1.0;
      // Less the mean, so narrow pulses carry no offset.
      return naive + Blep(t, dt) - Blep(Wrap(t + 1.0 - pulseWidth), dt) - (2.0 * pulseWidth - 1.0);
    }
  }
  return 0.0;
}

}  // namespace

size_t SampleCount(double seconds) {
  const long count = std::lrint(seconds * SAMPLE_RATE);
  return count > 0 ? static_cast<size_t>(count) : 0;
}

Samples Silence(double seconds) { return Samples(SampleCount(seconds), 0.0); }

double Glide::At(double t) const {
  // A constant glide has zero seconds and returns here, before the division below.
  if (t >= seconds) return to;
  return from * Exp(t / seconds * Log(to / from));
}

double NoteHz(double midiNote) { return 440.0 * Pow(2.0, (midiNote - 69.0) / 12.0); }

Samples Tone(Wave wave, double seconds, const Pitch& pitch, double pulseWidth) {
  Samples out(SampleCount(seconds));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    double hz = pitch.hz.At(t);
    if (pitch.vibratoCents != 0.0) hz *= Pow(2.0, pitch.vibratoCents / 1200.0 * SinCycles(pitch.vibratoHz * t));
    // Half a cycle per sample is the Nyquist limit; the cap also keeps Blep's two windows from
    // overlapping.
    const double dt = std::min(hz / SAMPLE_RATE, 0.5);
    out[i] = Oscillate(wave, phase, dt, pulseWidth);
    // Accumulating the phase lets a glide or vibrato bend the pitch without a jump in the wave.
    phase = Wrap(phase + dt);
  }
  return out;
}

Samples Noise(double seconds, NoiseSource& noise) {
  Samples out(SampleCount(seconds));
  // One draw per sample: a change of length or call order alters all later noise from the same
  // source.
  for (double& sample : out) sample = noise.White();
  return out;
}

void Envelope(Samples& sound, const Adsr& adsr, double gateSeconds) {
  const auto held = [&adsr](double t) {
    if (t < adsr.attack) return t / adsr.attack;
    if (adsr.decay <= 0.0) return adsr.sustain;
    return adsr.sustain + (1.0 - adsr.sustain) * Exp(-LN_1000 * (t - adsr.attack) / adsr.decay);
  };
  // The release starts from this level, so a gate that closes during the attack causes no jump.
  const double atGate = held(gateSeconds);
  for (size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    double level = 0.0;
    if (t < gateSeconds) {
      level = held(t);
    } else if (adsr.release > 0.0) {
      level = atGate * Exp(-LN_1000 * (t - gateSeconds) / adsr.release);
    }
    sound[i] *= level;
  }
}

void Strike(Samples& sound, double attack, double t60) { Envelope(sound, {attack, t60, 0.0, 0.0}); }

void Filter(Samples& sound, FilterMode mode, const Glide& cutoffHz, double q) {
  const double k = 1.0 / q;
  double g = 0.0;
  double a1 = 0.0;
  double a2 = 0.0;
  double a3 = 0.0;
  const auto tune = [&](double hz) {
    // In cycles, half the cutoff's phase step. The upper clamp keeps it at 0.225, short of the
    // quarter cycle where the tangent is infinite.
    const double half = std::clamp(hz, 10.0, 0.45 * SAMPLE_RATE) / (2.0 * SAMPLE_RATE);
    g = SinCycles(half) / CosCycles(half);  // tan(π·hz/rate)
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  };
  tune(cutoffHz.At(0.0));
  double ic1 = 0.0;
  double ic2 = 0.0;
  for (size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    // A fixed cutoff keeps the coefficients computed above; a sweep needs new ones for each sample
    // until it ends.
    if (t < cutoffHz.seconds) tune(cutoffHz.At(t));
    const double v0 = sound[i];
    const double v3 = v0 - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    // The trapezoidal integrators store twice the new output less the old state, so both must be
    // updated after v1 and v2 are known.
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    switch (mode) {
      case FilterMode::LowPass: sound[i] = v2; break;
      case FilterMode::HighPass: sound[i] = v0 - k * v1 - v2; break;
      case FilterMode::BandPass: sound[i] = k * v1; break;
    }
  }
}

Samples Resonate(const Samples& excitation, double hz, double t60) {
  // The decay per sample: multiplied over t60 seconds it comes to 1/1000, which is 60 dB.
  const double r = Exp(-LN_1000 / (t60 * SAMPLE_RATE));
  const double b1 = 2.0 * r * CosCycles(hz / SAMPLE_RATE);
  const double b2 = -r * r;
  // The ring is cut at the excitation's length, so a short burst needs trailing silence to be
  // heard dying away.
  Samples out(excitation.size());
  double y1 = 0.0;
  double y2 = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double y = excitation[i] + b1 * y1 + b2 * y2;
    y2 = y1;
    y1 = y;
    out[i] = y;
  }
  NormalizePeak(out, 0.0);
  return out;
}

void MixInto(Samples& into, const Samples& sound, double gain, double atSeconds) {
  const size_t start = SampleCount(atSeconds);
  if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0);
  for (size_t i = 0; i < sound.size(); ++i) into[start + i] += gain * sound[i];
}

void MixLooped(Samples& loop, const Samples& sound, double gain, size_t atSample) {
  if (loop.empty()) return;
  // A sound longer than the loop keeps wrapping and adds onto itself.
  size_t at = atSample % loop.size();
  for (double sample : sound) {
    loop[at] += gain * sample;
    if (++at == loop.size()) at = 0;
  }
}

void Scale(Samples& sound, double gain) {
  for (double& sample : sound) sample *= gain;
}

void SoftClip(Samples& sound, double drive) {
  // Must not be zero, so neither may the drive. At a drive of 1.8, an input of 0.5 comes out near
  // 0.76 and 1 stays 1.
  const double full = Tanh(drive);
  for (double& sample : sound) sample = Tanh(drive * sample) / full;
}

void FadeOut(Samples& sound, double seconds) {
  const size_t n = std::min(SampleCount(seconds), sound.size());
  // Counts back from the end: with n = 4 the last four samples are scaled by 0.75, 0.5, 0.25 and
  // 0.
  for (size_t j = 0; j < n; ++j) sound[sound.size() - 1 - j] *= static_cast<double>(j) / n;
}

double Peak(const Samples& sound) {
  double peak = 0.0;
  for (double sample : sound) peak = std::max(peak, std::fabs(sample));
  return peak;
}

double Rms(const Samples& sound) {
  if (sound.empty()) return 0.0;
  double sum = 0.0;
  for (double sample : sound) sum += sample * sample;
  return std::sqrt(sum / static_cast<double>(sound.size()));
}

void NormalizePeak(Samples& sound, double peakDb) {
  const double peak = Peak(sound);
  // Silence has no peak to scale by and is left as it is.
  if (peak > 0.0) Scale(sound, DbToGain(peakDb) / peak);
}

}  // namespace slugger::sound
