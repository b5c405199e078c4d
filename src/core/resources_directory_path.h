// ResourcesDirectoryPath: folders and paths of the built-in resources, relative to content/.
#pragma once

#include <string_view>

namespace slugger {

class ResourcesDirectoryPath {
 public:
  ResourcesDirectoryPath() = delete;

  static constexpr std::string_view BGM = "Audio/BGM";
  static constexpr std::string_view SE = "Audio/SE";
  static constexpr std::string_view CACHE_DATA = "Data/CacheData";
  static constexpr std::string_view PROJECT_SETTING = "Data/ProjectSetting";
};

}  // namespace slugger
