// CacheData: the result cache. Carries the outcome of the latest game from the game control to the
// screens that follow it (results, pop-ups, sharing) within one load of the play scene. A data asset
// ("Data/CacheData") loaded on first use and kept for the run.
#pragma once

#include "platform/scene/binder.h"

namespace slugger {

class CacheData {
 public:
  // The game's isClear outcome, which picks the clear or miss share text.
  bool IsClear = false;
  // The game's total beat the high score.
  bool IsNewRecored = false;
  // The level-up unlocked a character.
  bool IsUnlockedSkin = false;
  // The level-up unlocked a stadium.
  bool IsUnlockedStadium = false;
  // Nothing writes it: the result share shows the asset's value.
  int CurrentScore = 0;

  static void Bind(Binder<CacheData>& binder);

  // The cache of the run. On first use (or after Unload) it loads the asset and clears the four flags;
  // when the asset cannot be loaded that is logged and an empty cache serves for the run.
  static CacheData& Entity();
  // Forgets the loaded cache; the next Entity loads it again.
  static void Unload();

  // Clears the four flags (CurrentScore is kept). The game manager calls this at every play-scene load,
  // so a reload never replays an earlier game's outcome.
  void Refresh();
};

}  // namespace slugger
