// ProjectSetting: the texts a share is built from: one format text per share location, the hashtag line
// and the store links. A data asset ("Data/ProjectSetting") loaded on first use and kept for the run.
#pragma once

#include <map>
#include <string>

#include "platform/scene/binder.h"

namespace slugger {

// Where in the game a share starts; it picks the share's format text.
enum class ShareLocation { Title = 0, Result = 1, Clear = 2, Miss = 3, LvResult = 4, LvModeClear = 5, LvModeMiss = 6 };

class ProjectSetting {
 public:
  // Format texts by location as the asset holds them; ShareFormatDict sets them to the game's own.
  std::string TitleFormat;
  std::string ResultFormat;
  std::string ClearFormat;
  std::string MissFormat;
  std::string LvResultFormat;
  std::string LvModeClearFormat;
  std::string LvModeMissFormat;
  std::string HashTag;
  std::string AndroidStoreURL;
  std::string OtherStoreURL;

  static void Bind(Binder<ProjectSetting>& binder);

  // The settings of the run, loaded on first use; when the asset cannot be loaded that is logged and
  // empty settings serve for the run.
  static ProjectSetting& Entity();

  // The format text of every location: "Score: {0}" for the first five; for the level modes,
  // "Lv{0} Clear!" when cleared, otherwise "Lv{0} Not Clear...", whatever the asset holds. Built once, on
  // first use, and the same map is handed back on every later call.
  const std::map<ShareLocation, std::string>& ShareFormatDict();
  // The hashtag line; the same in every language.
  const std::string& Tag() const { return HashTag; }
  // The Android link on Android, the other platform's link everywhere else.
  const std::string& StoreURL() const;

 private:
  std::map<ShareLocation, std::string> _shareFormatDict;
};

}  // namespace slugger
