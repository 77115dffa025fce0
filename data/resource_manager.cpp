/*
 * Loads the sprites of three sheets into one list and finds them by a linear search on the name.
 * The sheets are loaded by whichever comes first, the template build, Awake or a lookup, and
 * m_SheetsLoaded keeps the others from loading them again.
 */
#include "data/resource_manager.h"

#include "base/utils.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_sheet.h"

namespace chatgame {

namespace {
// Order matters: GetSprite returns the first match, so a name in an earlier sheet hides the same
// name in a later one.
constexpr const char* kSheets[] = {"Atlas/main_atlas", "Atlas/result_photos_atlas", "Atlas/avatar_atlas"};
}

engine::GameObject* ResourceManager::BuildTemplate(engine::Transform* parent) {
  auto* object = engine::GameObject::Create("ResourceManager", parent);
  auto* manager = object->AddComponent<ResourceManager>();
  manager->loveEffect = engine::prefabs::Get("VFX/LoveEffect");
  // Scene builders ask for sprites before the new object wakes (it wakes when the build
  // ends), so the sheets are loaded with the template, not in Awake.
  if (!manager->m_SheetsLoaded) manager->LoadSheets();
  return object;
}

void ResourceManager::Awake() {
  if (!AwakeSingleton()) return;
  if (!m_SheetsLoaded) LoadSheets();
}

void ResourceManager::LoadSheets() {
  // Set before the loading, so a sheet that yields no sprites is not tried again on each lookup.
  m_SheetsLoaded = true;
  sprites.clear();
  for (const char* sheet : kSheets) {
    auto loaded = engine::SpriteSheet::LoadResource(sheet);
    if (loaded.empty()) engine::log::Error("Sprite sheet {} has no sprites", sheet);
    sprites.insert(sprites.end(), loaded.begin(), loaded.end());
  }
}

std::shared_ptr<engine::Sprite> ResourceManager::GetSprite(std::string_view name) const {
  if (!m_SheetsLoaded) const_cast<ResourceManager*>(this)->LoadSheets();
  for (auto& sprite : sprites)
    if (sprite && sprite->name() == name) return sprite;
  engine::log::Info(std::string(name) + " is null");
  return nullptr;
}

std::shared_ptr<engine::Sprite> ResourceManager::GetAvatar(int ID) const {
  return Utils::GetSpriteFromStreamingAssetsFolder("Avatars/" + std::to_string(ID) + ".png");
}

}  // namespace chatgame
