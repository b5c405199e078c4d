// The batter: the tap area's edges, the 1.5416667 s swing lock with its tweens and sound, a reset that
// cuts a swing short, the drink's aura, the character models by index (a damaged stored index shows
// character 0), and the bat's physical twin.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "field/bat_capsule.h"
#include "field/bat_capsule_follower.h"
#include "field/player.h"
#include "game/game_fixture.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/input.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween_rotation.h"
#include "support/sounding.h"

namespace slugger::testing_support {
namespace {

// Drives a hand-built batter through real frames: taps go into the input queue, and the tests read
// back the player's state, its tweens, its sounds and its model. A test first stores any user data
// it needs, then calls BuildField, then StartGame if it wants a batter who may swing, and only
// then Tap. Timings are counted in frames of 1/60 s, and Tap itself uses up two of them, which the
// swing test has to include in its sums. The last two tests leave the batter alone and check the
// bat's capsule and the follower it creates from a prefab.
class PlayerTest : public GameFixture {
 protected:
  PlayerTest() : input(*_engine.GetSystem<Input>()) {
    RegisterPhysicsComponents(ComponentRegistry::Instance());
  }

  // Builds the bat, its tweens and the aura as children of the player and wires them up before the
  // first frame runs. The tweens start disabled, so a test that finds one enabled knows that a
  // swing did it.
  void BuildField() {
    BuildScene();
    Object& object = _engine.CreateObject("Player");
    Object& bat = _engine.CreateObject("BatAngle", &object);
    swing = &bat.AddComponent<TweenRotation>();
    // The bat sweeps 220 degrees, from 290 down to 70, in 0.3 s or 18 frames; the swing test
    // checks for the end value of 70.
    swing->from = {0.0f, 290.0f, 0.0f};
    swing->to = {0.0f, 70.0f, 0.0f};
    swing->duration = 0.3f;
    swing->SetEnabled(false);
    tilt = &_engine.CreateObject("BatTilt", &bat).AddComponent<TweenRotation>();
    tilt->SetEnabled(false);
    Object& root = _engine.CreateObject("Bat", &object);
    move = &root.AddComponent<TweenPosition>();
    move->SetEnabled(false);
    aura = &_engine.CreateObject("PowerUp0", &object);
    aura->SetActive(false);
    player = &object.AddComponent<Player>();
    player->batRotateY = swing;
    player->batRotateZ = tilt;
    player->batPosition = move;
    // The only entry, so the aura belongs to power-up index 0.
    player->PowerUpEffects.emplace_back(aura);
    RunFrames(1);
  }

  // A game under way with the batter ready.
  void StartGame() {
    Play();
    // One frame more than the 120 that make up the 2 s start delay. The ASSERT below ends only
    // this helper, not the test that called it.
    RunFrames(121);
    ASSERT_EQ(player->playerState, Player::State::Prepare);
  }

  // A press of the primary pointer at fractions of the screen (y up) on one frame, released on the next.
  void Tap(float x, float y) {
    // Fractions are scaled by the current device's screen, so the same tap lands on the same part
    // of the screen at any size.
    const Device& device = Device::Current();
    const glm::vec2 at{x * static_cast<float>(device.ScreenWidth()), y * static_cast<float>(device.ScreenHeight())};
    input.QueueDown(Input::Source::Script, 0, at);
    RunFrames(1);
    input.QueueUp(Input::Source::Script, 0, at);
    RunFrames(1);
  }

