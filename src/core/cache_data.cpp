#include "core/cache_data.h"

#include "core/data_asset_slot.h"
#include "core/resources_directory_path.h"
#include "platform/prefs/prefs.h"

namespace slugger {
namespace {

// The asset of the run, kept beside the run's preference store so that a new run loads it afresh.
struct CacheDataSlot : DataAssetSlot<CacheData> {
  CacheDataSlot() : DataAssetSlot<CacheData>(ResourcesDirectoryPath::CACHE_DATA) {}
};

DataAssetSlot<CacheData>& Slot() { return Prefs::Store().RunState<CacheDataSlot>(); }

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

void CacheData::Refresh() {
  IsClear = false;
  IsNewRecored = false;
  IsUnlockedSkin = false;
  IsUnlockedStadium = false;
}

}  // namespace slugger
