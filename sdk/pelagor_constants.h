// Constants of the publisher SDK: ad events and the SDK's result codes.
#pragma once

#include <string>

namespace chatgame {

class PelagorConstants {
 public:
  PelagorConstants() = delete;

  // There is no value 1: a reward-earning close (code 1) is AdEventClose with the reward flag.
  enum class AdEvent : int {
    AdEventLoadFail = -1,
    AdEventClose = 0,
    AdEventClick = 2,
    AdEventLoaded = 3,
    AdEventShowSuccess = 4,
    AdEventShowFail = 5,
    AdEventPurchase = 6,
  };

  static constexpr int RUSULT_CODE_SUCCESS = 1;
  static constexpr int RUSULT_CODE_FAILED = 0;
  static constexpr int RUSULT_CODE_CANCEL = 2;
  static constexpr int RUSULT_CODE_OMISSIVE = 4;

  static constexpr const char* LIB_NAME = "__Internal";

  // The event's name for log lines ("AdEventClose" ...); a value outside the enum reads
  // as "AdEvent(<number>)".
  static std::string AdEventName(AdEvent adEvent);
};

}  // namespace chatgame
