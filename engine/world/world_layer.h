// The world draw layer: below the UI, every enabled camera (in ascending depth) clears its
// view if asked and draws the world renderers it sees, back to front. It draws whenever
// the display draws a frame (render::kWorldLayer in the display's layer list).
#pragma once

#include <vector>

namespace engine {

class Camera;
class WorldRenderer;

namespace render {
class DrawContext;
}

class WorldLayer {
 public:
  // Renderers drawn in the last drawn frame, over all cameras.
  static long long renderersDrawnLastFrame();

  // ---- engine side ----
  // Cameras and renderers join when made and leave when destroyed.
  static void Register(Camera* camera);
  static void Unregister(Camera* camera);
  static void Register(WorldRenderer* renderer);
  static void Unregister(WorldRenderer* renderer);
  // Every camera made and not yet destroyed, in the order they were made.
  static const std::vector<Camera*>& cameras();
  static const std::vector<WorldRenderer*>& renderers();
  // Draws every camera's view (the display's world layer calls this).
  static void Draw(render::DrawContext& context);
};

}  // namespace engine
