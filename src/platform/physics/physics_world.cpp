#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "platform/log/log.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

using PairKey = std::pair<uint64_t, uint64_t>;

PairKey MakeKey(const PhysicsBody& a, const PhysicsBody& b) {
  return a.id < b.id ? PairKey{a.id, b.id} : PairKey{b.id, a.id};
}

PhysicsBody* BodyOf(const btCollisionObject* object) {
  return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

// Whether a query with this mask and trigger choice may see the body.
bool Selectable(const PhysicsBody* body, uint32_t layerMask, bool includeTriggers) {
  if (body == nullptr || !body->life->alive) return false;
  if (body->trigger && !includeTriggers) return false;
  return (Physics::LayerBit(body->collider->Layer()) & layerMask) != 0;
}

float MaxAbs(const glm::vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Whether a component of the body's object has its own hook for triggers (or for solid contacts). Disabled
// components count: they are told like the others.
bool Hears(const PhysicsBody& body, bool triggers) {
  for (const auto& component : body.collider->GetObject().Components()) {
    if (!component->IsMarked() && (triggers ? component->HearsTriggers() : component->HearsCollisions())) return true;
  }
  return false;
}

// Whether the pair's contacts matter to anyone: a trigger pair to a side that hears triggers, a solid pair
// to the dynamic body it pushes or to a side that hears contacts. Looked up afresh each step, so a hook
// that comes later is heard at once.
bool Heard(const PhysicsBody& a, const PhysicsBody& b) {
  if (a.trigger || b.trigger) return Hears(a, true) || Hears(b, true);
  return a.Dynamic() || b.Dynamic() || Hears(a, false) || Hears(b, false);
}

// Hands to the narrow phase (GJK, EPA, the box and sphere tests) only the pairs someone hears: the bat
// stands inside the foul zones and the plate all game, and nothing listens to those pairs.
class HeardPairsDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    const PhysicsBody* first = BodyOf(a);
    const PhysicsBody* second = BodyOf(b);
    if (first != nullptr && second != nullptr && !Heard(*first, *second)) return false;
    ++pairs;
    return true;
  }
  uint64_t pairs = 0;
};

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), includeTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Selectable(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask, includeTriggers);
  }
  uint32_t layerMask;
  bool includeTriggers;
};

struct SphereOverlap : btCollisionWorld::ContactResultCallback {
  SphereOverlap(uint32_t mask, std::vector<Collider*>& found) : layerMask(mask), out(found) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Selectable(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask, true);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > 0.0f) return 0.0f;
    // The probe is one side; the other is a body of the world.
    PhysicsBody* body = BodyOf(a->getCollisionObject());
    if (body == nullptr) body = BodyOf(b->getCollisionObject());
    if (body != nullptr && std::find(out.begin(), out.end(), body->collider) == out.end()) {
      out.push_back(body->collider);
    }
    return 0.0f;
  }
  uint32_t layerMask;
  std::vector<Collider*>& out;
};

// Every trigger on a fast body's path, not only the first.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
  TriggerSweep(const PhysicsBody& self, std::vector<PhysicsBody*>& found) : mover(self), out(found) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return body != nullptr && body != &mover && body->trigger && body->life->alive && Heard(mover, *body);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    PhysicsBody* body = BodyOf(result.m_hitCollisionObject);
    if (body != nullptr && std::find(out.begin(), out.end(), body) == out.end()) out.push_back(body);
    return m_closestHitFraction;  // keeps the whole path open for later hits
  }
  const PhysicsBody& mover;
  std::vector<PhysicsBody*>& out;
};

}  // namespace

struct PhysicsWorld::Impl {
  // How close two shapes must come for a contact to begin (Bullet's margins leave resting shapes a hair
  // apart).
  static constexpr float BEGIN_DISTANCE = 0.005f;

  // The engine whose transforms this world follows, and its newest transform stamp at the last SyncAll.
  const Engine& engine;
  uint64_t syncedTransformStamp = 0;

  // One pair in contact after a step; `manifold` is null for a trigger entry found by a sweep.
  struct Touch {
    PairKey key;
    PhysicsBody* a;
    PhysicsBody* b;
    const btPersistentManifold* manifold;
  };
  struct PendingEvent {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    Collision forA;  // what A is told about B
    Collision forB;
  };

