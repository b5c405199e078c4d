// The tuning values and their panel: one table of defaults for readers and panel, rows that show and
// store their values (POWER as a whole number that also sets the run-wide Power), a reset of all rows,
// and the open/close buttons: there only with the development aids on, near-invisible with HIDE_DEBUG.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/run_wide_managers.h"
#include "core/main_manager.h"
#include "core/tuning_values.h"
#include "core/user_data.h"
#include "field/field_components.h"
#include "field/setting_power.h"
#include "field/setting_power_manager.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_components.h"
#include "services/scene_navigator.h"
#include "services/services_components.h"
#include "support/test_services.h"

namespace slugger {
namespace {

using Type = TuningValues::ValueType;
constexpr double FRAME = 1.0 / 60.0;

const std::vector<std::string> KEYS = {"BallMass", "Gravity",       "ThrowSpeed", "ForwardForce", "ForwardForceOffset",
                                       "UpForce",  "UpForceOffset", "POWER",      "Lvl_B",        "Lvl_R",
                                       "Lvl_W",    "Coin_B",        "Coin_R",     "Coin_W"};

TEST(TuningValuesTest, ReadersWithNoStoredKeyUseTheTableDefaultsUnderTheMemberNames) {
  PrefStore store{std::filesystem::path()};
  Prefs::Use use{store};
  const std::vector<float> expected = {1, -20, 24, 16, 0.45f, 1100, 35, 0, 400, 50, 2, 100, 20, 1.1f};
  for (int i = 0; i < TuningValues::VALUE_TYPE_COUNT; ++i) {
    const auto type = static_cast<Type>(i);
    EXPECT_EQ(TuningValues::KeyOf(type), KEYS[static_cast<size_t>(i)]);
    EXPECT_EQ(TuningValues::Stored(type), expected[static_cast<size_t>(i)]) << KEYS[static_cast<size_t>(i)];
    EXPECT_EQ(TuningValues::Stored(type), TuningValues::DefaultValue[static_cast<size_t>(i)]);
  }
  // The player data reads the starting price itself; it must agree with the table.
  EXPECT_EQ(UserData::KEY_BASE_PRICE, TuningValues::KeyOf(Type::Coin_B));
  EXPECT_EQ(UserData::DEFAULT_BASE_PRICE, TuningValues::DefaultOf(Type::Coin_B));
  EXPECT_EQ(UserData::BasePrice(), 100);

  store.SetFloat("UpForce", 900.5f);
  EXPECT_EQ(TuningValues::Stored(Type::UpForce), 900.5f);
}

TEST(TuningValuesTest, AValueThatMakesNoSenseFallsBackToItsDefaultWithALogLine) {
  PrefStore store{std::filesystem::path()};
  Prefs::Use use{store};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    Type type;
    float stored;
    float read;
  };
  for (const Case& c : {Case{Type::Gravity, nan, -20.0f}, Case{Type::ForwardForce, inf, 16.0f},
                        Case{Type::UpForce, -inf, 1100.0f}, Case{Type::BallMass, 0.0f, 1.0f},
                        Case{Type::BallMass, -0.25f, 1.0f}, Case{Type::Lvl_B, nan, 400.0f},
                        // Zero or below is a value a tuning experiment may want wherever it is not a mass.
                        Case{Type::Gravity, 0.0f, 0.0f}, Case{Type::UpForceOffset, -3.0f, -3.0f},
                        Case{Type::BallMass, 0.5f, 0.5f}}) {
    const std::string key(TuningValues::KeyOf(c.type));
    SCOPED_TRACE(testing::Message() << key << " " << c.stored);
    store.SetFloat(key, c.stored);
    Log::Capture log;
    EXPECT_EQ(TuningValues::Stored(c.type), c.read);
    const bool fellBack = c.read != c.stored;
    ASSERT_EQ(log.Lines().size(), fellBack ? 1u : 0u);
    if (fellBack) {
      EXPECT_NE(log.Lines()[0].text.find(key), std::string::npos) << log.Lines()[0].text;
    }
  }
}

class TuningPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterServicesComponents(ComponentRegistry::Instance());
    RegisterFieldComponents(ComponentRegistry::Instance());
  }

  // The run-wide manager (for Power and the navigator), and the panel template placed in "Game"; the
  // panel is a development aid, so the run has them on unless told otherwise.
  void Load(bool developer = true) {
    _engine.RegisterScene("Game", 0, [this](Engine& engine) {
      _root = _loader.Instantiate(engine, "Prefabs/Field/TuningPanel");
      return _root != nullptr;
    });
    MainManager::CreateSelf(RunWideManagers())->SetIsDeveloper(developer);
    _engine.LoadScene("Game");
    _engine.ApplyPendingSceneLoad();
    ASSERT_NE(_root, nullptr);
    _engine.Frame(FRAME);
  }
  // The fixture groups the price rows one level deeper, as a scene may.
  static std::string RowPath(const std::string& key) {
    return (key.rfind("Coin_", 0) == 0 ? "Panel/Prices/" : "Panel/") + key;
  }
  Object& At(const std::string& path) const { return *_root->Find(path); }
  std::string Shown(const std::string& path) const { return At(path + "/Value").GetComponent<Label>()->Text(); }
  void Click(const std::string& path) {
    At(path).GetComponent<Button>()->Click();
    _engine.Frame(FRAME);
  }
  void OpenPanel() { Click("Open"); }
  float Power() const { return MainManager::Instance()->Power(); }

  TestServices _services;
  PrefStore& _store = _services.Store();
  Engine _engine;
  Resources _resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader _loader{_resources};
  Object* _root = nullptr;
};

