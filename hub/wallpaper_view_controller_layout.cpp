// The wallpaper viewer's look: the wallpaper over the whole screen with two chat bubbles
// on it, so the player sees how a chat would look; a round back button and the name at
// the top; a white bottom bar with "保存到相册" and "设为聊天壁纸".
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "hub/collection_viewers_look.h"
#include "hub/wallpaper_view_controller.h"
#include "widgets/pill_look.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Color;
using engine::RectTransform;

constexpr float kBottomHeight = 250;
// Two of these stand side by side in the bottom bar: 450 + 24 + 450 makes a row 924 wide.
constexpr engine::Vec2 kButtonSize{450, 140};

// A sample bubble of the preview: white on the left for the friend, rose on the right for
// the player.
void sampleBubble(RectTransform* preview, const char* name, const char* text, bool mine, float y, float width) {
  auto* bubble = kit::ImageNode(preview, name, mine ? style::kBubbleRight : style::kBubbleLeft,
                                mine ? style::kPlayerBubble : style::kNpcBubble);
  // The two sides mirror each other: the player's bubble hangs from the right edge and the
  // friend's from the left, both 72 in from it.
  kit::Place(bubble->rectTransform(), {mine ? 1.0f : 0.0f, 0.5f}, {mine ? -72.0f : 72.0f, y}, {width, 124});
  bubble->raycastTarget = false;
  auto* label = kit::Label(bubble->rectTransform(), "Text", text, style::kBubbleTextSize, style::kText);
  // Insets the text by 36 on the left and right, so a bubble 520 wide leaves 448 for its line. A
  // longer sample text needs a wider bubble.
  label->rectTransform()->SetOffsetMin({36, 0});
  label->rectTransform()->SetOffsetMax({-36, 0});
}

}  // namespace

// Stacks the screen from back to front and hands the controller the pieces it changes later. The
// picture and the name start empty; Init fills them in and chooses between picture and default
// look.
WallpaperViewController* BuildWallpaperView(RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "WallpaperView");
  auto* view = screen->gameObject()->AddComponent<WallpaperViewController>();
  // Also the plain colour seen when Init hides the picture.
  auto* background = kit::ImageNode(screen, "Background", "", style::kBackground);  // swallows touches
  kit::Fill(background->rectTransform());

  auto* picture = kit::ImageNode(screen, "WallpaperImage", "", Color::White());
  kit::Fill(picture->rectTransform());
  // Touches pass through the picture to the background behind it.
  picture->raycastTarget = false;
  view->wallpaperImage = picture;

  auto* defaultLook = kit::Node(screen, "DefaultLook");
  kit::Place(defaultLook, {0.5f, 0.5f}, {0, 420}, {700, 88});
  auto* note = kit::AddImage(defaultLook, style::kPill, Color::White());
  // The 88 here repeats the node's height above; change both together.
  pill_look::MakePill(note, 88);
  kit::Label(defaultLook, "Text", "默认壁纸：聊天使用纯色背景", style::kCaptionSize, style::kText)->SetBold(true);
  // The whole node is handed over, so Init shows or hides the pill and its text as one.
  view->defaultLook = defaultLook->gameObject();

  auto* preview = kit::Node(screen, "Preview");
  kit::Fill(preview);
  sampleBubble(preview, "NpcBubble", "这张壁纸好看吗？", false, 180, 520);
  sampleBubble(preview, "MyBubble", "好看！就用它吧～", true, 20, 500);

  auto* back = kit::IconButton(screen, "BackBtn", "icon_back", 104, style::kText, Color::White());
  kit::Place(back->transform(), {0, 1}, {style::kSafeMargin, -style::kSafeMargin - 16});
  kit::BindClick(back, view, &WallpaperViewController::OnClickBack);

  auto* namePill = kit::Node(screen, "NamePill");
  // The name pill lines up with the back button: below the safe margin their centres lie at 24 +
  // 88 / 2 = 68 and 16 + 104 / 2 = 68.
  kit::Place(namePill, {0.5f, 1}, {0, -style::kSafeMargin - 24}, {420, 88});
  auto* nameBg = kit::AddImage(namePill, style::kPill, Color::White());
  pill_look::MakePill(nameBg, 88);
  auto* name = kit::Label(namePill, "NameText", "", 40, style::kText);
  name->SetBold(true);
  // A long name shrinks from 40 down to 28 to stay inside the pill.
  name->SetBestFit(true);
  name->SetBestFitRange(28, 40);
  view->nameText = name;

  auto* bar = kit::Node(screen, "Bottom");
  kit::BottomBar(bar, kBottomHeight);
  kit::AddImage(bar, "", style::kTitleBar);
  auto* hairline = kit::Node(bar, "Hairline");
  // Anchored along the bar's top edge with its pivot at the bottom, the line sits just above the
  // bar. A size delta of 0 across means the bar's full width, and 2 is its height.
  hairline->SetAnchors({0, 1}, {1, 1});
  hairline->SetPivot({0.5f, 0});
  hairline->SetSizeDelta({0, 2});
  kit::AddImage(hairline, "", style::kHairline)->raycastTarget = false;
  auto* save = viewer_look::SecondaryOnCard(bar, "SaveBtn", "保存到相册", kButtonSize);
  // Each button's centre is 450 / 2 + 12 = 237 from the middle, one to each side, which leaves a
  // gap of 24.
  kit::Place(save->transform(), {0.5f, 0.5f}, {-(kButtonSize.x / 2 + 12), 0});
  kit::BindClick(save, view, &WallpaperViewController::OnClickSaveBtn);
  auto* set = kit::PrimaryButton(bar, "SetBtn", "设为聊天壁纸", kButtonSize);
  kit::Place(set->transform(), {0.5f, 0.5f}, {kButtonSize.x / 2 + 12, 0});
  kit::BindClick(set, view, &WallpaperViewController::OnClickSetBtn);
  // m_Bottom is inherited, not one of this controller's own fields.
  view->m_Bottom = bar;
  return view;
}

}  // namespace chatgame
