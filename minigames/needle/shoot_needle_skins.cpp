#include "minigames/needle/shoot_needle_skins.h"

namespace chatgame {

std::vector<ShootNeedleSkin> ShootNeedleSkins() {
  std::vector<ShootNeedleSkin> skins;
  // One look per preset: the photo wall's cork board, then hearts, flowers and stars; the
  // given needles in a quieter colour. The sprites come from the catalog's needle skins.
  for (const char* key : {"1", "2", "3", "4"}) {
    std::string k = key;
    skins.push_back({k,
                     {{ShootNeedleObjectType::Circle, "needle_disc_" + k},
                      {ShootNeedleObjectType::Needle, "needle_pin_" + k},
                      {ShootNeedleObjectType::PrePlacedNeedle, "needle_pin_pre_" + k}}});
  }
  return skins;
}

}  // namespace chatgame
