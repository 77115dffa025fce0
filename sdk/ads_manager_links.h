// Where the ad manager hands over to the UI above the services floor: the toast that tells
// the player no video is ready. Set at boot by app/; while unset the refusal is only logged.
#pragma once

#include <functional>
#include <string>

namespace chatgame {

struct AdsManagerLinks {
  // A toast with `text` for `seconds`.
  std::function<void(const std::string& text, float seconds)> showToast;

  static AdsManagerLinks& Get();
};

}  // namespace chatgame
