/*
 * Fills the viewer with one photo and its name, and pops the view on back.
 */
#include "hub/photo_view_controller.h"

#include "base/view_manager.h"
#include "data/resource_manager.h"
#include "engine/ui/ui.h"

namespace chatgame {

void PhotoViewController::Init(const std::string& photoName) {
  m_PhotoName = photoName;
  // The sprite's name is the photo's name behind a fixed prefix.
  if (photoImage) photoImage->SetSprite(ResourceManager::Instance()->GetSprite("合影解锁-" + photoName));
  if (nameText) nameText->SetText(photoName);
}

void PhotoViewController::OnClickBack() { ViewManager::Pop(); }

}  // namespace chatgame
