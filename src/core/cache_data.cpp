#include "core/cache_data.h"

#include <memory>
#include <string>

#include "core/resources_directory_path.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

std::unique_ptr<CacheData>& Loaded() {
  static std::unique_ptr<CacheData> loaded;
  return loaded;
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
  std::unique_ptr<CacheData>& loaded = Loaded();
  if (!loaded) {
    Resources resources;
    loaded = resources.LoadAsset<CacheData>(ResourcesDirectoryPath::CACHE_DATA);
    if (!loaded) {
      Log::Error(std::string(ResourcesDirectoryPath::CACHE_DATA) + " not found");
      // Callers count on a cache being there; an empty one keeps the game going.
      loaded = std::make_unique<CacheData>();
    }
    loaded->Refresh();
  }
  return *loaded;
}

void CacheData::Unload() { Loaded().reset(); }

void CacheData::Refresh() {
  IsClear = false;
  IsNewRecored = false;
  IsUnlockedSkin = false;
  IsUnlockedStadium = false;
}

}  // namespace slugger
