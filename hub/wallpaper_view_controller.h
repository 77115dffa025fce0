// The wallpaper viewer: an owned wallpaper full size behind a preview of the chat, to set
// as the chat wallpaper or save to the photo gallery. Pushed by the collection screen,
// popped by its back button. The look is in wallpaper_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace chatgame {

class Wallpaper;

class WallpaperViewController : public ViewController {
 public:
  static constexpr int kDevelopmentBonus = 10000;

  engine::Ref<engine::Image> wallpaperImage;
  engine::Ref<engine::Text> nameText;
  // What the default wallpaper (0) looks like: the chat's plain background.
  engine::Ref<engine::GameObject> defaultLook;

  // Shows `wallpaper` (the default one loads no picture).
  void Init(Wallpaper* wallpaper);
  int shownId() const { return m_ID; }
  void OnClickSaveBtn();
  void OnClickSetBtn();
  void OnClickBack();

  // Hidden: the disable action, then the picture Init loaded goes.
  void OnDisable() override;

 private:
  engine::Ref<Wallpaper> m_Wallpaper;
  int m_ID = 0;
  std::shared_ptr<engine::Sprite> m_Picture;
};

// Builds the wallpaper viewer ("WallpaperView", hidden) under `canvas`.
WallpaperViewController* BuildWallpaperView(engine::RectTransform* canvas);

}  // namespace chatgame
