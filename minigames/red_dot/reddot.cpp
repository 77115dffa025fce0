#include "minigames/red_dot/reddot.h"

#include "base/my_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/world/camera.h"
#include "engine/world/world_input.h"
#include "minigames/shoot_needle_view_controller.h"
#include "widgets/sounds.h"

#include <algorithm>

namespace chatgame {

namespace {

bool contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

std::string prefixOf(const std::string& animation) { return animation.substr(0, animation.find('_')); }

}  // namespace

void Reddot::Awake() { m_Random.seed(MyExtensions::rng()); }

// ---- the scene start ----

void Reddot::Start() {
  MiniGameBase::Start();
  if (!sceneProblem.empty()) return StopBrokenMiniGame(sceneProblem);
  if (!SetUpCharacters()) return;
  StartGame();
  m_Amount = kDots;
  UpdateCounter();
  if (LevelNumber() != 1) {
    if (guideCanvas) guideCanvas->SetActive(false);
    return;  // m_LastSpawnTime stays 0: the first timed dot comes at once
  }
  ShowGuide();
}

bool Reddot::SetUpCharacters() {
  for (engine::SkeletonRenderer* renderer : engine::FindObjectsOfType<engine::SkeletonRenderer>())
    m_Animations.emplace_back(renderer);
  if (m_Animations.empty()) {
    StopBrokenMiniGame("the scene has no characters");
    return false;
  }
  const engine::SkeletonData& data = m_Animations.front()->player().data();
  std::vector<std::string> prefixes;
  for (const engine::Animation& animation : data.animations) {
    std::string prefix = prefixOf(animation.name);
    if (std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end()) prefixes.push_back(prefix);
  }
  // A prefix that lacks one of the four states would leave its character stuck half-way
  // through a dot: it is left out, with the file and the animation named.
  std::erase_if(prefixes, [&data](const std::string& prefix) {
    for (const char* state : {kStand, kDotAppears, kDotShows, kDotPops}) {
      if (data.FindAnimation(prefix + state)) continue;
      engine::log::Error("Red-dot game: skeleton {} has no animation \"{}{}\"; the character \"{}\" is left out",
                         data.source, prefix, state, prefix);
      return true;
    }
    return false;
  });
  if (prefixes.empty()) {
    StopBrokenMiniGame("the characters' skeleton " + data.source + " has no character with all four dot animations");
    return false;
  }
  MyExtensions::Shuffle(prefixes);
  // With fewer characters than prefixes, the prefixes past the last character are not used.
  if (prefixes.size() > m_Animations.size()) {
    engine::log::Warning("Red-dot game: {} characters for {} kinds of character; {} kinds are not used",
                         m_Animations.size(), prefixes.size(), prefixes.size() - m_Animations.size());
    prefixes.resize(m_Animations.size());
  }
  for (size_t k = 0; k < prefixes.size(); ++k) {
    engine::SkeletonRenderer& character = *m_Animations[k];
    character.gameObject()->SetName(prefixes[k]);
    Play(character, kStand, true);
    character.state().onEnd.Subscribe(this, [this, &character](const engine::AnimationEvent& e) { OnAnimationEnd(character, e); });
  }
  // A character left without a kind and playing nothing would stand frozen in a borrowed
  // look: it is not shown.
  for (size_t k = prefixes.size(); k < m_Animations.size(); ++k)
    if (m_Animations[k]->player().animationName().empty()) m_Animations[k]->gameObject()->SetActive(false);
  m_Prefixes = std::move(prefixes);
  return true;
}

void Reddot::ShowGuide() {
  bool isCharacter = guideObject && std::find(m_Prefixes.begin(), m_Prefixes.end(), guideObject->gameObject()->name()) != m_Prefixes.end();
  if (isCharacter) {
    guideObject->player().loop = engine::LoopMode::Once;
    guideObject->player().SetAnimationName(guideObject->gameObject()->name() + kDotAppears);
  }
  if (!isCharacter || !contains(guideObject->player().animationName(), kDotAppears)) {
    // Without the guide's dot the level would wait for a pop that can never come.
    engine::log::Error("Red-dot game: the guide's character cannot show its dot; dots come on their own at once");
    if (guideCanvas) guideCanvas->SetActive(false);
    return;
  }
  m_LastSpawnTime = kNoTimedDots;
  if (guideCanvas) guideCanvas->SetActive(true);
}

// ---- each frame ----

void Reddot::Update() {
  if (!m_IsPlaying) return;
  float t = std::uniform_real_distribution<float>(kMinSpawnSeconds, kMaxSpawnSeconds)(m_Random);
  float now = engine::Time::realtimeSinceStartup();
  if (now - m_LastSpawnTime > t) {
    m_LastSpawnTime = now;
    PlayRedDot();
  }
  if (!engine::Input::GetMouseButtonDown(0) || engine::WorldInput::pressTakenByUi()) return;
  engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
  if (!cam) return;
  TapAt(cam->ScreenToWorldPoint(engine::Input::mousePosition()));
}

void Reddot::TapAt(engine::Vec2 p) {
  if (!m_IsPlaying) return;
  // Every character under the finger whose dot shows: overlapping ones pop together.
  std::vector<engine::SkeletonRenderer*> hit;
  for (const auto& character : m_Animations)
    if (character && character->gameObject()->activeInHierarchy() && ShowsDot(*character) &&
        character->bounds().Contains(p))
      hit.push_back(character.get());
  for (engine::SkeletonRenderer* character : hit) {
    if (!m_IsPlaying) break;  // won by the one before: the counter stays at 0
    Pop(*character);
  }
}

// ---- dots ----

bool Reddot::ShowsDot(engine::SkeletonRenderer& character) {
  return contains(character.player().animationName(), kDotShows);
}

void Reddot::Play(engine::SkeletonRenderer& character, const char* state, bool loop) {
  character.player().loop = loop ? engine::LoopMode::Loop : engine::LoopMode::Once;
  character.player().SetAnimationName(character.gameObject()->name() + state);
}

void Reddot::PlayRedDot() {
  MyExtensions::Shuffle(m_Animations);
  for (const auto& character : m_Animations) {
    if (!character || !contains(character->player().animationName(), kStand)) continue;
    Play(*character, kDotAppears, false);
    return;
  }
}

void Reddot::Pop(engine::SkeletonRenderer& character) {
  if (m_LastSpawnTime == kNoTimedDots) {  // the first pop of level 1: the guide is done
    m_LastSpawnTime = engine::Time::realtimeSinceStartup();
    if (guideCanvas) guideCanvas->SetActive(false);
  }
  sounds::PlayOneShot(kPopSound);
  Play(character, kDotPops, false);
  --m_Amount;
  UpdateCounter();
  if (m_Amount == 0) Win();
}

void Reddot::OnAnimationEnd(engine::SkeletonRenderer& character, const engine::AnimationEvent& e) {
  if (contains(e.animation, kStand)) {
    Play(character, kDotShows, true);  // the dot is up: it can be popped now
  } else if (contains(e.animation, kDotShows)) {
    Play(character, kStand, true);
    if (std::uniform_real_distribution<float>(0, 1)(m_Random) > kExtraDotChance) PlayRedDot();
  }
}

void Reddot::UpdateCounter() {
  if (viewController) viewController->UpdateNeedleLeftAmountText(m_Amount);
}

std::vector<engine::SkeletonRenderer*> Reddot::characters() const {
  std::vector<engine::SkeletonRenderer*> out;
  for (const auto& character : m_Animations)
    if (character) out.push_back(character.get());
  return out;
}

}  // namespace chatgame
