// The audio manager's rules on the frame clock: settings, music that is never restarted,
// muting that keeps the position, effects off, missing and broken clips.
#include "audio/audio_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/storage/settings_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace chatgame {
namespace {

using engine::Settings;

// Drives the one AudioManager through its public calls and reads the results from its two sources,
// the stored settings and the captured log. SetUp gives each test empty in-memory settings, the
// test assets and the registered template; the manager itself is built by the first audio() call.
// That call already reads the settings, so a test about stored values writes them before it. Time
// moves only through Step and StepSeconds, which is why playback positions can be compared with
// exact tolerances.
class AudioManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::SetSettings(engine::SettingsStore::OpenInMemory());
    engine::assets::SetRoot(CHATGAME_TEST_ASSETS_DIR);
    // Has to come before the first audio() call, which builds the manager from this template.
    engine::prefabs::Register("Prefabs/AudioManager", AudioManager::BuildTemplate);
    m_Listener = engine::log::AddListener([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    // The listener captures this fixture, so it is removed before anything else is taken down and
    // logs again.
    engine::log::RemoveListener(m_Listener);
    EngineFixture::TearDown();
    // Dropped after the engine's own tear-down, so the store is still there while objects are
    // being destroyed.
    engine::SetSettings(nullptr);
  }
  int Logged(std::string_view text) const {
    int n = 0;
    // Counts matching lines, not occurrences: a line that holds the text twice still adds one.
    for (auto& line : log) n += line.find(text) != std::string::npos;
    return n;
  }
  AudioManager* audio() { return AudioManager::Instance(); }

  std::vector<std::string> log;

 private:
  int m_Listener = 0;
};

TEST_F(AudioManagerTest, IsBuiltFromItsTemplateWithEffectSourceFirstAndALoopingMusicSource) {
  AudioManager* manager = audio();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject()->name(), "AudioManager");
  auto sources = manager->gameObject()->GetComponents<engine::AudioSource>();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0], manager->GetAudioSource());
  EXPECT_EQ(sources[1], manager->GetMusicAudioSource());
  EXPECT_TRUE(manager->GetMusicAudioSource()->loop());
  EXPECT_NE(manager->GetAudioListener(), nullptr);
  ASSERT_NE(manager->m_VoiceSampleClip, nullptr);
  // One minute of voice at 22050 samples a second: 60 * 22050 = 1323000.
  EXPECT_EQ(manager->m_VoiceSampleClip->samples(), 1323000);
  EXPECT_EQ(manager, AudioManager::Instance());  // one per process
}

TEST_F(AudioManagerTest, WorksWhenFirstAskedForWhileASceneIsBuilt) {
  engine::GameObject* screen = nullptr;
  {
    engine::BuildScope scope;  // as in a scene builder: nothing made here has woken yet
    screen = engine::GameObject::Create("ChatView");
    audio()->PlayMusic("背景音乐");
    audio()->PlayOneShotByName("发消息");
    EXPECT_TRUE(audio()->GetMusicAudioSource()->isPlaying());
    EXPECT_EQ(audio()->GetAudioSource()->oneShotsPlaying(), 1);
  }
  ASSERT_NE(screen, nullptr);
  // Leaving the scope wakes the manager that was already used inside it. If waking prepared it a
  // second time, there would be more than two sources here.
  EXPECT_EQ(audio()->gameObject()->GetComponents<engine::AudioSource>().size(), 2u) << "woken once, prepared once";
  Step();
  EXPECT_TRUE(audio()->GetMusicAudioSource()->isPlaying());
}

