/*
 * Builds the crowd's content as JSON documents and writes it: for each fan kind an animated figure
 * and a seat that displays it, then the clips and the controller that move the figures. A recipe's
 * index becomes the kind number in prefab names and scene paths. The documents meet through
 * strings: clip tracks, RandomHuman lists and avatar paths name nodes made in other functions
 * here, so a node can't be renamed alone. Writing stops at the first failure and leaves the
 * earlier files in place.
 */
#include "figure_fans.h"

#include <string>
#include <vector>

#include "figure_clips.h"
#include "figure_parts.h"

namespace slugger::content_gen {
namespace {

constexpr const char* CONTROLLER = "Animations/Crowd/Fan";

enum class Hat { Cap, SunHat, Beanie, Hair, Bun };

struct FanBody {
  Shape shape;
  std::string color;
};

struct FanHat {
  Hat kind;
  std::string color;
};

struct FanRecipe {
  float size;  // 1 is an adult
  std::string skin;
  std::string trousers;
  std::string hair;  // always worn, under any hat; "" for none
  std::vector<FanBody> bodies;
  std::vector<FanHat> hats;
  int group;  // 0 takes one of `hats`
};

// The position in the list is the kind: it numbers the prefabs and the scene path that seats look
// up. Reordering or inserting entries therefore changes which figure a numbered prefab holds.
const std::vector<FanRecipe>& Fans() {
  static const std::vector<FanRecipe> fans = {
      {1.0f,
       "#EDBE94",
       "#3A4A6B",
       "",
       {{Shape::Box, "#E85D5D"}, {Shape::Capsule, "#4FB3FF"}, {Shape::Cylinder, "#F2C14E"}},
       {{Hat::Cap, "#E85D5D"}, {Hat::Cap, "#2F5D8C"}, {Hat::SunHat, "#F2E2B0"}},
       0},
      {1.08f,
       "#D89B6A",
       "#5A4A3A",
       "",
       {{Shape::Capsule, "#3CC86E"}, {Shape::Box, "#F7F7F2"}, {Shape::Capsule, "#8E6BC8"}},
       {{Hat::Hair, "#4A2F1B"}, {Hat::Hair, "#E8C26A"}, {Hat::Bun, "#1E1E1E"}},
       0},
      {0.8f,
       "#F5D2B3",
       "#2F5D8C",
       "",
       {{Shape::Box, "#FF9F1C"}, {Shape::Capsule, "#5EC2B7"}, {Shape::Box, "#FF8FB1"}},
       {{Hat::Beanie, "#E85D5D"}, {Hat::Cap, "#3CC86E"}, {Hat::Hair, "#8B5A2B"}},
       0},
      {1.0f,
       "#A8693F",
       "#2E3B4E",
       "#1E1E1E",
       {{Shape::Box, "#2F5D8C"}, {Shape::Capsule, "#FFFFFF"}, {Shape::Cylinder, "#5EC2B7"}},
       {},
       1},
  };
  return fans;
}

// A part with few facets: a stand holds hundreds of fans.
Json CheapPiece(const std::string& name, Shape shape, const std::string& color, const glm::vec3& position,
                const glm::vec3& size) {
  Json node = Piece(name, shape, Flat(color), position, size);
  // The extra fields go into the first component, so Part must put the mesh's component first.
  // Boxes are left alone, having no curve to divide.
  if (shape != Shape::Box) {
    node["components"][0]["fields"]["segments"] = 8;
    node["components"][0]["fields"]["rings"] = 4;
  }
  return node;
}

// Offsets are in the head's space and scaled by k. The face is a ball 0.32 across centred at 0.16,
// so a cap dome centred at 0.26 and 0.2 high runs from 0.16 to 0.36 and covers its upper half.
Json HatNode(const FanHat& hat, const std::string& name, float k) {
  Json node = Node(name);
  node["active"] = false;
  switch (hat.kind) {
    case Hat::Cap:
      AddChild(node,
               CheapPiece("Dome", Shape::Sphere, hat.color, {0, 0.26f * k, 0}, glm::vec3(0.34f, 0.2f, 0.34f) * k));
      AddChild(node, CheapPiece("Peak", Shape::Box, hat.color, {0, 0.22f * k, 0.17f * k},
                                glm::vec3(0.22f, 0.03f, 0.16f) * k));
      break;
    case Hat::SunHat:
      AddChild(node,
               CheapPiece("Brim", Shape::Cylinder, hat.color, {0, 0.25f * k, 0}, glm::vec3(0.54f, 0.02f, 0.54f) * k));
      AddChild(node,
               CheapPiece("Crown", Shape::Cylinder, hat.color, {0, 0.31f * k, 0}, glm::vec3(0.3f, 0.14f, 0.3f) * k));
      break;
    case Hat::Beanie:
      AddChild(node,
               CheapPiece("Beanie", Shape::Sphere, hat.color, {0, 0.26f * k, 0}, glm::vec3(0.35f, 0.24f, 0.35f) * k));
      AddChild(node, CheapPiece("Pompom", Shape::Sphere, "#FFFFFF", {0, 0.4f * k, 0}, glm::vec3(0.1f) * k));
      break;
    case Hat::Hair:
      AddChild(node, CheapPiece("Hair", Shape::Sphere, hat.color, {0, 0.24f * k, -0.02f * k},
                                glm::vec3(0.34f, 0.22f, 0.34f) * k));
      break;
    case Hat::Bun:
      AddChild(node, CheapPiece("Hair", Shape::Sphere, hat.color, {0, 0.24f * k, -0.02f * k},
                                glm::vec3(0.34f, 0.22f, 0.34f) * k));
      AddChild(node, CheapPiece("Bun", Shape::Sphere, hat.color, {0, 0.32f * k, -0.14f * k}, glm::vec3(0.14f) * k));
      break;
  }
  return node;
}

// The animated figure of a fan kind, placed a few times in the play scene: RandomHuman dresses each copy
// on its own, the Animator poses it and the AvatarUpdater bakes the pose for the seats that follow it.
Json FanModel(const FanRecipe& fan, int index) {
  const float k = fan.size;
  Json root = Node("FanModel" + std::to_string(index));

  Json model = Node("Model", glm::vec3(0.0f), {90, 0, 0});
  model["active"] = false;
  Json torso = Node("Torso", {0, 0.08f * k, 0});
  Json bodies = Json::array(), heads = Json::array();
  for (size_t i = 0; i < fan.bodies.size(); ++i) {
    const FanBody& body = fan.bodies[i];
    const glm::vec3 size = body.shape == Shape::Capsule ? glm::vec3(0.48f, 0.64f, 0.32f) : glm::vec3(0.46f, 0.6f, 0.3f);
    Json part = CheapPiece("Body" + std::to_string(i), body.shape, body.color, {0, 0.3f * k, 0}, size * k);
    part["active"] = false;
    AddChild(torso, std::move(part));
    bodies.push_back("Model/Torso/Body" + std::to_string(i));
  }
  Json head = Node("Head", {0, 0.62f * k, 0});
  AddChild(head, CheapPiece("Face", Shape::Sphere, fan.skin, {0, 0.16f * k, 0}, glm::vec3(0.32f) * k));
  // Left out of the heads list and not set inactive, so this hair stays on whichever entry is
  // picked.
  if (!fan.hair.empty()) {
    AddChild(head, CheapPiece("Hair", Shape::Sphere, fan.hair, {0, 0.24f * k, -0.02f * k},
                              glm::vec3(0.34f, 0.22f, 0.34f) * k));
  }
  for (size_t i = 0; i < fan.hats.size(); ++i) {
    AddChild(head, HatNode(fan.hats[i], "Hat" + std::to_string(i), k));
    heads.push_back("Model/Torso/Head/Hat" + std::to_string(i));
  }
  AddChild(torso, std::move(head));
  for (int side : {-1, 1}) {
    // The node sits at the shoulder and the mesh hangs from 0.02 above it to 0.44 below, so a
    // rotation key swings the arm from the shoulder.
    Json arm = Node(side < 0 ? "ArmL" : "ArmR", {0.29f * k * static_cast<float>(side), 0.52f * k, 0});
    AddChild(arm, CheapPiece("Arm", Shape::Box, fan.skin, {0, -0.21f * k, 0}, glm::vec3(0.12f, 0.46f, 0.12f) * k));
    AddChild(torso, std::move(arm));
  }
  AddChild(model, std::move(torso));
  // The legs belong to the model and not to the torso, so they stay seated while the clips turn
  // the torso and what hangs on it.
  AddChild(model,
           CheapPiece("Thighs", Shape::Box, fan.trousers, {0, 0, 0.17f * k}, glm::vec3(0.42f, 0.15f, 0.42f) * k));
  AddChild(model, CheapPiece("Shins", Shape::Box, fan.trousers, {0, -0.2f * k, 0.38f * k},
                             glm::vec3(0.38f, 0.42f, 0.13f) * k));

  AddComponent(root, "RandomHuman", Json{{"Bodies", bodies}, {"Heads", heads}, {"groupIdx", fan.group}});
  AddComponent(root, "Animator", Json{{"controller", CONTROLLER}});
  AddComponent(root, "AvatarUpdater", Json{{"skinnedMesh", "Model"}, {"animator", ""}});
  AddChild(root, std::move(model));
  return root;
}

// A seat of a fan kind: one of FAN_MODEL_COPIES seated figures, each showing the baked pose of its
// animated copy in the play scene.
Json FanSeat(int index) {
  Json root = Node("Fan" + std::to_string(index));
  Json seats = Json::array();
  for (int copy = 0; copy < FAN_MODEL_COPIES; ++copy) {
    const std::string name = "Seat" + std::to_string(copy);
    Json seat = Node(name, glm::vec3(0.0f), {90, 0, 0});
    seat["active"] = false;
    AddComponent(seat, "MeshFilter");
    AddComponent(seat, "MeshRenderer");
    // The avatar path leads out of this prefab to a fixed place in the play scene, while the
    // filter and renderer are the seat's own, named from the root.
    AddComponent(
        seat, "SkinnedAvatar",
        Json{{"preferencedAvatar", FanModelScenePath(index, copy)}, {"meshFilter", name}, {"meshRenderer", name}});
    AddChild(root, std::move(seat));
    seats.push_back(name);
  }
  // The seats go in as bodies: picking one decides which animated copy this spectator mirrors.
  // There is no hat to choose here.
  AddComponent(root, "RandomHuman", Json{{"Bodies", seats}, {"Heads", Json::array()}, {"groupIdx", 1}});
  return root;
}

// One pose of a fan's clip: the torso, head and arm rotations.
struct FanPose {
  float time;
  glm::vec3 torso, head, armL, armR;
};

// Spreads each pose over four tracks with keys at the same time, so the limbs stay in step. The
// clip loops, so callers must end on the pose they began with or the figure jumps at the wrap. The
// track paths must match the nodes of FanModel.
Json FanClip(const std::vector<FanPose>& poses, float length) {
  std::vector<Key> torso, head, armL, armR;
  for (const FanPose& pose : poses) {
    torso.push_back({pose.time, pose.torso});
    head.push_back({pose.time, pose.head});
    armL.push_back({pose.time, pose.armL});
    armR.push_back({pose.time, pose.armR});
  }
  Json tracks = Json::array();
  tracks.push_back(Track("Model/Torso", "rotation", torso));
  tracks.push_back(Track("Model/Torso/Head", "rotation", head));
  tracks.push_back(Track("Model/Torso/ArmL", "rotation", armL));
  tracks.push_back(Track("Model/Torso/ArmR", "rotation", armR));
  return Clip(length, true, std::move(tracks));
}

// A held pose that breathes: it settles at once (the stands freeze a pose 0.2 s after choosing it) and
// moves a little over its loop.
Json HeldPose(const FanPose& pose, const glm::vec3& breathe) {
  // The middle pose differs in the torso alone and the two ends are equal. FanIdle, with a breath
  // of 3 degrees about x, goes 0, 3, 0 at 0, 1 and 2 s. The given pose is used as the first key,
  // so its time has to be 0.
  FanPose mid = pose;
  mid.time = 1.0f;
  mid.torso += breathe;
  FanPose end = pose;
  end.time = 2.0f;
  return FanClip({pose, mid, end}, 2.0f);
}

bool WriteFanAnimations(const std::filesystem::path& root) {
  // Arms hang along -y, so a negative x angle lifts them forward: -90 would point straight ahead
  // and -165 is almost overhead. The y angles are mirrored between left and right.
  const glm::vec3 zero(0.0f), lapL{-35, 8, 0}, lapR{-35, -8, 0}, nod{3, 0, 0};
  struct Idle {
    const char* clip;
    Json content;
  };
  // Order matters: entry 3 gets the trigger idle_anim_3 and the state idle_3, and the first entry
  // becomes the default state.
  const std::vector<Idle> idles = {
      {"FanIdle", HeldPose({0, zero, zero, lapL, lapR}, nod)},
      {"FanClap", FanClip({{0.0f, zero, zero, {-70, 28, 0}, {-70, -28, 0}},
                           {0.25f, zero, zero, {-70, 16, 0}, {-70, -16, 0}},
                           {0.5f, zero, zero, {-70, 28, 0}, {-70, -28, 0}}},
                          0.5f)},
      {"FanWave", FanClip({{0.0f, zero, {0, -10, 0}, lapL, {-165, 0, -15}},
                           {0.4f, zero, {0, -10, 0}, lapL, {-165, 0, 15}},
                           {0.8f, zero, {0, -10, 0}, lapL, {-165, 0, -15}}},
                          0.8f)},
      {"FanLean", HeldPose({0, {18, 0, 0}, {-12, 0, 0}, {-60, 15, 0}, {-60, -15, 0}}, nod)},
      {"FanArmsCrossed", HeldPose({0, {-5, 0, 0}, {0, 8, 0}, {-80, 55, 0}, {-75, -55, 0}}, nod)},
      {"FanArmsUp", HeldPose({0, {-8, 0, 0}, {-10, 0, 0}, {-160, 0, -20}, {-160, 0, 20}}, {0, 0, 3})},
      {"FanPoint", HeldPose({0, {0, 12, 0}, {0, -20, 0}, lapL, {-100, 0, 0}}, {0, 2, 0})},
  };
  // The cheer: arms pumping over the head, the torso rocking; 2.533 s a pass.
  const float pass = 2.533f;
  std::vector<FanPose> cheer;
  // Five poses a quarter pass apart, at 0, 0.633, 1.267, 1.9 and 2.533 s. Even ones hold the arms
  // high; odd ones lower them to -125 and rock the torso 8 degrees, first one way, then the other.
  // Pose 4 equals pose 0, which closes the loop.
  for (int i = 0; i <= 4; ++i) {
    const bool high = i % 2 == 0;
    const float rock = i == 1 ? 8.0f : i == 3 ? -8.0f : 0.0f;
    const float x = high ? -170.0f : -125.0f;
    cheer.push_back(
        {pass * 0.25f * static_cast<float>(i), {0, 0, rock}, {high ? -12.0f : 4.0f, 0, 0}, {x, 0, -22}, {x, 0, 22}});
  }

  std::vector<std::string> triggers;
  std::vector<ControllerState> states;
  for (size_t i = 0; i < idles.size(); ++i) {
    const std::string path = std::string("Animations/Crowd/") + idles[i].clip;
    if (!WriteFigureContent(root, path, idles[i].content)) return false;
    triggers.push_back("idle_anim_" + std::to_string(i));
    // The first state must be called idle, the default name given to Controller below.
    states.push_back({i == 0 ? "idle" : "idle_" + std::to_string(i), path, triggers.back()});
  }
  // Comes after the idles, so by the controller's order an idle trigger set on the same frame
  // takes precedence.
  triggers.push_back("homerun_anim");
  states.push_back({"homerun", "Animations/Crowd/FanCheer", "homerun_anim"});
  // No state is listed as ending: idles and cheer alike loop until another trigger comes.
  return WriteFigureContent(root, "Animations/Crowd/FanCheer", FanClip(cheer, pass)) &&
         WriteFigureContent(root, CONTROLLER, Controller(triggers, "idle", states, {}, ""));
}

}  // namespace

// Must give the name under which the play scene places the copy: kind 2, copy 1 is
// /Field/FanModels/FanModel2_1. The seats refer to their figures by this path.
std::string FanModelScenePath(int kind, int copy) {
  return "/Field/FanModels/FanModel" + std::to_string(kind) + "_" + std::to_string(copy);
}

bool WriteFans(const std::filesystem::path& root) {
  const std::vector<FanRecipe>& fans = Fans();
  for (size_t i = 0; i < fans.size(); ++i) {
    const int kind = static_cast<int>(i);
    if (!WriteFigureContent(root, "Prefabs/Crowd/FanModel" + std::to_string(i), FanModel(fans[i], kind)) ||
        !WriteFigureContent(root, "Prefabs/Crowd/Fan" + std::to_string(i), FanSeat(kind))) {
      return false;
    }
  }
  // The prefabs refer to the controller by path alone, so they can be written before it.
  return WriteFanAnimations(root);
}

}  // namespace slugger::content_gen
