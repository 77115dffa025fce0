// The win screen's look: a card over the dimmed chat with the title, one panel per kind of
// earning, and the two layouts — the multiplier dial with its video button, or the unlock
// claim with its countdown — plus the back button and the celebration sparkles.
#include "results/result_screens.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/ui.h"
#include "results/arrow.h"
#include "results/celebration_effect.h"
#include "results/win_view_controller.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <cmath>

namespace chatgame {

namespace {

using kit::Vec2;
using engine::Color;
using engine::RectTransform;

// Most positions below are measured from the card's centre, so its top edge is at y 700 and its
// foot at -700.
constexpr float kCardWidth = 940, kCardHeight = 1400;
// The dial: five segments over ±45°, a ring between these radii, hub at the layout's centre.
// The labels sit in the ring's outer part and the pointer reaches only its inner part, so
// it never hides a label as it swings.
constexpr float kDialRadius = 330, kDialInner = 120;
// The top label's box is 80 high and centred here, so it spans 244 to 324: beyond the pointer's
// reach of 212 and still inside the dial's radius of 330.
constexpr float kLabelRadius = 284;
constexpr float kPointerLength = 250, kPointerPivot = 0.15f;  // reaches 212 from the hub
// The tip's collider has a radius of 10, so it sweeps the band from 160 to 180, within the visible
// ring. Moving it past 330 would take it off the segments altogether.
constexpr float kPointerTip = 170;                             // the collider reading the segment
// Five segments of 18 degrees make 90, which is exactly the swing from +45 to -45. A change to the
// segment count, this width or kPointerAngle has to keep that sum.
constexpr float kSegmentDegrees = 18;
// Each string is used twice, as the name of the segment object that the Arrow reads and as the
// text of its label, so what is shown and what is paid stay the same. They have to remain plain
// numbers.
const char* const kSegmentNames[5] = {"2", "3", "5", "3", "2"};
const Color kSegmentColors[5] = {style::kDialOuter, style::kDialInner, style::kPrimary, style::kDialInner,
                                 style::kDialOuter};


// A picture with a greyed copy underneath; the top one fills upwards to show progress.
std::pair<engine::Image*, engine::Image*> progressPicture(RectTransform* parent, const char* name, Vec2 at, Vec2 size) {
  auto* frame = kit::Node(parent, name);
  // The frame is 16 larger than the picture both ways and the two images are inset by 8 on each
  // side, which leaves the requested size for the picture: 252 x 448 sits in a frame of 268 x 464.
  kit::Place(frame, {0.5f, 0.5f}, at, size + Vec2(16, 16));
  kit::AddImage(frame, style::kRound24, style::kHairline)->raycastTarget = false;
  auto* base = kit::ImageNode(frame, "Base", "", Color::White());
  kit::Fill(base->rectTransform(), 8);
  base->SetMaterial(engine::Material::Grey());
  base->SetColor(Color(1, 1, 1, 0.55f));
  base->raycastTarget = false;
  auto* fill = kit::ImageNode(frame, "Fill", "", Color::White());
  kit::Fill(fill->rectTransform(), 8);
  fill->SetType(engine::ImageType::Filled);
  fill->SetFillMethod(engine::FillMethod::Vertical);
  fill->SetFillOrigin(0);
  // Starts empty; FillPicture later raises this amount to the progress earned, uncovering the
  // coloured copy over the grey one.
  fill->SetFillAmount(0);
  fill->raycastTarget = false;
  // The grey base comes first and the fill second. Callers unpack them in this order, and swapping
  // them would animate the grey copy under a top image that stays empty.
  return {base, fill};
}

// Centres the link at x 0 of its panel; a panel that needs it elsewhere places it again
// afterwards.
engine::Button* towardButton(RectTransform* panel, WinViewController* view, float y) {
  engine::Button* toward = ResultLinkButton(panel, "TowardBtn", "去看看", {0, y}, style::kRoseText, 260, kit::Weight::Bold);
  kit::BindClick(toward, view, &WinViewController::OnClickTowardBtn);
  return toward;
}

// Makes a panel that fills the shared area and registers it under its type. The controller finds
// it by that type, not by position in the list, so the order of building does not matter to it.
RectTransform* panel(RectTransform* panels, WinViewController& view, WinTargetType type, const char* name) {
  auto* root = kit::Node(panels, name);
  kit::Fill(root);
  view.winTargetLayoutDatas.push_back({type, root->gameObject()});
  return root;
}

void buildPanels(RectTransform* card, WinViewController& view) {
  auto* panels = kit::Node(card, "Panels");
  // Covers y 50 to 530 on the card: its top is just under the title's box, which ends at 535, and
  // its lower edge meets the top of the dial.
  kit::Place(panels, {0.5f, 0.5f}, {0, 290}, {860, 480});

  auto* byDefault = panel(panels, view, WinTargetType::Default, "DefaultPanel");
  auto* halo = kit::ImageNode(byDefault, "Halo", style::kCircle, style::kPlayerBubble.WithAlpha(0.18f));
  kit::Place(halo->rectTransform(), {0.5f, 0.5f}, {0, 40}, {340, 340});
  auto* heart = kit::ImageNode(byDefault, "Heart", "charm_heart", Color::White());
  kit::Place(heart->rectTransform(), {0.5f, 0.5f}, {0, 40}, {220, 220});
  kit::TextAt(byDefault, "Caption", "聊得真好！魅力值奖励送给你", style::kNameSize, style::kSecondaryText, {0, -190}, {800, 70});

  auto* wallpaper = panel(panels, view, WinTargetType::Wallpaper, "WallpaperPanel");
  auto [wallBase, wallFill] = progressPicture(wallpaper, "WallpaperFrame", {-190, 0}, {252, 448});
  view.wallpaperBase = wallBase;
  view.wallpaperImage = wallFill;
  kit::TextAt(wallpaper, "Caption", "新壁纸", style::kTitleSize, style::kText, {200, 90}, {420, 100}, kit::Weight::Bold);
  // The hint and the link are both kept by the view because ShowEarning shows one or the other,
  // depending on whether the wallpaper is finished.
  view.wallpaperProgressHint =
      kit::TextAt(wallpaper, "Hint", "继续通关，收集完整壁纸", style::kCaptionSize, style::kSecondaryText, {200, 20}, {420, 60})
          ->gameObject();
  view.wallpaperTowardBtn = towardButton(wallpaper, &view, -90)->gameObject();
  // Moves the link from the middle of the panel to the text column on the right, so it does not
  // overlap the picture centred at x -190.
  kit::Place(view.wallpaperTowardBtn->transform(), {0.5f, 0.5f}, {200, -90});

  auto* avatar = panel(panels, view, WinTargetType::Avatar, "AvatarPanel");
  auto [avatarBase, avatarFill] = progressPicture(avatar, "AvatarFrame", {0, 60}, {300, 300});
  view.avatarBase = avatarBase;
  view.avatarImage = avatarFill;
  view.avatarProgressHint =
      kit::TextAt(avatar, "Hint", "继续通关，收集完整头像", style::kCaptionSize, style::kSecondaryText, {0, -140}, {800, 60})
          ->gameObject();
  view.avatarTowardBtn = towardButton(avatar, &view, -220)->gameObject();

  auto* photo = panel(panels, view, WinTargetType::Photo, "PhotoPanel");
  auto* photoFrame = kit::Node(photo, "PhotoFrame");
  // After the 8 inset on each side the photo has 600 x 400, a ratio of 3:2.
  kit::Place(photoFrame, {0.5f, 0.5f}, {0, 30}, {616, 416});
  kit::AddImage(photoFrame, style::kRound24, style::kHairline)->raycastTarget = false;
  view.photoImage = kit::ImageNode(photoFrame, "PhotoImage", "", Color::White());
  kit::Fill(view.photoImage->rectTransform(), 8);
  view.photoImage->raycastTarget = false;
  view.photoText = kit::TextAt(photo, "PhotoText", "", style::kNameSize, style::kText, {0, -222}, {820, 70});
  // The link is not kept in the view, as a photo is always a finished unlock and its link stays
  // on. It hangs below the panel's own area, at 290 - 320 = -30 on the card, still clear of the
  // unlock layout that begins at -175.
  towardButton(photo, &view, -320);

  auto* friendPanel = panel(panels, view, WinTargetType::Friend, "FriendPanel");
  auto* portraitFrame = kit::Node(friendPanel, "PortraitFrame");
  kit::Place(portraitFrame, {0.5f, 0.5f}, {0, 50}, {356, 356});
  kit::AddImage(portraitFrame, style::kRound48, style::kHairline)->raycastTarget = false;
  view.friendAvatarImage = kit::ImageNode(portraitFrame, "FriendAvatarImage", "", Color::White());
  kit::Fill(view.friendAvatarImage->rectTransform(), 8);
  view.friendAvatarImage->raycastTarget = false;
  view.friendNameText = kit::TextAt(friendPanel, "FriendNameText", "", style::kTitleSize, style::kText, {0, -200}, {800, 100}, kit::Weight::Bold);
  // As with the photo, a friend is never partly earned, so this link needs no switching and no
  // field in the view.
  towardButton(friendPanel, &view, -310);
}

// The dial's segments are trigger colliders named by their multiple; the pointer's tip is
// a kinematic body whose Arrow reads the name of the segment it enters.
void buildDial(RectTransform* parent, WinViewController& view, Vec2 hub) {
  auto* dial = kit::Node(parent, "Dial");
  kit::Place(dial, {0.5f, 0.5f}, hub, {2 * kDialRadius, 2 * kDialRadius});
  for (int i = 0; i < 5; ++i) {
    auto* segment = kit::ImageNode(dial, kSegmentNames[i], style::kCircle, kSegmentColors[i]);
    kit::Fill(segment->rectTransform());
    segment->SetType(engine::ImageType::Filled);
    segment->SetFillMethod(engine::FillMethod::Radial360);
    segment->SetFillOrigin(2);  // from straight up, clockwise
    segment->SetFillClockwise(true);
    segment->SetFillAmount(kSegmentDegrees / 360);
    segment->raycastTarget = false;
    // Positive angles lean left. Segment 0 starts at 45 and runs clockwise to 27, segment 2 covers
    // 9 to -9 around the top, and segment 4 ends at -45.
    float startDegrees = WinViewController::kPointerAngle - kSegmentDegrees * float(i);
    // The rotation is set on the object that also gets the collider, so the coloured wedge and the
    // area the pointer's tip meets turn together.
    segment->rectTransform()->SetLocalRotation(startDegrees);
    // The wedge in the segment's own (rotated) space: from straight up, clockwise.
    std::vector<kit::Vec2> wedge{{0, 0}};
    // The hub and five points on the arc, 4.5 degrees apart, approximate the wedge. The last
    // point, at 18 degrees, is about (102, 314) for the radius of 330.
    for (int k = 0; k <= 4; ++k) {
      float a = kSegmentDegrees * float(k) / 4 * 3.14159265f / 180;
      wedge.push_back({kDialRadius * std::sin(a), kDialRadius * std::cos(a)});
    }
    auto* collider = segment->gameObject()->AddComponent<engine::PolygonCollider2D>(wedge);
    engine::Collider2DDesc desc;
    // A trigger reports the overlap without pushing against the tip, so the swing is not
    // disturbed.
    desc.isTrigger = true;
    collider->SetDesc(desc);
  }
  // Thin gaps between the segments, and the ring's inner edge in the card's white.
  for (int i = 0; i <= 5; ++i) {
    auto* gap = kit::ImageNode(dial, "Gap", "", Color::White());
    kit::Place(gap->rectTransform(), {0.5f, 0.5f}, {0, 0}, {6, 2 * kDialRadius + 4});
    gap->rectTransform()->SetPivot({0.5f, 0.5f});
    gap->rectTransform()->SetSizeDelta({6, 2 * kDialRadius + 4});
    gap->rectTransform()->SetLocalRotation(WinViewController::kPointerAngle - kSegmentDegrees * float(i));
    gap->raycastTarget = false;
  }
  // Covers the inner part of the wedges to leave a ring. The colliders underneath still reach the
  // hub, but the tip passes outside this disc's radius of 120.
  auto* inner = kit::ImageNode(dial, "Inner", style::kCircle, Color::White());
  kit::Place(inner->rectTransform(), {0.5f, 0.5f}, {0, 0}, {2 * kDialInner, 2 * kDialInner});
  // Only the upper half is dial: the lower half of the inner disc stays card white too.
  inner->SetType(engine::ImageType::Filled);
  inner->SetFillMethod(engine::FillMethod::Radial360);
  inner->SetFillOrigin(3);
  inner->SetFillAmount(0.5f);
  inner->raycastTarget = false;
  // Labels at each segment's middle, upright.
  for (int i = 0; i < 5; ++i) {
    // The half step gives the segment's middle: for segment 0 that is 45 - 9 = 36 degrees, which
    // puts the label at about (-167, 230). The sine is negated because positive angles lean left.
    // Just the position is turned and not the label, so the text stays upright.
    float mid = (WinViewController::kPointerAngle - kSegmentDegrees * (float(i) + 0.5f)) * 3.14159265f / 180;
    Vec2 at{-kLabelRadius * std::sin(mid), kLabelRadius * std::cos(mid)};
    bool top = i == 2;
    kit::TextAt(dial, "Label", std::string("×") + kSegmentNames[i], top ? 46 : 36, top ? Color::White() : style::kDialLabel,
                at, {120, 80}, kit::Weight::Bold);
  }

  // The pointer turns about its base at the hub; the path moves that base.
  auto* pointer = kit::Node(dial, "Arrow");
  kit::Place(pointer, {0.5f, 0.5f}, {0, 0}, {80, kPointerLength});
  // The pivot is 15% up the pointer, so 37.5 of its 250 length hangs behind the hub while
  // OnPointerStep rotates it.
  pointer->SetPivot({0.5f, kPointerPivot});
  kit::AddImage(pointer, "pointer", style::kText)->raycastTarget = false;
  auto* tip = kit::Node(pointer, "Tip");
  // Anchored at the same height as the pointer's pivot, so the offset is measured from the hub and
  // the tip keeps a distance of 170 from it at any angle.
  kit::Place(tip, {0.5f, kPointerPivot}, {0, kPointerTip}, {20, 20});
  tip->SetPivot({0.5f, 0.5f});
  engine::Rigidbody2DDesc body;
  // Gravity and contacts do not move a kinematic body, so the tip just follows the pointer it
  // hangs on while still meeting the segments' triggers.
  body.bodyType = engine::BodyType::Kinematic;
  tip->gameObject()->AddComponent<engine::Rigidbody2D>(body);
  tip->gameObject()->AddComponent<engine::CircleCollider2D>(10.0f);
  tip->gameObject()->AddComponent<Arrow>()->multiple = 2;  // it starts over the first "2"
  auto* cap = kit::ImageNode(dial, "Cap", style::kCircle, style::kText);
  kit::Place(cap->rectTransform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
  cap->raycastTarget = false;
  view.arrow = pointer;
  // One point is enough because the path is closed: the base goes up to it and returns to where it
  // stood within a pass.
  view.pathData.points = {{0, 10, 0}};  // a small lift of the base at the middle of each pass
}

void buildRewardLayout(RectTransform* card, WinViewController& view) {
  // The demo bot finds the buttons by path, such as Card/RewardLayout/PreClaim/AdBtn, so these
  // node names are more than labels: after a rename its lookup would find nothing and the tap
  // would be skipped.
  auto* root = kit::Node(card, "RewardLayout");
  kit::Place(root, {0.5f, 0.5f}, {0, -300}, {860, 720});

  auto* pre = kit::Node(root, "PreClaim");
  kit::Fill(pre);
  // The hub lies at y -280 on the card, so the dial's top reaches 50, exactly where the panels'
  // area ends.
  buildDial(pre, view, {0, 20});
  auto* amount = kit::Node(pre, "Amount");
  // Sits in the empty lower half of the dial: its box begins at y -15, just under the hub's cap,
  // which ends at -8.
  kit::Place(amount, {0.5f, 0.5f}, {0, -85}, {360, 140});
  auto* amountHeart = kit::ImageNode(amount, "Heart", "charm_heart", Color::White());
  kit::Place(amountHeart->rectTransform(), {0.5f, 0.5f}, {-70, 0}, {76, 76});
  view.loveAmountText = kit::TextAt(amount, "LoveAmountText", "20", 72, style::kCharmText, {40, 0}, {200, 140}, kit::Weight::Bold);
  engine::Button* ad = kit::PrimaryButton(pre, "AdBtn", "看视频领取", {640, 140});
  kit::Place(ad->transform(), {0.5f, 0.5f}, {0, -192});
  auto* adIcon = kit::ImageNode(ad->transform(), "VideoIcon", "icon_video", Color::White());
  kit::Place(adIcon->rectTransform(), {0, 0.5f}, {48, 0}, {72, 72});
  adIcon->raycastTarget = false;
  kit::BindClick(ad, &view, &WinViewController::OnClickAdBtn);
  // The 10 is fixed text, while OnClickContinue pays DataManager::k_BaseCharm; a change to that
  // constant has to be carried over here by hand.
  engine::Button* plain = ResultLinkButton(pre, "ContinueBtn", "直接领取 10 魅力值", {0, -328}, style::kSecondaryText);
  kit::BindClick(plain, &view, &WinViewController::OnClickContinue);

  auto* post = kit::Node(root, "PostClaim");
  kit::Fill(post);
  auto* glow = kit::ImageNode(post, "Glow", style::kCircle, style::kPlayerBubble.WithAlpha(0.16f));
  kit::Place(glow->rectTransform(), {0.5f, 0.5f}, {0, 200}, {220, 220});
  auto* heart = kit::ImageNode(post, "Heart", "charm_heart", Color::White());
  kit::Place(heart->rectTransform(), {0.5f, 0.5f}, {0, 200}, {140, 140});
  view.upperLoveAmountText = kit::TextAt(post, "UpperLoveAmountText", "+0", 110, style::kCharmText, {0, 10}, {600, 210}, kit::Weight::Bold);
  kit::TextAt(post, "Caption", "魅力值已到账", style::kNameSize, style::kSecondaryText, {0, -100}, {600, 70});
  engine::Button* next = kit::PrimaryButton(post, "PostContinueBtn", "继续", {560, 140});
  kit::Place(next->transform(), {0.5f, 0.5f}, {0, -250});
  kit::BindClick(next, &view, &WinViewController::OnClickPostContinue);

  // The record lists the root, then the part before the claim, then the part after it.
  // ShowLayoutPart relies on that order; swapped, the paid state would show before the video.
  view.winLayoutDatas.push_back({WinLayoutType::HasRewardLayout, root->gameObject(), pre->gameObject(), post->gameObject()});
}

void buildAlternativeLayout(RectTransform* card, WinViewController& view) {
  // Low on the card, so the unlock's panel above has the room and its foot is not empty.
  auto* root = kit::Node(card, "AlternativeLayout");
  // Spans y -175 to -635, which leaves 65 above the card's foot. It overlaps the reward layout's
  // area, so the controller keeps just one of the two roots active.
  kit::Place(root, {0.5f, 0.5f}, {0, -405}, {860, 460});

  auto* pre = kit::Node(root, "AltPreClaim");
  kit::Fill(pre);
  view.alternativeHint = kit::TextAt(pre, "Hint", WinViewController::kKeptInCollection, style::kNameSize,
                                     style::kSecondaryText, {0, 150}, {800, 70});
  // The 3 matches the countdown's length, and EnableAlternativeLayout rewrites the caption as soon
  // as the layout is shown.
  engine::Button* claim = kit::PrimaryButton(pre, "AlternativeAdBtn", "立刻领取 (3)", {640, 140});
  kit::Place(claim->transform(), {0.5f, 0.5f}, {0, 20});
  // The button's own label becomes the countdown text, and its position is also where the coins
  // start after the alternative video.
  view.claimText = claim->GetComponentInChildren<engine::Text>();
  auto* icon = kit::ImageNode(claim->transform(), "VideoIcon", "icon_video", Color::White());
  kit::Place(icon->rectTransform(), {0, 0.5f}, {48, 0}, {72, 72});
  icon->raycastTarget = false;
  kit::BindClick(claim, &view, &WinViewController::OnClickAlternativeAdBtn);
  // Leads to the same handler as the plain claim, so skipping the video still pays the base charm.
  // EnableAlternativeLayout hides the button until the countdown has ended.
  engine::Button* skip = ResultLinkButton(pre, "AContinueBtn", "继续", {0, -110}, style::kSecondaryText);
  kit::BindClick(skip, &view, &WinViewController::OnClickContinue);
  view.aContinueBtn = skip->gameObject();

  auto* post = kit::Node(root, "AltPostClaim");
  kit::Fill(post);
  // Another fixed amount: OnAlternativeVideoRewarded pays the base charm without a multiplier, so
  // this text has to follow that constant as well.
  kit::TextAt(post, "Caption", "领取成功！魅力值 +10", style::kTitleSize, style::kCharmText, {0, 120}, {800, 110}, kit::Weight::Bold);
  engine::Button* next = kit::PrimaryButton(post, "AltPostContinueBtn", "继续", {560, 140});
  kit::Place(next->transform(), {0.5f, 0.5f}, {0, 0});
  kit::BindClick(next, &view, &WinViewController::OnClickPostContinue);

  view.winLayoutDatas.push_back(
      {WinLayoutType::AlternativeLayout, root->gameObject(), pre->gameObject(), post->gameObject()});
}

}  // namespace

WinViewController* BuildWinView(RectTransform* canvas) {
  RectTransform* screen = kit::Screen(canvas, "WinView");
  // The controller is added before the rest is built, because the builders fill its lists and
  // fields and bind their buttons to it.
  auto* view = screen->gameObject()->AddComponent<WinViewController>();
  kit::Dim(screen);

  // The celebration: sparkles around the card's top, shown when the screen starts.
  auto* effect = kit::Node(screen, "Effect");
  kit::Fill(effect);
  effect->gameObject()->AddComponent<CelebrationEffect>();
  effect->gameObject()->SetActive(false);
  view->effect = effect->gameObject();

  auto* card = kit::Card(screen, "Card", {kCardWidth, kCardHeight});
  kit::Place(card, {0.5f, 0.5f}, {0, -40});
  // This wording stays for the plain reward and for an unfinished avatar or wallpaper; ShowEarning
  // replaces it when something has been unlocked.
  view->title = kit::TextAt(card, "Title", "恭喜过关！", 64, style::kPrimary, {0, 600}, {860, 130}, kit::Weight::Bold);
  buildPanels(card, *view);
  buildRewardLayout(card, *view);
  buildAlternativeLayout(card, *view);
  // Half the card's height, less the 40 by which the card is lowered, gives its top edge at 660;
  // the centre of the sparkles is 100 below that, at 560.
  CelebrationEffect::BuildSparkles(effect, {0, kCardHeight / 2 - 40 - 100});

  // On the card's corner, as every card's close: nothing of the chat's header under it.
  engine::Button* back = kit::IconButton(card, "BackBtn", "icon_close", 96, style::kSecondaryText, style::kBackground);
  kit::Place(back->transform(), {1, 1}, {-style::kSpace3, -style::kSpace3});
  kit::BindClick(back, view, &WinViewController::OnClickBackBtn);
  // Kept by the view because the button is hidden for an unlock and after a paid bonus, and
  // because OnBack uses it just while it is showing.
  view->backBtn = back->gameObject();

  AddCharmCounter(screen);
  return view;
}

}  // namespace chatgame
