// The figures the build generates: every batter, pitcher and fan template places from the game's own
// content without a content error, stands on its feet at the scene's scale, carries the parts and
// triggers its controller plays, looks like no other; the swing meets the scene's bat in the middle and
// ends ready, the throw comes over the top towards the plate, the fans sit facing the field and share
// one baked pose; and the generator writes the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/engine_systems.h"
#include "core/define.h"
#include "field/avatar_updater.h"
#include "field/field_components.h"
#include "field/home_run_style.h"
#include "field/pitcher.h"
#include "field/player.h"
#include "field/random_human.h"
#include "field/skinned_avatar.h"
#include "platform/anim/anim_components.h"
#include "platform/anim/animation_library.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/render/mesh_baker.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_components.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

namespace fs = std::filesystem;

constexpr double FRAME = 1.0 / 60.0;
// Where the scene's bat passes its centre, in the world.
constexpr glm::vec3 BAT_SWING_POINT{-0.2f, 0.95f, -18.3f};

struct FigureCase {
  std::string path;
  bool batter;
  std::string idle;
  std::string action;
};

std::vector<FigureCase> Figures() {
  std::vector<FigureCase> figures;
  for (std::string_view name : Define::CHARA_NAME_LIST) {
    figures.push_back({"Prefabs/Chara/" + std::string(name), true, "hit_idle", "hit"});
  }
  for (std::string_view n : Define::ENEMY_NAME_LIST) {
    figures.push_back({"Prefabs/Enemy/enemy0" + std::string(n), false, "throw_idle", "throw"});
  }
  return figures;
}

std::string Problems(const Log::Capture& log) {
  std::string text;
  for (const auto& line : log.Lines()) {
    if (line.level != Log::Level::Info) text += line.text + "\n";
  }
  return text;
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

class FiguresContentTest : public ::testing::Test {
 protected:
  FiguresContentTest() {
    RegisterFieldComponents(ComponentRegistry::Instance());
    RegisterRenderComponents(ComponentRegistry::Instance());
    RegisterAnimComponents(ComponentRegistry::Instance());
    InstallSystems(_engine, {.resources = &_resources});
  }

  // Places a figure as the batter or the pitcher does: under a holder at the origin, at its model
  // placement.
  Object* PlaceFigure(const FigureCase& figure) {
    Object& holder = _engine.CreateObject(figure.batter ? "Player" : "Pitcher");
    Object* model = _loader.Instantiate(_engine, figure.path, &holder);
    if (model == nullptr) return nullptr;
    if (figure.batter) {
      Player::SetDefaultValue(*model);
    } else {
      Pitcher::SetDefaultValue(*model);
    }
    return model;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) _engine.Frame(FRAME);
  }

  Resources _resources;  // the game's content, hand-written then generated
  SceneLoader _loader{_resources};
  Engine _engine;
};

glm::vec3 WorldOf(const Object& model, const char* path) {
  const Object* part = model.Find(path);
  return part != nullptr ? part->GetTransform().Position() : glm::vec3(1e9f);
}

TEST_F(FiguresContentTest, EveryFigureStandsOnItsFeetWithTheControllersPartsAndTriggers) {
  Log::Capture log;
  struct Placed {
    FigureCase figure;
    Object* model;
    glm::quat armL, armR;
  };
  std::vector<Placed> placed;
  for (const FigureCase& figure : Figures()) {
    Object* model = PlaceFigure(figure);
    ASSERT_NE(model, nullptr) << figure.path << ": " << Problems(log);
    const Animator* animator = model->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr) << figure.path;
    EXPECT_EQ(animator->controller, figure.batter ? "Animations/Batter/Batter" : "Animations/Pitcher/Pitcher");
    for (const char* part :
         {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Body/ArmL/Forearm", "Body/ArmR/Forearm", "LegL", "LegR"}) {
      EXPECT_NE(model->Find(part), nullptr) << figure.path << " has no " << part;
    }
    // About 3.7 units tall with the feet at 0, and no part strays far from the figure.
    Mesh shape;
    MeshBaker::Bake(*model, shape);
    ASSERT_GT(shape.VertexCount(), 0u) << figure.path;
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& p : shape.positions) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    EXPECT_NEAR(low.y, 0.0f, 0.03f) << figure.path;
    EXPECT_GT(high.y, 3.3f) << figure.path;
    EXPECT_LT(high.y, 4.9f) << figure.path;
    EXPECT_LT(std::max({-low.x, high.x, -low.z, high.z}), 2.0f) << figure.path;
    placed.push_back({figure, model, {}, {}});
  }
  Frames(3);
  for (Placed& p : placed) {
    EXPECT_EQ(p.model->GetComponent<Animator>()->CurrentStateName(), p.figure.idle) << p.figure.path;
    p.armL = p.model->Find("Body/ArmL")->GetTransform().LocalRotation();
    p.armR = p.model->Find("Body/ArmR")->GetTransform().LocalRotation();
    p.model->GetComponent<Animator>()->SetTrigger(p.figure.action);
  }
  Frames(24);  // 0.4 s into the swing or the throw
  for (const Placed& p : placed) {
    EXPECT_EQ(p.model->GetComponent<Animator>()->CurrentStateName(), p.figure.action) << p.figure.path;
    EXPECT_GT(AngleBetween(p.armL, p.model->Find("Body/ArmL")->GetTransform().LocalRotation()), 15.0f) << p.figure.path;
    EXPECT_GT(AngleBetween(p.armR, p.model->Find("Body/ArmR")->GetTransform().LocalRotation()), 15.0f) << p.figure.path;
  }
  EXPECT_EQ(Problems(log), "");
}

