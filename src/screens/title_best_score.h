// TitleBestScore: the best distance on the title, an icon left of "{0}M". It hides when a game is asked
// for and shows again, with the new best, when the results open. The icon is shifted by the digit count
// to stay right beside the text.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Label;
class Sprite;

class TitleBestScore : public Component {
 public:
  // Scene-supplied: the icon left of the distance and the distance's label, each on its own object.
  Ref<Sprite> icon;
  Ref<Label> scoreText;

  // Fields "icon", "scoreText".
  static void Bind(Binder<TitleBestScore>& b);

  // The icon's x for a best distance: -145 from 1000, -135 from 100, -110 from 10, -85 below.
  static float IconX(int highScore);

  // First shown: follows the game's prepare-start and ending, then UpdateScore.
  void Start() override;
  // A game was asked for: hides the label and the icon.
  void PrepareStart();
  // The results opened: shows both again and UpdateScore.
  void Ending();
  // The label shows HighScore as "{0}M" and the icon takes its place by the digits.
  void UpdateScore();

 private:
  void SetShown(bool shown);
};

}  // namespace slugger
