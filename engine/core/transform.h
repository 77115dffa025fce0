// Position, rotation and scale of an object, and the object hierarchy seen from it.
// The hierarchy itself is owned by GameObject; Transform is its spatial view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <string_view>

namespace engine {

class Transform : public Component {
 public:
  // ---- hierarchy ----
  Transform* parent() const;
  // Keeps the world position when asked to (the default), like moving an object in an editor.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;  // true for itself too
  Transform* root() const;

  // ---- local space ----
  virtual Vec3 localPosition() const { return m_LocalPosition; }
  virtual void SetLocalPosition(Vec3 position);
  Vec3 localScale() const { return m_LocalScale; }
  void SetLocalScale(Vec3 scale);
  // Rotation about the screen's z axis, in degrees.
  float localRotation() const { return m_LocalRotation; }
  void SetLocalRotation(float degrees);

  // ---- world space ----
  Vec3 position() const;
  void SetPosition(Vec3 position);
  float rotation() const;  // world z rotation in degrees
  void SetRotation(float worldDegrees);
  Vec3 lossyScale() const;
  Affine2D localToWorldMatrix() const;
  Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return localToWorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocalMatrix().Apply(world); }

  // The matrix from this transform's space to its parent's.
  virtual Affine2D localMatrix() const;

  // Bumped on every change of this transform or of its place in the hierarchy.
  unsigned version() const { return m_Version; }

 protected:
  // Hooks for derived transforms (the UI's rect transform lays out on these).
  virtual void OnTransformChanged() {}
  virtual void OnChildrenChanged() {}
  virtual void OnParentChanged() {}
  void Touch() { ++m_Version; OnTransformChanged(); }

 private:
  friend class GameObject;
  Vec3 m_LocalPosition;
  Vec3 m_LocalScale = Vec3::one();
  float m_LocalRotation = 0;
  unsigned m_Version = 0;
};

}  // namespace engine
