/*
 * Renders each clip by running its recipe with a freshly seeded noise source, then fading the end
 * and setting the peak level. A recipe builds layers from tones, filtered noise or struck
 * resonances, shapes each with an envelope and mixes them into one buffer at chosen gains and
 * start times. The noise source is shared by all layers of a clip, so adding, removing or
 * reordering a random draw alters the draws after it in that clip alone. Gains inside a recipe set
 * the balance between layers; the final loudness comes from the table.
 */
#include "effects.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace slugger::sound {

namespace {

using enum FilterMode;

// A resonant mode of a struck body: its frequency, how long it rings, and its share of the sound.
struct Mode {
  double hz;
  double t60;
  double gain;
};

// A partial of a struck tone: its frequency and ring time relative to the note's, and its share.
struct Partial {
  // Multiplies the note's frequency: 3.01 on a 1000 Hz note sounds at 3010 Hz.
  double ratio;
  // Multiplies the ring time handed to Partials, so 0.5 on a 0.6 s note gives 0.3 s.
  double t60;
  double gain;
};

// Sine partials of `hz`, each struck and dying on its own.
Samples Partials(double hz, double seconds, double t60, std::initializer_list<Partial> partials) {
  Samples out = Silence(seconds);
  for (const Partial& partial : partials) {
    // Partials above 16 kHz are dropped whole and the rest keep their gains. For Bell at 3000 Hz,
    // 5.43 lands on 16290 Hz and is skipped, while 4.17 at 12510 Hz stays.
    if (hz * partial.ratio > 16000.0) continue;
    Samples s = Tone(Wave::Sine, seconds, Hz(hz * partial.ratio));
    Strike(s, 0.001, t60 * partial.t60);
    MixInto(out, s, partial.gain);
  }
  return out;
}

// A few milliseconds of noise: the impact that sets a body ringing, padded to `seconds`.
Samples Impact(NoiseSource& noise, double seconds, double t60) {
  // The noise fills the whole length and the fast decay leaves only its start audible; the quiet
  // remainder is the room in which Body's modes ring.
  Samples s = Noise(seconds, noise);
  Strike(s, 0.0002, t60);
  return s;
}

// Feeds the same excitation through one resonator per mode and sums the results. The output is
// exactly as long as the excitation, so a short burst must already be padded to the full ring time
// or the tail is cut.
Samples Body(const Samples& excitation, std::initializer_list<Mode> modes) {
  Samples out(excitation.size(), 0.0);
  for (const Mode& mode : modes) MixInto(out, Resonate(excitation, mode.hz, mode.t60), mode.gain);
  return out;
}

// Band-passed noise that swells and fades: air rushing past something fast.
Samples Whoosh(NoiseSource& noise, double seconds, const Glide& centreHz, double q, double attack, double t60) {
  Samples s = Noise(seconds, noise);
  Filter(s, BandPass, centreHz, q);
  Envelope(s, {attack, t60});
  return s;
}

// A struck tone with nearly harmonic partials; the upper ones fade sooner, as in a real bell bar.
// `brightness` scales the partials above the fundamental.
Samples Bell(double hz, double seconds, double t60, double brightness) {
  // With a brightness of 0.5 the second partial enters at 0.225 while the fundamental stays at 1.
  const double b = brightness;
  return Partials(
      hz, seconds, t60,
      {{1.0, 1.0, 1.0}, {2.0, 0.5, 0.45 * b}, {3.01, 0.33, 0.22 * b}, {4.17, 0.24, 0.12 * b}, {5.43, 0.18, 0.06 * b}});
}

// A wooden bar: a strong fundamental and the bar's fourth and tenth partials, which die quickly.
Samples Marimba(double hz, double seconds) {
  return Partials(hz, seconds, 0.35, {{1.0, 1.0, 1.0}, {3.93, 0.34, 0.25}, {9.9, 0.14, 0.06}});
}

// Two slightly detuned saws through a low-pass that opens at the onset, the "blat" of a horn.
Samples Brass(double midiNote, double seconds, double gate, double brightness) {
  const double hz = NoteHz(midiNote);
  // The second saw sits 0.08 of a semitone above the first, about 2 Hz at 440 Hz, so the pair
  // beats slowly and sounds thicker than one wave.
  Samples s = Tone(Wave::Saw, seconds, {hz, 5.0, 6.0});
  MixInto(s, Tone(Wave::Saw, seconds, Hz(NoteHz(midiNote + 0.08))), 0.7);
  // Both cutoffs follow the note, which keeps the timbre alike across pitches: at 400 Hz with a
  // brightness of 6 the filter opens from 600 to 2400 Hz.
  Filter(s, LowPass, {hz * 1.5, hz * brightness, 0.06}, 1.1);
  // The note is held for `gate` seconds and then released over 0.15 s, so `seconds` should be at
  // least gate + 0.15. The last notes of LevelUp fit this way: 0.7 + 0.15 is under their 0.87 s.
  Envelope(s, {0.015, 0.35, 0.7, 0.15}, gate);
  return s;
}

// Noise that wanders slowly between -1 and 1, for the swell and ebb of many voices.
Samples Wander(NoiseSource& noise, double seconds, double hz) {
  Samples s = Noise(seconds, noise);
  Filter(s, LowPass, hz);
  // Low-passing at a few hertz leaves very little signal; raising the peak to full scale is what
  // makes the -1 to 1 range hold for callers that use this as a gain.
  NormalizePeak(s, 0.0);
  return s;
}

Samples Throw(NoiseSource& noise) {
  Samples s = Whoosh(noise, 0.5, {500, 2400, 0.22}, 1.2, 0.13, 0.4);
  MixInto(s, Whoosh(noise, 0.5, {250, 700, 0.22}, 0.8, 0.12, 0.35), 0.5);
  return s;
}

Samples Swing(NoiseSource& noise) {
  Samples s = Whoosh(noise, 0.3, {300, 1100, 0.12}, 1.5, 0.07, 0.22);
  MixInto(s, Whoosh(noise, 0.3, {150, 350, 0.12}, 1.0, 0.06, 0.2), 0.7);
  return s;
}

Samples Hit(NoiseSource& noise) {
  const Samples impact = Impact(noise, 0.22, 0.005);
  // The higher a mode, the shorter it rings, from 0.08 s at 620 Hz to 0.02 s at 3900 Hz, which
  // gives a dry knock rather than a chime.
  Samples s =
      Body(impact, {{620, 0.08, 0.6}, {1080, 0.06, 0.7}, {1750, 0.045, 0.8}, {2650, 0.03, 0.6}, {3900, 0.02, 0.4}});
  // Filter works in place, so the crack takes a copy; starting from the same impact keeps it
  // aligned with the body's onset.
  Samples crack = impact;
  Filter(crack, HighPass, 1500);
  MixInto(s, crack, 5.0);
  SoftClip(s, 1.5);
  return s;
}

Samples HitHomerun(NoiseSource& noise) {
  constexpr double LENGTH = 2.6;
  // Padded to the full clip because the modes mixed in below ring for up to 1.4 s.
  const Samples impact = Impact(noise, LENGTH, 0.008);
  Samples s =
      Body(impact, {{520, 0.14, 0.8}, {900, 0.11, 0.8}, {1460, 0.08, 0.8}, {2300, 0.06, 0.6}, {3500, 0.04, 0.4}});
  Samples crack = impact;
  Filter(crack, HighPass, 1000);
  MixInto(s, crack, 5.0);
  Samples thump = Tone(Wave::Sine, LENGTH, {{140, 60, 0.08}});
  Strike(thump, 0.001, 0.25);
  MixInto(s, thump, 0.6);
  // The ring that hangs in the air after a clean strike.
  MixInto(s, Body(impact, {{2093, 1.4, 0.1}, {3136, 1.0, 0.06}}));
  // Clipping comes before the crowd is added, so the loud strike is squashed without distorting
  // the voices.
  SoftClip(s, 1.3);

  // The crowd rising: bands of noise in the range of voices, each ebbing on its own.
  constexpr double CROWD = LENGTH - 0.1;
  Samples crowd = Silence(CROWD);
  // Each band draws its own noise and its own ebb, so the bands rise and fall independently
  // instead of pulsing as one.
  for (double centre : {300, 400, 550, 700, 900, 1150, 1500, 2000}) {
    Samples voices = Noise(CROWD, noise);
    Filter(voices, BandPass, centre, 1.5);
    const Samples ebb = Wander(noise, CROWD, 4.0);
    // The gain moves between 0.3 and 1, so a band ebbs but never falls silent. Both buffers are
    // made with the length CROWD, which keeps the shared index in range.
    for (size_t i = 0; i < voices.size(); ++i) voices[i] *= 0.65 + 0.35 * ebb[i];
    MixInto(crowd, voices);
  }
  Filter(crowd, LowPass, 3000);
  Envelope(crowd, {0.9, 2.8});
  // Levelling the sum of eight bands first makes the 0.5 below a share of full scale, whatever the
  // bands add up to.
  NormalizePeak(crowd, 0.0);
  // The crowd is 0.1 s shorter than the clip, so starting it 0.1 s late makes both end together.
  MixInto(s, crowd, 0.5, 0.1);
  return s;
}

Samples BuildingHit(NoiseSource& noise) {
  constexpr double LENGTH = 0.75;
  Samples s = Tone(Wave::Sine, LENGTH, {{110, 38, 0.2}});
  Strike(s, 0.002, 0.45);
  Samples rumble = Noise(LENGTH, noise);
  Filter(rumble, LowPass, 350);
  Strike(rumble, 0.001, 0.25);
  MixInto(s, rumble, 2.0);
  MixInto(s, Body(Impact(noise, LENGTH, 0.004), {{240, 0.15, 0.5}, {410, 0.1, 0.3}}));
  Samples crumble = Noise(LENGTH, noise);
  Filter(crumble, BandPass, 900, 0.8);
  Strike(crumble, 0.001, 0.3);
  MixInto(s, crumble, 3.0);
  Samples crash = Noise(LENGTH, noise);
  Filter(crash, HighPass, 1800);
  Strike(crash, 0.001, 0.5);
  MixInto(s, crash, 0.3);
  // Debris: small hard pieces landing, more of them early.
  for (int i = 0; i < 16; ++i) {
    const double u = noise.Uniform();
    // Squaring crowds the pieces towards the start: a draw of 0.5 lands at 0.17 s, and a draw near
    // 1 at almost 0.62 s.
    const double at = 0.02 + 0.6 * u * u;
    Samples piece = Noise(0.12, noise);
    Filter(piece, BandPass, noise.Range(1200, 5000), 3.0);
    Strike(piece, 0.0005, noise.Range(0.03, 0.09));
    // Later pieces are quieter: the first factor falls from about 0.97 at 0.02 s to 0.11 at 0.62
    // s. It stays positive only while the latest start is below 0.7 s.
    MixInto(s, piece, (1.0 - at / 0.7) * noise.Range(0.5, 1.0), at);
  }
  // Holds the clip to its nominal length. The latest piece ends by 0.74 s, so with these times no
  // debris is cut.
  s.resize(SampleCount(LENGTH));
  SoftClip(s, 2.0);
  return s;
}

// Draws no noise, but keeps the parameter because the recipe table's function pointer requires
// this signature.
Samples EnergyUpHit(NoiseSource&) {
  constexpr double LENGTH = 0.7;
  Samples s = Silence(LENGTH);
  int step = 0;
  for (double note : {84, 88, 91}) {
    const double at = 0.065 * step;
    // Each chime is shortened by its own start time, so all end with the clip; the gains climb
    // 0.8, 0.9, 1.0 towards the top note.
    MixInto(s, Bell(NoteHz(note), LENGTH - at, 0.5, 0.6), 0.8 + 0.1 * step, at);
    ++step;
  }
  return s;
}

Samples EnergyUpHomerun(NoiseSource& noise) {
  constexpr double LENGTH = 1.5;
  Samples s = Silence(LENGTH);
  int step = 0;
  for (double note : {84, 88, 91, 96, 100, 103}) {
    const double at = 0.06 * step;
    MixInto(s, Bell(NoteHz(note), LENGTH - at, 0.9, 0.9), 0.8 + 0.05 * step, at);
    ++step;
  }
  // Sparkles from the pentatonic scale above the last chime.
  static constexpr double SPARKLES[] = {96, 98, 100, 103, 105, 108};
  for (int i = 0; i < 10; ++i) {
    // The first sparkle comes at 0.35 s, just after the last chime at 0.30 s. The last starts by
    // about 1.10 s, leaving 0.4 s for its 0.35 s ring.
    const double at = 0.35 + 0.08 * i + noise.Range(0.0, 0.03);
    // The modulus must match the number of entries in SPARKLES.
    const double note = SPARKLES[noise.NextBits() % 6];
    MixInto(s, Bell(NoteHz(note), LENGTH - at, 0.35, 0.5), 0.3 * (1.0 - 0.07 * i), at);
  }
  Samples shimmer = Noise(LENGTH, noise);
  Filter(shimmer, HighPass, 6000);
  Envelope(shimmer, {0.3, 0.9});
  MixInto(s, shimmer, 0.1);
  return s;
}

Samples EnergyDown(NoiseSource&) {
  constexpr double LENGTH = 0.7;
  // One pitch shared by both waves, so they fall the octave from 74 to 62 in step; the low-pass
  // below closes over the same 0.5 s.
  const Pitch falling{{NoteHz(74), NoteHz(62), 0.5}, 6.0, 25.0};
  Samples s = Tone(Wave::Square, LENGTH, falling);
  MixInto(s, Tone(Wave::Triangle, LENGTH, falling));
  Filter(s, LowPass, {2400, 500, 0.5}, 1.0);
  Envelope(s, {0.01, 0.5, 0.6, 0.15}, 0.5);
  return s;
}

Samples ResultHit(NoiseSource&) {
  constexpr double LENGTH = 0.16;
  // The three layers lie an octave apart and glide over the same 20 ms, so they fuse into a single
  // blip instead of a chord.
  Samples s = Tone(Wave::Sine, LENGTH, {{1400, 1760, 0.02}});
  MixInto(s, Tone(Wave::Sine, LENGTH, {{2800, 3520, 0.02}}), 0.2);
  MixInto(s, Tone(Wave::Triangle, LENGTH, {{700, 880, 0.02}}), 0.3);
  Strike(s, 0.002, 0.14);
  return s;
}

Samples ResultEmptySwing(NoiseSource& noise) {
  constexpr double LENGTH = 0.2;
  Samples s = Tone(Wave::Sine, LENGTH, {{300, 150, 0.06}});
  Strike(s, 0.003, 0.15);
  Samples knock = Noise(LENGTH, noise);
  Filter(knock, LowPass, 1200);
  Strike(knock, 0.001, 0.04);
  MixInto(s, knock, 2.0);
  // A second low-pass over the whole mix dulls thud and knock together.
  Filter(s, LowPass, 1500);
  return s;
}

Samples ResultTotal(NoiseSource&) {
  constexpr double LENGTH = 1.0;
  Samples s = Silence(LENGTH);
  for (double note : {72, 76, 79, 84, 88}) {
    MixInto(s, Tone(Wave::Saw, LENGTH, Hz(NoteHz(note - 0.05))));
    MixInto(s, Tone(Wave::Saw, LENGTH, Hz(NoteHz(note + 0.05))));
  }
  Filter(s, LowPass, {5000, 1400, 0.5}, 0.9);
  Envelope(s, {0.005, 0.9});
  // Ten saws add up to an arbitrary peak; levelling them here fixes the bell's 0.35 relative to
  // the chord.
  NormalizePeak(s, 0.0);
  MixInto(s, Bell(NoteHz(96), LENGTH, 0.6, 0.5), 0.35);
  return s;
}

Samples Money(NoiseSource& noise) {
  constexpr double LENGTH = 0.75;
  Samples s = Silence(LENGTH);
  int ping = 0;
  for (double at : {0.0, 0.045, 0.1, 0.13, 0.2, 0.26, 0.34, 0.43}) {
    // A coin's partials are far from harmonic; that is what makes it sound like metal.
    const Samples coin = Partials(noise.Range(2200, 3600), LENGTH - at, 0.35,
                                  {{1.0, 1.0, 1.0}, {1.47, 0.7, 0.6}, {2.09, 0.5, 0.4}, {2.56, 0.35, 0.25}});
    // Each coin is 0.08 quieter than the one before, from 1.0 down to 0.44 for the eighth.
    MixInto(s, coin, 1.0 - 0.08 * ping, at);
    Samples tick = Noise(0.02, noise);
    Filter(tick, HighPass, 4000);
    Strike(tick, 0.0003, 0.01);
    MixInto(s, tick, 0.5, at);
    ++ping;
  }
  return s;
}

Samples LevelUp(NoiseSource&) {
  constexpr double LENGTH = 1.2;
  Samples s = Silence(LENGTH);
  int step = 0;
  for (double note : {67, 72, 76}) {
    // The pickup notes start at 0, 0.11 and 0.22 s; their 0.09 s gates close before the next one
    // begins, which keeps them detached.
    const double at = 0.11 * step++;
    MixInto(s, Brass(note, LENGTH - at, 0.09, 6.0), 0.8, at);
  }
  // Three steps of 0.11 s, so the held chord falls on the next beat of the pickup; change the two
  // together.
  constexpr double LAST = 0.33;
  MixInto(s, Brass(79, LENGTH - LAST, 0.7, 7.0), 1.0, LAST);
  MixInto(s, Brass(72, LENGTH - LAST, 0.7, 5.0), 0.5, LAST);
  MixInto(s, Brass(76, LENGTH - LAST, 0.7, 5.0), 0.5, LAST);
  NormalizePeak(s, 0.0);
  MixInto(s, Bell(NoteHz(91), LENGTH - LAST, 0.8, 0.5), 0.25, LAST);
  return s;
}

Samples StatusButton(NoiseSource&) {
  constexpr double LENGTH = 0.45;
  Samples s = Marimba(NoteHz(86), LENGTH);
  // Seven semitones higher and 75 ms later, shortened by that delay so it ends with the first
  // note.
  MixInto(s, Marimba(NoteHz(93), LENGTH - 0.075), 1.0, 0.075);
  return s;
}

Samples DrinkPopup(NoiseSource& noise) {
  constexpr double LENGTH = 0.6;
  Samples s = Silence(LENGTH);
  // Bubbles rise in pitch as they grow towards the surface.
  for (double at : {0.0, 0.05, 0.09, 0.15, 0.2, 0.26}) {
    // Kept in a variable because the glide's start and end must come from the same draw: a 400 Hz
    // bubble rises to 1000 Hz.
    const double hz = noise.Range(350, 800);
    Samples bubble = Tone(Wave::Sine, 0.08, {{hz, hz * 2.5, 0.06}});
    Strike(bubble, 0.002, 0.06);
    MixInto(s, bubble, noise.Range(0.4, 0.7), at);
  }
  constexpr double POP = 0.33;
  Samples pop = Tone(Wave::Sine, 0.1, {{250, 1500, 0.04}});
  Strike(pop, 0.001, 0.08);
  MixInto(s, pop, 1.0, POP);
  Samples click = Noise(0.02, noise);
  Filter(click, HighPass, 3000);
  Strike(click, 0.0003, 0.01);
  MixInto(s, click, 0.4, POP);
  MixInto(s, Bell(NoteHz(96), LENGTH - POP - 0.02, 0.25, 0.5), 0.35, POP + 0.02);
  s.resize(SampleCount(LENGTH));
  return s;
}

Samples Start(NoiseSource& noise) {
  constexpr double LENGTH = 0.85;
  constexpr double HZ = 2700;
  constexpr double TRILL = 26;  // the pea rattling in the whistle
  const Pitch trill{HZ, TRILL, 90};
  Samples s = Tone(Wave::Sine, LENGTH, trill);
  MixInto(s, Tone(Wave::Sine, LENGTH, {2 * HZ, TRILL, 90}), 0.1);
  Samples breath = Noise(LENGTH, noise);
  Filter(breath, BandPass, HZ, 6.0);
  MixInto(s, breath, 0.25);
  const Samples flutter = Tone(Wave::Sine, LENGTH, Hz(TRILL));
  // The loudness swings between 0.5 and 1 at the trill's rate, so the whistle flutters in level as
  // well as in pitch.
  for (size_t i = 0; i < s.size(); ++i) s[i] *= 0.75 + 0.25 * flutter[i];
  Envelope(s, {0.015, 0.2, 0.8, 0.08}, 0.7);
  return s;
}

Samples Fighting(NoiseSource& noise) {
  constexpr double LENGTH = 0.7;
  Samples s = Tone(Wave::Sine, LENGTH, {{180, 45, 0.15}});
  Strike(s, 0.002, 0.5);
  Scale(s, 0.6);
  // One impact drives both the crack and the clang below; its full-length padding gives the 0.5 s
  // mode room to ring.
  const Samples impact = Impact(noise, LENGTH, 0.004);
  Samples crack = impact;
  Filter(crack, HighPass, 1200);
  MixInto(s, crack, 4.0);
  Samples body = Tone(Wave::Square, LENGTH, {{260, 110, 0.1}});
  Filter(body, LowPass, 1200);
  Strike(body, 0.002, 0.25);
  MixInto(s, body, 0.6);
  // A metallic clang over the punch: clashing partials that ring a little.
  MixInto(s, Body(impact, {{430, 0.5, 0.6}, {1160, 0.35, 0.5}, {1850, 0.25, 0.4}, {2750, 0.2, 0.25}}));
  SoftClip(s, 2.0);
  return s;
}

Samples NewEnemy(NoiseSource& noise) {
  constexpr double LENGTH = 1.8;
  Samples s = Silence(LENGTH);
  struct Stab {
    double at;
    // Seconds the brass is held; it also selects the drum's ring time below.
    double gate;
    // Note numbers for the brass, each mixed as its own voice.
    std::vector<double> chord;
    double bass;
  };
  // Two short diminished stabs, then a held one a semitone lower: dun, dun, duuun.
  for (const Stab& stab :
       {Stab{0.0, 0.14, {62, 65, 68}, 38}, Stab{0.24, 0.14, {62, 65, 68}, 38}, Stab{0.48, 1.0, {61, 64, 67, 70}, 37}}) {
    const double length = LENGTH - stab.at;
    for (double note : stab.chord) MixInto(s, Brass(note, length, stab.gate, 5.0), 0.5, stab.at);
    MixInto(s, Brass(stab.bass, length, stab.gate, 4.0), 0.6, stab.at);
    const double drum = NoteHz(stab.bass);
    // The drum starts 5% sharp and settles within 50 ms, like a skin slackening after the blow.
    Samples timpani = Tone(Wave::Sine, length, {{drum * 1.05, drum, 0.05}});
    MixInto(timpani, Tone(Wave::Sine, length, Hz(drum * 1.5)), 0.3);
    // The held stab, with a gate of 1.0, gets the long 1.2 s ring; the two short ones get 0.4 s,
    // so they stay separate.
    Strike(timpani, 0.002, stab.gate > 0.5 ? 1.2 : 0.4);
    Samples mallet = Noise(length, noise);
    Filter(mallet, LowPass, 200);
    Strike(mallet, 0.001, 0.05);
    MixInto(timpani, mallet, 1.5);
    MixInto(s, timpani, 1.2, stab.at);
  }
  // The 0.48 here and in the mix below is the start of the held stab; all three must move
  // together.
  Samples rumble = Noise(LENGTH - 0.48, noise);
  Filter(rumble, LowPass, 120);
  Envelope(rumble, {0.5, 1.5});
  MixInto(s, rumble, 1.0, 0.48);
  SoftClip(s, 1.2);
  return s;
}

// The seed of a clip: FNV-1a of its name.
uint64_t SeedOf(const char* name) {
  // Each byte is XORed in before the multiply, and the 64-bit product wraps by design. The cast to
  // unsigned char keeps the hash the same whether plain char is signed or not.
  uint64_t hash = 0xCBF29CE484222325ull;
  for (const char* c = name; *c != '\0'; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 0x100000001B3ull;
  return hash;
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. A name's spelling also feeds the seed: respelling one changes the clip's random draws as
// well as its file name.
const std::vector<EffectRecipe>& EffectRecipes() {
  static const std::vector<EffectRecipe> RECIPES = {
      {"SE_Throw", -4.0, Throw},
      {"SE_Swing", -5.0, Swing},
      {"SE_Hit", -1.0, Hit},
      {"SE_Hit_homerun", -1.0, HitHomerun},
      {"Building_hit", -3.0, BuildingHit},
      {"enargy_up_hit", -4.0, EnergyUpHit},
      {"enargy_up_homerun", -3.0, EnergyUpHomerun},
      {"energy_down", -9.0, EnergyDown},
      {"Result_hit", -4.0, ResultHit},
      {"Result_empty_swing", -4.0, ResultEmptySwing},
      {"Result_total", -4.0, ResultTotal},
      {"SE_Money_2", -3.0, Money},
      {"SE_level_up", -3.0, LevelUp},
      {"SE_status_btn", -4.0, StatusButton},
      {"powerupdrink_popup", -3.0, DrinkPopup},
      {"start", -9.0, Start},
      {"Fighting", -2.0, Fighting},
      {"new_enemy", -6.0, NewEnemy},
  };
  return RECIPES;
}

Samples RenderEffect(const EffectRecipe& recipe) {
  // A new source on every call, so rendering the same recipe again repeats the same draws.
  NoiseSource noise(SeedOf(recipe.name));
  Samples s = recipe.make(noise);
  FadeOut(s, 0.01);
  // Levelling follows the fade, so the peak is measured on what is really left: -4 dBFS puts the
  // loudest sample near 0.63 of full scale.
  NormalizePeak(s, recipe.peakDb);
  return s;
}

}  // namespace slugger::sound
