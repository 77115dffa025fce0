// Result codes become ad events for the right handler; handlers are replaced and cleared.
#include "sdk/pelagor_advert.h"
#include "sdk/pelagor_advert_delegate.h"
#include "tests/sdk/sdk_test_support.h"

#include <climits>
#include <optional>

namespace {

using chatgame::PelagorAdvert;
using chatgame::PelagorAdvertDelegate;
using AdEvent = chatgame::PelagorConstants::AdEvent;

// Keeps lists rather than the last value so that a handler called twice, or not at all, shows up
// in the size. The handlers capture this, so they may only be called while this object lives; a
// later Install replaces them.
struct Seen {
  std::vector<std::pair<AdEvent, bool>> video;
  std::vector<AdEvent> interstitial;
  void Install() {
    PelagorAdvert::SetRewardVideoDelegate([this](AdEvent e, bool rewarded) { video.emplace_back(e, rewarded); });
    PelagorAdvert::SetInterstitialDelegate([this](AdEvent e) { interstitial.push_back(e); });
  }
};

class PelagorAdvertDelegateTest : public sdk_test::SdkTest {};

TEST_F(PelagorAdvertDelegateTest, CodesMapToEventsAndOnlyCodeOneRewards) {
  struct Case {
    int code;
    AdEvent event;
    bool rewarded;
  };
  // Codes 0 and 1 both become AdEventClose, so the rewarded flag is the only thing that tells a
  // watched video from one closed early. Codes outside 0..5, negative ones included, fall back to
  // AdEventLoadFail.
  const Case cases[] = {
      {-1, AdEvent::AdEventLoadFail, false},  {0, AdEvent::AdEventClose, false},
      {1, AdEvent::AdEventClose, true},       {2, AdEvent::AdEventClick, false},
      {3, AdEvent::AdEventLoaded, false},     {4, AdEvent::AdEventShowSuccess, false},
      {5, AdEvent::AdEventShowFail, false},   {6, AdEvent::AdEventLoadFail, false},  // never a purchase
      {7, AdEvent::AdEventLoadFail, false},   {-2, AdEvent::AdEventLoadFail, false},
      {INT_MIN, AdEvent::AdEventLoadFail, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A fresh recorder for each code takes over both handlers, so the sizes below count this
    // code's events alone.
    Seen seen;
    seen.Install();
    EXPECT_EQ(PelagorAdvertDelegate::getAdEvent(c.code), c.event);
    PelagorAdvertDelegate::Callback(PelagorAdvertDelegate::PelagorSDK_ResulType_Video, c.code);
    PelagorAdvertDelegate::Callback(PelagorAdvertDelegate::PelagorSDK_ResulType_Interstitial, c.code);
    // Asserted, not expected, because indexing an empty vector on the next line would be
    // undefined.
    ASSERT_EQ(seen.video.size(), 1u);
    EXPECT_EQ(seen.video[0], std::make_pair(c.event, c.rewarded));
    ASSERT_EQ(seen.interstitial.size(), 1u);  // code 1 on 1002 is a plain close
    EXPECT_EQ(seen.interstitial[0], c.event);
  }
}

TEST_F(PelagorAdvertDelegateTest, OtherFlagsAndMissingHandlersDoNothing) {
  Seen seen;
  seen.Install();
  // 1001 and 1004 sit right beside the two handled flags, 1002 and 1003. Code 1 is the one that
  // would carry a reward if a flag were misrouted.
  for (int flag : {0, 1001, 1004, 2000, 2001}) PelagorAdvertDelegate::Callback(flag, 1);
  EXPECT_TRUE(seen.video.empty());
  EXPECT_TRUE(seen.interstitial.empty());

  // Clears both handlers. The same recorder stays alive, so its lists remaining empty shows that
  // neither old handler was reached.
  PelagorAdvertDelegate::OnDestroy();
  PelagorAdvertDelegate::Callback(1003, 1);  // no handler: dropped, no crash
  PelagorAdvertDelegate::Callback(1002, 0);
  EXPECT_TRUE(seen.video.empty());
  EXPECT_TRUE(seen.interstitial.empty());
}

// There is one handler slot for each kind of ad, and setting it replaces the old handler instead
// of adding a second, so one event can't be delivered twice.
TEST_F(PelagorAdvertDelegateTest, SettersReplaceTheEarlierHandler) {
  int first = 0, second = 0;
  PelagorAdvertDelegate::setRewardVideoDelegate([&](AdEvent, bool) { ++first; });
  PelagorAdvertDelegate::setRewardVideoDelegate([&](AdEvent, bool) { ++second; });
  int interstitialFirst = 0, interstitialSecond = 0;
  // Set through PelagorAdvert, then replaced through PelagorAdvertDelegate: both setters write the
  // same slot, so the later call wins whichever class it goes through.
  PelagorAdvert::SetInterstitialDelegate([&](AdEvent) { ++interstitialFirst; });
  PelagorAdvertDelegate::setInterstitialAdDelegate([&](AdEvent) { ++interstitialSecond; });
  PelagorAdvertDelegate::Callback(1003, 1);
  // Code 1 marks a reward only for videos; here it still reaches the interstitial handler, which
  // takes no rewarded flag.
  PelagorAdvertDelegate::Callback(1002, 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(interstitialFirst, 0);
  EXPECT_EQ(interstitialSecond, 1);
}

TEST(PelagorConstants, EventNamesForLogLines) {
  using chatgame::PelagorConstants;
  EXPECT_EQ(PelagorConstants::AdEventName(AdEvent::AdEventClose), "AdEventClose");
  EXPECT_EQ(PelagorConstants::AdEventName(AdEvent::AdEventLoadFail), "AdEventLoadFail");
  EXPECT_EQ(PelagorConstants::AdEventName(AdEvent::AdEventPurchase), "AdEventPurchase");
  // A value without a name is printed as its number. Result code 1 maps to AdEventClose, yet enum
  // value 1 has no name, so SDK codes can't simply be cast to AdEvent; they have to go through
  // getAdEvent.
  EXPECT_EQ(PelagorConstants::AdEventName(static_cast<AdEvent>(1)), "AdEvent(1)");
}

}  // namespace
