// ResultRow: one line of the results list (a ball's number and distance) or its total line. The labels
// stay hidden until the row is first shown, and the row sounds once, when it is: on the first frame of its
// count-up, however often the value is rewritten afterwards.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Label;
class Object;
class TweenScale;

class ResultRow : public Component {
 public:
  // Scene-supplied: the ball number (or the word "TOTAL"), the distance ("{0}M"), the total line's pop
  // (may be empty) and the new-record badge, which the scene keeps hidden.
  Ref<Label> IdxText;
  Ref<Label> ValueText;
  Ref<TweenScale> TotalTween;
  Ref<Object> newBadge;

  // Fields "IdxText", "ValueText", "TotalTween", "newBadge".
  static void Bind(Binder<ResultRow>& b);

  // The first activation hides both labels.
  void Awake() override;

  void UpdateIndex(int idx);
  // ShowMe(score, false), then the distance.
  void UpdateValue(int score);
  // The localized "TOTAL" and the total's distance; the labels stay hidden until ShowScaleAction.
  void UpdateTotalText(int total);
  // Once per row (while IdxText is hidden): the row's sound, then both labels shown. The sound is
  // "Result_total" for the total line, "Result_hit" for a distance, "Result_empty_swing" for 0 m.
  void ShowMe(int score, bool isTotal);
  // Shows the total line and plays its pop.
  void ShowScaleAction();
  // Shows the badge after delayTime seconds, or at once for 0 or less.
  void ShowBadge(float delayTime);
};

}  // namespace slugger
