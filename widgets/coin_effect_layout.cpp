// The "VFX/CoinEffect" template: an empty point the coins fan out from, and the coin.
#include "widgets/coin_effect.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

engine::GameObject* buildCoin(engine::Transform* parent) {
  auto* coin = kit::ImageNode(parent, "Coin", "coin");
  coin->rectTransform()->SetSizeDelta({72, 72});
  coin->raycastTarget = false;
  coin->gameObject()->SetActive(false);
  return coin->gameObject();
}

}  // namespace

engine::GameObject* CoinEffect::BuildTemplate(engine::Transform* parent) {
  auto* root = kit::Node(parent, "CoinEffect");
  root->SetSizeDelta({0, 0});
  auto* effect = root->gameObject()->AddComponent<CoinEffect>();
  effect->coin = engine::Prefab(buildCoin, "Coin");
  return root->gameObject();
}

}  // namespace chatgame
