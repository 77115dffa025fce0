// Frame cost of every screen of the game, opened as a player would get there: the worst
// frame while it opens, then p50/p99/max of steady frames, each without drawing (headless
// runs and the demo bot) and drawn with SDL's software renderer at 450 x 800 (the window)
// and 1080 x 1920 (screenshots); the peak RSS of each run; and the start-up time of the
// game to its first drawn frame, in a process of its own.
//
//   frame_bench [--runs N] [--frames N] [--startups N] [--only SCREEN] [--mode MODE]
//               [--trace-open 1] [--perf-fifo FIFO --perf-frame N]
//
// --only and --mode keep the screens and modes whose names contain the text given.
// --trace-open lists every opening frame over 3 ms. --perf-fifo profiles one opening frame
// (the N-th, from 0) under `perf record -D -1 --control fifo:FIFO`: it is enabled for just
// that frame's step.
//
// A new screen is one line in kScreens: a name and how to get it on screen.
// Times are main-thread CPU (the machine is shared; wall time would measure the neighbours).
// "drawn" frames redraw the whole screen every frame (what a moving screen costs); where the
// display can draw only what changed, "drawn, changes only" shows that path as well.
#include "audio/audio_manager.h"
#include "base/view_manager.h"
#include "chat/game.h"
#include "chat/game_view_controller.h"
#include "data/state_graph_loader.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/resource_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "engine/video/video_clip.h"
#include "engine/world/camera.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"
#include "hub/main_view_controller.h"
#include "minigames/needle/shoot_needles.h"
#include "results/lose_view_controller.h"
#include "results/result_screens.h"
#include "results/win_view_controller.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_fixture.h"
#include "widgets/sounds.h"
#include "widgets/ui_kit.h"
#include "widgets/video_view_controller.h"

#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace chatgame;

// ---- clocks and memory ----

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

double MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

// VmHWM of this process in MiB; ResetPeakRss starts a new peak from what is resident now.
double PeakRssMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}
void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// ---- the scenes the benchmark adds ----

constexpr int kEmptyScene = 80;    // where every run starts: nothing on screen
constexpr int kResultsScene = 81;  // the result screens over a stand-in chat
constexpr int kVideoScene = 82;    // a home screen with the video screen over it
constexpr int kWorldScene = 83;    // world sprites and a line under an empty canvas

class HomeViewController : public ViewController {};

// What a mini-game's playfield asks of the world layer: turning sprites and a line.
struct Drift : engine::Behaviour {
  engine::Vec2 velocity;
  float spin = 0;
  void Update() override {
    engine::Vec3 p = transform()->position();
    p.x += velocity.x * engine::Time::deltaTime();
    p.y += velocity.y * engine::Time::deltaTime();
    if (p.x < -5.4f || p.x > 5.4f) velocity.x = -velocity.x;
    if (p.y < -9.6f || p.y > 9.6f) velocity.y = -velocity.y;
    transform()->SetPosition(p);
    transform()->SetLocalRotation(transform()->localRotation() + spin * engine::Time::deltaTime());
  }
};

void BuildWorldScene(engine::Scene&) {
  using namespace engine;
  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>(CameraDesc{.orthographicSize = 9.6f});
  camera->SetBackground(CameraClear::SolidColor, Color::Hex(0xF4F1F8));
  auto ball = testing_support::RoundedSprite(64, 32, 0);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-5, 5), y(-9, 9), v(-2, 2);
  for (int i = 0; i < 60; ++i) {
    auto* go = GameObject::Create("Ball");
    go->transform()->SetPosition({x(rng), y(rng), 0});
    go->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto* sr = go->AddComponent<SpriteRenderer>(ball);
    sr->SetColor(Color::Hex(i % 2 ? 0xE84A78 : 0x4CC38A));
    sr->SetSortingOrder(i % 3 + 1);
    auto* d = go->AddComponent<Drift>();
    d->velocity = {v(rng), v(rng)};
    d->spin = v(rng) * 45;
  }
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>(
      LineRendererDesc{.width = 0.2f, .color = Color::Hex(0x2B2640)});
  line->SetSortingOrder(5);
  std::vector<Vec2> points;
  for (int i = 0; i < 120; ++i) points.push_back({-5 + 10.0f * float(i) / 119.0f, 3 * std::sin(float(i) * 0.2f)});
  line->SetPositions(points);
  kit::CreateSceneCanvas();
}

