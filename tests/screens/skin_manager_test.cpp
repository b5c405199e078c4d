// The character and stadium picker as the game's content lays it out, opened from the title's entry
// button: the page rule and what the arrows, tag and dots show on each page, the entries' locked and
// unlocked looks, taps that store a choice at once (and those that do nothing), the tabs, closing, and
// stored choices outside the tables.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "core/define.h"
#include "core/prefs_utility.h"
#include "core/user_data.h"
#include "field/player.h"
#include "game/game_fixture.h"
#include "platform/anim/anim_components.h"
#include "platform/log/log.h"
#include "platform/render/render_components.h"
#include "platform/ui/button.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "screens/picker_components.h"
#include "screens/skin_button_tab.h"
#include "screens/skin_manager.h"

namespace slugger {
namespace {

using testing_support::GameFixture;

// Part, Shown, SpriteOf and ClickPart take paths below this prefix, while Click and Alpha take
// full scene paths.
const std::string PANEL = "UI/Picker/Panel/";

// The tests that need stored choices or unlocks write them before Open, so the picker meets them
// when it is first shown. After that they act through taps, and read the result from the scene,
// from the SkinManager's fields and from UserData.
class PickerTest : public GameFixture {
 protected:
  // The language is fixed because some tests compare printed English text such as "LV27".
  PickerTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterRenderComponents(ComponentRegistry::Instance());
    RegisterAnimComponents(ComponentRegistry::Instance());
    RegisterPickerComponents(ComponentRegistry::Instance());
    Localization::SetLanguage("en");
  }

  // The scene's batter, the title and settings the picker fades, the picker (inactive, as the scene has
  // it) and the title's entry button. Character models come from the fixture content, which has "Char_C"
  // (character 0) and "CharA" (character 1) only.
  void Build() {
    BuildScene();
    Object& field = _engine.CreateObject("Field");
    batter = &_engine.CreateObject("Player", &field).AddComponent<Player>();
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    Object& title = _engine.CreateObject("Title", &ui);
    title.AddComponent<Widget>();
    _engine.CreateObject("Setting", &ui).AddComponent<Widget>();
    Object* picker = _pickerLoader.Instantiate(_engine, "UI/Picker", &ui);
    // An exception ends the test here. An ASSERT_ would only leave Build, and the test would go on
    // with a null manager.
    if (picker == nullptr) throw std::runtime_error("the picker template did not load");
    picker->SetActive(false);
    manager = picker->GetComponent<SkinManager>();
    if (_pickerLoader.Instantiate(_engine, "UI/Title/SkinButton", &title) == nullptr)
      throw std::runtime_error("the entry button template did not load");
    RunFrames(1);
  }

  // Built, then opened as a player opens it, with the panel's slide over.
  void Open() {
    Build();
    Click("UI/Title/SkinButton/ButtonSkin");
    // The tween's own duration is used, so the wait follows the template if its slide is changed.
    RunSeconds(manager->MainMoveTween->duration);
  }

  Object& Part(const std::string& path) const { return Find(PANEL + path); }
  bool Shown(const std::string& path) const { return Part(path).ActiveInHierarchy(); }
  std::string SpriteOf(const std::string& path) const { return Part(path).GetComponent<Sprite>()->spriteName; }
  // Nine entries to a page, numbered through and not anew on each page: entry 25 is
  // Page2/SkinItem25 (25 / 9 = 2) and entry 28 is Page3/SkinItem28.
  std::string Chara(int i) const {
    return "ScrollView/Content/Page" + std::to_string(i / 9) + "/SkinItem" + std::to_string(i);
  }
  // The stadium entries hang directly under one content object, with no page level between.
  std::string Stadium(int i) const { return "ScrollViewStadium/Content/StadiumItem" + std::to_string(i); }
  // A tap as a player makes it: only on a button that is shown and tappable.
  void Click(const std::string& path) {
    // The ASSERT_ leaves only this helper: a button that cannot be tapped is reported and not
    // pressed, and the test goes on.
    Object& object = Find(path);
    Button* button = object.GetComponent<Button>();
    ASSERT_TRUE(button != nullptr && button->IsTappable()) << path << " cannot be tapped";
    button->Click();
  }
  void ClickPart(const std::string& path) { Click(PANEL + path); }
  // The live objects under the preview holder.
  std::vector<Object*> Preview() const {
    std::vector<Object*> live;
    // Children that are marked are skipped, so a model on its way out is not counted beside its
    // replacement.
    for (const auto& child : Part("CharaReview").Children()) {
      if (!child->IsMarked()) live.push_back(child.get());
    }
    return live;
  }
  float Alpha(const std::string& path) const { return Find(path).GetComponent<Widget>()->alpha; }

