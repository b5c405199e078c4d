// A liveness flag shared between an object or component and every reference to it. The target clears it
// the moment it is marked for destruction; references keep the token (not the target) alive.
#pragma once

#include <memory>

namespace slugger {

struct LifeToken {
  bool alive = true;
};

using LifeHandle = std::shared_ptr<LifeToken>;

inline LifeHandle MakeLife() { return std::make_shared<LifeToken>(); }

}  // namespace slugger
