// A phone screen showing every widget, driven headless and saved as a screenshot.
#include "engine/render/text_cache.h"
#include "tests/support/ui_fixture.h"

#include <filesystem>

namespace {

using namespace engine;
using testing_support::Place;

const Color kBackground = Color::Hex(0xF4F1F8);
const Color kRose = Color::Hex(0xFF8FB1);
const Color kPrimary = Color::Hex(0xFF6F91);
const Color kInk = Color::Hex(0x2B2640);
const Color kGrey = Color::Hex(0x8E8AA0);

class SampleScreenTest : public testing_support::UiFixture {
 protected:
  std::shared_ptr<Sprite> round = testing_support::RoundedSprite();

  // The text covers its whole parent and is centred in it. It is no raycast target, so a touch on
  // the words goes to the box beneath them.
  Text* Centered(const std::string& name, Transform* parent, const std::string& s, int size, Color c, bool bold = false) {
    RectTransform* rt = ui::CreateUIObject(name, parent);
    rt->Stretch();
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetBold(bold);
    t->SetAlignment(Alignment::MiddleCenter);
    t->raycastTarget = false;
    return t;
  }

  // A bubble of at most 720 wide that grows with its text.
  RectTransform* Bubble(const std::string& name, Transform* parent, Rect area, const std::string& s, Color fill, Color ink) {
    RectTransform* bubble = Box(name, parent, area, fill, round);
    auto* group = bubble->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The padding is 36 left and right and 28 above and below. The test counts on these sums: 72
    // off the line width and 56 on top of the text height.
    group->SetPadding({36, 36, 28, 28});
    group->SetChildControlSize(true, true);
    auto* fitter = bubble->gameObject()->AddComponent<ContentSizeFitter>();
    // Fitting the height alone keeps the width given by `area`, so the text wraps to it and the
    // bubble grows in height.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The pivot goes to the top-left corner before the position is set, because the position says
    // where the pivot lies. The bubble then keeps its top edge at area.yMax() and grows downwards.
    // For the NPC bubble that is (196, 1600).
    bubble->SetPivot({0, 1});
    bubble->SetAnchoredPosition({area.x, area.yMax()});
    RectTransform* textRt = ui::CreateUIObject("Text", bubble);
    auto* t = textRt->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(44);
    t->SetColor(ink);
    t->raycastTarget = false;
    return bubble;
  }

