// Whether a text may be handed to a browser as a web address: an http or https address with a host and
// nothing in it that a browser or launcher could read as something else (spaces, control characters).
// Everything that opens an address from content or settings asks this first.
#pragma once

#include <string_view>

namespace slugger {

bool IsWebAddress(std::string_view url);

}  // namespace slugger
