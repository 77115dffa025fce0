// Drawing a posed skeleton as textured triangles, through any 2D transform from
// skeleton space (sprite pixels, y up) to the target: the UI element (skeleton_graphic.h)
// passes its canvas matrix to DrawSkeleton; a world-space renderer builds the mesh in
// world units and hands it to its own draw context.
//
//   engine::DrawSkeleton(dc, player.Posed(), toScreen, engine::Color::White());
//
// The world layer's SkeletonRenderer (skeleton_renderer.h) builds the mesh in world units
// (the object's matrix after a 1/ppu scale) and hands each batch to its draw context.
#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_context.h"

#include <vector>

namespace engine {

class Skeleton;
class Texture;

// Triangles of a skeleton in target space, one batch per run of slots on one texture.
// A batch's indices count from its own first vertex.
struct SkeletonMesh {
  struct Batch {
    Texture* texture = nullptr;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
  };
  std::vector<render::Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

// The skeleton's drawn attachments (world transforms must be up to date) mapped by
// `toTarget`, colours multiplied by `tint`. `out` is cleared first.
void BuildSkeletonMesh(const Skeleton& skeleton, const Affine2D& toTarget, Color tint, SkeletonMesh& out);

// Builds and draws in one go (a scratch mesh is reused between calls).
void DrawSkeleton(render::DrawContext& context, const Skeleton& skeleton, const Affine2D& toScreen, Color tint,
                  render::TextureLook look = render::TextureLook::Normal);

}  // namespace engine