TEST_F(TuningPanelTest, ShowingThePanelStoresEveryRowAtOnceAndShowsKeysAndValues) {
  Load();
  for (const std::string& key : KEYS) EXPECT_FALSE(_store.HasKey(key)) << key;
  MainManager::Instance()->SetPower(7.0f);
  OpenPanel();
  ASSERT_TRUE(At("Panel").ActiveSelf());
  for (const std::string& key : KEYS) {
    EXPECT_EQ(_store.TypeOf(key), PrefStore::ValueType::Float) << key;
    // Content names each row's type by the same name the row shows and stores it under.
    EXPECT_EQ(At(RowPath(key) + "/Name").GetComponent<Label>()->Text(), key);
  }
  EXPECT_EQ(Shown("Panel/Gravity"), "-20.00");
  EXPECT_EQ(Shown("Panel/ForwardForceOffset"), "0.45");
  EXPECT_EQ(Shown("Panel/Prices/Coin_W"), "1.10");
  EXPECT_EQ(Shown("Panel/POWER"), "0");
  EXPECT_EQ(Power(), 0.0f);  // showing the panel sets Power from its row
  EXPECT_EQ(At("Panel").GetComponent<SettingPowerManager>()->items.size(), 14u);
}

TEST_F(TuningPanelTest, StoredValuesAreShownAndStepsMayGoBelowZero) {
  _store.SetFloat("BallMass", 0.75f);
  Load();
  OpenPanel();
  EXPECT_EQ(Shown("Panel/BallMass"), "0.75");
  Click("Panel/BallMass/Down");
  Click("Panel/BallMass/Down");
  EXPECT_EQ(Shown("Panel/BallMass"), "-0.25");
  EXPECT_EQ(_store.GetFloat("BallMass"), -0.25f);
  Click("Panel/Prices/Coin_R/Up");
  EXPECT_EQ(_store.GetFloat("Coin_R"), 20.5f);
  // A mass of none is no mass: the next ball takes the default.
  EXPECT_EQ(TuningValues::Stored(Type::BallMass), 1.0f);
}