  btDefaultCollisionConfiguration configuration;
  HeardPairsDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  glm::vec3 gravity = DEFAULT_GRAVITY;

  std::vector<std::unique_ptr<PhysicsBody>> bodies;  // in Bullet's world
  std::vector<std::unique_ptr<PhysicsBody>> parked;  // of colliders out of the world, kept for their return
  std::vector<PhysicsBody*> awakeKinematic;         // kinematic bodies awake for the coming step

  // The parents of the bodies' objects, each with its PlacementStamp as read in the sync numbered `sync`:
  // bodies that share a parent (a stadium's walls, a city cell's blocks) have its chain walked once per
  // sync. A stamp is read only for a body whose object still has that parent, so a parent that went is
  // never touched.
  struct ParentPlacement {
    const Object* parent = nullptr;  // null for a free slot
    uint64_t stamp = 0;
    uint64_t sync = 0;
    size_t users = 0;
  };
  static constexpr size_t RESERVED_PARENTS = 1024;
  static constexpr size_t RESERVED_EVENTS = 256;
  std::vector<ParentPlacement> parents;
  uint64_t syncCount = 0;
  uint64_t nextId = 1;

  std::vector<PairKey> previous;  // pairs in contact after the last step, sorted
  std::vector<Touch> touches;
  std::vector<PhysicsBody*> swept;
  std::vector<PendingEvent> events;
  std::vector<Ref<Component>> receivers;

  explicit Impl(const Engine& owner) : engine(owner) {
    world.setGravity(ToBt(gravity));
    // Bodies at rest keep their bounds: the world updates those of the bodies that move (Sync).
    world.setForceUpdateAllAabbs(false);
    // Room for a scene's worth of parents and of a step's contact news, so that a block of the city shown
    // mid-flight, or a busy landing, does not grow them in play.
    parents.reserve(RESERVED_PARENTS);
    events.reserve(RESERVED_EVENTS);
  }
  ~Impl() {
    for (auto& body : bodies) Unlink(*body);
    for (auto& body : parked) Unlink(*body);
  }

  void JoinParent(PhysicsBody& body) {
    const Object* parent = body.collider->GetObject().Parent();
    body.parent = parent;
    body.parentSlot = PhysicsBody::NO_PARENT;
    if (parent == nullptr) return;
    size_t slot = parents.size();
    for (size_t i = 0; i < parents.size(); ++i) {
      if (parents[i].parent == parent) {
        slot = i;
        break;
      }
      if (parents[i].parent == nullptr && slot == parents.size()) slot = i;
    }
    if (slot == parents.size()) parents.emplace_back();
    ParentPlacement& placement = parents[slot];
    if (placement.parent != parent) placement = {parent, 0, 0, 0};
    ++placement.users;
    body.parentSlot = slot;
  }

  // The last body under a parent lets its slot go, before the parent itself can go.
  void LeaveParent(PhysicsBody& body) {
    if (body.parentSlot != PhysicsBody::NO_PARENT && --parents[body.parentSlot].users == 0) {
      parents[body.parentSlot].parent = nullptr;
    }
    body.parent = nullptr;
    body.parentSlot = PhysicsBody::NO_PARENT;
  }

  // Takes the body out of Bullet's world; the rigid body it carried keeps its speed for its next body.
  void Detach(PhysicsBody& body) {
    world.removeRigidBody(body.body.get());
    body.collider->GetObject().GetTransform().Unwatch(body.note);
    LeaveParent(body);
    body.inWorld = false;
    if (body.awakeForStep) {
      body.awakeForStep = false;
      awakeKinematic.erase(std::find(awakeKinematic.begin(), awakeKinematic.end(), &body));
    }
    if (body.rigidbody) {
      body.rigidbody->_velocity = ToGlm(body.body->getLinearVelocity());
      body.rigidbody->_angularVelocity = ToGlm(body.body->getAngularVelocity());
      body.rigidbody->_body = nullptr;
      body.rigidbody = nullptr;
    }
  }