  // Order matters here: later siblings are drawn over earlier ones, so the background comes first
  // and the holes, marks and labels follow what they cover.
  void Build() {
    Box("Background", canvas, {0, 0, 1080, 1920}, kBackground)->Stretch();
    // Title bar with a hairline.
    RectTransform* bar = Box("TitleBar", canvas, {0, 1760, 1080, 160}, Color::White());
    Box("Hairline", bar, {0, 0, 1080, 3}, Color::Hex(0xE6E1EE));
    Centered("Title", bar, "小美", 52, kInk, true);
    Text* back = Label("Back", bar, {48, 40, 80, 80}, "〈", 52, kInk);
    back->SetAlignment(Alignment::MiddleCenter);

    // NPC message: avatar, name, bubble.
    RectTransform* avatar = Box("Avatar", canvas, {48, 1480, 120, 120}, Color::Hex(0x9B8CFF), round);
    Centered("Initial", avatar, "美", 56, Color::White(), true);
    Label("Name", canvas, {196, 1604, 400, 44}, "小美", 32, kGrey);
    Bubble("NpcBubble", canvas, {196, 1300, 720, 300},
           "今天下班路上看到一只橘猫，它一直跟着我走了好远，最后还在便利店门口等我出来！你说它是不是想跟我回家呀？", Color::White(), kInk);
    RectTransform* mine = Bubble("MyBubble", canvas, {0, 1080, 520, 100}, "当然啦，快带它回家吧～", kRose, Color::White());
    // Fitting the width as well lets a short message shrink its bubble, so the 520 passed in above
    // is just a starting size.
    mine->GetComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    // With the pivot at the top-right corner the bubble grows to the left and down. Its right edge
    // stays at 1080 - 196 = 884, which is 28 short of the avatar at 912, the same gap as on the
    // NPC side.
    mine->SetPivot({1, 1});
    mine->SetAnchoredPosition({1080 - 196, 1080});
    RectTransform* me = Box("MyAvatar", canvas, {1080 - 48 - 120, 960, 120, 120}, Color::Hex(0xFFB36B), round);
    Centered("Initial", me, "我", 56, Color::White(), true);

    // Progress: a horizontal fill and a radial fill at 0.66.
    Label("ProgressLabel", canvas, {48, 890, 400, 50}, "魅力值进度 66%", 32, kGrey);
    Box("Track", canvas, {48, 830, 700, 36}, Color::Hex(0xE6E1EE), round);
    // Has the same rect as the track behind it. At 0.66 the fill covers 462 of the 700, and the
    // track shows through for the rest.
    RectTransform* fill = Box("Fill", canvas, {48, 830, 700, 36}, kPrimary);
    auto* fillImage = fill->GetComponent<Image>();
    fillImage->SetType(ImageType::Filled);
    fillImage->SetFillMethod(FillMethod::Horizontal);
    fillImage->SetFillAmount(0.66f);
    auto circle = testing_support::RoundedSprite(96, 48, 0);
    Box("RingBack", canvas, {840, 790, 150, 150}, Color::Hex(0xE6E1EE), circle);
    RectTransform* ring = Box("Ring", canvas, {840, 790, 150, 150}, kPrimary, circle);
    auto* ringImage = ring->GetComponent<Image>();
    ringImage->SetType(ImageType::Filled);
    ringImage->SetFillMethod(FillMethod::Radial360);
    ringImage->SetFillOrigin(2);
    ringImage->SetFillAmount(0.66f);
    // Covers the middle of the radial fill in the background colour. 150 - 2 × 22 = 106, so a ring
    // 22 wide stays visible around it.
    RectTransform* hole = Box("Hole", ring, {22, 22, 106, 106}, kBackground, circle);
    Centered("RingText", hole, "66%", 34, kPrimary, true);

    // A grid of four buttons.
    RectTransform* grid = ui::CreateUIObject("Buttons", canvas);
    // The area fits the grid exactly: 2 × 476 + 32 = 984 wide and 2 × 134 + 32 = 300 tall.
    Place(grid, {48, 460, 984, 300});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({476, 134});
    g->SetSpacing({32, 32});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    const char* labels[4] = {"开始游戏", "好友", "收藏", "设置"};
    for (int i = 0; i < 4; ++i) {
      // The 100 × 100 rect is a placeholder, since the grid group gives each button its cell size.
      RectTransform* b = Box(std::string("Button") + std::to_string(i), grid, {0, 0, 100, 100}, i == 0 ? kPrimary : Color::White(), round);
      // `i` is captured by value, so each button reports its own index after the loop has ended.
      b->gameObject()->AddComponent<Button>()->onClick.Subscribe([this, i] { clicked = i; });
      Text* t = Centered("Label", b, labels[i], 60, i == 0 ? Color::White() : kPrimary, true);
      t->SetBestFit(true);
      // Text that does not fit at 60 may shrink, but no further than 43.
      t->SetBestFitRange(43, 60);
    }

    // Two toggles, one on and one off.
    for (int i = 0; i < 2; ++i) {
      RectTransform* row = ui::CreateUIObject(i == 0 ? "MusicToggle" : "SoundToggle", canvas);
      // The two rows start at x = 48 and 548 and are 440 wide, so they do not overlap.
      Place(row, {48.0f + i * 500, 330, 440, 96});
      auto* toggle = row->gameObject()->AddComponent<Toggle>();
      RectTransform* box = Box("Box", row, {0, 8, 80, 80}, Color::White(), round);
      toggle->SetTargetGraphic(box->GetComponent<Image>());
      RectTransform* mark = Box("Check", box, {14, 14, 52, 52}, kPrimary, round);
      // The mark lies on top of the box, so it lets touches through to the graphic the toggle uses
      // as its target.
      mark->GetComponent<Image>()->raycastTarget = false;
      toggle->SetGraphic(mark->GetComponent<Image>());
      toggle->SetIsOn(i == 0);
      Text* t = Label("Label", row, {104, 0, 320, 96}, i == 0 ? "背景音乐" : "音效", 44, kInk);
      t->SetAlignment(Alignment::MiddleLeft);
    }

    // A scroll list of 200 cells, clipped to its viewport.
    RectTransform* list = Box("List", canvas, {48, 24, 984, 280}, Color::White(), round);
    auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* viewport = ui::CreateUIObject("Viewport", list);
    viewport->Stretch();
    // Insets the viewport by 12 on every side, so cells are clipped inside the rounded frame and
    // not at its edge. That leaves 960 × 256.
    viewport->SetOffsetMin({12, 12});
    viewport->SetOffsetMax({-12, -12});
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = ui::CreateUIObject("Content", viewport);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // The height starts at 0 and is worked out by the fitter below: 200 cells of 72 and 199 gaps
    // of 8 make 15992.
    content->SetSizeDelta({0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(8);
    // The column sets the width of the cells but leaves their height alone, so each keeps its 72.
    column->SetChildControlSize(true, false);
    column->SetChildForceExpand(true, false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 200; ++i) {
      RectTransform* cell = Box("Cell" + std::to_string(i), content, {0, 0, 100, 72}, i % 2 ? Color::Hex(0xF7F5FA) : Color::Hex(0xFFF0F4), round);
      Text* t = Label("Text", cell, {0, 0, 100, 72}, "第 " + std::to_string(i + 1) + " 条消息", 36, kInk);
      // Stretching replaces the rect given to the label above; the left offset that follows must
      // come after it or it would be overwritten.
      t->rectTransform()->Stretch();
      t->rectTransform()->SetOffsetMin({28, 0});
      t->SetAlignment(Alignment::MiddleLeft);
    }
    scroll->SetContent(content);
    scroll->SetViewport(viewport);

    // A toast over everything, on its own canvas.
    RectTransform* overlay = ui::CreateCanvas("ToastCanvas", 10);
    RectTransform* toast = Box("Toast", overlay, {290, 150, 500, 110}, Color(0.17f, 0.15f, 0.25f, 0.82f), round);
    // The toast lies across part of the list on a higher canvas, so as a raycast target it would
    // take touches meant for the cells.
    toast->GetComponent<Image>()->raycastTarget = false;
    Centered("Text", toast, "设置成功", 44, Color::White());
  }

  // Index of the button clicked last; -1 until one is clicked.
  int clicked = -1;
};

TEST_F(SampleScreenTest, ShowsEveryWidgetAndSavesAScreenshot) {
  Build();
  // The buttons still have their placeholder rects after Build, so the layout has to run before a
  // tap can aim at one.
  Step(2);
  ASSERT_TRUE(ui->Tap("Canvas/Buttons/Button2"));
  EXPECT_EQ(clicked, 2);
  Step(10);  // the press tint fades back
  EXPECT_TRUE(FindGameObject("MusicToggle")->GetComponent<Toggle>()->isOn());
  EXPECT_FALSE(FindGameObject("SoundToggle")->GetComponent<Toggle>()->isOn());

  Text* npc = FindGameObject("Canvas/NpcBubble/Text")->GetComponent<Text>();
  // With a single line the checks on line starts below would prove next to nothing, so the test
  // stops here.
  ASSERT_GT(npc->lineCount(), 1);
  for (auto& line : npc->layout().lines) {
    // rfind from position 0 returns 0 when the line begins with the mark. A comma or exclamation
    // mark must stay with the text before it and not open a new line.
    EXPECT_NE(line.text.rfind("，", 0), 0u) << line.text;
    EXPECT_NE(line.text.rfind("！", 0), 0u) << line.text;
    // The text may use the bubble's 720 less 36 of padding on either side, which is 648, with half
    // a unit for rounding.
    EXPECT_LE(line.width, 720 - 72 + 0.5f);
  }
  // The bubble grew to its text.
  auto* bubble = dynamic_cast<RectTransform*>(FindGameObject("NpcBubble")->transform());
  // 56 is the padding of 28 above and 28 below the text.
  EXPECT_NEAR(bubble->rect().height, npc->layout().height + 56, 1.5f);

  auto path = ui->Screenshot("sample_screen");
  ASSERT_FALSE(path.empty());
  EXPECT_GT(std::filesystem::file_size(path), 10000u);

  // Scrolled to the middle: still tidy, and nothing is rasterised twice.
  FindGameObject("List")->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0.5f);
  Step();
  // This first shot rasterises the cells that have just scrolled into view, so it has to come
  // before the count is read. The second shot shows the same screen and must add nothing.
  ui->Screenshot("sample_screen_scrolled");
  long long before = TextCache::rasterizations();
  ui->Screenshot("sample_screen_scrolled");
  EXPECT_EQ(TextCache::rasterizations(), before);
}

}  // namespace
