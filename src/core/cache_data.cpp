/*
 * Holds a single record for the whole process in a function-local slot, built the first time it is
 * needed. Entity adds one step to the slot's load, so a fresh record starts with its flags down
 * whatever the asset held.
 */
#include "core/cache_data.h"

#include "core/data_asset_slot.h"
#include "core/resources_directory_path.h"

namespace slugger {
namespace {

DataAssetSlot<CacheData>& Slot() {
  static DataAssetSlot<CacheData> slot(ResourcesDirectoryPath::CACHE_DATA);
  return slot;
}

}  // namespace

void CacheData::Bind(Binder<CacheData>& binder) {
  binder.Field("IsClear", &CacheData::IsClear);
  binder.Field("IsNewRecored", &CacheData::IsNewRecored);
  binder.Field("IsUnlockedSkin", &CacheData::IsUnlockedSkin);
  binder.Field("IsUnlockedStadium", &CacheData::IsUnlockedStadium);
  binder.Field("CurrentScore", &CacheData::CurrentScore);
}

CacheData& CacheData::Entity() {
  DataAssetSlot<CacheData>& slot = Slot();
  // Must be read before Get, which fills the slot; asked afterwards, it would never report a fresh
  // load.
  const bool loading = !slot.IsLoaded();
  CacheData& cache = slot.Get();
  if (loading) cache.Refresh();
  return cache;
}

void CacheData::Unload() { Slot().Unload(); }

void CacheData::Refresh() {
  IsClear = false;
  IsNewRecored = false;
  IsUnlockedSkin = false;
  IsUnlockedStadium = false;
}

}  // namespace slugger
