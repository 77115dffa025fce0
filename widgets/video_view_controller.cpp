#include "widgets/video_view_controller.h"

#include "base/view_manager.h"
#include "audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_player.h"

#include <algorithm>

namespace chatgame {

void VideoViewController::Awake() {
  if (!videoPlayer) return;
  engine::Ref<VideoViewController> self = this;
  videoPlayer->finished.Subscribe([self] {
    if (self) self->Close();
  });
  // The player has logged what is wrong with the file; the screen only has to go.
  videoPlayer->errorReceived.Subscribe([self](const std::string&) {
    if (self) self->Close();
  });
}

void VideoViewController::Play(std::shared_ptr<engine::VideoClip> clip) {
  if (auto* music = AudioManager::Instance()->GetMusicAudioSource()) music->SetMute(true);
  if (!videoPlayer) {
    engine::log::Error("VideoViewController: no video player on the screen");
    return Close();
  }
  videoPlayer->SetClip(std::move(clip));
  videoPlayer->Play();
}

void VideoViewController::OnClickBack() { Close(); }

bool VideoViewController::OnBack() {
  OnClickBack();
  return true;
}

void VideoViewController::Update() { FitPicture(); }

void VideoViewController::OnDisable() {
  if (videoPlayer) videoPlayer->Stop();
  // Never make the manager here: at the end of the run it may be gone already.
  if (AudioManager* audio = AudioManager::RegisteredInstance())
    if (auto* music = audio->GetMusicAudioSource()) music->SetMute(!audio->IsMusicOn());
  if (OnViewDisable) OnViewDisable();
}

void VideoViewController::Close() {
  if (!gameObject()->activeInHierarchy()) return;
  if (ViewManager::Instance()->m_CurrentView == this) {
    ViewManager::Pop();
    return;
  }
  // Shown without the stack: closing still hides it, without popping another screen.
  engine::log::Warning("VideoViewController: closed while not the current screen");
  gameObject()->SetActive(false);
}

// The clip fills the screen's width or height, whichever keeps all of it in view.
void VideoViewController::FitPicture() {
  if (!videoPlayer || !picture || videoPlayer->width() <= 0 || videoPlayer->height() <= 0) return;
  if (videoPlayer->width() == m_FittedWidth && videoPlayer->height() == m_FittedHeight) return;
  m_FittedWidth = videoPlayer->width();
  m_FittedHeight = videoPlayer->height();
  auto* area = static_cast<engine::RectTransform*>(picture->transform()->parent());
  engine::Vec2 room = area ? engine::Vec2(area->rect().width, area->rect().height) : engine::Vec2(1080, 1920);
  float scale = std::min(room.x / float(m_FittedWidth), room.y / float(m_FittedHeight));
  picture->rectTransform()->SetSizeDelta({float(m_FittedWidth) * scale, float(m_FittedHeight) * scale});
}

}  // namespace chatgame