  void Unlink(PhysicsBody& body) {
    if (body.inWorld) Detach(body);
    body.collider->_body = nullptr;
    body.collider->_world = nullptr;
  }

  // Moves the record out of its list (the last one takes its place) and hands it over.
  static std::unique_ptr<PhysicsBody> TakeFrom(std::vector<std::unique_ptr<PhysicsBody>>& list, PhysicsBody& body) {
    const size_t index = body.index;
    std::swap(list[index], list.back());
    list[index]->index = index;
    std::unique_ptr<PhysicsBody> taken = std::move(list.back());
    list.pop_back();
    return taken;
  }

  static void PutInto(std::vector<std::unique_ptr<PhysicsBody>>& list, std::unique_ptr<PhysicsBody> body) {
    body->index = list.size();
    list.push_back(std::move(body));
  }

  void RemoveBody(PhysicsBody& body) {
    const bool inWorld = body.inWorld;
    Unlink(body);
    TakeFrom(inWorld ? bodies : parked, body);
  }

  // Out of the world, keeping its Bullet body and shape for the collider's return.
  void Park(PhysicsBody& body) {
    Detach(body);
    PutInto(parked, TakeFrom(bodies, body));
  }

  // Puts the body into Bullet's world with the collision filter its kind calls for: Bullet picks the
  // static filter for a static or kinematic body and the dynamic one otherwise, when it is added.
  void Insert(PhysicsBody& body) {
    world.addRigidBody(body.body.get());
    body.inWorld = true;
  }

  // Kinematic bodies sleep but for the step after they come or move: awake, they wake the bodies they
  // touch; asleep, their pairs with sleeping bodies cost nothing.
  void WakeForStep(PhysicsBody& body) {
    body.body->forceActivationState(ACTIVE_TAG);
    body.body->setDeactivationTime(0.0f);
    if (body.awakeForStep) return;
    body.awakeForStep = true;
    awakeKinematic.push_back(&body);
  }

  void SleepAfterStep() {
    for (PhysicsBody* body : awakeKinematic) {
      body->awakeForStep = false;
      if (body->rigidbody != nullptr && body->kinematic) {
        // It did not move this step: asleep, it must not push with the speed of its last move.
        body->body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body->body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body->body->forceActivationState(ISLAND_SLEEPING);
      }
    }
    awakeKinematic.clear();
  }