// What a figure shows: each part's shape and colour, sorted.
std::string Signature(const Object& object) {
  std::vector<std::string> parts;
  std::vector<MeshRenderer*> renderers;
  object.GetComponentsInChildren(renderers, true);
  for (const MeshRenderer* renderer : renderers) {
    const MeshFilter* filter = renderer->GetObject().GetComponent<MeshFilter>();
    if (filter == nullptr) continue;
    char text[64];
    std::snprintf(text, sizeof text, "%d:%.3f,%.3f,%.3f", static_cast<int>(filter->primitive), renderer->color.r,
                  renderer->color.g, renderer->color.b);
    parts.emplace_back(text);
  }
  std::sort(parts.begin(), parts.end());
  std::string joined;
  for (const std::string& part : parts) joined += part + ";";
  return joined;
}

TEST_F(FiguresContentTest, EachBatterFliesItsHomeRunsWithItsOwnFlame) {
  using Effect = HomeRunStyle::Effect;
  // By character index; every other batter flies with the missile alone.
  const std::map<size_t, Effect> flames = {
      {2, Effect::RocketMissileFire},         {7, Effect::RocketMissileFire},
      {9, Effect::RocketMissileFire},         {8, Effect::FlamethrowerCartoonyFire},
      {10, Effect::FlamethrowerCartoonyFire}, {11, Effect::FlamethrowerCartoonyFire},
      {12, Effect::FlamethrowerCartoonyFire}, {14, Effect::FlamethrowerCartoonyFire},
      {16, Effect::FlamethrowerCartoonyFire}, {17, Effect::FlamethrowerCartoonyFire},
      {18, Effect::FlamethrowerCartoonyFire}, {15, Effect::FlamethrowerSpikyRed},
  };
  const std::vector<FigureCase> figures = Figures();
  for (size_t index = 0; index < Define::CHARA_NAME_LIST.size(); ++index) {
    SCOPED_TRACE(figures[index].path);
    Log::Capture log;
    Object* model = PlaceFigure(figures[index]);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Problems(log), "");
    const HomeRunStyle* style = model->GetComponent<HomeRunStyle>();
    const auto flame = flames.find(index);
    EXPECT_EQ(style ? style->effect : Effect::None, flame != flames.end() ? flame->second : Effect::None);
  }
  for (size_t index = Define::CHARA_NAME_LIST.size(); index < figures.size(); ++index) {
    EXPECT_EQ(PlaceFigure(figures[index])->GetComponent<HomeRunStyle>(), nullptr) << "a pitcher hits no home runs";
  }
}

TEST_F(FiguresContentTest, NoTwoBattersAndNoTwoPitchersLookAlike) {
  std::map<std::string, std::string> batters, pitchers;
  for (const FigureCase& figure : Figures()) {
    Object* model = PlaceFigure(figure);
    ASSERT_NE(model, nullptr) << figure.path;
    auto& seen = figure.batter ? batters : pitchers;
    const auto [where, fresh] = seen.emplace(Signature(*model), figure.path);
    EXPECT_TRUE(fresh) << figure.path << " looks like " << where->second;
  }
}

