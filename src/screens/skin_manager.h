// SkinManager: the character and stadium picker opened from the title. The character tab shows four
// pages of entries in a scroll view that centres on one page at a time (pages 0 to 2 unlock with levels,
// page 3 holds the special characters), with arrows, page dots, a tag above the pages and a rotating
// preview of the chosen character; the stadium tab lists the stadiums and swaps the one behind the title.
// The entries store a choice in the player data at once; closing the picker dresses the batter in it.
//
// Contracts:
// - The page of a centred page object is its local x divided by PAGE_WIDTH, floored (749 is page 0, 750
//   page 1, -1 page -1), whoever centred it: a drag, an arrow or a tab.
// - A stored character or stadium index outside its table is logged once when the picker first shows and
//   is shown as the first entry (ShownCharaIndex / ShownStadiumIndex); the store is left as it is.
// - A pending close (the picker deactivating itself once the panel has slid away) is dropped by a
//   ShowSkin(true) that comes before it, so reopening at once keeps the picker up.
// Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "core/define.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "screens/skin_button_tab.h"

namespace slugger {

class CenterOnChild;
class Label;
class Object;
class Player;
class ScrollView;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenRotation;
class TweenScale;

class SkinManager : public Component {
 public:
  // Spacing of the character pages inside the scroll view's content.
  static constexpr float PAGE_WIDTH = 750.0f;
  // The highest page: the special characters.
  static constexpr int LAST_PAGE = 3;
  // Stadiums 0 to the last one recording mode unlocks.
  static constexpr int STADIUM_COUNT = Define::MAX_STADIUM_IDX_VIDEO + 1;
  static constexpr std::string_view DOT_ON = "icon_skinpage_on";
  static constexpr std::string_view DOT_OFF = "icon_skinpage_off";
  static constexpr std::string_view TAG_LEVEL = "GET FROM THE LEVEL";
  static constexpr std::string_view TAG_SPECIAL = "SPECIAL SKIN";
  static constexpr std::string_view LEVEL_FORMAT = "{0}";

  // Scene-supplied.
  std::vector<Ref<Sprite>> DotList;
  // Arrows[0] points left, Arrows[1] right.
  std::vector<Ref<Object>> Arrows;
  Ref<slugger::CenterOnChild> CenterOnChild;
  // Not read by the picker.
  Ref<slugger::CenterOnChild> CenterOnChildStadium;
  Ref<TweenPosition> MainMoveTween;
  // The backdrop's fade; its object is the backdrop the character tab shows.
  Ref<TweenAlpha> BackAlpha;
  // The preview holder's pop; its object's children are the previewed character.
  Ref<TweenScale> CharaReviewScale;
  Ref<TweenRotation> CharaReviewRotate;
  Ref<TweenPosition> levelGroupMove;
  std::vector<Ref<Object>> HidingListOnSkin;
  Ref<Player> player;
  Ref<Label> levelText;
  Ref<Label> tagText;
  Ref<ScrollView> scrollView;
  Ref<ScrollView> scrollViewStadium;

  int PageIndex = 0;

  // Fields as named above; methods "OnButtonCloseClicked", "OnButtonRightClicked", "OnButtonLeftClicked".
  static void Bind(Binder<SkinManager>& b);

  // Follows the character scroll view's centring, shows the level, lifts the panel's resting place on a
  // notched screen, previews the chosen character and lets the stadium list scroll only in recording mode.
  void Start() override;

  // Opens (true) or closes (false) the picker; see the header for a close that a reopen overtakes.
  void ShowSkin(bool show);
  void OnButtonCloseClicked();
  void OnButtonRightClicked();
  void OnButtonLeftClicked();
  // Called by the character scroll view with the entry it centred.
  void DragFinished(Object* centered);
  void UpdatePageIndex(int page);
  void UpdateDot(int page);
  // Replaces the preview with character `index`.
  void ShowChara(int index);
  // Puts stadium `index` behind the title.
  void ShowStadium(int index);
  void FocusTab(SkinButtonTab::TabType type);

  // The page a centred page object at local x stands for.
  static int PageOf(float x);
  // The stored choices as the picker shows them: the first entry for an index outside the table.
  static int ShownCharaIndex();
  static int ShownStadiumIndex();

 private:
  // Centres the character scroll view on page object `index`; a failure is logged and ignored.
  void CenterOnPage(int index);
  void FadeHidingList(float alpha, float duration);
  float SlideDuration() const;
  Object* PreviewHolder() const;
};

}  // namespace slugger
