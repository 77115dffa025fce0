/*
 * Fills one wallpaper button of the collection. Start queues the thumbnail and then looks up the
 * name, so the name is usually there before the picture. The picture comes back through a
 * callback, is shrunk to thumbnail width and only then replaces the loading text.
 */
#include "hub/wallpaper.h"

#include "base/utils.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/texture_resizer.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <cmath>

namespace chatgame {

// The width is fixed and the height follows it: 1080 × 1920 gives 280 / 1080 * 1920 = 497.8, so
// {280, 498}. A very flat picture such as 3000 × 2 would round to 0 and is held at 1.
std::pair<int, int> Wallpaper::ThumbnailSize(int width, int height) {
  if (width <= 0 || height <= 0) return {0, 0};
  int scaled = int(std::lround(double(kThumbnailWidth) / double(width) * double(height)));
  return {kThumbnailWidth, std::max(1, scaled)};
}

void Wallpaper::LoadThumbnail() {
  int id = ID();
  // ID 0 has no picture to load, and an image that already has a sprite is not loaded twice.
  if (id == 0 || !thumbnailImage || thumbnailImage->sprite()) return;
  if (loadingText) loadingText->gameObject()->SetActive(true);
  // The button may be destroyed while the load is pending. The Ref then tests false, which a raw
  // pointer could not tell; the ID is captured by value so the log line still has it.
  engine::Ref<Wallpaper> self(this);
  Utils::EnqueueGetTextureFromStreamingAssetsFolderAsync(
      GameManager::GetWallpaperPath(id),
      [self, id](std::shared_ptr<engine::Texture> texture) {
        if (!self) {
          engine::log::Info("Wallpaper {}: its thumbnail arrived after the screen was gone; dropped", id);
          return;
        }
        self->OnThumbnailLoaded(std::move(texture));
      },
      engine::KeepPixels::Yes);  // the resizer reads the pixels
}

void Wallpaper::OnThumbnailLoaded(std::shared_ptr<engine::Texture> texture) {
  // A missing texture and one without a size both end up as width 0, so the single check below
  // covers both.
  auto [width, height] = texture ? ThumbnailSize(texture->width(), texture->height()) : std::pair{0, 0};
  if (width == 0) {
    engine::log::Error("Wallpaper {}: no picture for the thumbnail; it keeps the loading look", ID());
    return;
  }
  std::shared_ptr<engine::Texture> thumbnail = engine::ResizeTexture(*texture, width, height);
  if (!thumbnail || !thumbnailImage) return;
  auto sprite = engine::Sprite::Create(std::move(thumbnail), {}, {0.5f, 0.5f}, 100);
  // The name is read from the full texture, since the thumbnail was moved into the sprite above.
  sprite->SetName(texture->name());
  thumbnailImage->SetSprite(std::move(sprite));
  thumbnailImage->SetColor(engine::Color::White());
  thumbnailImage->SetNativeSize();
  if (loadingText) loadingText->gameObject()->SetActive(false);
}

void Wallpaper::Start() {
  LoadThumbnail();
  const int id = ID();
  for (const WallpaperData& data : DataManager::Instance()->wallpaperDatas)
    if (data.ID == id) {
      if (nameText) nameText->SetText(data.name);
      return;
    }
  // Reached only when no row matched, as the loop returns at the first match.
  engine::log::Error("Collection: wallpaper {} is on the screen but not in the wallpaper table", id);
}

}  // namespace chatgame
