// CacheData: the result cache. It hands what happened in the latest game from the game control to the
// screens shown after it (results, pop-ups, sharing), for the life of one play-scene load. A data asset
// ("Data/CacheData") loaded on first use and kept for the run, beside the run's preference store.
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

  // The cache of the run. On first use it loads the asset and clears the four flags; when the asset
  // cannot be loaded that is logged and an empty cache serves for the run.
  static CacheData& Entity();

  // Clears the four flags (CurrentScore is kept). The game manager calls this on every play-scene load,
  // so the outcome of a game before the reload is never shown again.
  void Refresh();
};

}  // namespace slugger