  // Capturing starts before Build, so messages logged while the picker first opens are caught too.
  Log::Capture _log;
  Resources _gameResources;
  SceneLoader _pickerLoader{_gameResources};
  // Neither pointer owns anything: the scene does. Build sets them, and a test that tears the
  // scene down must call Build again before using them.
  SkinManager* manager = nullptr;
  Player* batter = nullptr;
};

// PageOf is static, so this needs neither a scene nor the fixture.
TEST(PickerPageRule, APageIsTheCentredXOver750Floored) {
  // The negative cases tell flooring from truncation: -1 / 750 would truncate to 0 but floors to
  // -1, and -751 / 750 floors to -2. On the positive side 1499.9 / 750 is just under 2 and stays
  // on page 1.
  const std::pair<float, int> cases[] = {{0.0f, 0},    {749.0f, 0}, {750.0f, 1},   {1499.9f, 1},
                                         {2250.0f, 3}, {-1.0f, -1}, {-750.0f, -1}, {-751.0f, -2}};
  for (const auto& [x, page] : cases) EXPECT_EQ(SkinManager::PageOf(x), page) << x;
}

TEST_F(PickerTest, TheArrowsWalkThePagesAndEachCentringSetsArrowsTagAndDots) {
  Open();
  struct Step {
    bool right;
    int page;
  };
  // Each step gives the arrow and the page expected after it. The walk starts on page 0, presses
  // right once more than there are pages to reach, and does the same on the way back, so both ends
  // are pressed against.
  const Step steps[] = {{true, 1}, {true, 2}, {true, 3}, {true, 3}, {false, 2}, {false, 1}, {false, 0}, {false, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.right ? "right to " : "left to ") + std::to_string(step.page));
    // A capture of its own for each step, so the message checked below cannot be one left by an
    // earlier press.
    Log::Capture log;
    const std::string arrow = step.right ? "Arrows1" : "Arrows0";
    // At either end that arrow is hidden; the press still arrives from code and changes no page.
    if (Shown(arrow)) {
      ClickPart(arrow);
    } else if (step.right) {
      manager->OnButtonRightClicked();
    } else {
      manager->OnButtonLeftClicked();
    }
    // Every press centres again, even where the page does not change.
    EXPECT_TRUE(log.ContainsExactly("## DragFinished pageIdx: " + std::to_string(step.page)));
    EXPECT_EQ(manager->PageIndex, step.page);
    // Addresses are compared, so it must be this very page object and not one that looks like it.
    EXPECT_EQ(manager->CenterOnChild->CenteredObject(), &Part("ScrollView/Content/Page" + std::to_string(step.page)));
    EXPECT_EQ(Shown("Arrows0"), step.page != 0);
    EXPECT_EQ(Shown("Arrows1"), step.page != 3);
    // The label's key is compared and not its printed text, which keeps the check independent of
    // the language. Page 3 is the one holding entries 27 and up.
    EXPECT_EQ(Part("TagText").GetComponent<Label>()->key, step.page == 3 ? "SPECIAL SKIN" : "GET FROM THE LEVEL");
    for (int dot = 0; dot < 4; ++dot)
      EXPECT_EQ(SpriteOf("DotList" + std::to_string(dot)), dot == step.page ? "icon_skinpage_on" : "icon_skinpage_off");
    // The index, arrows, tag and dots above are already right at the press; only the scrolling
    // needs time to arrive.
    RunSeconds(1.0);
    // The content moves left as the page goes up: page 3 rests at -2250.
    EXPECT_FLOAT_EQ(manager->scrollView->Offset(), -750.0f * static_cast<float>(step.page));
  }
}

