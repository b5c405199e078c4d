// The small templates of the field: the pitched ball with its trail, the effects that ride with a home
// run, the fast pitch's flame, the prediction's path marker, the distance flag, the batter's power-up
// auras and the bat's physical follower.
//
// The ball is placed under the pitcher for every throw, inactive, at its template's local position: the
// pitcher's release point, level with the bat's sweep, from where it flies straight at the plate. Its
// scene references start with "/" and are read from the play scene it joins.
#include <cmath>
#include <string>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "generators.h"
#include "prefab.h"
#include "stadium_layout.h"

namespace slugger::content_gen {
namespace {

constexpr float BALL_RADIUS = 0.1f;
// Where the ball leaves the pitcher's hand: at the height of the bat's sweep over the plate.
constexpr glm::vec3 RELEASE{0.0f, 1.0f, -1.0f};
// The body's constraint bits: no movement along y, no rotation about any axis.
constexpr int FREEZE_HEIGHT_AND_TURN = (1 << 2) | (1 << 4) | (1 << 5) | (1 << 6);
// The height of the ball's buried shadow caster, as BallLook keeps it.
constexpr float SHADOW_Y = 0.05f;
constexpr float RING_LINE_WIDTH = 0.05f;
constexpr int RING_POINTS = 48;
// The bat's follower sits on the layer of nothing the ball probes for.
constexpr int BAT_FOLLOW_LAYER = 9;

constexpr const char* PATH_MARKER = "Prefabs/Field/PathMarker";

// A particle effect's settings, in the ParticleSystem's own field names.
struct Particles {
  float emissionRate;
  float startLifetime;
  float startSpeed;
  float startSize;
  float startSpread;
  const char* startColor;
  const char* endColor;
  float endSizeFactor;
  float gravityModifier;
  float shapeAngle;
  float shapeRadius;
  const char* space;
  int randomSeed;
};

Json& AddParticles(Json& node, const Particles& p) {
  Json fields = Json::object();
  fields["emissionRate"] = p.emissionRate;
  fields["startLifetime"] = p.startLifetime;
  fields["startSpeed"] = p.startSpeed;
  fields["startSize"] = p.startSize;
  fields["startSpread"] = p.startSpread;
  fields["startColor"] = p.startColor;
  fields["endColor"] = p.endColor;
  fields["endSizeFactor"] = p.endSizeFactor;
  fields["gravityModifier"] = p.gravityModifier;
  fields["shapeAngle"] = p.shapeAngle;
  fields["shapeRadius"] = p.shapeRadius;
  fields["simulationSpace"] = p.space;
  // Room for every particle the rate keeps alive at the longest spread lifetime, and a little more.
  fields["maxParticles"] = static_cast<int>(p.emissionRate * p.startLifetime * (1.0f + p.startSpread)) + 8;
  fields["randomSeed"] = p.randomSeed;
  return AddComponent(node, "ParticleSystem", std::move(fields));
}

Json Ball() {
  Json ball = Node("Ball", RELEASE);
  ball["active"] = false;
  Json body = Json::object();
  body["mass"] = 1.0f;
  body["continuousDetection"] = true;
  // Level and unspun on its way in (gravity would sink it some 0.3 m before the plate); the contact frees
  // it for the flight.
  body["constraints"] = FREEZE_HEIGHT_AND_TURN;
  AddComponent(ball, "Rigidbody", std::move(body));
  AddSphereCollider(ball, BALL_RADIUS);
  // What is drawn of the ball is its own child, so that it can read larger on its way in while the body
  // and collider keep their size.
  Json look = Node("Look");
  Look white;
  white.color = "#FFFFFF";
  white.smooth = true;
  white.shadowSet = "Both";
  AddMesh(look, Shape::Sphere, white);
  SetMeshField(look, "radius", BALL_RADIUS);
  // Two red seams: thin discs a hair wider than the ball, crossed, so only their rims show.
  const glm::vec3 seam{BALL_RADIUS * 2.0f + 0.005f, 0.006f, BALL_RADIUS * 2.0f + 0.005f};
  Look red;
  red.color = "#D0312D";
  AddChild(look, Part("SeamA", Shape::Cylinder, red, glm::vec3(0.0f), seam, {60.0f, 0.0f, 0.0f}));
  AddChild(look, Part("SeamB", Shape::Cylinder, red, glm::vec3(0.0f), seam, {-60.0f, 90.0f, 0.0f}));
  AddChild(ball, std::move(look));

  // The ball's mark on the ground while it is pitched: flat discs kept just under the field's top, never
  // seen themselves, that cast full blob shadows; the smaller one darkens the middle.
  Look buried = Flat("#2E3B4E");
  buried.shadowSet = "Both";
  Json shadow = Part("Shadow", Shape::Cylinder, buried, {0.0f, SHADOW_Y - RELEASE.y, 0.0f}, {0.5f, 0.01f, 0.5f});
  AddChild(shadow, Part("Core", Shape::Cylinder, buried, glm::vec3(0.0f), {0.6f, 1.0f, 0.6f}));
  AddChild(ball, std::move(shadow));
  AddComponent(ball, "BallLook", {{"look", "Look"}, {"shadow", "Shadow"}});

  // The timing ring: unit circles in their x-z planes, turned to stand across the pitch's path and sized
  // by the TimingRing component.
  Json ring = Node("TimingRing", glm::vec3(0.0f), {90.0f, 0.0f, 0.0f});
  ring["active"] = false;
  // The points are written here, not at run time, so that a pitch's copy of the ball brings them along.
  Json circle = Json::array();
  for (int i = 0; i < RING_POINTS; ++i) {
    const float a = 2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(RING_POINTS);
    circle.push_back(Vec({std::cos(a), 0.0f, std::sin(a)}));
  }
  for (const auto& [name, color] : {std::pair{"Target", "#FFFFFFCC"}, std::pair{"Closing", "#F2C14E"}}) {
    Json line = Node(name);
    AddComponent(line, "LineRenderer",
                 {{"useWorldSpace", false},
                  {"loop", true},
                  {"positions", circle},
                  {"startWidth", RING_LINE_WIDTH},
                  {"endWidth", RING_LINE_WIDTH},
                  {"startColor", color},
                  {"endColor", color}});
    AddChild(ring, std::move(line));
  }
  AddChild(ball, std::move(ring));
  AddComponent(ball, "TimingRing", {{"ring", "TimingRing"}, {"target", "TimingRing/Target"}, {"closing", "TimingRing/Closing"}});

  Json trail = Node("Trail");
  Json streak = Json::object();
  streak["time"] = 0.35f;
  streak["startWidth"] = 0.06f;
  streak["endWidth"] = 0.0f;
  streak["startColor"] = "#FFFFFFCC";
  streak["endColor"] = "#FFFFFF00";
  streak["minVertexDistance"] = 0.1f;
  streak["maxPoints"] = 256;
  AddComponent(trail, "TrailRenderer", std::move(streak));
  AddChild(ball, std::move(trail));

  Json fields = Json::object();
  fields["trail"] = "Trail";
  fields["batAngle"] = "/Field/Player/Bat/BatAngle";
  fields["arround"] = "/Field/Arround";
  fields["buildingManager"] = "/Field/BuildingManager";
  fields["EffectFastBall"] = "/Field/EffectFastBall";
  Json zones = Json::array();
  // The stadiums' power zones, in the ball's order (two near, two far, one deep centre).
  for (const stadium_layout::PowerZone& zone : stadium_layout::POWER_ZONES) zones.push_back(Vec(zone.centre));
  fields["PowerUpPosition"] = std::move(zones);
  fields["LightningMissileYellow"] = "Prefabs/Effects/LightningMissileYellow";
  fields["RocketMissileFire"] = "Prefabs/Effects/RocketMissileFire";
  fields["FlamethrowerCartoonyFire"] = "Prefabs/Effects/FlamethrowerCartoonyFire";
  fields["FlamethrowerSpikyRed"] = "Prefabs/Effects/FlamethrowerSpikyRed";
  fields["debugPoint"] = PATH_MARKER;
  AddComponent(ball, "Ball", std::move(fields));
  return ball;
}

// A home-run effect: particles born round the grown ball and left behind in the world as the ball
// carries the emitter along, so they draw a streak of fire or sparks behind it.
Json HomeRunEffect(const char* name, const Particles& particles) {
  Json effect = Node(name);
  AddParticles(effect, particles);
  return effect;
}

// The power-up aura: sparks rising round the batter, carried with him.
Json Aura(int index, const char* startColor, const char* endColor) {
  Json aura = Node("PowerUp" + std::to_string(index));
  aura["active"] = false;
  AddParticles(aura,
               {24.0f, 1.2f, 1.25f, 0.3f, 0.3f, startColor, endColor, 0.25f, -0.05f, 8.0f, 0.45f, "Local", 40 + index});
  return aura;
}

// How far the flag's cloth leans back, so that its number reads from the plate's low view and from the
// chasing camera above alike.
constexpr float FLAG_CLOTH_LEAN = 30.0f;

Json Flag() {
  Json flag = Node("Flag");
  // The game manager sets the flag's root 0.68 of its scale above the ground: the pole's foot is 0.68
  // below the root, and the pole rises high enough to carry a cloth whose number reads across the field.
  Look pole;
  pole.color = "#FFFFFF";
  AddChild(flag, Part("Pole", Shape::Cylinder, pole, {0.0f, 0.47f, 0.0f}, {0.06f, 2.3f, 0.06f}));
  Look knob;
  knob.color = "#F2C14E";
  AddChild(flag, Part("Knob", Shape::Sphere, knob, {0.0f, 1.64f, 0.0f}, glm::vec3(0.12f)));
  AddChild(flag, Part("Foot", Shape::Cylinder, pole, {0.0f, -0.66f, 0.0f}, {0.24f, 0.04f, 0.24f}));

  // The cloth hangs from the pole's top towards +x; the number faces the plate (-z), in front of it.
  Json cloth = Node("Cloth", {0.0f, 1.02f, 0.0f}, {FLAG_CLOTH_LEAN, 0.0f, 0.0f});
  Look red;
  red.color = "#E85D5D";
  AddChild(cloth, Part("Pennant", Shape::Box, red, {0.72f, 0.0f, 0.0f}, {1.4f, 1.1f, 0.02f}));
  Json number = Node("Number", {0.72f, 0.0f, -0.02f});
  Json text = Json::object();
  text["text"] = "0";
  text["color"] = "#FFFFFF";
  text["fontSize"] = 10;
  text["characterSize"] = 1.0f;
  text["anchor"] = "MiddleCenter";
  AddComponent(number, "TextMesh", std::move(text));
  AddChild(cloth, std::move(number));
  // The blink: a bright frame round the pennant, hidden until the flag flashes.
  Json light = Part("HighLight", Shape::Box, Unlit("#FFFF00"), {0.72f, 0.0f, 0.015f}, {1.56f, 1.26f, 0.02f});
  light["active"] = false;
  AddChild(cloth, std::move(light));
  AddChild(flag, std::move(cloth));

  Json fields = Json::object();
  fields["textMesh"] = "Cloth/Number";
  fields["highLight"] = "Cloth/HighLight";
  AddComponent(flag, "FlagPoint", std::move(fields));
  return flag;
}

// A point of the predicted path. The prediction places up to 200 per decision and they stay, so the
// marker is a single small mesh with no collider, hidden: set it active to see the path while tuning.
Json PathMarker() {
  Json marker = Node("PathMarker");
  marker["active"] = false;
  AddMesh(marker, Shape::Sphere, Unlit("#FFFF00"));
  SetMeshField(marker, "radius", 0.05f);
  return marker;
}

Json BatFollower() {
  Json follower = Node("BatFollower");
  follower["layer"] = BAT_FOLLOW_LAYER;
  Json body = Json::object();
  body["mass"] = 1.0f;
  body["useGravity"] = false;
  body["isKinematic"] = false;
  body["continuousDetection"] = false;
  AddComponent(follower, "Rigidbody", std::move(body));
  // Along the bat: the bat lies across the plate (local x) when centred.
  Json capsule = Json::object();
  capsule["radius"] = 0.04f;
  capsule["height"] = 0.9f;
  capsule["axis"] = 0;
  AddComponent(follower, "CapsuleCollider", std::move(capsule));
  Json fields = Json::object();
  fields["_sensitivity"] = 50.0f;
  AddComponent(follower, "BatCapsuleFollower", std::move(fields));
  return follower;
}

}  // namespace

bool WriteFieldTemplates(const std::filesystem::path& root) {
  // Lightning: quick yellow sparks thrown every way. Rocket: an orange exhaust. Cartoon fire: big soft
  // flames. Spiky red: narrow fast tongues of red.
  const Particles lightning{70.0f, 0.35f, 4.0f,   0.9f, 0.5f,    "#FFF35C", "#FFFFFF00",
                            0.2f,  0.0f,  180.0f, 0.5f, "World", 11};
  const Particles rocket{80.0f, 0.5f, 1.5f, 1.6f, 0.4f, "#FF9F1C", "#E85D5D00", 0.3f, -0.2f, 35.0f, 0.3f, "World", 12};
  const Particles cartoonFire{90.0f, 0.45f, 2.0f,  2.0f, 0.4f,    "#FFD23F", "#FF5A1F00",
                              0.4f,  -0.3f, 60.0f, 0.5f, "World", 13};
  const Particles spikyRed{100.0f, 0.3f, 6.0f,  1.2f, 0.3f,    "#FF3B3B", "#7A0A0A00",
                           0.1f,   0.0f, 20.0f, 0.2f, "World", 14};
  const Particles fastFlame{60.0f, 0.3f,  1.5f,   0.6f,  0.3f,    "#FF9F1C", "#E85D5D00",
                            0.3f,  -0.1f, 180.0f, 0.15f, "World", 15};

  Json fastBall = Node("EffectFastBall");
  fastBall["active"] = false;
  AddParticles(fastBall, fastFlame);

  return WriteContent(root, "Prefabs/Field/Ball", Ball()) &&
         WriteContent(root, "Prefabs/Effects/LightningMissileYellow",
                      HomeRunEffect("LightningMissileYellow", lightning)) &&
         WriteContent(root, "Prefabs/Effects/RocketMissileFire", HomeRunEffect("RocketMissileFire", rocket)) &&
         WriteContent(root, "Prefabs/Effects/FlamethrowerCartoonyFire",
                      HomeRunEffect("FlamethrowerCartoonyFire", cartoonFire)) &&
         WriteContent(root, "Prefabs/Effects/FlamethrowerSpikyRed", HomeRunEffect("FlamethrowerSpikyRed", spikyRed)) &&
         WriteContent(root, "Prefabs/Field/EffectFastBall", fastBall) &&
         WriteContent(root, PATH_MARKER, PathMarker()) && WriteContent(root, "Prefabs/Field/Flag", Flag()) &&
         WriteContent(root, "Prefabs/Effects/PowerUp0", Aura(0, "#4FB3FF", "#CFEFFF00")) &&
         WriteContent(root, "Prefabs/Effects/PowerUp1", Aura(1, "#3CC86E", "#FFFF0000")) &&
         WriteContent(root, "Prefabs/Effects/PowerUp2", Aura(2, "#FFC93C", "#E85D5D00")) &&
         WriteContent(root, "Prefabs/Field/BatFollower", BatFollower());
}

}  // namespace slugger::content_gen