TEST_F(FiguresContentTest, TheSwingMeetsTheBatInTheMiddleAndEndsInTheReadyPose) {
  for (const FigureCase& figure : Figures()) {
    if (!figure.batter) continue;
    Object* model = PlaceFigure(figure);
    ASSERT_NE(model, nullptr) << figure.path;
    Animator& animator = *model->GetComponent<Animator>();
    Frames(2);
    const glm::vec3 readyL = WorldOf(*model, "Body/ArmL/Forearm/Hand"),
                    readyR = WorldOf(*model, "Body/ArmR/Forearm/Hand");
    const glm::vec3 shoulderR = WorldOf(*model, "Body/ArmR");
    // Ready: both hands up by the right shoulder, well away from where the bat meets the ball.
    EXPECT_LT(glm::distance(readyL, shoulderR), 0.4f) << figure.path;
    EXPECT_LT(glm::distance(readyR, shoulderR), 0.3f) << figure.path;
    EXPECT_GT(std::min(readyL.y, readyR.y), 1.25f) << figure.path;
    EXPECT_GT(glm::distance((readyL + readyR) * 0.5f, BAT_SWING_POINT), 0.45f) << figure.path;

    animator.SetTrigger("hit");
    float closest = 1e9f, closestAt = -1.0f;
    glm::vec3 hands(0.0f);
    for (int frame = 1; frame <= 90; ++frame) {  // to 1.5 s after the tap
      Frames(1);
      const glm::vec3 middle =
          (WorldOf(*model, "Body/ArmL/Forearm/Hand") + WorldOf(*model, "Body/ArmR/Forearm/Hand")) * 0.5f;
      const float distance = glm::distance(middle, BAT_SWING_POINT);
      if (distance < closest) {
        closest = distance;
        closestAt = static_cast<float>(frame * FRAME);
        hands = middle;
      }
    }
    EXPECT_LT(closest, 0.3f) << figure.path;
    EXPECT_NEAR(closestAt, 0.23f, 0.06f) << figure.path;
    EXPECT_GT(hands.x, -0.5f + 0.1f) << figure.path << ": the hands come through in front of the batter";
    EXPECT_LT(glm::distance(WorldOf(*model, "Body/ArmL/Forearm/Hand"), readyL), 0.05f) << figure.path;
    EXPECT_LT(glm::distance(WorldOf(*model, "Body/ArmR/Forearm/Hand"), readyR), 0.05f) << figure.path;
    Frames(4);
    EXPECT_EQ(animator.CurrentStateName(), "hit_idle") << figure.path;
  }
}

TEST_F(FiguresContentTest, TheThrowComesOverTheTopTowardsThePlateAndReturnsToTheSetPose) {
  for (const FigureCase& figure : Figures()) {
    if (figure.batter) continue;
    Object* model = PlaceFigure(figure);
    ASSERT_NE(model, nullptr) << figure.path;
    Animator& animator = *model->GetComponent<Animator>();
    Frames(2);
    animator.SetTrigger("throw");
    Frames(36);  // 0.6 s: the arm high behind, away from the plate
    const glm::vec3 cocked = WorldOf(*model, "Body/ArmR/Forearm/Hand") - WorldOf(*model, "Body/ArmR");
    EXPECT_GT(cocked.z, 0.1f) << figure.path;
    EXPECT_GT(cocked.y, 0.0f) << figure.path;
    Frames(8);  // 0.73 s: the release, over the top and out in front, towards the plate (-z)
    const glm::vec3 release = WorldOf(*model, "Body/ArmR/Forearm/Hand") - WorldOf(*model, "Body/ArmR");
    EXPECT_LT(release.z, -0.2f) << figure.path;
    EXPECT_GT(release.y, -0.1f) << figure.path;
    Frames(48);  // past the 1.4 s clip
    EXPECT_EQ(animator.CurrentStateName(), "throw_idle") << figure.path;
  }
}

