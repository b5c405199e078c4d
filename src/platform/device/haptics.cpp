#include "platform/device/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/device/device.h"

namespace slugger {
namespace {

// The live records of one device.
struct LiveRecords {
  std::vector<Haptics::Record*> records;
};

std::vector<Haptics::Record*>& Records(Device& device) { return device.RunState<LiveRecords>().records; }

}  // namespace

Haptics::Record::Record() : _device(Device::Current()) { Records(_device).push_back(this); }

Haptics::Record::~Record() { std::erase(Records(_device), this); }

int Haptics::Rumble(float strength, int milliseconds) {
  if (milliseconds <= 0) return 0;
  // A NaN strength reads as none, as the clamp alone would pass it through.
  strength = strength > 0.0f ? std::min(strength, 1.0f) : 0.0f;
  for (Record* record : Records(Device::Current())) record->_pulses.push_back({strength, milliseconds});
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return 0;
  const auto motor = static_cast<uint16_t>(strength * 0xFFFF);
  int rumbled = 0;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // Only controllers somebody opened: this looks them up, it opens none.
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (controller == nullptr) continue;
    if (SDL_GameControllerRumble(controller, motor, motor, static_cast<uint32_t>(milliseconds)) == 0) ++rumbled;
  }
  return rumbled;
}

}  // namespace slugger
