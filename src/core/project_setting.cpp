/*
 * Fills the share settings from their data asset and hands out one instance for the run. Entity
 * reaches that instance through a slot held in the preference store's run state, and Bind names
 * the asset fields that go into each member. ShareFormatDict then replaces the format texts with
 * the constants below and maps them by location, while StoreURL picks a link by platform.
 */
#include "core/project_setting.h"

#include "core/data_asset_slot.h"
#include "core/resources_directory_path.h"
#include "platform/prefs/prefs.h"
#include "platform/device/device.h"

namespace slugger {
namespace {

constexpr const char* SCORE_FORMAT = "Score: {0}";
constexpr const char* LV_MODE_CLEAR_FORMAT = "Lv{0} Clear!";
constexpr const char* LV_MODE_MISS_FORMAT = "Lv{0} Not Clear...";
constexpr std::string_view ANDROID_PLATFORM = "android";

// The asset of the run, kept beside the run's preference store so that a new run loads it afresh.
struct ProjectSettingSlot : DataAssetSlot<ProjectSetting> {
  ProjectSettingSlot() : DataAssetSlot<ProjectSetting>(ResourcesDirectoryPath::PROJECT_SETTING) {}
};

DataAssetSlot<ProjectSetting>& Slot() { return Prefs::Store().RunState<ProjectSettingSlot>(); }

}  // namespace

void ProjectSetting::Bind(Binder<ProjectSetting>& binder) {
  binder.Field("TitleFormat", &ProjectSetting::TitleFormat);
  binder.Field("ResultFormat", &ProjectSetting::ResultFormat);
  binder.Field("ClearFormat", &ProjectSetting::ClearFormat);
  binder.Field("MissFormat", &ProjectSetting::MissFormat);
  binder.Field("LvResultFormat", &ProjectSetting::LvResultFormat);
  binder.Field("LvModeClearFormat", &ProjectSetting::LvModeClearFormat);
  binder.Field("LvModeMissFormat", &ProjectSetting::LvModeMissFormat);
  // The one asset name that differs from its member: "Tag" fills HashTag, which Tag() returns.
  binder.Field("Tag", &ProjectSetting::HashTag);
  binder.Field("AndroidStoreURL", &ProjectSetting::AndroidStoreURL);
  binder.Field("OtherStoreURL", &ProjectSetting::OtherStoreURL);
}

ProjectSetting& ProjectSetting::Entity() { return Slot().Get(); }

const std::map<ShareLocation, std::string>& ProjectSetting::ShareFormatDict() {
  // These assignments come before the map is built because the map copies the strings. They run on
  // each call, so a format text changed on the shared instance is set back here.
  TitleFormat = SCORE_FORMAT;
  ResultFormat = SCORE_FORMAT;
  ClearFormat = SCORE_FORMAT;
  MissFormat = SCORE_FORMAT;
  LvResultFormat = SCORE_FORMAT;
  LvModeClearFormat = LV_MODE_CLEAR_FORMAT;
  LvModeMissFormat = LV_MODE_MISS_FORMAT;
  // Emptiness is the mark for "not built yet"; later calls skip this and return the same map.
  if (_shareFormatDict.empty()) {
    _shareFormatDict = {{ShareLocation::Title, TitleFormat},          {ShareLocation::Result, ResultFormat},
                        {ShareLocation::Clear, ClearFormat},          {ShareLocation::Miss, MissFormat},
                        {ShareLocation::LvResult, LvResultFormat},    {ShareLocation::LvModeClear, LvModeClearFormat},
                        {ShareLocation::LvModeMiss, LvModeMissFormat}};
  }
  return _shareFormatDict;
}

const std::string& ProjectSetting::StoreURL() const {
  // The name must match "android" exactly, case included; otherwise the other link is returned.
  return Device::Current().PlatformName() == ANDROID_PLATFORM ? AndroidStoreURL : OtherStoreURL;
}

}  // namespace slugger
