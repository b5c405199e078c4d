#include "figure_table.h"

#include <utility>

namespace slugger::content_gen {
namespace {

// Skin tones.
constexpr const char* FAIR = "#F5D2B3";
constexpr const char* LIGHT = "#EDBE94";
constexpr const char* TAN = "#D89B6A";
constexpr const char* BROWN = "#A8693F";
constexpr const char* DEEP = "#74462A";

struct Build {
  float stretch = 1.0f;
  float girth = 1.0f;
  float headSize = 1.0f;
  float limbs = 1.0f;
  Shape torso = Shape::Capsule;
};

FigureRecipe Figure(const char* name, Build build, FigurePalette colours, std::vector<Gear> gear,
                    std::vector<Prop> props, bool sleeves = true) {
  FigureRecipe recipe;
  recipe.name = name;
  recipe.stretch = build.stretch;
  recipe.girth = build.girth;
  recipe.headSize = build.headSize;
  recipe.limbs = build.limbs;
  recipe.torso = build.torso;
  recipe.colours = std::move(colours);
  recipe.gear = std::move(gear);
  recipe.props = std::move(props);
  recipe.sleeves = sleeves;
  return recipe;
}

// The batters whose home runs fly with a flame of their own; every other one flies with the missile alone.
constexpr std::pair<const char*, const char*> HOME_RUN_EFFECTS[] = {
    {"Char_D", "RocketMissileFire"},
    {"05_monk", "RocketMissileFire"},
    {"03_zumbocat", "RocketMissileFire"},
    {"02_old_zumboman", "FlamethrowerCartoonyFire"},
    {"char_H", "FlamethrowerCartoonyFire"},
    {"07_sumo", "FlamethrowerCartoonyFire"},
    {"08_ninja", "FlamethrowerCartoonyFire"},
    {"13_army", "FlamethrowerCartoonyFire"},
    {"11_lampspirit", "FlamethrowerCartoonyFire"},
    {"10_ironmanfake", "FlamethrowerCartoonyFire"},
    {"c19", "FlamethrowerCartoonyFire"},
    {"12_muaythai", "FlamethrowerSpikyRed"},
};

using enum Gear;
using enum Prop;

}  // namespace

std::vector<FigureRecipe> BatterFigures() {
  // Palette order: skin, shirt, trousers, shoes, accent, hair.
  std::vector<FigureRecipe> figures = {
      // The plain players: uniforms, caps and helmets, numbers on the back.
      Figure("Char_C", {}, {TAN, "#F2C14E", "#3A4A6B", "#2B2B2B", "#3CC86E", "#4A2F1B"}, {Cap, Hair}, {Number, Belt}),
      Figure("Char_A", {}, {LIGHT, "#FFFFFF", "#8A94A6", "#2B2B2B", "#E85D5D", "#5A3A22"}, {Cap, Hair},
             {Number, ChestNumber, Belt}),
      Figure("Char_D", {1.06f, 1.05f, 0.95f, 1.05f, Shape::Capsule},
             {DEEP, "#FFFFFF", "#FF9F1C", "#2B2B2B", "#FF9F1C", "#1E1E1E"}, {Helmet}, {Number, Belt}),
      Figure("Char_B", {0.97f, 0.95f, 1.05f, 1.0f, Shape::Cylinder},
             {FAIR, "#4FB3FF", "#FFFFFF", "#1F2A44", "#1F5FA8", "#C97B2E"}, {Helmet}, {Number, Belt}),
      // A panda: round, white with black limbs, ears and eye patches.
      Figure("06_panda", {0.95f, 1.3f, 1.25f, 1.25f, Shape::Sphere},
             {"#FAFAF5", "#FAFAF5", "#232323", "#232323", "#E85D5D", "#232323"}, {PandaEars}, {Belt}, false),
      // A noodle cook: tall white hat, headband, apron.
      Figure("04_ramenman", {1.0f, 1.05f, 1.0f, 1.0f, Shape::Box},
             {LIGHT, "#F2F2F2", "#3A3A3A", "#6B4A2B", "#E85D5D", "#1E1E1E"}, {ChefHat, Headband}, {Apron}),
      // A green-skinned brawler with a mohawk and a torn purple vest.
      Figure("01_zumboman", {1.02f, 1.1f, 1.0f, 1.1f, Shape::Capsule},
             {"#9CCB6A", "#7B4FA0", "#4A5A3A", "#3A2A1A", "#7B4FA0", "#2F3A1F"}, {Mohawk}, {Vest, Belt}, false),
      // A monk: bald, saffron robe, sash and beads.
      Figure("05_monk", {0.98f, 1.0f, 1.0f, 1.0f, Shape::Cylinder},
             {TAN, "#F29A2E", "#F29A2E", "#7A4A2A", "#C0392B", "#1E1E1E"}, {Bald}, {Robe, Sash, Beads}, false),
      // The brawler grown old: grey beard, brimmed hat, shorter and stooped.
      Figure("02_old_zumboman", {0.92f, 1.05f, 1.0f, 0.95f, Shape::Capsule},
             {"#A9C48A", "#6E5A8A", "#5A5A4A", "#3A2A1A", "#6B4A2B", "#D9D9D9"}, {BrimHat, Beard}, {Vest}),
      // A green cat with pointed ears and a tail.
      Figure("03_zumbocat", {0.94f, 0.95f, 1.15f, 0.95f, Shape::Capsule},
             {"#B5D98A", "#F2C14E", "#4A5A3A", "#3A2A1A", "#E85D5D", "#7FA85A"}, {CatEars}, {Tail, Scarf}),
      // A plain player with a ponytail and her cap on backwards.
      Figure("char_H", {0.96f, 0.92f, 1.0f, 0.9f, Shape::Capsule},
             {FAIR, "#FF8FB1", "#FFFFFF", "#E85D5D", "#8E44AD", "#2B1B12"}, {CapBack, Ponytail}, {Number, Belt}),
      // A wrestler of the ring: huge, bare, with a topknot and a thick belt.
      Figure("07_sumo", {0.95f, 1.75f, 1.0f, 1.45f, Shape::Sphere}, {LIGHT, LIGHT, LIGHT, LIGHT, "#1F5FA8", "#1E1E1E"},
             {Topknot}, {Mawashi}, false),
      // A ninja: dark hooded suit with an eye slit, red sash.
      Figure("08_ninja", {1.0f, 0.9f, 0.95f, 0.9f, Shape::Capsule},
             {LIGHT, "#2B2D42", "#2B2D42", "#1A1A24", "#C0392B", "#1E1E1E"}, {Hood}, {Sash, Belt}),
      // A masked ring wrestler with a cape and a champion's belt.
      Figure("09_luchalibre", {1.03f, 1.2f, 1.0f, 1.15f, Shape::Capsule},
             {BROWN, BROWN, "#1F5FA8", "#F2F2F2", "#1F5FA8", "#F2C14E"}, {WrestlerMask}, {Cape, ChampionBelt}, false),
      // A soldier: helmet, olive uniform, backpack.
      Figure("13_army", {1.02f, 1.05f, 1.0f, 1.0f, Shape::Box},
             {TAN, "#6B7A3A", "#8C7A4A", "#2B2B2B", "#55652E", "#3A4A22"}, {ArmyHelmet}, {Backpack, Belt}),
      // A kickboxer: headband, bare chest, big gloves, arm bands, red shorts.
      Figure("12_muaythai", {1.0f, 1.0f, 0.95f, 1.05f, Shape::Capsule},
             {BROWN, BROWN, "#E85D5D", BROWN, "#E85D5D", "#1E1E1E"}, {Headband, Hair}, {Gloves, ArmBands, Belt}, false),
      // A lamp spirit: pale blue, a flame on top, gold bracelets, a wisp below the waist.
      Figure("11_lampspirit", {1.05f, 1.15f, 1.05f, 1.1f, Shape::Capsule},
             {"#7FC8F8", "#7FC8F8", "#5EC2B7", "#5EC2B7", "#9FE6FF", "#2E3B4E"}, {Flame, Beard},
             {Wisp, Bracelets, Vest}, false),
      // An armoured hero: closed silver shell, teal visor and chest disc, shoulder pads.
      Figure("10_ironmanfake", {1.06f, 1.15f, 1.0f, 1.15f, Shape::Box},
             {"#B8C2CC", "#B8C2CC", "#8A94A6", "#5A6270", "#39E5D0", "#8A94A6"}, {ArmourHelmet, Visor},
             {ChestDisc, ShoulderPads, Belt}),
      // c19..c27: a cowboy, an explorer of space, a robot, a pirate, a northman, a punk, a knight, a wizard
      // and a bunny mascot.
      Figure("c19", {1.04f, 1.0f, 1.0f, 1.0f, Shape::Capsule},
             {TAN, "#C0392B", "#2F5D8C", "#6B4A2B", "#8B5A2B", "#5A3A22"}, {CowboyHat, Moustache}, {Scarf, Belt}),
      Figure("c20", {1.0f, 1.15f, 1.3f, 1.15f, Shape::Capsule},
             {FAIR, "#F2F2F2", "#F2F2F2", "#8A94A6", "#FF9F1C", "#8A94A6"}, {ArmourHelmet, Visor}, {Backpack, Stripes}),
      Figure("c21", {1.0f, 1.1f, 1.1f, 1.0f, Shape::Box},
             {"#9AA5B1", "#6C7A89", "#4A5560", "#2E3B4E", "#FF5E5E", "#4A5560"}, {Antenna, Goggles}, {ChestDisc},
             false),
      Figure("c22", {0.98f, 1.05f, 1.0f, 1.0f, Shape::Capsule},
             {LIGHT, "#FFFFFF", "#3A4A6B", "#2B2B2B", "#C0392B", "#2B1B12"}, {Bandana, EyePatch, Beard},
             {Stripes, Sash}),
      Figure("c23", {1.05f, 1.25f, 1.0f, 1.15f, Shape::Capsule},
             {FAIR, "#8B5A2B", "#5A4A3A", "#3A2A1A", "#D9D9D9", "#E0702E"}, {ArmyHelmet, Horns, Beard}, {Vest, Belt}),
      Figure("c24", {1.0f, 0.9f, 0.95f, 0.9f, Shape::Cylinder},
             {FAIR, "#1E1E1E", "#3A3A5A", "#1E1E1E", "#B8C2CC", "#FF4FA3"}, {Mohawk}, {ShoulderPads, Belt}),
      Figure("c25", {1.05f, 1.1f, 1.0f, 1.1f, Shape::Box},
             {LIGHT, "#9AA5B1", "#7A8590", "#4A5560", "#C0392B", "#4A5560"}, {ArmourHelmet, Plume},
             {Sash, ShoulderPads}),
      Figure("c26", {1.02f, 0.95f, 1.0f, 0.9f, Shape::Cylinder},
             {FAIR, "#5B3F9E", "#5B3F9E", "#3A2A5A", "#5B3F9E", "#ECECEC"}, {PointedHat, Beard}, {Robe, Belt}),
      Figure("c27", {0.92f, 1.15f, 1.2f, 1.1f, Shape::Sphere},
             {"#FFE4EE", "#FFB3CF", "#FFB3CF", "#FFFFFF", "#E85D5D", "#FFB3CF"}, {BunnyEars}, {Tail, ChestNumber},
             false),
      // The special characters: a king, an angel, an imp, a star, a dragon mascot, an armoured swordsman,
      // and heroes of fire, ice and the night sky.
      Figure("Special_1", {1.05f, 1.1f, 1.0f, 1.0f, Shape::Capsule},
             {LIGHT, "#F2C14E", "#8E2F2F", "#5A2A1A", "#B0203A", "#7A4A2A"}, {Crown, Beard}, {Cape, ChampionBelt}),
      Figure("Special_2", {1.0f, 0.95f, 1.0f, 0.95f, Shape::Cylinder},
             {FAIR, "#FFFFFF", "#FFFFFF", "#F2C14E", "#F2C14E", "#FFFFFF"}, {Halo, Hair}, {Wings, Robe, Sash}),
      Figure("Special_3", {0.98f, 1.0f, 1.05f, 1.0f, Shape::Capsule},
             {"#E85D5D", "#2B1B2B", "#2B1B2B", "#1E1E1E", "#3A1A2A", "#2B1B2B"}, {Horns, Hair}, {Cape, Tail}),
      Figure("Special_4", {1.02f, 0.95f, 1.0f, 0.95f, Shape::Capsule},
             {BROWN, "#B455E0", "#1E1E1E", "#F2F2F2", "#FFC93C", "#2B1B12"}, {Afro, Goggles},
             {ChestNumber, Scarf, Belt}),
      Figure("Special_5", {1.0f, 1.3f, 1.15f, 1.2f, Shape::Sphere},
             {"#6BCB5A", "#6BCB5A", "#4E9E40", "#F2C14E", "#F2C14E", "#4E9E40"}, {Horns, Spikes},
             {BackSpikes, Tail, Wings}, false),
      Figure("Special_6", {1.02f, 1.1f, 1.0f, 1.05f, Shape::Box},
             {LIGHT, "#B0203A", "#2B2B2B", "#2B2B2B", "#FFC93C", "#2B2B2B"}, {ArmyHelmet, Plume, Moustache},
             {ShoulderPads, Sash, Belt}),
      Figure("Special_7", {1.04f, 1.05f, 1.0f, 1.0f, Shape::Capsule},
             {TAN, "#FF7A1C", "#B83A12", "#FFC93C", "#FFB020", "#FF5A1C"}, {Flame, Goggles}, {Cape, ChestDisc, Belt}),
      Figure("Special_8", {1.04f, 1.0f, 1.0f, 1.0f, Shape::Capsule},
             {FAIR, "#9FE6FF", "#4FB3FF", "#FFFFFF", "#CFF6FF", "#FFFFFF"}, {Spikes, LongHair},
             {Cape, Bracelets, Belt}),
      Figure("Special_9", {1.08f, 1.1f, 1.0f, 1.05f, Shape::Capsule},
             {"#3A2A6B", "#2A1F55", "#1F1840", "#F2C14E", "#F2C14E", "#5EC2B7"}, {ArmourHelmet, Visor, Antenna},
             {Cape, ChestDisc, Wings}),
  };
  for (FigureRecipe& figure : figures) {
    for (const auto& [name, effect] : HOME_RUN_EFFECTS) {
      if (figure.name == name) figure.homeRunEffect = effect;
    }
  }
  return figures;
}

std::vector<FigureRecipe> PitcherFigures() {
  return {
      // A young ace in grey with a blue cap.
      Figure("enemy01", {}, {LIGHT, "#D9DDE3", "#D9DDE3", "#2B2B2B", "#1F5FA8", "#5A3A22"}, {Cap, Hair},
             {Number, Belt}),
      // A veteran: broad, red cap, moustache.
      Figure("enemy02", {0.98f, 1.25f, 1.0f, 1.1f, Shape::Capsule},
             {TAN, "#FFFFFF", "#E85D5D", "#2B2B2B", "#E85D5D", "#3A2A1A"}, {Cap, Moustache}, {Number, Belt}),
      // A lanky one, taller than the rest, green cap on backwards.
      Figure("enemy03", {1.12f, 0.85f, 0.95f, 0.85f, Shape::Cylinder},
             {DEEP, "#3CC86E", "#FFFFFF", "#1E1E1E", "#1E7A45", "#1E1E1E"}, {CapBack, Hair}, {ChestNumber, Belt}),
      // A strongman: bald, headband, bare arms, huge.
      Figure("enemy04", {1.05f, 1.45f, 0.95f, 1.35f, Shape::Box},
             {BROWN, "#2E3B4E", "#2E3B4E", "#1E1E1E", "#F2C14E", "#1E1E1E"}, {Bald, Headband}, {Stripes, Belt}, false),
      // A robot of the mound: metal, antenna, goggles.
      Figure("enemy05", {1.02f, 1.1f, 1.05f, 1.05f, Shape::Box},
             {"#B8C2CC", "#8A94A6", "#5A6270", "#2E3B4E", "#39E5D0", "#5A6270"}, {Antenna, Visor},
             {ChestDisc, ShoulderPads}, false),
      // A cool one in shades, dark uniform, cap backwards.
      Figure("enemy06", {1.0f, 0.95f, 1.0f, 0.95f, Shape::Capsule},
             {FAIR, "#1E1E1E", "#3A3A3A", "#F2F2F2", "#FF4FA3", "#F2C14E"}, {CapBack, Goggles, Hair}, {Number, Scarf}),
      // A bear mascot: brown, round ears and snout.
      Figure("enemy07", {1.0f, 1.4f, 1.2f, 1.3f, Shape::Sphere},
             {"#8B5A2B", "#8B5A2B", "#6B4220", "#3A2A1A", "#F2C14E", "#6B4220"}, {BearEars}, {ChestNumber, Belt},
             false),
      // A golden ace with a crown and a cape.
      Figure("enemy08", {1.04f, 1.05f, 1.0f, 1.0f, Shape::Capsule},
             {LIGHT, "#FFFFFF", "#F2C14E", "#1E1E1E", "#B0203A", "#4A2F1B"}, {Crown, Hair}, {Cape, Number}),
      // A snowman of the hills: white fur, horns, ice-blue.
      Figure("enemy09", {1.1f, 1.35f, 1.1f, 1.3f, Shape::Capsule},
             {"#EAF6FF", "#EAF6FF", "#CFEFFF", "#9FD3F0", "#4FB3FF", "#CFEFFF"}, {Horns, Hair}, {Belt}, false),
  };
}

}  // namespace slugger::content_gen
