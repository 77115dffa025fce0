/*
 * Keeps a single Box2D world in step with the engine's transforms and turns its contacts into
 * component callbacks. Registered rigidbodies get a body, and colliders hang their fixtures on it
 * or on a static body of their own; a dirty flag decides when fixtures are rebuilt. A step first
 * syncs transforms into bodies, then runs the solver, writes dynamic bodies back and plays the
 * contact events recorded meanwhile. Positions are divided by the units per meter on the way in
 * and multiplied on the way out. The shared state has no lock, so calls must not overlap between
 * threads.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr float kDegToRad = mathf::Pi / 180.0f;

// Kept as Refs and tested again on use: events wait for the end of a step, and a collider can be
// gone by then.
struct ContactEvent {
  Ref<Collider2D> a, b;
  bool begin;
};

class Listener final : public b2ContactListener {
 public:
  std::vector<ContactEvent> events;
  void BeginContact(b2Contact* c) override { Record(c, true); }
  void EndContact(b2Contact* c) override { Record(c, false); }

 private:
  // Only records. Box2D locks its world during these callbacks, so bodies and fixtures cannot be
  // made or destroyed here. Destroying a touching fixture between steps also ends its contact, so
  // events can arrive outside a step as well.
  void Record(b2Contact* c, bool begin) {
    auto* a = reinterpret_cast<Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
    if (a && b && a != b) events.push_back({a, b, begin});
  }
};

struct PairKey {
  int a, b;
  bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};

struct Touch {
  Ref<Collider2D> a, b;
  int count = 0;  // fixtures touching (a box against a chain can touch twice)
  // Set in the step the pair begins, so that the stay pass skips it once and enter and stay do not
  // come together.
  bool fresh = false;
};

struct World {
  std::unique_ptr<b2World> world;
  Listener listener;
  // Neither list owns its components: Unregister must take a pointer out before the component
  // dies.
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::map<PairKey, Touch> touching;
  // In meters, not world units: with 100 units per meter, -9.81 pulls a body by 981 units per
  // second squared.
  b2Vec2 gravity{0, -9.81f};
  float unitsPerMeter = 1;
  int unitsSerial = -1;  // the scene load the units were set in
  bool systemAdded = false;
  bool stepping = false;
};

World& state() {
  static World w;
  return w;
}

// Makes the world on first use, with whatever gravity was set before, and hooks the step into the
// engine once.
b2World& world() {
  World& w = state();
  if (!w.world) {
    w.world = std::make_unique<b2World>(w.gravity);
    w.world->SetContactListener(&w.listener);
  }
  if (!w.systemAdded) {
    w.systemAdded = true;
    Engine::Instance().AddSystem(FramePhase::FixedStep, "physics", [] { Physics2D::Step(Time::fixedDeltaTime()); });
  }
  return *w.world;
}

struct Pose {
  b2Vec2 position;
  float angle;
};

// Converts to meters and radians: at 100 units per meter, a transform at x = 250 gives 2.5. Scale
// is left out because a body has none; it goes into the shapes instead.
Pose poseOf(const Transform* t) {
  Vec3 p = t->position();
  float upm = Physics2D::unitsPerMeter();
  return {{p.x / upm, p.y / upm}, t->rotation() * kDegToRad};
}

// The tolerance absorbs rounding from the trip through world units and degrees after a step. An
// exact comparison could take that for a move and wake resting bodies again and again.
bool samePose(const b2Body* body, const Pose& pose) {
  const b2Vec2& p = body->GetPosition();
  return std::fabs(p.x - pose.position.x) < 1e-5f && std::fabs(p.y - pose.position.y) < 1e-5f &&
         std::fabs(body->GetAngle() - pose.angle) < 1e-5f;
}

b2BodyType b2TypeOf(BodyType type) {
  // Kinematic bodies follow their transforms; as dynamic bodies without gravity they also
  // touch static colliders (a plain kinematic body would not).
  return type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
}

void destroyFixtures(Collider2D* c);

}  // namespace

// ---- collider and body building (friends of both) ----

class PhysicsBuilder {
 public:
  static void BuildBody(Rigidbody2D* rb) {
    if (rb->m_Body) return;
    Pose pose = poseOf(rb->transform());
    b2BodyDef def;
    def.type = b2TypeOf(rb->m_Desc.bodyType);
    def.position = pose.position;
    def.angle = pose.angle;
    // A kinematic body is dynamic to Box2D, so gravity and rotation from contacts have to be
    // switched off by hand here and below.
    def.gravityScale = rb->m_Desc.bodyType == BodyType::Dynamic ? rb->m_Desc.gravityScale : 0.0f;
    def.linearDamping = rb->m_Desc.linearDamping;
    def.angularDamping = rb->m_Desc.angularDamping;
    def.fixedRotation = rb->m_Desc.fixedRotation || rb->m_Desc.bodyType == BodyType::Kinematic;
    def.bullet = rb->m_Desc.bullet;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->m_Body = world().CreateBody(&def);
    // Colliders that were waiting on a static body of their own move onto this one.
    for (Collider2D* c : state().colliders)
      if (c->attachedRigidbody() == rb) c->m_Dirty = true;
  }

  static void DestroyBody(Rigidbody2D* rb) {
    if (!rb->m_Body) return;
    // The colliders must forget their fixtures before Box2D frees them with the body. Marked
    // dirty, they find a new body at the next BuildCollider.
    for (Collider2D* c : state().colliders)
      if (c->m_Body == rb->m_Body) {
        c->m_Fixtures.clear();  // destroyed with the body
        c->m_Body = nullptr;
        c->m_Rigidbody = nullptr;
        c->m_Dirty = true;
      }
    world().DestroyBody(rb->m_Body);
    rb->m_Body = nullptr;
  }

  // Does nothing unless the collider is dirty; otherwise everything it had is dropped and made
  // again from its current settings and transform.
  static void BuildCollider(Collider2D* c) {
    if (!c->m_Dirty) return;
    destroyFixtures(c);
    c->m_Dirty = false;
    Rigidbody2D* rb = c->attachedRigidbody();
    // A disabled rigidbody does not count: the collider then stands on a static body of its own,
    // placed at its own transform.
    if (rb && rb->isActiveAndEnabled()) {
      BuildBody(rb);
      c->m_Body = rb->m_Body;
      c->m_Rigidbody = rb;
      c->m_OwnsBody = false;
    } else {
      Pose pose = poseOf(c->transform());
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = pose.position;
      def.angle = pose.angle;
      c->m_Body = world().CreateBody(&def);
      c->m_OwnsBody = true;
      c->m_Rigidbody = nullptr;
    }
    // The collider's local space in the body's frame (the body has no scale).
    float upm = Physics2D::unitsPerMeter();
    const Transform* bodyTransform = c->m_Rigidbody ? c->m_Rigidbody->transform() : c->transform();
    Affine2D bodyWorld = Affine2D::TRS({bodyTransform->position().x, bodyTransform->position().y},
                                       bodyTransform->rotation(), {1, 1});
    // Takes local points to world space and then into the body's frame, still in world units. With
    // an unrotated body at (10, 0) and a collider at (12, 0) scaled by 2, local (1, 0) is (14, 0)
    // in the world and (4, 0) for the body.
    Affine2D toBody = bodyWorld.Inverse() * c->transform()->localToWorldMatrix();
    std::vector<std::unique_ptr<b2Shape>> shapes;
    c->BuildShapes(toBody, upm, shapes);
    // CreateFixture clones the shape, so these may be freed on return. With no shapes the collider
    // keeps its body but touches nothing.
    for (auto& shape : shapes) {
      b2FixtureDef def;
      def.shape = shape.get();
      def.density = c->m_Desc.density;
      def.friction = c->m_Desc.friction;
      def.restitution = c->m_Desc.bounciness;
      def.isSensor = c->m_Desc.isTrigger;
      def.filter.categoryBits = c->m_Desc.categoryBits;
      def.filter.maskBits = c->m_Desc.maskBits;
      def.userData.pointer = reinterpret_cast<uintptr_t>(c);
      c->m_Fixtures.push_back(c->m_Body->CreateFixture(&def));
    }
  }

  // A body of its own takes its fixtures along; a shared body must survive, so there only this
  // collider's fixtures are removed. A second call finds no body and returns.
  static void DestroyFixturesOf(Collider2D* c) {
    if (!c->m_Body) return;
    if (c->m_OwnsBody) {
      world().DestroyBody(c->m_Body);
    } else {
      for (b2Fixture* f : c->m_Fixtures) c->m_Body->DestroyFixture(f);
    }
    c->m_Fixtures.clear();
    c->m_Body = nullptr;
    c->m_Rigidbody = nullptr;
    c->m_OwnsBody = false;
  }

  static b2Body* OwnBody(Collider2D* c) { return c->m_OwnsBody ? c->m_Body : nullptr; }
  static void MarkDirty(Collider2D* c) { c->m_Dirty = true; }
};

namespace {
void destroyFixtures(Collider2D* c) { PhysicsBuilder::DestroyFixturesOf(c); }

// Tells one side of a pair about the other; Step calls it twice with the roles swapped. `begin`
// means enter, `stay` without `begin` means stay, and neither means exit. One trigger in the pair
// is enough to make it a trigger call for both.
void dispatchCollision(Collider2D* self, Collider2D* other, bool begin, bool stay) {
  GameObject* go = self->gameObject();
  if (!go || go->isDestroyRequested()) return;
  bool trigger = self->isTrigger() || other->isTrigger();
  Collision2D collision;
  collision.collider = other;
  collision.otherCollider = self;
  collision.rigidbody = other->attachedRigidbody();
  Rigidbody2D* mine = self->attachedRigidbody();
  // The other's velocity as seen from this object: 3 against -2 along x gives 5. A side without a
  // rigidbody counts as still.
  collision.relativeVelocity = (other->attachedRigidbody() ? other->attachedRigidbody()->velocity() : Vec2{}) -
                               (mine ? mine->velocity() : Vec2{});
  auto deliver = [&](GameObject* target) {
    // A copy of the list: a callback may add or remove components.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target->components()) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
      Component* c = ref.get();
      // Tested for each receiver, because an earlier callback may have destroyed or disabled it.
      if (!c || !c->isActiveAndEnabled()) continue;
      if (trigger) {
        if (begin) c->OnTriggerEnter2D(other);
        else if (stay) c->OnTriggerStay2D(other);
        else c->OnTriggerExit2D(other);
      } else {
        if (begin) c->OnCollisionEnter2D(collision);
        else if (stay) c->OnCollisionStay2D(collision);
        else c->OnCollisionExit2D(collision);
      }
    }
  };
  deliver(go);
  // A collider on a child object also reports to the object that holds the rigidbody, but not
  // twice when both are the same.
  if (mine && mine->gameObject() != go) deliver(mine->gameObject());
}

}  // namespace

// ---- Physics2D ----

Vec2 Physics2D::gravity() { return {state().gravity.x, state().gravity.y}; }

void Physics2D::SetGravity(Vec2 g) {
  state().gravity = {g.x, g.y};
  if (state().world) state().world->SetGravity(state().gravity);
}

// The setting holds only for the scene load it was made in: set during load 4, it reads as 1 from
// load 5 on.
float Physics2D::unitsPerMeter() {
  World& w = state();
  if (w.unitsSerial != SceneManager::loadSerial()) w.unitsPerMeter = 1;  // a new scene starts in meters
  return w.unitsPerMeter;
}

// Zero and negative values become 1, since positions are divided by this. Fixtures already built
// are not marked dirty, so set it before colliders are made.
void Physics2D::SetUnitsPerMeter(float units) {
  state().unitsPerMeter = units > 0 ? units : 1;
  state().unitsSerial = SceneManager::loadSerial();
}

// Registering twice is harmless: the list is checked and an existing body is kept. Building the
// body marks its colliders dirty, so the loop moves them over from their static bodies.
void Physics2D::Register(Rigidbody2D* body) {
  World& w = state();
  if (std::find(w.bodies.begin(), w.bodies.end(), body) == w.bodies.end()) w.bodies.push_back(body);
  PhysicsBuilder::BuildBody(body);
  for (Collider2D* c : w.colliders) PhysicsBuilder::BuildCollider(c);
}

void Physics2D::Unregister(Rigidbody2D* body) {
  World& w = state();
  std::erase(w.bodies, body);
  PhysicsBuilder::DestroyBody(body);
  for (Collider2D* c : w.colliders) PhysicsBuilder::BuildCollider(c);  // fall back to static bodies
}

void Physics2D::Register(Collider2D* collider) {
  World& w = state();
  world();
  if (std::find(w.colliders.begin(), w.colliders.end(), collider) == w.colliders.end()) w.colliders.push_back(collider);
  PhysicsBuilder::MarkDirty(collider);
  PhysicsBuilder::BuildCollider(collider);
}

void Physics2D::Unregister(Collider2D* collider) {
  World& w = state();
  std::erase(w.colliders, collider);
  // This can record end events for the next step. They find no pair there, because the loop below
  // erases it, and so cause no exit call.
  PhysicsBuilder::DestroyFixturesOf(collider);
  // Pairs with a collider that is gone end without an exit call.
  for (auto it = w.touching.begin(); it != w.touching.end();) {
    if (it->second.a.get() == collider || it->second.b.get() == collider) it = w.touching.erase(it);
    else ++it;
  }
}

int Physics2D::bodyCount() { return state().world ? state().world->GetBodyCount() : 0; }

void Physics2D::SyncTransforms() {
  World& w = state();
  // During the solver step the world is locked and bodies cannot be moved or rebuilt.
  if (!w.world || w.stepping) return;
  // Dirty colliders go first, so that the loops below place the bodies just made as well.
  for (Collider2D* c : w.colliders) PhysicsBuilder::BuildCollider(c);

  // Bodies that follow their transforms, and dynamic bodies that code moved.
  for (Rigidbody2D* rb : w.bodies) {
    if (!rb->m_Body) continue;
    Pose pose = poseOf(rb->transform());
    if (!samePose(rb->m_Body, pose)) {
      rb->m_Body->SetTransform(pose.position, pose.angle);
      rb->m_Body->SetAwake(true);  // a sleeping body would keep its old contacts
    }
    if (rb->bodyType() == BodyType::Kinematic) {
      // Contacts can push a kinematic body, as it is dynamic to Box2D; clearing its speed leaves
      // the transform in charge. It is kept awake so that its contacts go on being updated.
      rb->m_Body->SetLinearVelocity({0, 0});
      rb->m_Body->SetAngularVelocity(0);
      rb->m_Body->SetAwake(true);
    }
  }
  for (Collider2D* c : w.colliders) {
    b2Body* own = PhysicsBuilder::OwnBody(c);
    if (!own) continue;
    Pose pose = poseOf(c->transform());
    if (!samePose(own, pose)) own->SetTransform(pose.position, pose.angle);
  }
}

void Physics2D::Step(float seconds) {
  World& w = state();
  if (!w.world || seconds <= 0) return;
  SyncTransforms();

  w.stepping = true;
  // Eight velocity and three position iterations: more would make contacts stiffer at a higher
  // cost.
  w.world->Step(seconds, 8, 3);
  w.stepping = false;

  float upm = unitsPerMeter();
  for (Rigidbody2D* rb : w.bodies) {
    // Kinematic and static bodies are not written back, since their transforms lead. This comes
    // before the callbacks, which therefore see the new positions.
    if (!rb->m_Body || rb->bodyType() != BodyType::Dynamic) continue;
    const b2Vec2& p = rb->m_Body->GetPosition();
    Transform* t = rb->transform();
    t->SetPosition({p.x * upm, p.y * upm, t->position().z});
    t->SetRotation(rb->m_Body->GetAngle() / kDegToRad);
  }

  // Contacts, after the step: callbacks may change the world.
  auto events = std::move(w.listener.events);
  w.listener.events.clear();
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> begun, ended;
  for (auto& e : events) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) continue;
    // The smaller ID goes first, so 7 touching 3 and 3 touching 7 are both the pair {3, 7},
    // whichever fixture Box2D calls A.
    PairKey key{std::min(a->GetInstanceID(), b->GetInstanceID()), std::max(a->GetInstanceID(), b->GetInstanceID())};
    if (!e.begin) {
      auto it = w.touching.find(key);
      if (it != w.touching.end() && --it->second.count <= 0) {
        ended.emplace_back(a, b);
        w.touching.erase(it);
      }
      continue;
    }
    {
      Touch& touch = w.touching[key];
      // Only the first fixture contact enters and only the last one exits. A box on two chain
      // segments counts 1, 2 and enters once; leaving one segment gives 1 and no call, leaving the
      // other gives 0 and the exit.
      if (touch.count++ == 0) {
        touch.a = a;
        touch.b = b;
        touch.fresh = true;
        begun.emplace_back(a, b);
      }
    }
  }
  for (auto& [a, b] : begun)
    if (a && b) {
      dispatchCollision(a.get(), b.get(), true, false);
      // The first call may have destroyed either collider, so both are tested again before the
      // other side is told.
      if (a && b) dispatchCollision(b.get(), a.get(), true, false);
    }
  // Copied out before any call, because a callback that unregisters a collider erases from
  // `touching` and would break a loop over it.
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> staying;
  for (auto& [key, touch] : w.touching) {
    if (touch.fresh) touch.fresh = false;
    else staying.emplace_back(touch.a, touch.b);
  }
  for (auto& [a, b] : staying)
    if (a && b) {
      dispatchCollision(a.get(), b.get(), false, true);
      if (a && b) dispatchCollision(b.get(), a.get(), false, true);
    }
  for (auto& [a, b] : ended)
    if (a && b) {
      dispatchCollision(a.get(), b.get(), false, false);
      if (a && b) dispatchCollision(b.get(), a.get(), false, false);
    }
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, bool includeTriggers) {
  RaycastHit2D best;
  World& w = state();
  if (!w.world) return best;
  SyncTransforms();
  float upm = unitsPerMeter();
  b2Vec2 p1{start.x / upm, start.y / upm}, p2{end.x / upm, end.y / upm};
  // A ray needs a length, so a cast shorter than a millionth of a meter is answered as a point
  // test, with a zero normal and zero fraction.
  if (b2DistanceSquared(p1, p2) < 1e-12f) {
    if (Collider2D* c = OverlapPoint(start)) best = {c, start, {0, 0}, 0, 0};
    return best;
  }
  struct Callback final : b2RayCastCallback {
    bool triggers;
    Collider2D* collider = nullptr;
    b2Vec2 point{}, normal{};
    float fraction = 1;
    // Fixtures come in no order of distance. Returning -1 skips one; returning its fraction cuts
    // the ray there. After hits at 0.8 and then 0.3, one at 0.5 is no longer reported, so the last
    // hit stored is the closest.
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      if (f->IsSensor() && !triggers) return -1;
      collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
      point = p;
      normal = n;
      fraction = frac;
      return frac;  // keep looking for a closer one
    }
  } callback;
  callback.triggers = includeTriggers;
  w.world->RayCast(&callback, p1, p2);
  if (callback.collider) {
    best.collider = callback.collider;
    best.point = {callback.point.x * upm, callback.point.y * upm};
    best.normal = {callback.normal.x, callback.normal.y};
    best.fraction = callback.fraction;
    // In world units: a cast of length 10 with fraction 0.3 hits at distance 3.
    best.distance = (end - start).Length() * callback.fraction;
  }
  return best;
}

void Physics2D::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out) {
  out.clear();
  World& w = state();
  if (!w.world) return;
  SyncTransforms();
  float upm = unitsPerMeter();
  b2Vec2 p{point.x / upm, point.y / upm};
  struct Query final : b2QueryCallback {
    b2Vec2 p;
    std::vector<Collider2D*>* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
      // A collider of several fixtures (a chain) is reported once.
      if (c && f->TestPoint(p) && std::find(found->begin(), found->end(), c) == found->end()) found->push_back(c);
      return true;
    }
  } query;
  query.p = p;
  query.found = &out;
  // The small box only picks candidates by their bounds; TestPoint decides whether the shape
  // really contains the point.
  b2AABB box;
  box.lowerBound = {p.x - 1e-4f, p.y - 1e-4f};
  box.upperBound = {p.x + 1e-4f, p.y + 1e-4f};
  w.world->QueryAABB(&query, box);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
  World& w = state();
  if (!w.world) return nullptr;
  SyncTransforms();
  float upm = unitsPerMeter();
  b2Vec2 p{point.x / upm, point.y / upm};
  struct Query final : b2QueryCallback {
    b2Vec2 p;
    Collider2D* found = nullptr;
    // Returning true goes on searching and false stops at the first hit. Where colliders overlap,
    // the one found depends on Box2D's tree, not on drawing order or depth.
    bool ReportFixture(b2Fixture* f) override {
      if (!f->TestPoint(p)) return true;
      found = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
      return false;
    }
  } query;
  query.p = p;
  b2AABB box;
  box.lowerBound = {p.x - 1e-4f, p.y - 1e-4f};
  box.upperBound = {p.x + 1e-4f, p.y + 1e-4f};
  w.world->QueryAABB(&query, box);
  return query.found;
}

}  // namespace engine