TEST_F(AudioManagerTest, EverySoundTheGameNamesIsAClip) {
  const char* names[] = {"背景音乐", "VacationDay", "小游戏背景音乐", "SlotMachineLoop", "Button", "发消息", "收信息",
                         "Cheers", "成功-2", "失败音效", "Warm_Interface_Sound", "扣除魅力值音效", "Jelly_destroy",
                         "见缝插针-插入音效", "见缝插针和充电游戏-失败音效", "擦除游戏-擦除音效",
                         "收集球球-单个小球碰撞触发音效", "老虎机拉杆", "结束三连响"};
  for (const char* name : names) {
    auto clip = audio()->GetAudioClipByName(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    // A clip that decodes to almost nothing would pass the null check, so a minimum length is
    // asked for as well.
    EXPECT_GT(clip->length(), 0.05f) << name;
  }
  EXPECT_EQ(audio()->GetAudioClipByName("Butto"), nullptr);  // exact names only
}

TEST_F(AudioManagerTest, SettingsReadAsOnForAFreshInstallAndStoreOne) {
  EXPECT_FALSE(Settings().HasKey("IsMusicOn"));
  EXPECT_TRUE(audio()->IsMusicOn());  // creation reads it
  EXPECT_TRUE(audio()->IsSfxOn());
  // The fallback of -1 would come back if nothing had been stored, so a 1 shows that reading the
  // setting also wrote it.
  EXPECT_EQ(Settings().GetInt("IsMusicOn", -1), 1);
  EXPECT_EQ(Settings().GetInt("IsSfxOn", -1), 1);
  EXPECT_FALSE(audio()->GetMusicAudioSource()->mute());
}

TEST_F(AudioManagerTest, StoredValuesOtherThanOneReadAsOff) {
  struct Case {
    int stored;
    // Only exactly 1 means on; 2 and -1 are non-zero and still read as off.
    bool on;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (auto c : cases) {
    Settings().SetInt("IsSfxOn", c.stored);
    EXPECT_EQ(audio()->IsSfxOn(), c.on) << c.stored;
    EXPECT_EQ(Settings().GetInt("IsSfxOn"), c.stored) << "reading leaves a stored value alone";
  }
}

TEST_F(AudioManagerTest, AStoredTextIsLoggedAndResetToOn) {
  Settings().SetString("IsMusicOn", "yes");
  EXPECT_TRUE(audio()->IsMusicOn());
  // Building the manager reads the text, logs it and stores 1, so the explicit read after it finds
  // a number. A second line would mean the reset had not been stored.
  EXPECT_EQ(Logged("stored \"IsMusicOn\" is not a number"), 1);
  EXPECT_EQ(Settings().GetInt("IsMusicOn", -1), 1);
}

TEST_F(AudioManagerTest, MusicStoredOffStartsMuted) {
  // Written before the first audio() call, so the manager finds it while it is being built.
  Settings().SetInt("IsMusicOn", 0);
  EXPECT_TRUE(audio()->GetMusicAudioSource()->mute());
  audio()->PlayMusic("背景音乐");
  EXPECT_TRUE(audio()->GetMusicAudioSource()->isPlaying()) << "music plays muted when off";
}

TEST_F(AudioManagerTest, TheSameMusicIsNotRestartedAndAnotherTrackStartsFromItsBeginning) {
  audio()->PlayMusic("背景音乐");
  StepSeconds(2);
  auto* music = audio()->GetMusicAudioSource();
  float reached = music->time();
  // The position must be well past zero, or the comparison below could not tell a restart from
  // playing on.
  ASSERT_GT(reached, 1.9f);
  audio()->PlayMusic("背景音乐");
  Step();
  // A restart would put the position back to about one frame, far below the two seconds reached.
  EXPECT_GT(music->time(), reached);

  audio()->PlayMusic("VacationDay");
  EXPECT_EQ(music->clip()->name(), "VacationDay");
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  // No frame has run since the switch, so a position near 2 here would be the old track's carried
  // over.
  EXPECT_LT(music->time(), 0.05f);
}

TEST_F(AudioManagerTest, MusicLoopsAndSurvivesASceneChange) {
  audio()->PlayMusic("Cheers");  // a short clip: past its end it must still run
  auto* music = audio()->GetMusicAudioSource();
  float length = music->clip()->length();
  engine::SceneManager::LoadScene(1);
  // Half a second past the clip's end: without looping the source would have stopped by now.
  StepSeconds(length + 0.5);
  EXPECT_TRUE(music->isPlaying());
  // The same source object, so the scene change neither destroyed the manager nor built a second
  // one.
  EXPECT_EQ(AudioManager::Instance()->GetMusicAudioSource(), music);
}

TEST_F(AudioManagerTest, MutingKeepsThePositionAndUnmutingResumesThere) {
  audio()->PlayMusic("背景音乐");
  auto* music = audio()->GetMusicAudioSource();
  StepSeconds(1);
  audio()->SetIsMusicOn(false);
  EXPECT_TRUE(music->mute()) << "at once, not on the next frame";
  EXPECT_EQ(Settings().GetInt("IsMusicOn", -1), 0);
  StepSeconds(1);
  EXPECT_TRUE(music->isPlaying());
  float reached = music->time();
  // One second heard plus one second muted gives 2.0: the position runs on under mute. The
  // tolerance of 0.05 is three frames of 1/60 s.
  EXPECT_NEAR(reached, 2.0f, 0.05f);
  audio()->SetIsMusicOn(true);
  EXPECT_FALSE(music->mute());
  EXPECT_EQ(Settings().GetInt("IsMusicOn", -1), 1);
  Step();
  EXPECT_GT(music->time(), reached);
}

TEST_F(AudioManagerTest, EffectsOffSilencesEffectsButAMissingNameForPlayAudioIsStillLogged) {
  audio()->SetIsSfxOn(false);
  audio()->PlayOneShotByName("没有这个声音");
  EXPECT_EQ(Logged("AudioClip is null"), 0) << "no lookup while effects are off";
  // Unlike the one-shot call, this one looks the clip up before it considers the switch, so the
  // missing name is logged even with effects off.
  audio()->PlayAudioByName("没有这个声音");
  EXPECT_EQ(Logged("AudioClip is null: 没有这个声音"), 1);

  auto* effects = audio()->GetAudioSource();
  // The three ways to play an effect, by name, as a one-shot by name and as a one-shot by clip,
  // all with clips that exist, so only the switch can keep them quiet.
  audio()->PlayAudioByName("SlotMachineLoop", true);
  audio()->PlayOneShotByName("Button");
  audio()->PlayOneShotByAudioClip(audio()->GetAudioClipByName("Button"));
  EXPECT_FALSE(effects->isPlaying());
  EXPECT_EQ(effects->oneShotsPlaying(), 0);

  audio()->SetIsSfxOn(true);
  audio()->PlayOneShotByName("没有这个声音");
  // The count runs from the start of the test: one line from PlayAudioByName above and one from
  // this one-shot, which does its lookup now that effects are on.
  EXPECT_EQ(Logged("AudioClip is null: 没有这个声音"), 2);
  audio()->PlayOneShotByName("Button", 1.25f);
  EXPECT_EQ(effects->oneShotsPlaying(), 1);
  EXPECT_FLOAT_EQ(effects->pitch(), 1.25f) << "the pitch stays on the source";
}

TEST_F(AudioManagerTest, PlayAudioReplacesWhatTheEffectSourcePlaysAndOneShotsOverlay) {
  auto* effects = audio()->GetAudioSource();
  audio()->PlayAudioByName("SlotMachineLoop", true);
  float loopLength = effects->clip()->length();
  audio()->PlayOneShotByName("老虎机拉杆");
  EXPECT_EQ(effects->clip()->name(), "SlotMachineLoop") << "a one-shot leaves the main clip";
  // Twice the length plus 0.1 s passes the end of the clip two times, so only a looping source is
  // still playing.
  StepSeconds(loopLength * 2 + 0.1);
  EXPECT_TRUE(audio()->IsPlaying());

  audio()->PlayAudioByName("Button");
  EXPECT_EQ(effects->clip()->name(), "Button");
  // The source was looping a moment ago; the call without the loop argument has to clear that, or
  // the click would repeat without end.
  EXPECT_FALSE(effects->loop());
  StepSeconds(effects->clip()->length() + 0.05);
  EXPECT_FALSE(audio()->IsPlaying()) << "a clip played without loop ends";

  // A looping clip does not end by itself, so the silence afterwards can only come from the stop.
  audio()->PlayAudioByName("SlotMachineLoop", true);
  audio()->StopPlayAudio();
  EXPECT_FALSE(audio()->IsPlaying());
}

TEST_F(AudioManagerTest, MissingMusicIsLoggedAndTheTrackPlayingGoesOn) {
  audio()->PlayMusic("VacationDay");
  audio()->PlayMusic("x");
  EXPECT_EQ(Logged("AudioClip is null: x"), 1);
  // The lookup has to fail before the source is touched; changing the clip first would leave the
  // music source empty.
  EXPECT_EQ(audio()->GetMusicAudioSource()->clip()->name(), "VacationDay");
  EXPECT_TRUE(audio()->GetMusicAudioSource()->isPlaying());
}

TEST_F(AudioManagerTest, AClipGivenByHandIsFoundBeforeAFileOfThatName) {
  audio();
  auto own = engine::AudioClip::Create("Button", 100, 1, 22050);
  // The shipped assets hold a "Button" too, so the check below compares the pointers, not the
  // names.
  audio()->audioClips.insert(audio()->audioClips.begin(), own);
  EXPECT_EQ(audio()->GetAudioClipByName("Button"), own);
}

// A folder of our own: one good tone and one file that only claims to be a WAV.
void WriteToneAndBrokenFile(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "Resources/Audio");
  // Starts with the four letters a WAV starts with, but no valid header follows, so the fault
  // shows only when the file is decoded.
  std::ofstream(root / "Resources/Audio/坏掉的.wav") << "RIFF not really a wave";
  // 16-bit PCM WAV header for 2205 silent samples.
  std::ofstream out(root / "Resources/Audio/好的.WAV", std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // Mono, 22050 samples a second, 2 bytes a sample: 2205 samples make 4410 bytes of data and last
  // 0.1 s. The RIFF size is the 36 header bytes after that field plus the data, 4446 in all, and
  // the byte rate is 22050 * 2 = 44100.
  out.write("RIFF", 4), u32(36 + 4410), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(22050),
      u32(44100), u16(2), u16(16), out.write("data", 4), u32(4410);
  std::string silence(4410, '\0');
  // The stream closes when the function returns, so the whole file is on disk before a test reads
  // it.
  out.write(silence.data(), std::streamsize(silence.size()));
}

TEST_F(AudioManagerTest, ABrokenSoundFileIsLoggedOnceAndReadsAsMissing) {
  testing_support::TempDir root;
  WriteToneAndBrokenFile(root.path());
  // Replaces the root chosen in SetUp while no manager exists yet, so every lookup in this test
  // goes to the temporary folder.
  engine::assets::SetRoot(root.path());

  audio()->PlayOneShotByName("坏掉的");
  audio()->PlayOneShotByName("坏掉的");
  // Each request reports the missing clip, while the decoding fault below is reported once: the
  // failed result is remembered.
  EXPECT_EQ(Logged("AudioClip is null: 坏掉的"), 2);
  EXPECT_EQ(Logged("坏掉的.wav"), 1) << "the file is decoded and its fault logged once";

  audio()->PlayOneShotByName("好的");
  EXPECT_EQ(Logged("AudioClip is null: 好的"), 0) << "upper-case extensions count";
  // No frame has run since the request, so even this 0.1 s clip still counts as playing.
  EXPECT_EQ(audio()->GetAudioSource()->oneShotsPlaying(), 1);
}

TEST_F(AudioManagerTest, AClipDecodedAheadIsTheOneHandedOutAndABrokenOneStaysMissing) {
  testing_support::TempDir root;
  WriteToneAndBrokenFile(root.path());
  engine::assets::SetRoot(root.path());
  for (const char* name : {"好的", "坏掉的", "好的", "没有这个"}) audio()->DecodeAhead(name);  // twice and unknown: no harm

  auto tone = audio()->GetAudioClipByName("好的");
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone->name(), "好的");
  // The sample count written into the header, so the clip was really decoded and is not a
  // placeholder.
  EXPECT_EQ(tone->samples(), 2205);
  // The same object again: a decoded clip is kept and handed out, not decoded anew for each
  // request.
  EXPECT_EQ(audio()->GetAudioClipByName("好的"), tone);
  EXPECT_EQ(audio()->GetAudioClipByName("坏掉的"), nullptr);
  EXPECT_EQ(audio()->GetAudioClipByName("坏掉的"), nullptr);
  // Three requests reached this file, one ahead and two lookups, and they share a single fault
  // line.
  EXPECT_EQ(Logged("坏掉的.wav"), 1) << "decoded ahead or not, a bad file is tried once";
}

}  // namespace
}  // namespace chatgame
