/*
 * Flattens a posed skeleton into quads in slot order, so later slots cover earlier ones, and
 * submits them one batch at a time. BuildSkeletonMesh reads the bone transforms as they stand,
 * then DrawSkeleton passes each batch its own slice of the shared vertex and index lists.
 */
#include "engine/skeleton/skeleton_drawing.h"

#include "engine/skeleton/skeleton.h"

namespace engine {

void BuildSkeletonMesh(const Skeleton& skeleton, const Affine2D& toTarget, Color tint, SkeletonMesh& out) {
  out.Clear();
  const SkeletonData& data = skeleton.data();
  Color base = skeleton.color * tint;
  for (size_t s = 0; s < data.slots.size(); ++s) {
    const SkeletonAttachment* a = skeleton.attachment(int(s));
    if (!a) continue;
    Color c = base * skeleton.pose().slots[s].color * a->color;
    if (c.a <= 0) continue;
    Texture* texture = a->sprite->texture().get();
    // Only neighbouring slots share a batch, as merging further would change the draw order:
    // textures A, A, B, A give three batches.
    if (out.batches.empty() || out.batches.back().texture != texture)
      out.batches.push_back({texture, int(out.vertices.size()), 0, int(out.indices.size()), 0});
    SkeletonMesh::Batch& batch = out.batches.back();
    Affine2D m = toTarget * skeleton.boneWorld(data.slots[s].bone);
    int first = batch.vertexCount;
    for (int k = 0; k < 4; ++k) out.vertices.push_back({m.Apply(a->corners[k]), a->uvs[k], c});
    // Two triangles over the corners, counted from the batch's first vertex: its second quad uses
    // 4, 5, 6, 4, 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) out.indices.push_back(first + k);
    batch.vertexCount += 4;
    batch.indexCount += 6;
  }
}

void DrawSkeleton(render::DrawContext& context, const Skeleton& skeleton, const Affine2D& toScreen, Color tint,
                  render::TextureLook look) {
  static thread_local SkeletonMesh mesh;
  BuildSkeletonMesh(skeleton, toScreen, tint, mesh);
  for (const SkeletonMesh::Batch& b : mesh.batches)
    context.DrawTriangles(b.texture,
                          std::span<const render::Vertex>(mesh.vertices).subspan(size_t(b.firstVertex), size_t(b.vertexCount)),
                          std::span<const int>(mesh.indices).subspan(size_t(b.firstIndex), size_t(b.indexCount)), look);
}

}  // namespace engine