TEST_F(PickerTest, EntriesShowTheirUnlockLevelsAndIcons) {
  // The last unlocked index counts as unlocked: character 25 and stadium 1 are open, character 26
  // and stadium 2 are locked.
  UserData::SetCharaUnlockedIndex(25);
  UserData::SetStadiumUnlockedIndex(1);
  UserData::SetCharaIndex(25);
  // Character 28 lies beyond the unlocked index of 25 and is opened by a key of its own, which the
  // level does not touch.
  PrefsUtility::SaveInt(Define::SpecialCharaUnlockedKey(28), 1);
  Open();
  ClickPart("TabStadium");
  RunFrames(1);  // the stadium entries settle when first shown
  struct Case {
    std::string entry;
    const char* sprite;
    const char* icon;   // nullptr: hidden
    const char* level;  // nullptr: hidden
    bool highlight;
  };
  // Entries 24 to 26 straddle the unlocked index. Entry 27 is locked but shows no level, since it
  // is not reached by levelling, while 28 is open through its own key. Locked stadiums show their
  // level, here four times the index: 2 gives LV8 and 6 gives LV24.
  const Case cases[] = {
      {Chara(24), "icon_skin_on", "icon_chara_24", nullptr, false},
      {Chara(25), "icon_skin_on", "icon_chara_25", nullptr, true},
      {Chara(26), "icon_skin_off", nullptr, "LV27", false},
      {Chara(27), "icon_skin_off", nullptr, nullptr, false},
      {Chara(28), "icon_skin_on", "icon_chara_28", nullptr, false},
      {Stadium(0), "icon_stadium_on", "icon_stadium_0", nullptr, true},
      {Stadium(1), "icon_stadium_on", "icon_stadium_1", nullptr, false},
      {Stadium(2), "icon_stadium_off", nullptr, "LV8", false},
      {Stadium(6), "icon_stadium_off", nullptr, "LV24", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(SpriteOf(c.entry), c.sprite);
    // The pressed look equals the normal one, so an entry does not change its picture under the
    // finger.
    EXPECT_EQ(Part(c.entry).GetComponent<Button>()->pressedSprite, c.sprite);
    Object& icon = Part(c.entry + "/SkinIcon");
    // ActiveSelf is asked and not ActiveInHierarchy: the stadium tab is open, so the character
    // entries are hidden along with their whole view whatever their own state.
    EXPECT_EQ(icon.ActiveSelf(), c.icon != nullptr);
    if (c.icon) {
      EXPECT_EQ(icon.GetComponent<Sprite>()->spriteName, c.icon);
    }
    Object& level = Part(c.entry + "/LevelText");
    EXPECT_EQ(level.ActiveSelf(), c.level != nullptr);
    if (c.level) {
      EXPECT_EQ(level.GetComponent<Label>()->Text(), c.level);
    }
    EXPECT_EQ(Part(c.entry + "/HightLight").ActiveSelf(), c.highlight);
  }
  // The stadium list scrolls only in recording mode.
  EXPECT_FALSE(manager->scrollViewStadium->Enabled());
}

TEST_F(PickerTest, AChoiceIsStoredAtOnceAndLockedOrChosenEntriesIgnoreTaps) {
  UserData::SetCharaUnlockedIndex(1);
  UserData::SetStadiumUnlockedIndex(5);
  Open();
  // Counts the selection events, which shows a tap that stores the same value again as well as one
  // that changes it.
  int selections = 0;
  ScopedSubscription counting = UserData::OnSelectCharaIndex().Listen([&selections](int) { ++selections; });
  ASSERT_EQ(Preview().size(), 1u);
  // The address is kept to tell a preview left alone from one destroyed and loaded again under the
  // same name.
  Object* shown = Preview()[0];

  ClickPart(Chara(0));  // the chosen one
  ClickPart(Chara(5));  // locked
  // A frame runs so that a reload wrongly started by either tap would show in the checks below.
  RunFrames(1);
  EXPECT_EQ(selections, 0);
  EXPECT_EQ(UserData::CharaIndex(), 0);
  ASSERT_EQ(Preview().size(), 1u);
  EXPECT_EQ(Preview()[0], shown) << "the preview was not reloaded";

  ClickPart(Chara(1));
  // Checked before any frame runs, so the tap itself must have stored it.
  EXPECT_EQ(UserData::CharaIndex(), 1) << "stored at once";
  EXPECT_EQ(selections, 1);
  EXPECT_FALSE(Shown(Chara(0) + "/HightLight"));
  EXPECT_TRUE(Shown(Chara(1) + "/HightLight"));
  // The preview is looked at one frame after the choice, when the new model has taken the old
  // one's place.
  RunFrames(1);
  ASSERT_EQ(Preview().size(), 1u);
  Object& model = *Preview()[0];
  EXPECT_EQ(model.Name(), "CharA");
  EXPECT_EQ(model.Layer(), 5);
  EXPECT_TRUE(model.ActiveSelf());
  // The angle is compared with a tolerance because it may come back slightly rounded.
  EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 270.0f, 0.01f);
  EXPECT_EQ(model.GetTransform().LocalScale(), glm::vec3(1.0f));
  // Listening ends here; the stadium choice below is not part of the count.
  counting.Reset();

  ClickPart("TabStadium");
  RunFrames(1);
  // Stadium 5 equals the unlocked index, the highest entry that still takes a tap.
  ClickPart(Stadium(5));
  EXPECT_EQ(UserData::StadiumIndex(), 5);
  EXPECT_FALSE(bamboo->ActiveSelf()) << "stadium 5 went up behind the title";
  EXPECT_TRUE(Shown(Stadium(5) + "/HightLight"));
  EXPECT_FALSE(Shown(Stadium(0) + "/HightLight"));
}

