// A skeleton drawn as a UI element: the skeleton's origin sits on the rect's pivot and
// one skeleton unit is `scale` canvas units. It animates in its Update step on game time
// (or real time), draws with the canvas like any graphic (colour, tint, group alpha,
// grey material, masks), and culls by the posed skeleton's bounds. Touches hit its rect.
//
//   auto* g = ui::CreateUIObject("Machine", panel)->gameObject()->AddComponent<SkeletonGraphic>();
//   g->SetSkeleton("Skeletons/slot_machine");
//   g->SetNativeSize();
//   g->player().loop = LoopMode::Loop;
//   g->player().SetAnimationName("shandeng");
#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

#include <memory>
#include <string_view>

namespace engine {

enum class SkeletonClock { Game, Real };

class SkeletonGraphic : public Graphic {
 public:
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // A skeleton file in the resources ("Skeletons/slot_machine").
  void SetSkeleton(std::string_view resourcePath);

  SkeletonPlayer& player() { return m_Player; }
  AnimationState& state() { return m_Player.state(); }

  float scale() const { return m_Scale; }
  void SetScale(float canvasUnitsPerSkeletonUnit);
  SkeletonClock clock = SkeletonClock::Game;
  // A frozen graphic keeps its pose and fires no events.
  bool freeze = false;

  // Sizes the rect to the setup pose's bounds (× scale) with the pivot on the skeleton's
  // origin, so the rect covers the drawing and touches land on it.
  void SetNativeSize();

  Rect localBounds() const override;
  void Update() override;
  void Draw(render::DrawContext& context, const Affine2D& toScreen, Color multiply) override;

 protected:
  void OnPopulateMesh(MeshData& mesh) override {}  // drawn from the pose, not a cached mesh

 private:
  // The pose is worked out lazily; drawing and culling read it through a const graphic.
  mutable SkeletonPlayer m_Player;
  float m_Scale = 1;
};

}  // namespace engine
