// The settings screen's look: a white card over a dimming mask, the title, a close button,
// two big round switches (music, sound effects) with their labels, and the two reading
// settings as rows of pills under a caption each.
#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/material.h"
#include "engine/ui/ui.h"
#include "widgets/my_button.h"
#include "widgets/pill_look.h"
#include "widgets/press_animation.h"
#include "widgets/setup_view_controller.h"
#include "widgets/sfx_button.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <tuple>
#include <vector>

namespace chatgame {

namespace {

constexpr engine::Vec2 kPanelSize{860, 1040};
constexpr float kSwitchSize = 240;
constexpr float kSwitchSpacing = 380;  // between the two switch centres
constexpr float kSwitchTop = -180;     // from the panel's top
constexpr float kChoiceHeight = 104;
constexpr float kChoiceRowWidth = 740;
constexpr float kChoiceSpacing = style::kSpace2;

// A big round switch: a rose disc (the picture that greys out when off) with a white icon
// (struck through when off), and its label below. Returns the disc; `iconOut` gets the icon.
engine::Image* buildSwitch(engine::RectTransform* panel, const char* name, const char* icon, const char* labelName,
                           const char* label, float x, std::function<void()> onClick,
                           SetupViewController::SwitchIcon& iconOut) {
  auto* rect = kit::Node(panel, name);
  kit::Place(rect, {0.5f, 1}, {x, kSwitchTop}, {kSwitchSize, kSwitchSize});
  auto* shadow = kit::ImageNode(rect, "Shadow", style::kShadowRound, style::kPillShadow);
  kit::Fill(shadow->rectTransform(), -14);
  shadow->rectTransform()->SetAnchoredPosition({0, -10});
  shadow->raycastTarget = false;
  auto* disc = kit::ImageNode(rect, "Disc", style::kCircle, style::kPrimary);  // over its shadow
  kit::Fill(disc->rectTransform());
  auto* glyph = kit::ImageNode(rect, "Icon", icon, style::kOnPrimaryText);
  kit::Fill(glyph->rectTransform(), kSwitchSize * 0.27f);
  glyph->raycastTarget = false;
  iconOut.image = glyph;
  iconOut.on = ResourceManager::Instance()->GetSprite(icon);
  iconOut.off = ResourceManager::Instance()->GetSprite(std::string(icon) + "_off");
  rect->gameObject()->AddComponent<PressAnimation>();
  auto* button = rect->gameObject()->AddComponent<MyButton>();
  button->SetTargetGraphic(disc);
  button->onClick.Subscribe(std::move(onClick));

  auto* caption = kit::Node(panel, labelName);
  kit::Place(caption, {0.5f, 1}, {x, kSwitchTop - kSwitchSize - 16}, {kSwitchSize + 40, 80});
  kit::AddText(caption, label, style::kBubbleTextSize, style::kText);
  return disc;
}

// A caption and a row of pills, one per choice, from `top` below the panel's top; a tap on
// a pill calls `onChoice` with its index. Each choice: object name, label, label size.
std::vector<SetupViewController::Choice> buildChoices(engine::RectTransform* panel, const char* name,
                                                      const char* captionName, const char* caption, float top,
                                                      const std::vector<std::tuple<const char*, const char*, int>>& choices,
                                                      std::function<void(int)> onChoice) {
  auto* captionRect = kit::Node(panel, captionName);
  kit::Place(captionRect, {0.5f, 1}, {0, top}, {kChoiceRowWidth, 60});
  kit::AddText(captionRect, caption, style::kCaptionSize + 6, style::kSecondaryText, engine::Alignment::MiddleLeft);

  auto* row = kit::Node(panel, name);
  kit::Place(row, {0.5f, 1}, {0, top - 76}, {kChoiceRowWidth, kChoiceHeight});
  const float count = float(choices.size());
  const float width = (kChoiceRowWidth - kChoiceSpacing * (count - 1)) / count;
  std::vector<SetupViewController::Choice> looks;
  for (size_t i = 0; i < choices.size(); ++i) {
    auto [objectName, text, size] = choices[i];
    auto* pill = kit::Node(row, objectName);
    kit::Place(pill, {0, 0.5f}, {float(i) * (width + kChoiceSpacing), 0}, {width, kChoiceHeight});
    auto* face = kit::AddImage(pill, style::kPill, style::kBackground);
    pill_look::MakePill(face, kChoiceHeight);
    auto* label = kit::Label(pill, "Text", text, size, style::kText);
    label->SetBold(true);
    auto* button = pill->gameObject()->AddComponent<SfxButton>();
    button->SetTargetGraphic(face);
    button->onClick.Subscribe([onChoice, index = int(i)] { onChoice(index); });
    looks.push_back({face, label});
  }
  return looks;
}

}  // namespace

SetupViewController* BuildSetupView(engine::RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "SetupView");
  auto* view = screen->gameObject()->AddComponent<SetupViewController>();
  engine::Ref<SetupViewController> self = view;

  auto* mask = kit::Dim(screen, "Mask");
  auto* maskButton = mask->gameObject()->AddComponent<SfxButton>();
  maskButton->transition = engine::Transition::None;
  maskButton->onClick.Subscribe([self] { if (self) self->OnClickClose(); });

  auto* panel = kit::Card(screen, "Panel", kPanelSize);
  kit::Place(panel, {0.5f, 0.5f}, {0, 40});

  auto* title = kit::Node(panel, "Title");
  title->SetAnchors({0, 1}, {1, 1});
  title->SetPivot({0.5f, 1});
  title->SetSizeDelta({0, 170});
  title->SetAnchoredPosition({0, 0});
  kit::AddText(title, "设置", style::kTitleSize, style::kText)->SetBold(true);

  auto* close = kit::IconButton(panel, "CloseBtn", "icon_close", 96, style::kSecondaryText, style::kBackground);
  kit::Place(close->transform(), {1, 1}, {-style::kSpace3, -style::kSpace3});
  kit::MakeSfxButton(close);
  close->onClick.Subscribe([self] { if (self) self->OnClickCloseBtn(); });

  view->musicImage = buildSwitch(panel, "MusicBtn", "icon_music", "MusicLabel", "音乐", -kSwitchSpacing * 0.5f,
                                 [self] { if (self) self->OnClickMusicBtn(); }, view->musicIcon);
  view->sfxImage = buildSwitch(panel, "SoundBtn", "icon_sound", "SoundLabel", "音效", kSwitchSpacing * 0.5f,
                               [self] { if (self) self->OnClickSoundBtn(); }, view->sfxIcon);
  auto* divider = kit::ImageNode(panel, "Divider", "", style::kHairline);
  kit::Place(divider->rectTransform(), {0.5f, 1}, {0, -540}, {kChoiceRowWidth, 2});
  divider->raycastTarget = false;
  view->speedChoices = buildChoices(panel, "Speed", "SpeedLabel", "文字速度", -570,
                                    {{"Normal", "正常", 38}, {"Fast", "快速", 38}, {"Instant", "瞬间", 38}},
                                    [self](int i) { if (self) self->OnClickTextSpeed(TextSpeed(i)); });
  // The size choices show their own size.
  view->sizeChoices = buildChoices(panel, "Size", "SizeLabel", "文字大小", -780,
                                   {{"Normal", "标准", 38}, {"Large", "大", 48}},
                                   [self](int i) { if (self) self->OnClickTextSize(TextSize(i)); });
  view->uiGrayMaterial = engine::Material::Grey();
  return view;
}

}  // namespace chatgame