TEST_F(PickerTest, TheTabsSwitchTheViewsAndTheFocusedTabIgnoresTaps) {
  Open();
  // Page 1 is neither end, so both arrows are due when the characters come back. On page 0 a
  // missing left arrow would prove nothing.
  ClickPart("Arrows1");
  ClickPart("TabStadium");
  EXPECT_TRUE(Shown("ScrollViewStadium"));
  for (const char* hidden : {"ScrollView", "CharaReview", "DotList0", "Arrows0", "Arrows1"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_TRUE(Find("UI/Picker/Backdrop").ActiveInHierarchy()) << "the dim stays behind the stadium entries";
  // The backdrop has to stand at the full value its fade ends on, not merely be active.
  EXPECT_FLOAT_EQ(Alpha("UI/Picker/Backdrop"), manager->BackAlpha->to);
  EXPECT_EQ(Part("TagText").GetComponent<Label>()->key, "GET FROM THE LEVEL");
  const auto* stadiumTab = Part("TabStadium").GetComponent<SkinButtonTab>();
  const auto* charaTab = Part("TabChara").GetComponent<SkinButtonTab>();
  EXPECT_TRUE(stadiumTab->IsFocus);
  EXPECT_FALSE(charaTab->IsFocus);
  EXPECT_EQ(SpriteOf("TabStadium"), "btn_skin_on");
  EXPECT_EQ(SpriteOf("TabChara"), "btn_skin_off");
  const Object& charaLabel = Part("TabChara/Label");
  // An unfocused tab's label sits 15 units lower at half opacity. The last check of this test sees
  // it return to 0 when the tab is focused again.
  EXPECT_FLOAT_EQ(charaLabel.GetTransform().LocalPosition().y, -15.0f);
  EXPECT_FLOAT_EQ(charaLabel.GetComponent<Label>()->alpha, 0.5f);

  int clicks = 0;
  ScopedSubscription counting = Part("TabStadium").GetComponent<SkinButtonTab>()->onClick().Listen([&clicks] { ++clicks; });
  // Click insists that the button is tappable, so the focused tab is not a disabled button: the
  // tab itself swallows the tap and raises no onClick.
  ClickPart("TabStadium");
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(stadiumTab->IsFocus);
  counting.Reset();

  // Back on the characters, the page shown (1) brings its arrows and tag back at once.
  ClickPart("TabChara");
  EXPECT_TRUE(Shown("ScrollView"));
  EXPECT_TRUE(Shown("CharaReview"));
  EXPECT_FALSE(Shown("ScrollViewStadium"));
  EXPECT_TRUE(Shown("Arrows0"));
  EXPECT_TRUE(Shown("Arrows1"));
  // The page index outlives the visit to the stadiums, so the picker does not fall back to page 0.
  EXPECT_EQ(manager->PageIndex, 1);
  EXPECT_FLOAT_EQ(Part("TabChara/Label").GetTransform().LocalPosition().y, 0.0f);
}

// Each tab's heading sits clear above its first row of entries.
TEST_F(PickerTest, TheHeadingSitsClearAboveTheFirstEntriesOfEitherTab) {
  // The heading is printed in another script for each language and can differ in height, so the
  // scene is built anew and measured for both.
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    Localization::SetLanguage(language);
    Open();
    const Label& tag = *Part("TagText").GetComponent<Label>();
    for (const char* tab : {"TabChara", "TabStadium"}) {
      SCOPED_TRACE(tab);
      // A focused tab ignores taps, so only the other one is tapped. The character tab comes first
      // and is normally focused already.
      if (!Part(tab).GetComponent<SkinButtonTab>()->IsFocus) ClickPart(tab);
      const std::string first = std::string(tab) == "TabChara" ? Chara(0) : Stadium(0);
      // The label's position is taken as its vertical middle, so half the printed height below it
      // is the lower edge: at y 500 with a height of 40 that is 480. The printed size is used
      // because the text is what must stay clear.
      const float tagBottom = tag.RootPosition().y - tag.PrintedSize().y * 0.5f;
      // Both sides are in root coordinates, where y grows upwards. More than 8 units must remain
      // between the heading and the first entry.
      EXPECT_GT(tagBottom, Part(first).GetComponent<Sprite>()->RootRect().max.y + 8.0f) << tag.Text();
    }
    // Build creates UI and Field again in the next round, so the old ones must go first or Find
    // could meet two of the same name.
    _engine.Destroy(Find("UI"));
    DestroyScene();
    _engine.Destroy(Find("Field"));
    RunFrames(1);
  }
  // The language is set through a static call and is not undone with the scene, so it is put back
  // for whatever runs next.
  Localization::SetLanguage("en");
}

TEST_F(PickerTest, ClosingDressesTheBatterAndPutsThePickerAwayUnlessReopened) {
  UserData::SetCharaUnlockedIndex(1);
  Open();
  // The title and the settings are faded out behind the open picker; the title's return is checked
  // after the close.
  EXPECT_FLOAT_EQ(Alpha("UI/Title"), 0.0f);
  EXPECT_FLOAT_EQ(Alpha("UI/Setting"), 0.0f);
  ClickPart(Chara(1));
  EXPECT_EQ(batter->LastCharaIndex, 0) << "the batter changes only when the picker closes";
  ClickPart("ButtonClose");
  EXPECT_EQ(batter->LastCharaIndex, 1);
  const float slide = manager->MainMoveTween->duration;
  // One frame more than the slide, so the check does not fall on the very frame where the tween
  // ends.
  RunSeconds(slide + 1.0 / 60.0);
  EXPECT_FALSE(Find("UI/Picker").ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha("UI/Title"), 1.0f);

  // Opened again while the close is still under way, it stays up.
  Click("UI/Title/SkinButton/ButtonSkin");
  // Stopping halfway through the opening slide makes the close start from a panel that is still
  // moving.
  RunSeconds(slide / 2);
  ClickPart("ButtonClose");
  Click("UI/Title/SkinButton/ButtonSkin");
  // Twice the slide's length is long enough for the earlier close to have finished. Had reopening
  // not called it off, the picker would be inactive by now.
  RunSeconds(slide * 2);
  EXPECT_TRUE(Find("UI/Picker").ActiveSelf());
}

TEST_F(PickerTest, StoredChoicesOutsideTheTablesAreLoggedAndShownAsTheFirstEntry) {
  UserData::SetCharaUnlockedIndex(1);
  // One value above the table and one below it, so both bounds are tried. Each must be logged with
  // its number and fall back to entry 0.
  UserData::SetCharaIndex(99);
  UserData::SetStadiumIndex(-3);
  Open();
  EXPECT_TRUE(_log.Contains("the stored character 99 is not in the table"));
  EXPECT_TRUE(_log.Contains("the stored stadium -3 is not in the table"));
  EXPECT_TRUE(Shown(Chara(0) + "/HightLight"));
  EXPECT_FALSE(Shown(Chara(1) + "/HightLight"));
  ClickPart("TabStadium");
  RunFrames(1);
  EXPECT_TRUE(Shown(Stadium(0) + "/HightLight"));
  ASSERT_EQ(Preview().size(), 1u);
  EXPECT_EQ(Preview()[0]->Name(), "CharC");
  ClickPart("ButtonClose");
  EXPECT_EQ(batter->LastCharaIndex, 0);
  // The fallback is only for show: closing dresses the batter as character 0 but does not write 0
  // over the stored 99.
  EXPECT_EQ(UserData::CharaIndex(), 99) << "the store is left as it was";
}

}  // namespace
}  // namespace slugger