void BuildVideoScene(engine::Scene&) {
  auto* canvas = kit::CreateSceneCanvas();
  auto* home = kit::Screen(canvas, "HomeView");
  home->gameObject()->AddComponent<HomeViewController>();
  kit::TitleBar(home, "聊天物语");
  BuildVideoView(canvas);
}

void RegisterBenchScenes() {
  engine::SceneManager::Register(kEmptyScene, "BenchEmpty", [](engine::Scene&) { kit::CreateSceneCanvas(); });
  engine::SceneManager::Register(kResultsScene, "Results", BuildResultsScene);
  engine::SceneManager::Register(kVideoScene, "BenchVideo", BuildVideoScene);
  engine::SceneManager::Register(kWorldScene, "BenchWorld", BuildWorldScene);
}

// ---- one run: a fresh game, a display of the mode's size, one screen ----

struct Mode {
  const char* name;
  bool draw;
  int width, height;
  bool changesOnly;  // draw what changed (when the display can); else the whole screen
};

// ---- looking inside opening frames (--trace-open, --perf-fifo) ----

struct OpeningTrace {
  bool open = false;
  std::string perfFifo;
  int perfFrame = -1;
  // Tells a `perf record --control fifo:...` to start or stop sampling.
  void Perf(const char* command) const {
    if (perfFifo.empty()) return;
    if (std::FILE* f = std::fopen(perfFifo.c_str(), "w")) {
      std::fputs(command, f);
      std::fclose(f);
    }
  }
};
OpeningTrace g_Trace;

class Run {
 public:
  Run(const Mode& mode, int progress) : m_Mode(mode) {
    testing_support::HarnessOptions options;
    options.startScene = kEmptyScene;
    options.beforeBoot = [progress] {
      engine::Settings().SetInt("CurrentProgress", progress);
      engine::Settings().SetInt("Charm", 260);
      GameManager::Instance()->UpdateCheckInTime();  // no check-in popup over the map
    };
    MainViewController::m_CurrentPage = -1;
    MainViewController::m_OpenCount = 0;
    m_Game.emplace(options);
    engine::render::DisplayDesc desc;
    desc.headlessWidth = mode.width;
    desc.headlessHeight = mode.height;
    desc.drawEveryFrame = mode.draw;
    engine::render::Display::Open(desc);
    // The sheets and tables are up by the time any screen opens in the game (the loading
    // scene has them): their loading is start-up, not opening.
    ResourceManager::Instance();
    DataManager::Instance();
    AudioManager::Instance()->GetAudioClipByName(sounds::kMapMusic);  // decoded ahead there too
    engine::fonts::IsAvailable(engine::FontStyle::Regular);                   // and the fonts opened
    engine::fonts::IsAvailable(engine::FontStyle::Bold);
#ifdef CHATGAME_DISPLAY_DRAWS_CHANGES
    engine::render::Display::SetRedraw(mode.changesOnly ? engine::render::Redraw::ChangedParts : engine::render::Redraw::Everything);
#endif
    Step(5);
  }

  testing_support::GameHarness& game() { return *m_Game; }
  int scene() const { return engine::SceneManager::GetActiveScene().buildIndex(); }

