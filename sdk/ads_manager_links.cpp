/*
 * Holds the process-wide ad links, built empty on first use.
 */
#include "sdk/ads_manager_links.h"

namespace chatgame {

AdsManagerLinks& AdsManagerLinks::Get() {
  static AdsManagerLinks links;
  return links;
}

}  // namespace chatgame
