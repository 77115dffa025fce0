// The end-of-story card's look: a white card over the dimmed map, a heart among sparkles,
// the title and a few warm lines, the replay button and three ways to what is left.
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "hub/story_end_view_controller.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Color;
using kit::Vec2;

// Card units. Each offset below that has anchor {0.5, 0.5} counts from the card's middle, so the
// usable height runs from -640 to 640; a change here moves the edges but not those pieces.
constexpr Vec2 kCardSize{920, 1280};
constexpr const char* kTitle = "故事完结啦";
constexpr const char* kMessage =
    "谢谢你一路陪着大家，把每段对话都聊到了最后。\n"
    "故事暂时讲完了，缘分却还在继续——\n"
    "好友们还有悄悄话想说，收藏里留着一路的回忆。";

// One of the ways on: a white pill with an icon and rose text.
engine::Button* wayButton(engine::Transform* card, const char* name, const char* icon, const char* label, float y) {
  engine::Button* button = kit::SecondaryButton(card, name, label, {640, 112});
  kit::Place(button->transform(), {0.5f, 0.5f}, {0, y});
  // The pill's colour sits on a child found by the name "Face". If that child or its image is
  // missing, the button keeps the colour the kit gave it.
  if (auto* face = button->transform()->Find("Face"))
    if (auto* image = face->gameObject()->GetComponent<engine::Image>()) image->SetColor(style::kBackground);
  auto* glyph = kit::ImageNode(button->transform(), "Icon", icon, style::kPrimary);
  kit::Place(glyph->rectTransform(), {0, 0.5f}, {52, 0}, {64, 64});
  // The icon must not catch the touch itself, so a press on it counts for the pill underneath.
  glyph->raycastTarget = false;
  return button;
}

}  // namespace

// Builds the card from back to front and ties its buttons to the controller. The controller is
// added before any button because each BindClick needs it as its target.
StoryEndViewController* BuildStoryEndView(engine::RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "StoryEndView");
  auto* view = screen->gameObject()->AddComponent<StoryEndViewController>();
  kit::Dim(screen);

  auto* card = kit::Card(screen, "Card", kCardSize);
  kit::Place(card, {0.5f, 0.5f}, {0, 0});

  auto* halo = kit::ImageNode(card, "Halo", style::kCircle, style::kPlayerBubble.WithAlpha(0.35f));
  // Halo and heart hang from the card's top edge and share a centre: 60 + 240 / 2 = 180 and 100 +
  // 160 / 2 = 180 below it. Resizing one means shifting its offset too.
  kit::Place(halo->rectTransform(), {0.5f, 1}, {0, -60}, {240, 240});
  halo->raycastTarget = false;
  auto* heart = kit::ImageNode(card, "Heart", "charm_heart", Color::White());
  kit::Place(heart->rectTransform(), {0.5f, 1}, {0, -100}, {160, 160});
  heart->raycastTarget = false;
  const Vec2 sparkles[] = {{-170, -80}, {160, -60}, {-120, -250}, {190, -230}};
  const float sizes[] = {56, 44, 36, 52};
  // The count must match both arrays above. Even indexes take the bubble colour and odd ones gold,
  // so index 1 is a gold sparkle 44 wide at {160, -60}.
  for (int i = 0; i < 4; ++i) {
    auto* sparkle = kit::ImageNode(card, "Sparkle", "sparkle", i % 2 ? style::kGold : style::kPlayerBubble);
    kit::Place(sparkle->rectTransform(), {0.5f, 1}, sparkles[i], {sizes[i], sizes[i]});
    sparkle->raycastTarget = false;
  }

  // The column is packed tightly: the title covers 215 to 325, the message -25 to 205 and the
  // replay button -180 to -40. A taller text box soon runs into its neighbour.
  kit::TextAt(card, "Title", kTitle, 64, style::kText, {0, 270}, {820, 110}, kit::Weight::Bold);
  engine::Text* message = kit::TextAt(card, "Message", kMessage, style::kNameSize, style::kSecondaryText, {0, 90}, {820, 230});
  message->SetLineSpacing(1.2f);

  engine::Button* replay = kit::PrimaryButton(card, "ReplayBtn", "重温故事", {640, 140});
  kit::Place(replay->transform(), {0.5f, 0.5f}, {0, -110});
  kit::BindClick(replay, view, &StoryEndViewController::OnClickReplayBtn);
  // The three ways stand 130 apart and are 112 high, which leaves 18 between them. wayButton binds
  // no click, so each call is wrapped in its own BindClick.
  kit::BindClick(wayButton(card, "FriendBtn", "icon_friends", "找好友聊聊", -255), view,
                 &StoryEndViewController::OnClickFriendBtn);
  kit::BindClick(wayButton(card, "TestBtn", "icon_test", "做个性格测试", -385), view,
                 &StoryEndViewController::OnClickTestBtn);
  kit::BindClick(wayButton(card, "CollectionBtn", "icon_collection", "看看我的收藏", -515), view,
                 &StoryEndViewController::OnClickCollectionBtn);

  engine::Button* close = kit::IconButton(card, "CloseBtn", "icon_close", 96, style::kSecondaryText, style::kBackground);
  kit::Place(close->transform(), {1, 1}, {-style::kSpace3, -style::kSpace3});
  kit::BindClick(close, view, &StoryEndViewController::OnClickCloseBtn);
  return view;
}

}  // namespace chatgame