TEST_F(TuningPanelTest, PowerShowsAndSetsTheWholeNumberCutTowardZero) {
  struct Case {
    float stored;
    const char* shown;
    float power;
  };
  Load();
  for (const Case& c : {Case{2.7f, "2", 2.0f}, Case{-1.5f, "-1", -1.0f}, Case{30.0f, "30", 30.0f}}) {
    _store.SetFloat("POWER", c.stored);
    _engine.LoadScene("Game");  // a fresh panel reads the stored value when first shown
    _engine.ApplyPendingSceneLoad();
    _engine.Frame(FRAME);
    OpenPanel();
    EXPECT_EQ(Shown("Panel/POWER"), c.shown) << c.stored;
    EXPECT_EQ(Power(), c.power) << c.stored;
    EXPECT_EQ(_store.GetFloat("POWER"), c.stored);  // the value itself is stored uncut
  }
}

TEST_F(TuningPanelTest, ResetRestoresAndStoresAllFourteenDefaults) {
  Load();
  OpenPanel();
  for (const std::string& key : KEYS) {
    for (int i = 0; i < 3; ++i) Click(RowPath(key) + "/Up");
  }
  ASSERT_EQ(Power(), 3.0f);
  Click("Panel/Reset");
  for (int i = 0; i < TuningValues::VALUE_TYPE_COUNT; ++i) {
    EXPECT_EQ(_store.GetFloat(KEYS[static_cast<size_t>(i)], 12345.0f), TuningValues::DefaultValue[static_cast<size_t>(i)])
        << KEYS[static_cast<size_t>(i)];
  }
  EXPECT_EQ(Shown("Panel/POWER"), "0");
  EXPECT_EQ(Power(), 0.0f);
  EXPECT_EQ(Shown("Panel/UpForce"), "1100.00");
}

TEST_F(TuningPanelTest, CloseReloadsTheGameSceneAndOpenKeepsItsLookUnlessHidden) {
  Load(true);
  const Sprite* sprite = At("Open").GetComponent<Sprite>();
  EXPECT_EQ(sprite->color, (Color{0.2f, 0.4f, 0.6f, 1.0f}));  // kept: HIDE_DEBUG is not 1

  std::vector<int> loaded;
  SceneNavigator::Instance()->OnLoadedScene().Subscribe(*SceneNavigator::Instance(), [&](int index) { loaded.push_back(index); });
  OpenPanel();
  const Ref<Object> before(&At("Panel"));
  Click("Panel/Close");
  EXPECT_EQ(loaded, std::vector<int>{0});
  EXPECT_FALSE(before);

  _store.SetInt("HIDE_DEBUG", 1);
  _engine.LoadScene("Game");
  _engine.ApplyPendingSceneLoad();
  _engine.Frame(FRAME);
  const Color hidden{1.0f, 1.0f, 1.0f, 1.0f / 255.0f};
  EXPECT_EQ(At("Open").GetComponent<Button>()->normalColor, hidden);
  EXPECT_EQ(At("Open").GetComponent<Sprite>()->color, hidden);  // the button's look keeps it so
  OpenPanel();                                                  // and it still takes taps
  EXPECT_TRUE(At("Panel").ActiveSelf());
}

// The player's own save cannot bring the panel out: only a developer's run shows the open button.
TEST_F(TuningPanelTest, TheOpenButtonIsThereOnlyWithTheDevelopmentAidsOn) {
  _store.SetInt("HIDE_DEBUG", 1);
  Load(false);
  EXPECT_FALSE(At("Open").ActiveSelf()) << "hidden whatever HIDE_DEBUG holds";
  EXPECT_FALSE(At("Panel").ActiveSelf());
  MainManager::Instance()->SetIsDeveloper(true);
  _engine.LoadScene("Game");
  _engine.ApplyPendingSceneLoad();
  _engine.Frame(FRAME);
  EXPECT_TRUE(At("Open").ActiveSelf());
}

}  // namespace
}  // namespace slugger
