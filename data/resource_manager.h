// The game's named pictures: every sprite of the three sheets, looked up by name, and the
// player avatars loaded from their files. Also holds the charm-change label template.
#pragma once

#include "base/prefab_singleton.h"
#include "engine/core/prefab.h"
#include "engine/render/sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace chatgame {

class ResourceManager : public PrefabSingleton<ResourceManager> {
 public:
  // Load order: "Atlas/main_atlas", "Atlas/result_photos_atlas", "Atlas/avatar_atlas".
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  // The floating "+N" label (EffectManager::PlayLoveEffect).
  engine::Prefab loveEffect;

  // The first sprite with exactly that name; logs name + " is null" when there is none.
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) const;
  // "Avatars/" + ID + ".png" from the streaming assets: a new sprite on every call, of the
  // one picture decoded for that file.
  std::shared_ptr<engine::Sprite> GetAvatar(int ID) const;

  void Awake() override;

  static engine::GameObject* BuildTemplate(engine::Transform* parent);

 private:
  void LoadSheets();
  bool m_SheetsLoaded = false;
};

}  // namespace chatgame
