// The interface's colours, in one place so every sprite agrees with the art direction.
#pragma once

#include <cstdint>

namespace slugger::art::palette {

// Holds colours as 0xRRGGBB integers without opacity. Painters turn them into a Color with Hex,
// which takes the opacity as a separate argument, as in Hex(palette::INK, 0.6f). Several icons
// share a name, INK for outlines and COIN_RIM for gold edges, so changing one value recolours all
// its users together.
inline constexpr std::uint32_t GO_GREEN = 0x3CC86E;
inline constexpr std::uint32_t VIDEO_ORANGE = 0xFF9F1C;
inline constexpr std::uint32_t DISABLED_GREY = 0x8A94A6;
inline constexpr std::uint32_t COIN = 0xFFC93C;
inline constexpr std::uint32_t COIN_RIM = 0xE0A100;
inline constexpr std::uint32_t PANEL = 0x1F2A44;
inline constexpr std::uint32_t WHITE = 0xFFFFFF;
inline constexpr std::uint32_t INK = 0x2E3B4E;
inline constexpr std::uint32_t SEAM_RED = 0xE85D5D;
inline constexpr std::uint32_t ENERGY_YELLOW = 0xFFFF00;
inline constexpr std::uint32_t GOLD = 0xF2C14E;
inline constexpr std::uint32_t SKY = 0x4FB3FF;
inline constexpr std::uint32_t FOG = 0xCFEFFF;
inline constexpr std::uint32_t CITY_GREY = 0xCFC8BE;
inline constexpr std::uint32_t CITY_GREY_DARK = 0xB8B0A6;
inline constexpr std::uint32_t CITY_TEAL = 0x5EC2B7;
inline constexpr std::uint32_t WALL = 0x2F5D8C;
inline constexpr std::uint32_t GRASS = 0x5CBF4A;
inline constexpr std::uint32_t GRASS_DARK = 0x4EAE3F;

}  // namespace slugger::art::palette
