// Built with ThreadSanitizer in its own tree (scripts/test): pictures decoded ahead on
// worker threads while the main thread makes and draws them, and the settings store's
// checkpoint thread restarting the log under setters written flat out.
#include "engine/core/main_thread.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/storage/settings_store.h"
#include "tests/support/temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(DecodeAhead, PicturesDecodedOnWorkersAreUploadedOnTheMainThread) {
  testing_support::TempDir dir;
  for (int i = 0; i < 6; ++i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(40 * i), 90, 200, 255));
    IMG_SavePNG(s, (dir.path() / ("p" + std::to_string(i) + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }
  engine::render::DisplayDesc desc;
  desc.headlessWidth = 64;
  desc.headlessHeight = 64;
  desc.drawEveryFrame = true;  // decodes ahead
  ASSERT_TRUE(engine::render::Display::Open(desc));
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (int i = 0; i < 6; ++i) pictures.push_back(engine::Texture::FromFileDeferred(dir.path() / ("p" + std::to_string(i) + ".png")));
  for (int i = 0; i < 3; ++i) EXPECT_NE(pictures[size_t(i)]->handle(), nullptr);  // waits for its worker
  pictures.resize(3);  // the others are dropped with their workers still busy, maybe
  for (auto& p : pictures) EXPECT_TRUE(p->decoded());
  engine::render::Display::Close();
}

TEST(SettingsCheckpoints, SettersFlatOutWhileTheLogRestarts) {
  testing_support::TempDir dir;
  auto store = engine::SettingsStore::Open(dir.path() / "settings.db");
  for (int i = 0; i < 2000; ++i) {
    store->SetInt("k" + std::to_string(i % 17), i);
    if (i % 20 == 19) engine::main_thread::Drain();
  }
  store.reset();
  auto reopened = engine::SettingsStore::Open(dir.path() / "settings.db");
  EXPECT_EQ(reopened->GetInt("k0"), 1989);
}

}  // namespace