  // Steps one frame, keeping its time when measuring.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      bool profiled = m_Opening && g_Trace.perfFrame == m_OpenFrames;
      if (profiled) g_Trace.Perf("enable\n");
      double t0 = ThreadCpuMs();
      engine::Engine::Instance().Step();
      double ms = ThreadCpuMs() - t0;
      if (profiled) g_Trace.Perf("disable\n");
      if (m_Opening) {
        m_OpenMax = std::max(m_OpenMax, ms);
        if (g_Trace.open && ms > 3) std::fprintf(stderr, "  opening frame %d: %.2f ms\n", m_OpenFrames, ms);
        ++m_OpenFrames;
      }
      if (m_Steady) m_Frames.push_back(ms);
    }
  }
  void StepSeconds(double s) { Step(int(std::ceil(s * 60 - 1e-6))); }
  bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds * 60); ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }

  // What the screen's own steps call: from here the frames count as the screen opening...
  void BeginOpening() {
    if (g_Trace.open) std::fprintf(stderr, "  opening\n");
    m_Opening = true;
    m_OpenMax = 0;
  }
  // ...and from here as the screen shown (open frames end here too).
  void BeginSteady() {
    m_Opening = false;
    m_Steady = true;
  }

  double openMax() const { return m_OpenMax; }
  const std::vector<double>& frames() const { return m_Frames; }

 private:
  Mode m_Mode;
  std::optional<testing_support::GameHarness> m_Game;
  bool m_Opening = false, m_Steady = false;
  double m_OpenMax = 0;
  int m_OpenFrames = 0;
  std::vector<double> m_Frames;
};

// ---- the screens: how each one is reached, opened and left on screen ----

struct ScreenCase {
  const char* name;
  int progress;                      // stored progress of the fresh game
  std::function<void(Run&)> open;    // BeginOpening, get it up, settle, BeginSteady
};

void OpenMap(Run& run) {
  run.BeginOpening();
  engine::SceneManager::LoadScene(int(SceneType::Main));
  run.StepSeconds(1.5);
  run.BeginSteady();
}

void OpenChat(Run& run, int bubbles) {
  OpenMap(run);
  auto graph = LoadStateGraph(
      R"({"nodes":[{"id":"q","bubbleType":"带选项的消息","content":"在吗？","optA":"在","a":["e"]},{"id":"e","bubbleType":"结算"}]})",
      "Level_1002", [](std::string_view, std::string_view) {});
  for (auto& file : DataManager::Instance()->levelFiles)
    if (file && FirstNumberIn(file->name()) == 1002) file = graph;
  run.BeginOpening();
  GameManager::Instance()->StarGameByLevel(2);
  run.StepUntil([&] { return run.scene() == int(SceneType::Game); }, 5);
  run.StepSeconds(0.5);
  auto* view = ViewManager::GetViewController<GameViewController>();
  view->OnClickIntro();
  run.StepSeconds(3);  // the question and its reply are up: the level waits
  static const char* kLines[] = {
      "今天下班路上看到一只橘猫，它一直跟着我走了好远。", "哈哈，那你要不要把它带回家？",
      "我也想啊，可是房东不让养宠物，只能每天去喂它了！", "好吧～下次带我一起去看看它呀。",
      "没问题，周末一起去公园散步吧，顺便给它买点小鱼干。", "好",
      "你上次说的那家咖啡馆，我去过了，窗边的位置真的很舒服。"};
  for (int i = 1; i < bubbles; ++i) {
    if (i % 10 == 5) view->InsertMsg(false, "图片：校门口的樱花树");
    else view->InsertMsg(i % 3 == 1, std::to_string(i) + "．" + kLines[i % 7]);
  }
  run.StepSeconds(1);
  run.BeginSteady();
}

void OpenResults(Run& run, const std::function<void()>& open) {
  ResourceManager::Instance();
  engine::SceneManager::LoadScene(kResultsScene);
  run.StepSeconds(0.5);
  run.BeginOpening();
  open();
  run.StepSeconds(1.5);
  run.BeginSteady();
}

void OpenWin(Run& run, std::optional<GameSuccessData> earned) {
  OpenResults(run, [earned] {
    auto* driver = engine::GameObject::Create("Game")->AddComponent<Game>();
    driver->gameSuccessData = earned;
    ViewManager::Open<WinViewController>();
  });
}

GameSuccessData Unlocked(UnlockingItemType type, int id) {
  GameSuccessData data;
  data.unlockingItemType = type;
  data.progress = 1;
  data.ID = id;
  return data;
}

void OpenSettings(Run& run) {
  engine::SceneManager::LoadScene(int(SceneType::Main));
  run.StepSeconds(1.5);
  run.BeginOpening();
  engine::FindObjectOfType<MainViewController>()->OnClickSetup();
  run.StepSeconds(1);
  run.BeginSteady();
}

