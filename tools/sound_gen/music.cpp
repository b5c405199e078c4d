#include "music.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace slugger::sound {

namespace {

using enum FilterMode;

constexpr int BPM = 126;
// A sixteenth note. At this tempo it is a whole number of samples, so every beat falls on a sample
// and the loop is exactly a whole number of bars.
constexpr size_t STEP = SAMPLE_RATE * 60 / (BPM * 4);
static_assert(SAMPLE_RATE * 60 % (BPM * 4) == 0, "the tempo must put every sixteenth on a sample");
constexpr double STEP_SECONDS = static_cast<double>(STEP) / SAMPLE_RATE;
constexpr int STEPS_PER_BAR = 16;
constexpr int BARS_PER_SECTION = 8;
constexpr size_t BAR = STEP * STEPS_PER_BAR;

// One bar of rhythm, a character per sixteenth. Drums: 'x' a hit, '.' a soft hit, 'o' an open hat.
// Bass: 'R' the chord's root, 'O' its octave, 'F' its fifth, each held through the '-' after it.
// Chords: 'x' a short stab, 'P' a pad held through the '-' after it. Anything else is a rest.
struct Groove {
  std::string_view kick;
  std::string_view snare;
  std::string_view hats;
  std::string_view bass;
  std::string_view chords;
};

constexpr Groove DRIVE{"x---x---x---x---", "----x-------x---", "--x---x---x---x-", "R-O-R-O-R-O-R-O-",
                       "--x---x---x---x-"};
constexpr Groove FLOAT{"x-------x-x-----", "----x-------x---", ".-.-.-.-.-.-.-.-", "R-----F-R-----O-",
                       "P---------------"};
constexpr Groove DRIVE_BUSY{"x---x---x---x---", "----x-------x---", "-.o.-.x.-.o.-.x.", "R-O-R-O-R-O-R-O-",
                            "--x---x---x---x-"};
// The snare of a section's last bar when it fills: the backbeat, then sixteenths rising into what follows.
constexpr std::string_view FILL = "----x---xxxxxxxx";

struct Section {
  std::string_view chords;  // one chord a bar
  // Notes with their lengths in sixteenths ("E5:2"), "r" a rest; '|' between bars is for the reader.
  std::string melody;
  Groove groove;
  bool crash;         // a cymbal on the first beat
  bool fill;          // a snare fill at the end of the last bar
  bool glockenspiel;  // bells double the melody an octave up
};

// The theme, a lighter bridge, and the theme again with a brighter answer and bells.
std::vector<Section> Sections() {
  const std::string theme =
      "E5:2 G5:2 C6:3 B5:1 C6:2 G5:2 E5:4 | D5:2 G5:2 B5:3 A5:1 B5:2 D6:2 B5:4 | "
      "C6:2 B5:2 A5:2 E5:2 A5:4 C6:4 | A5:3 G5:1 F5:2 A5:2 C6:4 r:4 | ";
  return {
      {"C G Am F C G F G",
       theme + "E5:2 G5:2 C6:3 B5:1 C6:2 E6:2 D6:2 C6:2 | B5:2 D6:2 G6:4 F6:2 E6:2 D6:4 | "
               "C6:2 A5:2 F5:2 A5:2 C6:2 D6:2 E6:2 F6:2 | G6:4 F6:2 E6:2 D6:4 B5:4",
       DRIVE, true, false, false},
      {"F G Em Am Dm G C G",
       "A5:6 G5:2 F5:4 C5:4 | D5:2 G5:2 B5:4 A5:4 G5:4 | G5:6 E5:2 B5:4 G5:4 | A5:2 C6:2 E6:4 D6:4 C6:4 | "
       "F6:4 E6:2 D6:2 A5:4 F5:4 | G5:2 A5:2 B5:2 D6:2 G6:8 | E6:3 D6:1 C6:2 G5:2 E6:3 D6:1 C6:4 | "
       "D6:2 B5:2 G5:2 B5:2 D6:4 G5:2 A5:2",
       FLOAT, true, true, false},
      // The loop ends here: the last bar rests, so it runs back into the start without a bump.
      {"C G Am F C G F G",
       theme + "G6:2 E6:2 C6:2 E6:2 G6:3 A6:1 G6:2 E6:2 | D6:2 B5:2 G5:2 B5:2 D6:4 G6:4 | "
               "F6:2 E6:2 D6:2 C6:2 A5:2 C6:2 F6:4 | E6:2 D6:2 B5:2 G5:2 D6:4 r:4",
       DRIVE_BUSY, true, false, true},
  };
}

struct Note {
  int step;  // from the start of the section
  int length;
  int midi;
};

struct Chord {
  int root;                  // pitch class, 0 is C
  std::array<int, 3> triad;  // MIDI notes voiced close together around middle C
};

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    if (end > at && text.substr(at, end - at) != "|") words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// The pitch class of a note letter with an optional sharp or flat, consuming what it reads.
int PitchClass(std::string_view& name) {
  static constexpr int LETTERS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note name");
  int pc = LETTERS[name[0] - 'A'];
  name.remove_prefix(1);
  if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
    pc += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  return (pc + 12) % 12;
}

// The recipes are fixed text: a malformed one is a mistake in this file and stops the build.
std::vector<Note> ParseMelody(std::string_view text) {
  std::vector<Note> notes;
  int step = 0;
  for (std::string_view word : Words(text)) {
    const size_t colon = word.find(':');
    if (colon == std::string_view::npos) throw std::runtime_error("melody note without a length");
    const int length = std::stoi(std::string(word.substr(colon + 1)));
    std::string_view name = word.substr(0, colon);
    if (name != "r") {
      const int pc = PitchClass(name);
      if (name.size() != 1 || name[0] < '0' || name[0] > '9') throw std::runtime_error("bad octave");
      notes.push_back({step, length, 12 * (name[0] - '0' + 1) + pc});
    }
    step += length;
  }
  if (step != STEPS_PER_BAR * BARS_PER_SECTION) throw std::runtime_error("melody is not eight bars long");
  return notes;
}

// The lowest note at or above `low` with the pitch class `pc`.
int Place(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

Chord ParseChord(std::string_view name) {
  const int root = PitchClass(name);
  const bool minor = name == "m";
  if (!minor && !name.empty()) throw std::runtime_error("bad chord name");
  const int low = 55;  // G3
  return {root, {Place(root, low), Place(root + (minor ? 3 : 4), low), Place(root + 7, low)}};
}

// The drum kit: one sound per piece, struck the same way every time, as a drum machine does.
struct Kit {
  Samples kick;
  Samples snare;
  Samples hat;
  Samples openHat;
  Samples crash;
};

Kit MakeKit(NoiseSource& noise) {
  Kit kit;
  kit.kick = Tone(Wave::Sine, 0.45, {{150, 48, 0.06}});
  Strike(kit.kick, 0.001, 0.35);
  // The knock of the beater, which small speakers can still play.
  Samples knock = Tone(Wave::Sine, 0.45, {{320, 150, 0.03}});
  Strike(knock, 0.001, 0.05);
  MixInto(kit.kick, knock, 0.3);

  kit.snare = Noise(0.3, noise);
  Filter(kit.snare, HighPass, 1200);
  Strike(kit.snare, 0.001, 0.2);
  Samples shell = Tone(Wave::Sine, 0.3, {{220, 180, 0.02}});
  Strike(shell, 0.001, 0.1);
  MixInto(kit.snare, shell, 0.5);

  kit.hat = Noise(0.1, noise);
  Filter(kit.hat, HighPass, 7000, 0.9);
  Strike(kit.hat, 0.0005, 0.045);
  kit.openHat = Noise(0.4, noise);
  Filter(kit.openHat, HighPass, 7000, 0.9);
  Strike(kit.openHat, 0.0005, 0.3);

  kit.crash = Noise(2.0, noise);
  Filter(kit.crash, HighPass, 4500);
  Strike(kit.crash, 0.002, 1.8);
  return kit;
}

Samples Bass(int midi, int steps) {
  const double gate = steps * STEP_SECONDS * 0.85;
  const double hz = NoteHz(midi);
  Samples s = Tone(Wave::Saw, gate + 0.1, Hz(hz));
  MixInto(s, Tone(Wave::Square, gate + 0.1, Hz(hz)), 0.5);
  Filter(s, LowPass, {1500, 380, 0.08}, 1.2);
  Envelope(s, {0.003, 0.25, 0.55, 0.04}, gate);
  return s;
}

// Two slightly detuned saws a note: wide and bright, cut short.
Samples Stab(const Chord& chord) {
  const double gate = 1.2 * STEP_SECONDS;
  Samples s = Silence(gate + 0.15);
  for (int note : chord.triad) {
    MixInto(s, Tone(Wave::Saw, gate + 0.15, Hz(NoteHz(note - 0.04))));
    MixInto(s, Tone(Wave::Saw, gate + 0.15, Hz(NoteHz(note + 0.04))));
  }
  Filter(s, LowPass, 2800, 0.8);
  Envelope(s, {0.003, 0.2, 0.3, 0.06}, gate);
  return s;
}

Samples Pad(const Chord& chord, int steps) {
  const double gate = steps * STEP_SECONDS - 0.05;
  Samples s = Silence(gate + 0.5);
  for (int note : chord.triad) {
    MixInto(s, Tone(Wave::Triangle, gate + 0.5, Hz(NoteHz(note))));
    MixInto(s, Tone(Wave::Saw, gate + 0.5, Hz(NoteHz(note + 0.06))), 0.3);
  }
  MixInto(s, Tone(Wave::Triangle, gate + 0.5, Hz(NoteHz(chord.triad[0] + 12))), 0.5);
  Filter(s, LowPass, 1400);
  Envelope(s, {0.12, 1.0, 0.7, 0.35}, gate);
  return s;
}

Samples Lead(int midi, int steps) {
  const double gate = steps * STEP_SECONDS - 0.02;
  const double hz = NoteHz(midi);
  Samples s = Tone(Wave::Square, gate + 0.1, {hz, 5.5, 10.0}, 0.3);
  MixInto(s, Tone(Wave::Triangle, gate + 0.1, Hz(hz)), 0.5);
  Filter(s, LowPass, 4200);
  Envelope(s, {0.005, 0.4, 0.6, 0.08}, gate);
  return s;
}

Samples Glockenspiel(int midi) {
  constexpr double LENGTH = 0.6;
  const double hz = NoteHz(midi);
  Samples s = Tone(Wave::Sine, LENGTH, Hz(hz));
  MixInto(s, Tone(Wave::Sine, LENGTH, Hz(hz * 2.76)), 0.2);
  Strike(s, 0.001, 0.5);
  return s;
}

void PlayDrums(Samples& drums, const Kit& kit, std::string_view pattern, const Samples& hit, size_t at, double gain) {
  for (int step = 0; step < STEPS_PER_BAR; ++step) {
    const char c = pattern[step];
    const size_t where = at + step * STEP;
    if (c == 'x') MixLooped(drums, hit, gain, where);
    if (c == '.') MixLooped(drums, hit, 0.45 * gain, where);
    if (c == 'o') MixLooped(drums, kit.openHat, gain, where);
  }
}

// Runs of a symbol and the '-' after it, as (step, length, symbol).
template <class Play>
void ForEachHeld(std::string_view pattern, Play play) {
  for (int step = 0; step < STEPS_PER_BAR; ++step) {
    if (pattern[step] == '-') continue;
    int length = 1;
    while (step + length < STEPS_PER_BAR && pattern[step + length] == '-') ++length;
    play(step, length, pattern[step]);
  }
}

// A feedback echo `steps` sixteenths behind: it fills the gaps between the phrases.
void Echo(Samples& sound, int steps, double feedback, double wet) {
  const size_t delay = steps * STEP;
  Samples echoes(sound.size(), 0.0);
  for (size_t i = delay; i < sound.size(); ++i) echoes[i] = sound[i - delay] + feedback * echoes[i - delay];
  MixInto(sound, echoes, wet);
}

// Runs a time-dependent effect on a loop as if it had been playing forever: on two copies end to end,
// keeping the second, whose start has heard the end of the first.
template <class Effect>
void ProcessLooped(Samples& loop, Effect effect) {
  Samples twice = loop;
  twice.insert(twice.end(), loop.begin(), loop.end());
  effect(twice);
  std::copy(twice.begin() + static_cast<std::ptrdiff_t>(loop.size()), twice.end(), loop.begin());
}

}  // namespace

Samples RenderMusic() {
  const std::vector<Section> sections = Sections();
  const size_t length = sections.size() * BARS_PER_SECTION * BAR;
  NoiseSource noise(0x70FA21C5B6ull);
  const Kit kit = MakeKit(noise);
  Samples drums(length, 0.0);
  Samples bass(length, 0.0);
  Samples chords(length, 0.0);
  Samples lead(length, 0.0);
  Samples bells(length, 0.0);

  for (size_t s = 0; s < sections.size(); ++s) {
    const Section& section = sections[s];
    const size_t sectionStart = s * BARS_PER_SECTION * BAR;
    const std::vector<std::string_view> names = Words(section.chords);
    if (names.size() != BARS_PER_SECTION) throw std::runtime_error("a section needs a chord a bar");
    if (section.crash) MixLooped(drums, kit.crash, 0.5, sectionStart);

    for (int b = 0; b < BARS_PER_SECTION; ++b) {
      const size_t at = sectionStart + b * BAR;
      const Groove& groove = section.groove;
      const Chord chord = ParseChord(names[b]);
      const bool filled = section.fill && b == BARS_PER_SECTION - 1;

      PlayDrums(drums, kit, groove.kick, kit.kick, at, 1.0);
      if (filled) {
        for (int step = 0; step < STEPS_PER_BAR; ++step) {
          if (FILL[step] == 'x') MixLooped(drums, kit.snare, 0.45 * (0.4 + 0.6 * step / 15.0), at + step * STEP);
        }
      } else {
        PlayDrums(drums, kit, groove.snare, kit.snare, at, 0.45);
      }
      PlayDrums(drums, kit, groove.hats, kit.hat, at, 0.45);

      const int root = Place(chord.root, 40);  // E2 and up
      ForEachHeld(groove.bass, [&](int step, int steps, char c) {
        const int interval = c == 'O' ? 12 : c == 'F' ? 7 : 0;
        if (c == 'R' || c == 'O' || c == 'F') MixLooped(bass, Bass(root + interval, steps), 1.0, at + step * STEP);
      });
      ForEachHeld(groove.chords, [&](int step, int steps, char c) {
        if (c == 'x') MixLooped(chords, Stab(chord), 1.0, at + step * STEP);
        if (c == 'P') MixLooped(chords, Pad(chord, steps), 0.6, at + step * STEP);
      });
    }

    for (const Note& note : ParseMelody(section.melody)) {
      const size_t at = sectionStart + note.step * STEP;
      MixLooped(lead, Lead(note.midi, note.length), 1.0, at);
      if (section.glockenspiel) MixLooped(bells, Glockenspiel(note.midi + 12), 1.0, at);
    }
  }

  ProcessLooped(lead, [](Samples& s) { Echo(s, 3, 0.35, 0.3); });
  ProcessLooped(bells, [](Samples& s) { Echo(s, 3, 0.3, 0.35); });

  Samples mix(length, 0.0);
  MixInto(mix, drums, 0.75);
  MixInto(mix, bass, 0.3);
  MixInto(mix, chords, 0.18);
  MixInto(mix, lead, 0.3);
  MixInto(mix, bells, 0.12);
  // Round off the kick's peaks, so the rest can sit louder under the same ceiling.
  NormalizePeak(mix, 0.0);
  SoftClip(mix, 1.8);
  // Nothing below the kick's fundamental (it only takes headroom), and no offset from the clipping.
  ProcessLooped(mix, [](Samples& s) { Filter(s, HighPass, 35); });
  NormalizePeak(mix, -3.0);
  return mix;
}

}  // namespace slugger::sound
