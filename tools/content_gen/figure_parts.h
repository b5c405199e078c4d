// What tells one batter or pitcher figure from another (build, colours, headgear, props) and the builder
// that turns such a description into a template on the shared joints of FigureRig.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "prefab.h"

namespace slugger::content_gen {

// Worn on the head, built in the head's space.
enum class Gear {
  Cap,         // a ball cap with its peak forward
  CapBack,     // the same worn backwards
  Helmet,      // a batting helmet with an ear flap
  ArmyHelmet,  // a wide, flat-rimmed helmet
  Hair,        // a short crop
  LongHair,    // hair down the back
  Ponytail,
  Afro,
  Mohawk,
  Topknot,  // a wrestler's oiled knot
  Bald,     // a shine on top
  Beard,
  Moustache,
  Hood,          // a cloth hood with an eye slit
  WrestlerMask,  // a full mask with eye patches and a crest
  PandaEars,     // round ears and eye patches
  CatEars,
  BunnyEars,
  BearEars,
  Horns,
  ChefHat,
  BrimHat,  // a round brimmed hat
  CowboyHat,
  Bandana,
  Headband,
  EyePatch,
  Goggles,
  Visor,         // a glowing band across a closed helmet
  ArmourHelmet,  // a closed metal shell over the head
  Antenna,
  Crown,
  Halo,
  PointedHat,
  Plume,   // a crest standing on a helmet
  Flame,   // a wisp of flame on top
  Spikes,  // a crown of cones
};

// Worn on the body, built in Body's space (the hands' props on the arms).
enum class Prop {
  Belt,
  ChampionBelt,  // a wide belt with a plate
  Cape,
  Number,  // a number patch on the back
  ChestNumber,
  Backpack,
  Robe,  // a long skirt from the hips
  Sash,  // a band across the chest
  Apron,
  Mawashi,  // a wrestler's thick belt
  Gloves,   // big padded fists
  ArmBands,
  Bracelets,
  ShoulderPads,
  ChestDisc,  // a glowing disc on the chest
  Scarf,
  Tail,
  Wings,
  Wisp,  // a cone of smoke below the waist
  BackSpikes,
  Stripes,  // bands across the shirt
  Vest,
  Beads,
};

struct FigurePalette {
  std::string skin;
  std::string shirt;
  std::string trousers;
  std::string shoes;
  std::string accent;  // caps, belts, numbers
  std::string hair;    // hair, and the headgear's second colour
};

struct FigureRecipe {
  std::string name;
  float stretch = 1.0f;  // heights (1 is about 3.7 units tall)
  float girth = 1.0f;    // widths of the torso and hips
  float headSize = 1.0f;
  float limbs = 1.0f;  // thickness of the arms and legs
  Shape torso = Shape::Capsule;
  FigurePalette colours;
  std::vector<Gear> gear;
  std::vector<Prop> props;
  // Sleeves in the shirt's colour (else bare arms in the skin's).
  bool sleeves = true;
  // The flame a batter's home runs fly with (a HomeRunStyle effect name); empty for the missile alone.
  std::string homeRunEffect;
};

// A part of `size` (its full extents: a sphere's diameters, a capsule's width, height and depth) centred
// at `position`. A capsule keeps round caps however long it is: its mesh is built to the part's
// proportions rather than stretched from a round one.
Json Piece(std::string_view name, Shape shape, const Look& look, const glm::vec3& position, const glm::vec3& size,
           const glm::vec3& rotation = glm::vec3(0.0f));

// WriteContent with every real number rounded to a ten-thousandth (and no "-0"): the files read as if
// written by hand, and the last bits of the float arithmetic that made them never show.
bool WriteFigureContent(const std::filesystem::path& root, std::string_view resourcePath, const Json& document);

// The template of one figure: the root named after it, with an Animator playing `controller`.
Json BuildFigure(const FigureRecipe& recipe, const std::string& controller);

}  // namespace slugger::content_gen