  // Bound in the constructor to the engine's own input system; the engine belongs to the base
  // class and so exists by then.
  Input& input;
  // These pointers are filled by BuildField and refer to objects of the current scene, so they are
  // valid only until that scene is destroyed; building again replaces them.
  Player* player = nullptr;
  TweenRotation* swing = nullptr;
  TweenRotation* tilt = nullptr;
  TweenPosition* move = nullptr;
  Object* aura = nullptr;
};

TEST_F(PlayerTest, TapAreaEdges) {
  struct Case {
    float x, y;
    bool swings;
  };
  // Both limits count as inside: on a 540 by 960 screen x = 0.15 is 81 pixels and y = 0.8 is 768.
  // The last two cases show that the bottom edge is open to taps while the left strip is not.
  const Case cases[] = {{0.15f, 0.5f, true},   {0.149f, 0.5f, false}, {0.5f, 0.8f, true},
                        {0.5f, 0.801f, false}, {1.0f, 0.0f, true},    {0.0f, 0.0f, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Player::InTapArea(c.x * 540.0f, c.y * 960.0f, 540.0f, 960.0f), c.swings) << c.x << ", " << c.y;
  }
  // The same limits again, now through queued input and the running player. The accepted tap comes
  // last, because the swing it starts would lock out the others and make their checks meaningless.
  BuildField();
  StartGame();
  Tap(0.149f, 0.5f);
  EXPECT_EQ(player->playerState, Player::State::Prepare);
  Tap(0.5f, 0.81f);
  EXPECT_EQ(player->playerState, Player::State::Prepare);
  Tap(0.15f, 0.8f);
  EXPECT_EQ(player->playerState, Player::State::Hit);
}

TEST_F(PlayerTest, NoSwingBeforeTheGameStarts) {
  BuildField();
  Tap(0.5f, 0.5f);
  EXPECT_EQ(player->playerState, Player::State::Waiting);
  Play();
  RunFrames(10);  // Playing, but the batter is not ready before OnGameStart
  Tap(0.5f, 0.5f);
  EXPECT_EQ(player->playerState, Player::State::Waiting);
}

TEST_F(PlayerTest, SwingLocksTapsOutFor1_54Seconds) {
  BuildField();
  StartGame();
  Log::Capture log;
  Tap(0.5f, 0.5f);  // the tap's frame and one more
  ASSERT_EQ(player->playerState, Player::State::Hit);
  // Seven frames since the tap was queued, about 0.117 s: past the tweens' start at 1/12 s, but
  // before the sound, due at 1/12 + 0.15 = 0.233 s or frame 14.
  RunFrames(5);  // 1/12 s: the bat tweens set off
  EXPECT_TRUE(swing->Enabled());
  EXPECT_FALSE(IsSounding("SE_Swing"));
  RunFrames(9);  // + 0.15 s: the swing is heard
  EXPECT_TRUE(IsSounding("SE_Swing"));
  // Frame 46 by now; the tweens ended around frame 23 (1/12 + 0.3 s), yet the lock lasts far
  // longer than the visible swing.
  RunFrames(30);  // the tweens are over; a second tap is still ignored
  EXPECT_FALSE(swing->Enabled());
  EXPECT_NEAR(swing->Value().y, 70.0f, 1e-3f);
  Tap(0.5f, 0.5f);
  EXPECT_EQ(player->playerState, Player::State::Hit);
  // 1.5416667 s is 92.5 frames from the tap: ready on frame 93 (one frame of rounding allowed).
  int frames = 2 + 5 + 9 + 30 + 2;
  // Goes on counting from the 48 frames already run. Had the second tap restarted the lock, it
  // would end near frame 139 instead of 93. The limit of 200 lets a lock that never opens fail the
  // check below rather than loop forever.
  while (player->playerState == Player::State::Hit && frames < 200) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 93, 1);
  Tap(0.5f, 0.5f);
  EXPECT_EQ(player->playerState, Player::State::Hit) << "a new swing once ready";
}

TEST_F(PlayerTest, ResetCutsASwingShort) {
  BuildField();
  StartGame();
  Log::Capture log;
  Tap(0.5f, 0.5f);
  // Five frames in, the sound is still to come, so the reset has pending steps to cancel and not
  // just a state to change.
  RunFrames(3);
  player->Reset();
  EXPECT_EQ(player->playerState, Player::State::Prepare) << "ready at once";
  // Two seconds, longer than the whole 1.54 s swing, so any step that survived the reset would
  // have run by now.
  RunFrames(120);
  EXPECT_FALSE(IsSounding("SE_Swing")) << "the rest of the swing never runs";
  EXPECT_FALSE(swing->Enabled());
  const Transform& model = player->Model()->GetTransform();
  EXPECT_EQ(model.LocalPosition(), glm::vec3(-0.5f, 0.025f, -18.268f));
  EXPECT_NEAR(model.LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(model.LocalScale(), glm::vec3(0.475f));
}

TEST_F(PlayerTest, DrinkShowsTheAuraOfThePowerUpIndex) {
  BuildField();
  Log::Capture log;
  // The start without a drink comes first, while the aura is still hidden; after the other call it
  // would already be showing.
  player->GameStart(false);
  EXPECT_FALSE(aura->ActiveSelf());
  EXPECT_FALSE(IsSounding("SE_level_up"));
  player->GameStart(true);
  EXPECT_TRUE(aura->ActiveSelf());
  EXPECT_TRUE(IsSounding("SE_level_up"));
  EXPECT_EQ(player->playerState, Player::State::Prepare);
}

TEST_F(PlayerTest, CharacterModelsByIndex) {
  // Stored before the field is built, because the player picks its model from the stored index as
  // it starts.
  UserData::SetCharaIndex(1);
  Log::Capture log;
  BuildField();
  ASSERT_NE(player->Model(), nullptr);
  EXPECT_EQ(player->Model()->Name(), "CharA");
  EXPECT_TRUE(log.ContainsExactly("LastCharaIndex: 1"));
  Object* shown = player->Model();
  // An odd position serves as a marker: a model that was rebuilt or placed afresh for the same
  // index would lose it.
  shown->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
  player->UpdateChara(1);
  EXPECT_EQ(player->Model(), shown) << "the same index keeps the model";
  EXPECT_EQ(shown->GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f)) << "and its pose";
  player->UpdateChara(0);
  RunFrames(1);
  ASSERT_NE(player->Model(), nullptr);
  EXPECT_EQ(player->Model()->Name(), "CharC");
  EXPECT_EQ(player->LastCharaIndex, 0);
}

TEST_F(PlayerTest, DamagedStoredIndexShowsCharacterZero) {
  // One index below the table and two above it. Each round has its own log capture, so a message
  // from an earlier round cannot satisfy a later one.
  for (int stored : {-1, 36, 1000}) {
    UserData::SetCharaIndex(stored);
    Log::Capture log;
    BuildField();
    ASSERT_NE(player->Model(), nullptr) << stored;
    EXPECT_EQ(player->Model()->Name(), "CharC") << stored;
    EXPECT_EQ(player->LastCharaIndex, 0);
    EXPECT_TRUE(log.Contains("outside the character table")) << stored;
    // The player goes before the scene does, so the next round's BuildField starts without an old
    // batter beside the new one.
    _engine.Destroy(player->GetObject());
    DestroyScene();
  }
}

TEST_F(PlayerTest, BatFollowerChasesItsCapsuleWithARealVelocity) {
  BuildField();
  Object& capsuleObject = _engine.CreateObject("BatCapsule");
  capsuleObject.GetTransform().SetPosition({0.0f, 1.0f, -18.0f});
  BatCapsule& capsule = capsuleObject.AddComponent<BatCapsule>();
  capsule.batFollowerPrefab = "Prefabs/Field/BatFollower";
  // The follower is created from the prefab as the capsule starts, so it can be read only after
  // this frame.
  RunFrames(1);
  BatCapsuleFollower* follower = capsule.Follower();
  ASSERT_NE(follower, nullptr);
  EXPECT_EQ(follower->GetObject().Parent(), nullptr) << "at the top of the scene";
  EXPECT_EQ(follower->GetTransform().Position(), glm::vec3(0.0f, 1.0f, -18.0f));
  ASSERT_TRUE(follower->_rigidbody);

  // A jump of 1 m along x. The follower closes the gap by velocity, 1 m / 0.02 s = 50 m/s, while
  // its rotation already matches after the same frame.
  capsuleObject.GetTransform().SetPosition({1.0f, 1.0f, -18.0f});
  capsuleObject.GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
  RunFrames(1);
  EXPECT_NEAR(follower->_velocity.x, 50.0f, 1e-3f) << "the 1 m gap closed in 1/50 s";
  EXPECT_NEAR(follower->GetTransform().EulerAngles().y, 45.0f, 1e-2f);
  RunFrames(10);
  EXPECT_NEAR(follower->GetTransform().Position().x, 1.0f, 0.05f);

  // The follower sits at the top of the scene, not under the capsule, so it outlives it and can
  // still be read below; only its reference to the capsule turns null.
  _engine.Destroy(capsuleObject);
  RunFrames(2);  // a follower without its capsule stays where it is
  EXPECT_TRUE(follower->_batFollower.Get() == nullptr);
}

TEST_F(PlayerTest, FollowerTemplateWithoutFollowerIsLoggedAndRemoved) {
  BuildField();
  Log::Capture log;
  Object& capsuleObject = _engine.CreateObject("BatCapsule");
  BatCapsule& capsule = capsuleObject.AddComponent<BatCapsule>();
  capsule.batFollowerPrefab = "Prefabs/Plain";
  RunFrames(2);
  EXPECT_EQ(capsule.Follower(), nullptr);
  EXPECT_TRUE(log.Contains("gave no BatCapsuleFollower"));
  // The object made from the unsuitable prefab must be gone too, not just unused, or it would stay
  // behind in the scene.
  EXPECT_EQ(_engine.Find("Plain"), nullptr);
}

}  // namespace
}  // namespace slugger::testing_support
