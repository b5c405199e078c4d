// DataAssetSlot<T>: a data asset loaded by path on first use and kept for the run. When the asset cannot
// be loaded, "<path> not found" is logged and an empty record stands in, because every caller counts on
// the record being there.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/resources.h"
#include "platform/log/log.h"

namespace slugger {

template <class T>
class DataAssetSlot {
 public:
  explicit constexpr DataAssetSlot(std::string_view path) : _path(path) {}

  bool IsLoaded() const { return _asset != nullptr; }

  T& Get() {
    if (!_asset) {
      _asset = Resources().LoadAsset<T>(_path);
      if (!_asset) {
        Log::Error(std::string(_path) + " not found");
        _asset = std::make_unique<T>();
      }
    }
    return *_asset;
  }

 private:
  std::string_view _path;
  std::unique_ptr<T> _asset;
};

}  // namespace slugger
