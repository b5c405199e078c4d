/*
 * Steps a label's colour through the first three entries of ColorList for as long as the sequence
 * runs. Awake copies duration into _wait, so a later change to duration does not alter the pace.
 */
#include "field/home_run_text.h"

#include <string>

#include "core/player_options.h"
#include "platform/log/log.h"
#include "platform/ui/label.h"

namespace slugger {

void HomeRunText::Bind(Binder<HomeRunText>& b) {
  b.Field("ColorList", &HomeRunText::ColorList);
  b.Field("duration", &HomeRunText::duration);
  b.RequiredField("myLabel", &HomeRunText::myLabel);
}

void HomeRunText::Awake() { _wait = duration; }

void HomeRunText::OnEnable() {
  if (ColorList.size() < CYCLE_COLOURS) {
    // Reading past the list would be undefined; the caption then keeps its own colour.
    Log::Warning("HomeRunText on \"" + GetObject().Path() + "\": ColorList holds " + std::to_string(ColorList.size()) +
                 " colours, the cycle needs 3");
    return;
  }
  if (Label* label = myLabel.Get()) label->color = ColorList[0];
  // Stopping the previous cycle keeps two loops from writing the same label.
  StopSequence(_cycle);
  if (!PlayerOptions::ReducedMotion()) _cycle = StartSequence(ColourCycle());
}

Sequence HomeRunText::ColourCycle() {
  while (true) {
    // OnEnable has already set colour 0, so the loop starts at 1: with 0.2 seconds, colour 1 comes
    // at 0.2, colour 2 at 0.4 and colour 0 again at 0.6.
    for (size_t next : {size_t{1}, size_t{2}, size_t{0}}) {
      co_await Wait(_wait);
      if (Label* label = myLabel.Get()) label->color = ColorList[next];
    }
  }
}

}  // namespace slugger
