// AssetHandle: the caller's token for one asynchronous load by address (see AssetLoader). A plain value:
// copies name the same load, and releasing it a second time changes nothing.
#pragma once

#include <cstdint>

namespace slugger {

struct AssetHandle {
  // What an address is loaded as; each kind has its own request and its own way of being put in place.
  enum class Kind { Template };
  enum class Status { Invalid, Pending, Loaded, Failed, Released };

  uint64_t id = 0;
  Kind kind = Kind::Template;

  bool IsValid() const { return id != 0; }
  friend bool operator==(const AssetHandle&, const AssetHandle&) = default;
};

}  // namespace slugger