TEST_F(FiguresContentTest, FansSitFacingTheFieldAndShowTheBakedPoseOfTheirSharedFigure) {
  Log::Capture log;
  AnimationLibrary library(_resources);
  const auto controller = library.Controller("Animations/Crowd/Fan");
  ASSERT_NE(controller, nullptr);
  // Every idle the stands draw (1 to 6), the plain one and the cheer.
  for (int k = 0; k <= AvatarUpdater::IDLE_VARIANTS; ++k) {
    EXPECT_NE(controller->FindTrigger("idle_anim_" + std::to_string(k)), AnimatorController::NONE) << k;
  }
  EXPECT_NE(controller->FindTrigger(AvatarUpdater::HOME_RUN_TRIGGER), AnimatorController::NONE);
  EXPECT_EQ(controller->states[static_cast<size_t>(controller->defaultState)].name, "idle");

  // The animated figures as the play scene keeps them: three copies of each kind.
  Object& field = _engine.CreateObject("Field");
  Object& figures = _engine.CreateObject("FanModels", &field);
  for (int kind = 0; kind < 4; ++kind) {
    for (int copy = 0; copy < 3; ++copy) {
      Object* figure = _loader.Instantiate(_engine, "Prefabs/Crowd/FanModel" + std::to_string(kind), &figures);
      ASSERT_NE(figure, nullptr) << kind << ": " << Problems(log);
      figure->SetName("FanModel" + std::to_string(kind) + "_" + std::to_string(copy));
    }
  }

  for (int i = 0; i < 4; ++i) {
    const std::string path = "Prefabs/Crowd/Fan" + std::to_string(i);
    Object* fan = _loader.Instantiate(_engine, path);
    ASSERT_NE(fan, nullptr) << path << ": " << Problems(log);
    // Seated as the stands seat it: 60 m up the field, turned to face the origin and tipped -90 about x.
    fan->GetTransform().SetPosition({0.0f, 5.0f, 60.0f});
    fan->GetTransform().SetEulerAngles({-90.0f, 180.0f, 0.0f});
    Frames(2);

    // One seat shown, following one of its kind's figures.
    const Object* seat = nullptr;
    int shown = 0;
    for (const auto& ref : fan->GetComponent<RandomHuman>()->Bodies) {
      if (!ref->ActiveSelf()) continue;
      seat = ref.Get();
      ++shown;
    }
    ASSERT_EQ(shown, 1) << path;
    const AvatarUpdater* figure = seat->GetComponent<SkinnedAvatar>()->preferencedAvatar.Get();
    ASSERT_NE(figure, nullptr) << path;
    EXPECT_EQ(figure->GetObject().Parent(), &figures) << path;

    // The figure wears one body and, for the headed group, one hat.
    const RandomHuman& random = *figure->GetObject().GetComponent<RandomHuman>();
    int bodies = 0, heads = 0;
    const Object* body = nullptr;
    for (const auto& ref : random.Bodies) {
      if (!ref->ActiveSelf()) continue;
      body = ref.Get();
      ++bodies;
    }
    for (const auto& ref : random.Heads) heads += ref->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(bodies, 1) << path;
    EXPECT_EQ(heads, random.groupIdx == RandomHuman::HEADED_GROUP ? 1 : 0) << path;
    ASSERT_NE(body, nullptr);

    // Upright in the seat, facing the field: the figure's head above the seat, its knees towards the
    // origin, measured through the seat's placement of the figure's model.
    const glm::mat4 toSeat = seat->GetTransform().WorldMatrix();
    const Object& model = *figure->GetObject().Find("Model");
    const glm::mat4 fromModel = glm::inverse(model.GetTransform().WorldMatrix());
    auto inSeat = [&](const char* part) {
      return glm::vec3(toSeat * fromModel * glm::vec4(WorldOf(figure->GetObject(), part), 1.0f));
    };
    const glm::vec3 origin = fan->GetTransform().Position();
    EXPECT_GT(inSeat("Model/Torso/Head").y - origin.y, 0.45f) << path;
    EXPECT_NEAR(inSeat("Model/Torso/Head").z, origin.z, 0.3f) << path;
    EXPECT_LT(inSeat("Model/Shins").z, origin.z - 0.2f) << path;

    // Only the shared baked mesh is drawn, and it carries the figure's body colour.
    EXPECT_FALSE(model.ActiveInHierarchy()) << path;
    EXPECT_EQ(seat->GetComponent<MeshFilter>()->SharedMesh().get(), figure->baked.get()) << path;
    ASSERT_GT(figure->baked->VertexCount(), 0u) << path;
    const Color shirt = body->GetComponent<MeshRenderer>()->color;
    const bool tinted = std::any_of(
        figure->baked->colors.begin(), figure->baked->colors.end(),
        [&](const glm::vec4& c) { return glm::distance(glm::vec3(c), glm::vec3(shirt.r, shirt.g, shirt.b)) < 1e-3f; });
    EXPECT_TRUE(tinted) << path;
  }

  // The cheer moves the figures' arms and is baked frame by frame.
  Frames(20);
  AvatarUpdater& figure = *figures.Children().front()->GetComponent<AvatarUpdater>();
  Animator& animator = *figure.GetObject().GetComponent<Animator>();
  EXPECT_FALSE(animator.Enabled()) << "the idle pose settles and freezes";
  const uint64_t revision = figure.baked->revision;
  figure.HomeRun();
  Frames(1);
  const Object& arm = *figure.GetObject().Find("Model/Torso/ArmR");
  const glm::quat before = arm.GetTransform().LocalRotation();
  Frames(14);
  EXPECT_EQ(animator.CurrentStateName(), "homerun");
  EXPECT_GT(AngleBetween(before, arm.GetTransform().LocalRotation()), 20.0f);
  EXPECT_GE(figure.baked->revision, revision + 14);
  EXPECT_EQ(Problems(log), "");
}
}  // namespace
}  // namespace slugger