// A hub screen the map opens with one of its buttons.
void OpenFromMap(Run& run, void (MainViewController::*click)()) {
  engine::SceneManager::LoadScene(int(SceneType::Main));
  run.StepSeconds(1.5);
  run.BeginOpening();
  (engine::FindObjectOfType<MainViewController>()->*click)();
  run.StepSeconds(1.5);
  run.BeginSteady();
}

// Level 6 is a mini-game: the slot machine announces it over the map, then its scene opens.
void OpenSlotMachine(Run& run) {
  engine::SceneManager::LoadScene(int(SceneType::Main));
  run.StepSeconds(1.5);
  run.BeginOpening();
  engine::FindObjectOfType<MainViewController>()->OnClickStartBtn();
  run.StepSeconds(0.5);
  run.BeginSteady();  // the reels turning
}

void OpenNeedleGame(Run& run) {
  engine::SceneManager::LoadScene(int(SceneType::Main));
  run.StepSeconds(1.5);
  run.BeginOpening();
  GameManager::Instance()->StarGameByLevel(6);
  run.StepUntil([] { return engine::FindObjectOfType<ShootNeedles>() != nullptr; }, 5);
  run.StepSeconds(1);
  run.BeginSteady();  // the target turning, waiting for the first needle
}

void OpenVideo(Run& run) {
  engine::SceneManager::LoadScene(kVideoScene);
  run.Step(2);
  ViewManager::Push<HomeViewController>();
  run.StepSeconds(0.5);
  run.BeginOpening();
  ViewManager::Push<VideoViewController>()->Play(engine::VideoClip::FromStreamingAsset(VideoViewController::kTeaserClip));
  run.StepSeconds(0.5);
  run.BeginSteady();
}

void OpenWorld(Run& run) {
  run.BeginOpening();
  engine::SceneManager::LoadScene(kWorldScene);
  run.StepSeconds(0.5);
  run.BeginSteady();
}

// One line per screen; a screen that lands later is added here the same way.
const ScreenCase kScreens[] = {
    {"map page 1", 6, OpenMap},
    {"map page 2", 14, OpenMap},
    {"chat, 30 bubbles", 2, [](Run& r) { OpenChat(r, 30); }},
    {"win, charm dial", 5, [](Run& r) { OpenWin(r, std::nullopt); }},
    {"win, new wallpaper", 5, [](Run& r) { OpenWin(r, Unlocked(UnlockingItemType::Wallpaper, 2)); }},
    {"lose", 5, [](Run& r) { OpenResults(r, [] { ViewManager::Open<LoseViewController>(); }); }},
    {"settings", 6, OpenSettings},
    {"friends", 6, [](Run& r) { OpenFromMap(r, &MainViewController::OnClickFriendBtn); }},
    {"collection", 6, [](Run& r) { OpenFromMap(r, &MainViewController::OnClickCollectionBtn); }},
    {"tests list", 6, [](Run& r) { OpenFromMap(r, &MainViewController::OnClickTestBtn); }},
    {"check-in", 6, [](Run& r) { OpenFromMap(r, &MainViewController::OnClickDailyBtn); }},
    {"slot machine", 6, OpenSlotMachine},
    {"needle game", 6, OpenNeedleGame},
    {"video", 6, OpenVideo},
    {"world sprites", 6, OpenWorld},
};

// ---- figures ----

struct Figures {
  double open = 0, p50 = 0, p99 = 0, max = 0, rss = 0;
};

Figures Measure(const ScreenCase& screen, const Mode& mode, int frames) {
  ResetPeakRss();
  Figures f;
  {
    Run run(mode, screen.progress);
    screen.open(run);
    run.Step(frames);
    std::vector<double> ms = run.frames();
    std::sort(ms.begin(), ms.end());
    f.open = run.openMax();
    if (!ms.empty()) {
      f.p50 = ms[ms.size() / 2];
      f.p99 = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
      f.max = ms.back();
    }
    f.rss = PeakRssMiB();
  }
  engine::render::Display::Close();
  return f;
}

struct Spread {
  double min = 0, median = 0, max = 0;
};
Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return {};
  return {v.front(), v[v.size() / 2], v.back()};
}

