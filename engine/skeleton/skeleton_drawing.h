// Drawing a posed skeleton as textured triangles through the draw context, with any 2D
// transform from skeleton space to screen pixels. Renderer-agnostic: the UI element
// (skeleton_graphic.h) passes its canvas matrix; a world-space component passes the
// camera's world-to-screen matrix × its transform's localToWorldMatrix() × a scale of
// 1 / pixels-per-unit (skeleton units are sprite pixels).
//
//   engine::DrawSkeleton(dc, skeleton, toScreen, engine::Color::White());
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
