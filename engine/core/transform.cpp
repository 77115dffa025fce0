/*
 * Moves objects within the hierarchy and converts between local and world space. World values are
 * not stored: each query multiplies local matrices up the parent chain, so its cost grows with
 * depth. The world setters work the other way, turning a world value into a local one for the
 * local setter, which ignores an equal value and otherwise calls Touch. Changing parent or sibling
 * order takes the owning pointer out of one place and hands it to the next.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"

#include <algorithm>
#include <cassert>

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parentObject();
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  if (newParent == parent()) return;
  assert(!(newParent && newParent->IsChildOf(this)) && "cannot parent an object under its own child");
  // Position and active state both depend on the old parent chain, so they are read before the
  // detach.
  Vec3 worldPos = position();
  bool wasActive = self->activeInHierarchy();
  Scene* scene = self->scene();
  auto owned = self->DetachFromParent();
  if (newParent) {
    self->AttachTo(newParent->gameObject(), std::move(owned));
  } else {
    Scene& target = scene ? *scene : SceneManager::GetActiveScene();
    target.AddRoot(std::move(owned));
    OnParentChanged();
    Touch();
  }
  // Only the position is restored. Local rotation and scale keep their values, so the world ones
  // can change with the new parent.
  if (worldPositionStays) SetPosition(worldPos);
  bool isActive = self->activeInHierarchy();
  // Told only when the effective state flips, for example when an active object moves under an
  // inactive parent.
  if (wasActive != isActive) Lifecycle::PropagateActive(self, isActive);
}

int Transform::childCount() const { return int(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& children = gameObject()->children();
  assert(index >= 0 && size_t(index) < children.size() && "GetChild index out of range");
  return children[size_t(index)]->transform();
}

int Transform::GetSiblingIndex() const {
  GameObject* self = gameObject();
  if (GameObject* p = self->parentObject()) {
    auto& s = p->children();
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i].get() == self) return int(i);
  } else if (Scene* scene = self->scene()) {
    auto& s = scene->roots();
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i].get() == self) return int(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = gameObject();
  GameObject* p = self->parentObject();
  if (!p) {
    Scene* scene = self->scene();
    if (!scene) return;
    auto owned = scene->RemoveRoot(self);
    scene->AddRoot(std::move(owned), std::max(0, index));
    return;
  }
  auto owned = self->DetachFromParent();
  // Counted after the detach, so the upper limit is the end of the list: with 3 children,
  // SetAsLastSibling passes 3, 2 remain, and the index becomes 2.
  int count = int(p->children().size());
  self->AttachTo(p, std::move(owned), std::clamp(index, 0, count));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() {
  GameObject* p = gameObject()->parentObject();
  SetSiblingIndex(p ? int(p->children().size()) : 1 << 30);
}

// Goes down one level per name, taking the first child that matches and never trying a later one
// of the same name. For "A/B" the first pass finds A and cuts the path to "B", and the second
// searches A's children. An empty path gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& child : current->gameObject()->children())
      if (child->name() == part) {
        next = child->transform();
        break;
      }
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

void Transform::SetLocalPosition(Vec3 position) {
  if (m_LocalPosition == position) return;
  m_LocalPosition = position;
  Touch();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (m_LocalScale == scale) return;
  m_LocalScale = scale;
  Touch();
}

void Transform::SetLocalRotation(float degrees) {
  if (m_LocalRotation == degrees) return;
  m_LocalRotation = degrees;
  Touch();
}

Affine2D Transform::localMatrix() const {
  Vec3 p = localPosition();
  return Affine2D::TRS({p.x, p.y}, m_LocalRotation, {m_LocalScale.x, m_LocalScale.y});
}

Affine2D Transform::localToWorldMatrix() const {
  Affine2D m = localMatrix();
  // The parent's matrix goes on the left, so a point passes through the child's transform first
  // and the outermost ancestor's last.
  for (const Transform* t = parent(); t; t = t->parent()) m = t->localMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  Vec2 p = localToWorldMatrix().Apply({0, 0});
  // Depth is not accumulated: z is this transform's local value, whatever the parents' z.
  float z = localPosition().z;
  return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 world) {
  Vec2 local = world.xy();
  if (Transform* p = parent()) local = p->worldToLocalMatrix().Apply(local);
  Vec3 current = localPosition();
  // Through the virtual setter so derived transforms convert it to their own terms.
  Vec3 target{local.x, local.y, world.z};
  if (!(current == target)) SetLocalPosition(target);
}

float Transform::rotation() const { return localToWorldMatrix().RotationDegrees(); }

void Transform::SetRotation(float worldDegrees) {
  float parentDegrees = parent() ? parent()->rotation() : 0.0f;
  // With the parent at 30 degrees, a wanted 90 is stored as 60.
  SetLocalRotation(worldDegrees - parentDegrees);
}

Vec3 Transform::lossyScale() const {
  Vec2 s = localToWorldMatrix().Scale();
  return {s.x, s.y, m_LocalScale.z};
}

}  // namespace engine
