/*
 * Keeps each renderer registered with the world layer for its lifetime and numbers it from a
 * rising counter, so equal sorting order and z still give a fixed drawing order.
 */
#include "engine/world/world_renderer.h"

#include "engine/core/transform.h"
#include "engine/world/world_layer.h"

namespace engine {

namespace {
unsigned long long g_NextSequence = 1;
}

WorldRenderer::WorldRenderer() : m_Sequence(g_NextSequence++) { WorldLayer::Register(this); }
WorldRenderer::~WorldRenderer() { WorldLayer::Unregister(this); }

DrawRank RankOf(const WorldRenderer& renderer) {
  return {renderer.sortingOrder(), renderer.transform() ? renderer.transform()->position().z : 0.0f, renderer.sequence()};
}

}  // namespace engine
