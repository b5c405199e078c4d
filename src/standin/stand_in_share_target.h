// StandInShareTarget: where the stand-in sends what the game shares (a text, and the path of a screenshot
// or nothing). Each host's side brings its own: the desktop keeps a card and fills the clipboard, the
// browser hands it to the page's share sheet. Main thread only.
#pragma once

#include <string>

namespace slugger {

class StandInShareTarget {
 public:
  virtual ~StandInShareTarget() = default;
  // An empty image path shares the text alone.
  virtual void Share(const std::string& text, const std::string& image) = 0;
};

}  // namespace slugger
