// The settings screen's look: a white card over a dimming mask, the title, a close button
// and two big round switches (music, sound effects) with their labels.
#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/material.h"
#include "engine/ui/ui.h"
#include "widgets/my_button.h"
#include "widgets/press_animation.h"
#include "widgets/setup_view_controller.h"
#include "widgets/sfx_button.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

constexpr engine::Vec2 kPanelSize{860, 760};
constexpr float kSwitchSize = 260;
constexpr float kSwitchSpacing = 380;  // between the two switch centres

// A big round switch: a rose disc (the picture that greys out when off) with a white icon
// (struck through when off), and its label below. Returns the disc; `iconOut` gets the icon.
engine::Image* buildSwitch(engine::RectTransform* panel, const char* name, const char* icon, const char* labelName,
                           const char* label, float x, std::function<void()> onClick,
                           SetupViewController::SwitchIcon& iconOut) {
  auto* rect = kit::Node(panel, name);
  kit::Place(rect, {0.5f, 0.5f}, {x, -10}, {kSwitchSize, kSwitchSize});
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
  kit::Place(caption, {0.5f, 0.5f}, {x, -10 - kSwitchSize * 0.5f - 70}, {kSwitchSize + 40, 100});
  kit::AddText(caption, label, style::kBubbleTextSize, style::kText);
  return disc;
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
  view->uiGrayMaterial = engine::Material::Grey();
  return view;
}

}  // namespace chatgame
