// The scratch-off game: a picture lies under an opaque layer, and the player rubs the
// layer away. Each frame of a held press inside the touch area stamps a stroke of brush
// marks from the last point to the finger (once it has moved far enough); a coin is drawn
// beside the finger; the rubbing sound starts again about every half second. The layer
// and its completion test belong to WipeGameCamera, which calls Win once almost nothing
// of the layer is left. There is no failure and no time limit.
//
// Sections: presets · each frame · strokes · the win
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/mini_game_base.h"
#include "minigames/scratch/wipe_game_presets.h"

#include <limits>
#include <vector>

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace chatgame {

class WipeGameCamera;
class WipeGameViewController;

class WipeGame : public MiniGameBase {
 public:
  static constexpr float kStrokeStep = 0.5f;      // world units between stamps
  static constexpr float kMinStrokeSqr = 0.1f;    // squared distance the finger must move
  static constexpr engine::Vec2 kFingerOffset{-0.3f, 0.3f};
  static constexpr float kSoundPace = 0.5f;       // seconds
  static constexpr const char* kRubSound = "擦除游戏-擦除音效";

  engine::Ref<engine::SpriteRenderer> bgImage;   // the picture under the layer
  engine::Ref<engine::SpriteRenderer> fgSr;      // places the layer; the layer camera draws it
  engine::Ref<engine::Camera> camera;            // touch → world for the strokes
  engine::Rect touchArea;                        // world units; only rubbing inside counts
  // When touchArea is left empty: the layer grown by this much, so rubbing off its edge
  // still clears the edge.
  float touchMargin = 0.4f;
  float brushRadius = 0.6f;                      // world units of one stamp
  engine::Ref<engine::SpriteRenderer> fingerSr;  // drawn beside the touch point
  std::vector<WipeGamePreset> persets;           // (sic) presets by level number
  engine::Ref<WipeGameCamera> layerCamera;
  engine::Ref<WipeGameViewController> viewController;

  // The stamps of a stroke from a to b: ceil(2 × |ab|) of them, 0.5 apart from a.
  static std::vector<engine::Vec2> StrokeStamps(engine::Vec2 a, engine::Vec2 b);

  void Awake() override;
  void Start() override;  // the scene-start step
  void Update() override;
  void Win() override;

  // ---- for tests and the bot ----
  engine::Vec2 lastTouchPoint() const { return m_LastTouchPoint; }
  float holdingTimer() const { return m_HoldingTimer; }
  int stampsPlaced() const { return m_Stamps; }
  int winsDeclared() const { return m_WinsDeclared; }
  // The layer's world rectangle (the card the player rubs).
  engine::Rect layerRect() const { return m_LayerRect; }
  // A stroke from a to b, as a held finger makes it.
  void Stroke(engine::Vec2 a, engine::Vec2 b);

 private:
  bool AssignPreset();
  void Hold(engine::Vec2 world);

  engine::Vec2 m_LastTouchPoint{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  bool m_IsGameOver = false;
  engine::Ref<WipeGameViewController> m_WipeGameViewController;
  float m_HoldingTimer = 0;
  engine::Rect m_LayerRect;
  int m_Stamps = 0;
  int m_WinsDeclared = 0;
};

}  // namespace chatgame