std::string Show(const Spread& s, double goal = 0) {
  char text[64];
  if (s.min == s.max) std::snprintf(text, sizeof text, "%.2f", s.median);
  else std::snprintf(text, sizeof text, "%.2f/%.2f/%.2f", s.min, s.median, s.max);
  std::string out = text;
  if (goal > 0 && s.median > goal) out += "!";
  return out;
}

// ---- start-up: the game in a process of its own, to its first drawn frame ----

// first_frame (built beside this benchmark) boots the game as chatgame does, draws one
// frame and prints the milliseconds since the stamp it was given.
double StartupOnce() {
  int out[2];
  if (pipe(out) != 0) return -1;
  testing_support::TempDir data;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%.6f", MonotonicMs());
  std::string dataDir = data.path().string(), assets = CHATGAME_TEST_ASSETS_DIR;
  char* argv[] = {const_cast<char*>(CHATGAME_FIRST_FRAME), stamp, dataDir.data(), assets.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawn(&pid, CHATGAME_FIRST_FRAME, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return -1;
  }
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return text.empty() ? -1 : std::atof(text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3, frames = 240, startups = 10;
  std::string only, onlyMode;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--startups") == 0) startups = std::max(0, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    else if (std::strcmp(argv[i], "--mode") == 0) onlyMode = argv[i + 1];
    else if (std::strcmp(argv[i], "--trace-open") == 0) g_Trace.open = std::atoi(argv[i + 1]) != 0;
    else if (std::strcmp(argv[i], "--perf-fifo") == 0) g_Trace.perfFifo = argv[i + 1];
    else if (std::strcmp(argv[i], "--perf-frame") == 0) g_Trace.perfFrame = std::atoi(argv[i + 1]);
  }
  engine::log::SetConsoleEnabled(false);
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  RegisterBenchScenes();

  std::vector<Mode> modes = {{"headless", false, 1080, 1920, false},
                             {"drawn 450x800", true, 450, 800, false},
                             {"drawn 1080x1920", true, 1080, 1920, false}};
#ifdef CHATGAME_DISPLAY_DRAWS_CHANGES
  modes.push_back({"changes 450x800", true, 450, 800, true});
#endif

  std::printf("frame_bench: main-thread CPU ms per frame, %d runs (min/median/max where they differ), %d steady frames\n",
              runs, frames);
  std::printf("goals: drawn p99 <= 16.7 ms at 450x800, <= 50 ms at 1080x1920; worst opening frame <= 33 ms ('!' = missed)\n\n");
  std::printf("%-20s %-16s %-20s %-20s %-20s %-20s %s\n", "screen", "mode", "open (worst)", "p50", "p99", "max",
              "peak RSS MiB");
  for (const ScreenCase& screen : kScreens) {
    if (!only.empty() && std::string(screen.name).find(only) == std::string::npos) continue;
    for (const Mode& mode : modes) {
      if (!onlyMode.empty() && std::string(mode.name).find(onlyMode) == std::string::npos) continue;
      std::vector<double> open, p50, p99, max, rss;
      for (int r = 0; r < runs; ++r) {
        Figures f = Measure(screen, mode, frames);
        open.push_back(f.open);
        p50.push_back(f.p50);
        p99.push_back(f.p99);
        max.push_back(f.max);
        rss.push_back(f.rss);
      }
      double goal = !mode.draw ? 0 : mode.width == 450 ? 16.7 : 50;
      std::printf("%-20s %-16s %-20s %-20s %-20s %-20s %s\n", screen.name, mode.name, Show(SpreadOf(open), 33).c_str(),
                  Show(SpreadOf(p50)).c_str(), Show(SpreadOf(p99), goal).c_str(), Show(SpreadOf(max)).c_str(),
                  Show(SpreadOf(rss)).c_str());
      std::fflush(stdout);
    }
  }

  if (startups > 0) {
    std::vector<double> times;
    for (int i = 0; i < startups; ++i) {
      double ms = StartupOnce();
      if (ms > 0) times.push_back(ms);
    }
    Spread s = SpreadOf(times);
    std::printf("\nstart-up to the first drawn frame (%zu processes, loading scene, 1080x1920 headless): "
                "min %.1f, median %.1f, max %.1f ms (goal: median <= 100 ms)\n",
                times.size(), s.min, s.median, s.max);
  }
  return 0;
}
