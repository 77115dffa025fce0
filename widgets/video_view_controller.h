// A full-screen video: plays one clip with the music muted and closes itself at the clip's
// end, on its back button or Esc; closing puts the music back as the player set it. A clip
// that cannot be played closes the screen too (the player logs why). Its layout:
// BuildVideoView (video_view_controller_layout.cpp).
//
//   ViewManager::Push<VideoViewController>()->Play(engine::VideoClip::FromStreamingAsset(
//       VideoViewController::kTeaserClip));
#pragma once

#include "base/view_controller.h"
#include "engine/core/object.h"

#include <memory>

namespace engine {
class RawImage;
class RectTransform;
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace chatgame {

class VideoViewController : public ViewController {
 public:
  // The generated clip the game ships.
  static constexpr const char* kTeaserClip = "Videos/teaser.mp4";

  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::RawImage> picture;

  // Mutes the music, gives the clip to the player and starts it.
  void Play(std::shared_ptr<engine::VideoClip> clip);
  void OnClickBack();
  // The back key closes the video like its back button.
  bool OnBack() override;

  void Awake() override;
  void Update() override;
  // Replaces the base screen's step: stops the player and puts the music's mute back to
  // what the music setting says, then tells OnViewDisable.
  void OnDisable() override;

 private:
  void Close();
  void FitPicture();
  int m_FittedWidth = 0, m_FittedHeight = 0;
};

// Builds the video screen ("VideoView", hidden) under the scene's canvas: "Backdrop",
// "Picture" (the player's image) and "Top/BackBtn".
VideoViewController* BuildVideoView(engine::RectTransform* canvas);

}  // namespace chatgame
