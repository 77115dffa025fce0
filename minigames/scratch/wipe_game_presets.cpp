#include "minigames/scratch/wipe_game_presets.h"

#include "minigames/mini_game_sprites.h"

namespace chatgame {

std::vector<WipeGamePreset> WipeGamePresets() {
  std::vector<WipeGamePreset> presets;
  // 1: 朵朵's thank-you card; 2: a lucky ticket from the corner shop; 3: a star-sky card.
  for (const char* key : {"1", "2", "3"}) {
    std::string k = key;
    WipeGamePreset preset{k, {}};
    for (const char* kind : {"scratch_picture_", "scratch_layer_", "scratch_coin_"}) {
      std::string name = kind + k;
      preset.objects.push_back({name, MiniGameSprites::Get(kWipeGameSheet, name)});
    }
    presets.push_back(std::move(preset));
  }
  return presets;
}

}  // namespace chatgame
