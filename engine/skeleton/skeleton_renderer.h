// A skeleton in the world layer, next to SpriteRenderer: its own player (data, pose,
// animation state) animated on scaled game time, drawn at the object's transform with
// one world unit per `pixelsPerUnit` skeleton units (skeleton units are sprite pixels).
// Its bounds are the posed skeleton's, through the same matrix, so taps test what is seen.
//
//   auto* sk = go->AddComponent<SkeletonRenderer>();
//   sk->SetSkeleton("Skeletons/characters");
//   sk->player().loop = LoopMode::Loop;
//   sk->player().SetAnimationName("cat_stand");
//   if (sk->bounds().Contains(touch)) ...
#pragma once

#include "engine/skeleton/skeleton_drawing.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/world/world_renderer.h"

#include <memory>
#include <string_view>

namespace engine {

class SkeletonRenderer : public WorldRenderer {
 public:
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // A skeleton file in the resources ("Skeletons/characters").
  void SetSkeleton(std::string_view resourcePath);

  SkeletonPlayer& player() { return m_Player; }
  AnimationState& state() { return m_Player.state(); }

  float pixelsPerUnit() const { return m_PixelsPerUnit; }
  void SetPixelsPerUnit(float ppu) { m_PixelsPerUnit = ppu > 0 ? ppu : 100.0f; }
  Color color() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  // A frozen skeleton keeps its pose and fires no events.
  bool freeze = false;

  // Skeleton space → world: the object's matrix after the 1/ppu scale.
  Affine2D skeletonToWorld() const;
  Rect bounds() const override;

  void Update() override;
  void Draw(WorldDrawContext& context) override;

 private:
  // The pose is worked out lazily; bounds() reads it through a const renderer.
  mutable SkeletonPlayer m_Player;
  SkeletonMesh m_Mesh;
  float m_PixelsPerUnit = 100;
  Color m_Color = Color::White();
};

}  // namespace engine
