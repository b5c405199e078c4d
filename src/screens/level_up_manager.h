// LevelUpManager: the end-of-game overlay and the order of its pop-ups: the level-up announcement, the
// character that level brings, the stadium it brings, then the special character bar; a view whose flag
// is unset in the result cache is skipped. However the chain runs, it finishes in Ending, which fades
// the overlay away and opens the results. It runs at most once per scene load.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/level_up_chain.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Label;
class Object;
class OpenEffect;
class Texture;
class TweenAlpha;
class TweenScale;

class LevelUpManager : public LevelUpChain {
 public:
  enum class PopUpType {
    LevelUp = 0,       // the new level number
    LevelUpBonus = 1,  // the newly unlocked character's model, with Use and Later
    SpecialChara = 2,  // the special character progress
    Stadium = 3,       // the unlocked stadium's picture with Use and Later
  };

  // Title keys, indexed by the PopUpType's value.
  static constexpr std::array<std::string_view, 4> PopupTextList = {"LEVEL UP!!", "LEVEL UP BONUS", "SPECIAL SKIN",
                                                                    "NEW STADIUM"};
  static constexpr std::string_view SE_LEVEL_UP = "SE_level_up";
  static constexpr std::string_view STADIUM_PICTURE = "Assets/SpriteForUI/stadium_{0}.png";
  static constexpr std::string_view CHARA_TEMPLATE = "Prefabs/Chara/{0}";
  // The power bonus a level brings, shown through the "POWER_UP" format.
  static constexpr int POWER_UP_PERCENT = 10;
  static constexpr float LEVEL_UP_SECONDS = 2.25f;
  static constexpr float BUTTONS_DELAY = 1.25f;
  static constexpr float ENDING_SECONDS = 0.25f;
  static constexpr float BACKDROP_ALPHA = 0.6f;
  // A character model shown on the interface plays its animations this much faster.
  static constexpr float MODEL_ANIMATION_SPEED = 3.5f;

  // Scene-supplied; any may be empty (what needs it is skipped).
  Ref<TweenScale> tweenScale;
  Ref<TweenAlpha> backTweenAlpha;
  Ref<Label> LevelText;
  Ref<Label> LevelUpValueText;
  std::vector<Ref<Object>> PopUpList;
  Ref<Object> CharaReview;
  Ref<OpenEffect> effect;
  Ref<Object> LightObject;
  Ref<Label> PopupText;
  Ref<Object> ButtonUse;
  Ref<Object> ButtonLater;
  Ref<Texture> StadiumIcon;

  // Fields as above; methods "OnButtonUseClicked", "OnButtonLaterClicked", "Ending".
  static void Bind(Binder<LevelUpManager>& b);

  // First active: the new stadium's picture (when one was unlocked) and the power line.
  void Start() override;

  // Starts the chain at the level-up view.
  void Show(int level) override;
  // Opens the overlay directly on the special character view.
  void ShowSpecial() override;
  // Shows entry `type` of PopUpList alone, the light rays for every view but SpecialChara, and its title.
  void ActiveType(PopUpType type);
  // The overlay's entry tweens, once per chain: the backdrop from 0 to BACKDROP_ALPHA, the panel's pop.
  void Showing();
  // Builds the unlocked character's model under CharaReview, replacing one shown before.
  void UnlockedChara(int charaIdx);
  // The next view after the bonus view: the stadium, the special character bar, or the ending.
  void CheckShowStadiumOrSpecial();
  void OnButtonUseClicked();
  void OnButtonLaterClicked();
  // Closes the chain once: fades the overlay out over ENDING_SECONDS, then opens the results. A second
  // call (a second tap during the fade) changes nothing.
  void Ending();
  // Puts the picture at `address` on StadiumIcon when it could be found; otherwise the icon is unchanged.
  void OnLoadStadiumTextureDone(const std::string& address, bool loaded);

  PopUpType CurrentType() const { return _popUpType; }
  bool IsEnding() const { return _isEnding; }

  // Places the character template of `charaIdx` under `holder` for the interface: layer 5 throughout,
  // animations MODEL_ANIMATION_SPEED times faster, scale 1, turned (0, -90, 0), at the holder's origin.
  // nullptr (logged with `caller`) for an index outside the table or a template that cannot be placed.
  static Object* PlaceCharaModel(Component& owner, Object& holder, int charaIdx, std::string_view caller);

 private:
  Sequence ShowSeq();
  Sequence EndingSeq();

  PopUpType _popUpType = PopUpType::LevelUp;
  bool _isEnding = false;
  // Showing has run: the dim and the panel are up for the rest of the chain.
  bool _overlayShown = false;
};

}  // namespace slugger
