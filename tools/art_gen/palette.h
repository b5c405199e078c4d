// The interface's colours, in one place so every sprite agrees with the art direction.
#pragma once

#include <cstdint>

namespace slugger::art::palette {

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

}  // namespace slugger::art::palette