  void ApplyRigidSettings(PhysicsBody& body) {
    btRigidBody& rb = *body.body;
    Rigidbody* carried = body.rigidbody;
    const bool kinematic = carried != nullptr && carried->isKinematic;
    const bool dynamic = carried != nullptr && !kinematic;
    float mass = 0.0f;
    if (dynamic) {
      mass = carried->mass;
      if (!(mass >= Rigidbody::MIN_MASS)) {
        if (!body.configured || body.mass != mass) {
          Log::Warning("Rigidbody of \"" + carried->GetObject().Path() + "\": mass " + std::to_string(mass) +
                       " cannot move under forces; it moves with mass " + std::to_string(Rigidbody::MIN_MASS));
        }
        mass = Rigidbody::MIN_MASS;
      }
    }
    int flags =
        rb.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (carried == nullptr) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (body.collider->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);

    btVector3 inertia(0, 0, 0);
    if (dynamic) body.shape->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
    if (dynamic) {
      const int c = carried->constraints;
      rb.setLinearFactor(btVector3((c & Rigidbody::FREEZE_POSITION_X) ? 0 : 1,
                                   (c & Rigidbody::FREEZE_POSITION_Y) ? 0 : 1,
                                   (c & Rigidbody::FREEZE_POSITION_Z) ? 0 : 1));
      rb.setAngularFactor(btVector3((c & Rigidbody::FREEZE_ROTATION_X) ? 0 : 1,
                                    (c & Rigidbody::FREEZE_ROTATION_Y) ? 0 : 1,
                                    (c & Rigidbody::FREEZE_ROTATION_Z) ? 0 : 1));
      rb.setDamping(std::clamp(carried->drag, 0.0f, 1.0f), std::clamp(carried->angularDrag, 0.0f, 1.0f));
      rb.setFlags(carried->useGravity ? (rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                                      : (rb.getFlags() | BT_DISABLE_WORLD_GRAVITY));
      rb.setGravity(carried->useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
      if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
      rb.activate(true);
    } else {
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
      // Static bodies sleep; the world updates their bounding box itself when code moves them.
      rb.forceActivationState(ISLAND_SLEEPING);
      if (kinematic) WakeForStep(body);
    }
    ApplyContinuous(body);

    body.configured = true;
    body.trigger = body.collider->isTrigger;
    body.kinematic = kinematic;
    if (carried) {
      body.mass = carried->mass;
      body.useGravity = carried->useGravity;
      body.drag = carried->drag;
      body.angularDrag = carried->angularDrag;
      body.constraints = carried->constraints;
      body.continuous = carried->continuousDetection;
    }
  }

  void ApplyContinuous(PhysicsBody& body) {
    const bool on = body.Dynamic() && body.rigidbody->continuousDetection;
    const float radius = body.collider->BoundingRadius() * MaxAbs(body.scale);
    body.body->setCcdMotionThreshold(on ? radius * 0.5f : 0.0f);
    body.body->setCcdSweptSphereRadius(on ? radius * 0.5f : 0.0f);
  }

  // The body's centre and rotation for the object's present world placement.
  static btTransform Placement(const PhysicsBody& body, const glm::vec3& position, const glm::quat& rotation) {
    const glm::vec3 centre = position + rotation * (body.center * body.scale);
    return btTransform(ToBt(rotation), ToBt(centre));
  }

  void Rebuild(PhysicsBody& body, const glm::vec3& scale) {
    if (!body.collider->Reshape(*body.shape, scale)) {
      auto shape = body.collider->BuildShape(scale);
      if (!shape) return;  // keeps the old shape; the collider logged why
      body.body->setCollisionShape(shape.get());
      body.shape = std::move(shape);
    }
    body.scale = scale;
    body.center = body.collider->center;
    body.key = body.collider->Key();
    if (body.Dynamic()) {
      btVector3 inertia(0, 0, 0);
      const float mass = std::max(body.rigidbody->mass, Rigidbody::MIN_MASS);
      body.shape->calculateLocalInertia(mass, inertia);
      body.body->setMassProps(mass, inertia);
      body.body->updateInertiaTensor();
    }
    ApplyContinuous(body);
    // The broadphase may hold pairs made with the old extent.
    if (body.inWorld) {
      world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body.body->getBroadphaseHandle(),
                                                                            &dispatcher);
    }
  }

  // The transform's PlacementStamp, from its own stamp and its parent's as of this sync.
  uint64_t PlacementStampOf(PhysicsBody& body) {
    const uint64_t own = body.note.stamp;
    // A move to another parent touches the object's own transform, and stamps only grow: the parent needs
    // a look only when the own stamp is newer than the placement last read.
    if (own > body.placementStamp && body.collider->GetObject().Parent() != body.parent) {
      LeaveParent(body);
      JoinParent(body);
    }
    if (body.parentSlot == PhysicsBody::NO_PARENT) return own;
    ParentPlacement& placement = parents[body.parentSlot];
    if (placement.sync != syncCount) {
      placement.stamp = placement.parent->GetTransform().PlacementStamp();
      placement.sync = syncCount;
    }
    return std::max(own, placement.stamp);
  }

  // Whether the collider's Key() is still the one the shape was built from; most colliders answer from
  // their fields, with no virtual call.
  static bool HasKey(const PhysicsBody& body) {
    if (body.keyFields.empty()) return body.collider->Key() == body.key;
    for (size_t i = 0; i < body.keyFields.size(); ++i) {
      if (body.keyFields[i] != body.key[i]) return false;
    }
    return true;
  }

  // `transformsUnchanged`: no transform anywhere has changed since the last sync. `forStep`: a step follows,
  // which needs the carried rigid body's settings too; a cast needs only the shapes, their places and
  // which of them are triggers.
  void Sync(PhysicsBody& body, bool transformsUnchanged, bool forStep) {
    Collider& collider = *body.collider;
    const Transform& transform = collider.GetObject().GetTransform();
    // Most colliders (a stadium's, a city's) never move: their world placement is worked out again only
    // when a transform on their chain has changed.
    const uint64_t stamp = transformsUnchanged ? body.placementStamp : PlacementStampOf(body);
    const bool placed = stamp == body.placementStamp;
    const glm::vec3 scale = placed ? body.scale : transform.LossyScale();
    bool moved = false;
    if (scale != body.scale || collider.center != body.center || !HasKey(body)) {
      Rebuild(body, scale);
      moved = true;
    }
    if (Rigidbody* carried = body.rigidbody; carried != nullptr && (forStep || collider.isTrigger != body.trigger)) {
      if (carried->isKinematic != body.kinematic) {
        // Bullet keeps the collision filter a body was added with: re-adding it is what lets a block turned
        // dynamic land on static ground instead of falling through it.
        world.removeRigidBody(body.body.get());
        ApplyRigidSettings(body);
        Insert(body);
      } else if (carried->mass != body.mass || carried->useGravity != body.useGravity || carried->drag != body.drag ||
                 carried->angularDrag != body.angularDrag || carried->constraints != body.constraints ||
                 carried->continuousDetection != body.continuous || collider.isTrigger != body.trigger) {
        const btVector3 velocity = body.body->getLinearVelocity();
        const btVector3 spin = body.body->getAngularVelocity();
        ApplyRigidSettings(body);
        if (body.Dynamic()) {
          body.body->setLinearVelocity(velocity * body.body->getLinearFactor());
          body.body->setAngularVelocity(spin * body.body->getAngularFactor());
        }
      }
    } else if (carried == nullptr && collider.isTrigger != body.trigger) {
      ApplyRigidSettings(body);
    }

    if (placed && !moved) return;
    body.placementStamp = stamp;
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    if (moved || position != body.syncedPosition || rotation != body.syncedRotation) {
      const btTransform placed = Placement(body, position, rotation);
      body.body->setWorldTransform(placed);
      body.body->setInterpolationWorldTransform(placed);
      body.syncedPosition = position;
      body.syncedRotation = rotation;
      if (body.Dynamic()) {
        body.body->activate(true);
      } else if (body.rigidbody != nullptr) {
        WakeForStep(body);
      }
      world.updateSingleAabb(body.body.get());
    }
  }

  // `forStep` as for Sync.
  void SyncAll(bool forStep) {
    // A frame's casts come in runs (the ball probes five times): between them no transform has moved, and
    // only the colliders' own settings need a look.
    const uint64_t latest = engine.LatestPlacementStamp();
    const bool transformsUnchanged = latest == syncedTransformStamp;
    syncedTransformStamp = latest;
    ++syncCount;
    for (size_t i = bodies.size(); i-- > 0;) {
      if (i >= bodies.size()) continue;
      PhysicsBody& body = *bodies[i];
      // A destroyed object's collider leaves before the next step, not at the deletion flush. A cast passes
      // over it without reading every collider's life: it never selects a dead collider.
      if (forStep && !body.life->alive) {
        RemoveBody(body);
        continue;
      }
      Sync(body, transformsUnchanged, forStep);
    }
  }

  void WriteBack() {
    for (auto& owned : bodies) {
      PhysicsBody& body = *owned;
      if (!body.Dynamic() || !body.body->isActive()) continue;
      const btTransform& placed = body.body->getWorldTransform();
      const glm::quat rotation = glm::normalize(ToGlm(placed.getRotation()));
      const glm::vec3 position = ToGlm(placed.getOrigin()) - rotation * (body.center * body.scale);
      Transform& transform = body.collider->GetObject().GetTransform();
      transform.SetPosition(position);
      transform.SetRotation(rotation);
      // What the object reads back, so that only a move by code counts as one at the next sync.
      body.syncedPosition = transform.Position();
      body.syncedRotation = transform.Rotation();
    }
  }

  void CollectTouches() {
    touches.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      if (manifold->getNumContacts() == 0) continue;
      PhysicsBody* a = BodyOf(manifold->getBody0());
      PhysicsBody* b = BodyOf(manifold->getBody1());
      if (a == nullptr || b == nullptr || !a->life->alive || !b->life->alive) continue;
      // A pair no one hears keeps the points of when it was last heard: it is out of contact until heard
      // again, and then begins anew.
      if (!Heard(*a, *b)) continue;
      const PairKey key = MakeKey(*a, *b);
      // Bullet keeps points a little apart as well; a contact begins only when the shapes meet, and then
      // lasts for as long as the manifold keeps points.
      if (!std::binary_search(previous.begin(), previous.end(), key)) {
        float closest = manifold->getContactPoint(0).getDistance();
        for (int p = 1; p < manifold->getNumContacts(); ++p) {
          closest = std::min(closest, manifold->getContactPoint(p).getDistance());
        }
        if (closest > BEGIN_DISTANCE) continue;
      }
      touches.push_back({key, a, b, manifold});
    }
    // Bullet's own sweep skips bodies without contact response, so a fast body is swept against the
    // triggers along the path it took in this step.
    for (auto& owned : bodies) {
      PhysicsBody& mover = *owned;
      if (!mover.Dynamic() || !mover.rigidbody->continuousDetection || !mover.life->alive) continue;
      const btVector3 end = mover.body->getWorldTransform().getOrigin();
      const btVector3 start = ToBt(mover.stepStart);
      if ((end - start).length2() < 1e-8f) continue;
      const float radius = std::max(mover.collider->BoundingRadius() * MaxAbs(mover.scale), 1e-3f);
      btSphereShape probe(radius);
      swept.clear();
      TriggerSweep sweep(mover, swept);
      btTransform from(btQuaternion::getIdentity(), start);
      btTransform to(btQuaternion::getIdentity(), end);
      world.convexSweepTest(&probe, from, to, sweep);
      for (PhysicsBody* trigger : swept) touches.push_back({MakeKey(mover, *trigger), &mover, trigger, nullptr});
    }
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    touches.erase(
        std::unique(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
        touches.end());
  }

  static void Describe(Collision& out, const PhysicsBody& self, const PhysicsBody& other,
                       const btPersistentManifold* manifold, bool selfIsBody0) {
    Collider& collider = *other.collider;
    out.collider = Ref<Collider>(collider);
    out.object = Ref<Object>(collider.GetObject());
    out.rigidbody = Ref<Rigidbody>(other.rigidbody);
    out.tag = collider.Tag();
    out.layer = collider.Layer();
    out.relativeVelocity = other.velocityBefore - self.velocityBefore;
    out.contactCount = 0;
    if (manifold == nullptr) return;
    const int count = std::min(manifold->getNumContacts(), Collision::MAX_CONTACTS);
    for (int i = 0; i < count; ++i) {
      const btManifoldPoint& point = manifold->getContactPoint(i);
      ContactPoint& contact = out.contacts[out.contactCount++];
      contact.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal points from body 1 towards body 0.
      const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
      contact.normal = selfIsBody0 ? normal : -normal;
      contact.separation = point.getDistance();
    }
  }

  void CollectEvents() {
    events.clear();
    size_t p = 0;
    for (const Touch& touch : touches) {
      while (p < previous.size() && previous[p] < touch.key) ++p;
      if (p < previous.size() && previous[p] == touch.key) continue;  // the contact goes on
      // The side that joined the world first is told first, so the order does not hang on Bullet's.
      const bool swap = touch.a->id > touch.b->id;
      const PhysicsBody& first = swap ? *touch.b : *touch.a;
      const PhysicsBody& second = swap ? *touch.a : *touch.b;
      PendingEvent& event = events.emplace_back();
      event.a = Ref<Collider>(first.collider);
      event.b = Ref<Collider>(second.collider);
      event.trigger = first.trigger || second.trigger;
      if (!event.trigger) {
        Describe(event.forA, first, second, touch.manifold, !swap);
        Describe(event.forB, second, first, touch.manifold, swap);
      }
    }
    previous.clear();
    for (const Touch& touch : touches) previous.push_back(touch.key);
    touches.clear();
  }

  // Tells every component of the receiver's object, through references: any callback may destroy either
  // object (or itself), after which nothing more reaches the dead.
  template <class Call>
  void Tell(const Ref<Collider>& receiver, Call call) {
    Collider* self = receiver.Get();
    if (self == nullptr || !self->GetObject().ActiveInHierarchy()) return;
    receivers.clear();
    for (const auto& component : self->GetObject().Components()) receivers.emplace_back(component.get());
    for (const Ref<Component>& component : receivers) {
      if (Component* live = component.Get()) {
        if (!call(*live)) return;
      }
    }
  }

  void Dispatch() {
    // Callbacks may start new casts (which sync and may remove bodies) but never a step: the events hold
    // only references, so nothing here points into the world.
    std::vector<PendingEvent> running;
    running.swap(events);
    for (PendingEvent& event : running) {
      if (event.trigger) {
        Tell(event.a, [&](Component& c) {
          Collider* other = event.b.Get();
          if (other) c.OnTriggerEnter(*other);
          return other != nullptr;
        });
        Tell(event.b, [&](Component& c) {
          Collider* other = event.a.Get();
          if (other) c.OnTriggerEnter(*other);
          return other != nullptr;
        });
      } else {
        Tell(event.a, [&](Component& c) {
          c.OnCollisionEnter(event.forA);
          return true;
        });
        Tell(event.b, [&](Component& c) {
          c.OnCollisionEnter(event.forB);
          return true;
        });
      }
    }
    running.clear();
    if (events.empty()) events.swap(running);  // keeps the buffer for the next step
  }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : _impl(std::make_unique<Impl>(engine)) {
  engine.ForEachObject(
      [&](Object& object) {
        for (const auto& component : object.Components()) {
          auto* collider = dynamic_cast<Collider*>(component.get());
          if (collider && collider->IsActiveAndEnabled() && !collider->IsMarked()) Add(*collider);
        }
      },
      false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep(float stepSeconds) {
  Impl& impl = *_impl;
  impl.SyncAll(true);
  for (auto& owned : impl.bodies) {
    PhysicsBody& body = *owned;
    body.stepStart = ToGlm(body.body->getWorldTransform().getOrigin());
    body.velocityBefore = body.Dynamic() ? ToGlm(body.body->getLinearVelocity()) : glm::vec3(0.0f);
    if (Rigidbody* carried = body.rigidbody) {
      if (body.Dynamic() && carried->_pendingForce != glm::vec3(0.0f)) {
        body.body->applyCentralForce(ToBt(carried->_pendingForce));
        body.body->activate(true);
      }
      carried->_pendingForce = glm::vec3(0.0f);
    }
  }
  // One step of exactly this length and no substeps: Bullet clears forces after every call, so its own
  // substepping would lose a force on a frame without a substep and double it on a frame with two.
  impl.world.stepSimulation(stepSeconds, 0, stepSeconds);
  impl.SleepAfterStep();
  impl.WriteBack();
  impl.CollectTouches();
  impl.CollectEvents();
  impl.Dispatch();
}

void PhysicsWorld::OnSceneUnload() {
  // The scene's colliders leave as their objects are destroyed; contacts that began there are forgotten.
  _impl->previous.clear();
  _impl->events.clear();
}

glm::vec3 PhysicsWorld::Gravity() const { return _impl->gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  _impl->gravity = gravity;
  // Bullet hands the new gravity to every body that follows the world's.
  _impl->world.setGravity(ToBt(gravity));
}

bool PhysicsWorld::Linecast(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask, RaycastHit* hit,
                            bool includeTriggers) {
  SyncTransforms();
  if (from == to) return false;
  ClosestRay ray(ToBt(from), ToBt(to), layerMask, includeTriggers);
  _impl->world.rayTest(ToBt(from), ToBt(to), ray);
  if (!ray.hasHit()) return false;
  if (hit) {
    PhysicsBody* body = BodyOf(ray.m_collisionObject);
    hit->collider = Ref<Collider>(body->collider);
    hit->rigidbody = Ref<Rigidbody>(body->rigidbody);
    hit->point = ToGlm(ray.m_hitPointWorld);
    hit->normal = ToGlm(ray.m_hitNormalWorld);
    hit->distance = glm::length(hit->point - from);
  }
  return true;
}

void PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask,
                                 std::vector<Collider*>& out) {
  SyncTransforms();
  if (!(radius > 0.0f)) return;
  btSphereShape shape(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
  SphereOverlap overlap(layerMask, out);
  _impl->world.contactTest(&probe, overlap);
}

void PhysicsWorld::SyncTransforms() { _impl->SyncAll(false); }

void PhysicsWorld::Add(Collider& collider) {
  if (collider.IsMarked() || (collider._body != nullptr && collider._body->inWorld)) return;
  Impl& impl = *_impl;
  collider._world = this;
  const Transform& transform = collider.GetObject().GetTransform();
  const glm::vec3 scale = transform.LossyScale();
  PhysicsBody* entering = collider._body;
  if (entering != nullptr) {
    // Back from the wait outside the world: the same Bullet body, its shape fitted to what changed.
    PhysicsBody& body = *entering;
    if (scale != body.scale || collider.center != body.center || collider.Key() != body.key) impl.Rebuild(body, scale);
    Impl::PutInto(impl.bodies, Impl::TakeFrom(impl.parked, body));
    body.placementStamp = 0;
    body.configured = false;  // its rigid body may be another now: the settings are taken afresh
    body.body->clearForces();
    body.body->setDeactivationTime(0.0f);
    body.body->setHitFraction(1.0f);
  } else {
    auto shape = collider.BuildShape(scale);
    if (!shape) return;  // no shape yet (a mesh collider without a mesh): it joins when it gets one
    auto record = std::make_unique<PhysicsBody>();
    PhysicsBody& body = *record;
    body.collider = &collider;
    body.life = collider.Life();
    body.scale = scale;
    body.center = collider.center;
    body.key = collider.Key();
    body.keyFields = collider.KeyFields();
    body.shape = std::move(shape);
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, body.shape.get());
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body);
    Impl::PutInto(impl.bodies, std::move(record));
    entering = &body;
  }
  PhysicsBody& body = *entering;
  // A new id: a contact from before the body left is not one that goes on.
  body.id = impl.nextId++;
  Rigidbody* rigidbody = collider.AttachedRigidbody();
  body.rigidbody = (rigidbody != nullptr && rigidbody->_body == nullptr) ? rigidbody : nullptr;
  body.syncedPosition = transform.Position();
  body.syncedRotation = transform.Rotation();
  const btTransform placed = Impl::Placement(body, body.syncedPosition, body.syncedRotation);
  body.body->setWorldTransform(placed);
  body.body->setInterpolationWorldTransform(placed);
  impl.ApplyRigidSettings(body);
  if (body.rigidbody) {
    body.rigidbody->_body = &body;
    if (body.Dynamic()) {
      body.body->setLinearVelocity(ToBt(body.rigidbody->_velocity) * body.body->getLinearFactor());
      body.body->setAngularVelocity(ToBt(body.rigidbody->_angularVelocity) * body.body->getAngularFactor());
    }
  }
  collider._body = &body;
  impl.Insert(body);
  impl.JoinParent(body);
  collider.GetObject().GetTransform().Watch(body.note);
}

void PhysicsWorld::Remove(Collider& collider) {
  PhysicsBody* body = collider._body;
  if (body == nullptr) {
    collider._world = nullptr;
    return;
  }
  if (collider.IsMarked()) {
    _impl->RemoveBody(*body);
  } else if (body->inWorld) {
    _impl->Park(*body);
  }
}

void PhysicsWorld::Release(Collider& collider) {
  if (collider._body != nullptr) {
    _impl->RemoveBody(*collider._body);
  } else {
    collider._world = nullptr;
  }
}

void PhysicsWorld::Refresh(Object& object) {
  for (const auto& component : object.Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) Remove(*collider);
  }
  for (const auto& component : object.Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && collider->IsActiveAndEnabled() && !collider->IsMarked()) Add(*collider);
  }
}

size_t PhysicsWorld::BodyCount() const { return _impl->bodies.size(); }

uint64_t PhysicsWorld::NarrowPhasePairs() const { return _impl->dispatcher.pairs; }

}  // namespace slugger
