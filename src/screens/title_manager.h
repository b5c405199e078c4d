// TitleManager: the title of the play scene, shown from every load of "Game" until Play is tapped. When
// it first shows it starts the title music and decides whether a new pitcher has to be announced before
// the next game; Play then starts the game (or the announcement, which starts it when it closes) and
// takes the title and the settings entry away.
//
// Contracts:
// - A pitcher is announced once: the decision stores its number in NewEnemyIndex at once, so a later
//   title (or a reload before Play) does not announce it again. Past level TOTAL_ENEMY * 2 + 2 nothing is
//   announced and NewEnemyIndex is left alone.
// - After an announcement is decided the Play button is hidden for PLAY_BUTTON_RETURN_DELAY, so Play
//   cannot be tapped before the announcement has loaded its pictures.
// - Missing scene references are logged; Play still starts a game without them.
// Main thread only.
#pragma once

#include <string>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Engine;
class Object;

class TitleManager : public Component {
 public:
  // Seconds the Play button stays hidden after a new pitcher was found.
  static constexpr float PLAY_BUTTON_RETURN_DELAY = 0.35f;

  // Scene-supplied: the settings entry object, the Play button's object and the new-pitcher announcement
  // (inactive in the scene until a pitcher is to be announced).
  Ref<Object> setting;
  Ref<Object> ButtonPlay;
  Ref<Object> newEnemy;
  // Set when the next Play runs the announcement first.
  bool needShowNewEnemy = false;

  // Fields "setting", "ButtonPlay", "newEnemy"; methods "Play", "HideTitle".
  static void Bind(Binder<TitleManager>& b);

  // First shown: the title music, then CheckNewEnemy.
  void Start() override;

  // Announces the current pitcher when it is new (see the contracts); otherwise destroys the announcement.
  void CheckNewEnemy();
  // Runs the announcement or starts the game, then PrepareStart and HideTitle.
  void Play();
  // Clears IsTitleViewingAds and destroys the settings entry and the title.
  void HideTitle();

  // What the title's Play button does, pressed from outside the interface (the script driver, the
  // headless demo): the button's own click path. Empty when it was pressed; otherwise why it could not
  // be (no title in the scene, the button hidden, not tappable or covered by a dialog, Play blocked while
  // the title shows a video).
  static std::string PressPlay(Engine& engine);
};

}  // namespace slugger
