// Display: SDL window or headless surface, event pump into engine::Input, frame drawing.
#include "engine/render/display.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/frame_pacing.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"
#include "engine/render/damage.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_replay.h"
#include "engine/render/font.h"
#include "engine/render/png_writer.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {
namespace {

// A window keeps its frames coming this long after the picture last changed: animations
// that step every few frames (a typing indicator) keep moving smoothly.
constexpr double kSettleSeconds = 0.5;

// All that the one display owns and remembers. Open fills it, the input and draw systems work on
// it each frame, and Destroy takes it apart; the frame counters run on across displays.
struct State {
  bool open = false;
  DisplayDesc desc;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Texture* canvas = nullptr;   // window: the picture, kept between frames
  SDL_Rect area{0, 0, 0, 0};       // game area in window pixels
  // Ids for removing the registrations again; 0 means not registered.
  int inputSystem = 0, drawSystem = 0, pacingSource = 0;
  // Set by RequestDraw and used up by the next headless draw step.
  bool drawRequested = false;
  bool software = false;
  // The window must be shown again even if the picture itself did not change, as after being
  // uncovered.
  bool needPresent = false;
  Redraw redraw = Redraw::ChangedParts;
  long long framesDrawn = 0;
  long long lastDrawCalls = 0, lastRedrawnCalls = 0, lastRedrawnPixels = 0;
  Vec2 wheel, wheelThisFrame;
  bool pointerDown = false;
  // lists[current] records the next frame; the other one is what the picture shows.
  DrawList lists[2];
  // Flips after each recorded frame, so the newest recording becomes the one the next is compared
  // with.
  int current = 0;
  // False when the kept pixels cannot be built upon, which forces the next frame to be drawn
  // whole.
  bool pictureValid = false;
  std::unique_ptr<ScaledCopies> scaled;
  // Far in the past, so the settle time counts as over until the picture first changes.
  double lastChange = -1e9;
  Uint32 wakeEvent = 0;
};

State s;

double Now() { return double(SDL_GetTicks64()) / 1000.0; }

// Works out the game area from the output size and passes it on to Screen and the scaled copies. A
// headless surface is used in full; a window gets bars around a 9:16 area.
void UpdateGameArea() {
  int w = 0, h = 0;
  // Asked of the renderer, because its output can have more pixels than the window has units.
  if (s.window) SDL_GetRendererOutputSize(s.renderer, &w, &h);
  else if (s.surface) w = s.surface->w, h = s.surface->h;
  SDL_Rect before = s.area;
  if (s.desc.mode == DisplayMode::Headless) {
    s.area = {0, 0, w, h};
  } else {
    // Largest 9:16 rectangle inside the window, centred.
    int gw = w, gh = int(std::lround(w * 16.0 / 9.0));
    // Too tall for the window, so the height decides. At 1600x900 the width would ask for 2844
    // rows; instead the area becomes 506x900 with its left edge at 547.
    if (gh > h) {
      gh = h;
      gw = int(std::lround(h * 9.0 / 16.0));
    }
    s.area = {(w - gw) / 2, (h - gh) / 2, std::max(1, gw), std::max(1, gh)};
  }
  // A moved or resized area makes the old pixels useless for partial redraws.
  if (!SDL_RectEquals(&before, &s.area)) s.pictureValid = false;
  s.needPresent = true;
  Screen::SetSize(s.area.w, s.area.h);
  // Ready copies for about four screens' worth of pictures (overlapping layers included).
  if (s.scaled) s.scaled->SetBudget(std::max(size_t(8) << 20, size_t(s.area.w) * size_t(s.area.h) * 4 * 4));
}

// Frames drawn all the time (a window, benchmarks) reuse ready copies; screenshots alone do not.
void UpdateKeeping() {
  if (s.scaled) s.scaled->SetKeeping(s.window || s.desc.drawEveryFrame);
}

// Window coordinates run down from the top, game coordinates up from the bottom of the area. With
// the area at (547, 0) sized 506x900, the window point (647, 100) becomes (100, 800).
Vec2 ToGame(int x, int y) {
  float gx = float(x - s.area.x), gy = float(s.area.h - (y - s.area.y));
  return {gx, gy};
}

bool InsideArea(int x, int y) {
  return x >= s.area.x && x < s.area.x + s.area.w && y >= s.area.y && y < s.area.y + s.area.h;
}

// Returns false and leaves `out` untouched for keys the game does not use.
bool MapKey(SDL_Keycode k, Key& out) {
  switch (k) {
    // Android's back button arrives as SDLK_AC_BACK and acts as Escape.
    case SDLK_ESCAPE: case SDLK_AC_BACK: out = Key::Escape; return true;
    case SDLK_SPACE: out = Key::Space; return true;
    case SDLK_RETURN: out = Key::Return; return true;
    case SDLK_LEFT: out = Key::Left; return true;
    case SDLK_RIGHT: out = Key::Right; return true;
    case SDLK_UP: out = Key::Up; return true;
    case SDLK_DOWN: out = Key::Down; return true;
    case SDLK_F12: out = Key::F12; return true;
    default: return false;
  }
}

// Runs in the platform events phase and drains SDL's whole queue into Input, so the later phases
// of the frame see one settled input state.
void Pump() {
  // Wheel turns gathered by the previous pump become this frame's delta; those read below add up
  // for the next one.
  s.wheelThisFrame = s.wheel;
  s.wheel = {};
  if (!s.window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Engine::Instance().RequestQuit(0); break;
      case SDL_MOUSEBUTTONDOWN:
        // A press on the bars around the game area is ignored.
        if (e.button.button == SDL_BUTTON_LEFT && InsideArea(e.button.x, e.button.y)) {
          Input::PointerDown(ToGame(e.button.x, e.button.y));
          s.pointerDown = true;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // Once a press began inside, its release counts wherever it happens, so a drag that ends
        // on the bars does not leave the pointer down.
        if (e.button.button == SDL_BUTTON_LEFT && s.pointerDown) {
          Input::PointerUp(ToGame(e.button.x, e.button.y));
          s.pointerDown = false;
        }
        break;
      // Passed on without a bounds check, so positions can be negative or beyond the area.
      case SDL_MOUSEMOTION: Input::PointerMove(ToGame(e.motion.x, e.motion.y)); break;
      case SDL_MOUSEWHEEL: s.wheel += Vec2(float(e.wheel.x), float(e.wheel.y)); break;
      case SDL_KEYDOWN: {
        Key k;
        // The system's auto-repeat is dropped, so holding a key gives one KeyDown.
        if (!e.key.repeat && MapKey(e.key.keysym.sym, k)) Input::KeyDown(k);
        break;
      }
      case SDL_KEYUP: {
        Key k;
        if (MapKey(e.key.keysym.sym, k)) Input::KeyUp(k);
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          // The next DrawFrame makes a canvas of the new size.
          case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateGameArea(); break;
          case SDL_WINDOWEVENT_EXPOSED: s.needPresent = true; break;
          case SDL_WINDOWEVENT_MINIMIZED: Application::ReportPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: Application::ReportPause(false); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

// Window: the render target the picture lives in, sized to the game area. Null when the
// renderer has no targets; then every frame is drawn whole into the back buffer.
SDL_Texture* EnsureCanvas() {
  if (!s.window) return nullptr;
  int w = 0, h = 0;
  if (s.canvas) SDL_QueryTexture(s.canvas, nullptr, nullptr, &w, &h);
  // Kept as long as its size matches the area; a mere move of the area needs no new one.
  if (s.canvas && w == s.area.w && h == s.area.h) return s.canvas;
  if (s.canvas) SDL_DestroyTexture(s.canvas);
  s.canvas = nullptr;
  // A new target has undefined contents, so nothing may be drawn partially on it.
  s.pictureValid = false;
  if (!SDL_RenderTargetSupported(s.renderer)) return nullptr;
  s.canvas = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, s.area.w, s.area.h);
  if (!s.canvas) {
    log::Warning("No render target for the window ({}); every frame is drawn whole", SDL_GetError());
    return nullptr;
  }
  // The canvas is copied to the window as it is, without blending its alpha over the black behind
  // it.
  SDL_SetTextureBlendMode(s.canvas, SDL_BLENDMODE_NONE);
  return s.canvas;
}

// Takes components from 0 to 1 and cuts off the fraction, so 0.5 gives 127. Alpha is fixed at 255,
// so the background is opaque.
SDL_Color ClearColor() {
  const Color& c = s.desc.clearColor;
  return {Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), 255};
}

// Records the frame and draws what changed; true when the picture changed.
bool DrawFrame() {
  if (!s.renderer) return false;
  // Two recordings take turns: this one is filled now, the other describes the pixels already
  // drawn.
  DrawList& list = s.lists[s.current];
  DrawList& picture = s.lists[1 - s.current];
  DrawContext context(list, s.area.w, s.area.h);
  DrawLayers(context);
  s.lastDrawCalls = context.drawCalls();
  ++s.framesDrawn;

  SDL_Texture* canvas = EnsureCanvas();
  // A headless surface and a canvas keep their pixels between frames. A window's back buffer may
  // not after a present, so without a canvas there is nothing to add to.
  bool persistent = !s.window || canvas;
  bool whole = !persistent || !s.pictureValid || s.redraw == Redraw::Everything;
  std::vector<SDL_Rect> rects;
  if (!whole) {
    // An empty result means the picture stands and no drawing is needed.
    rects = Damage(picture, list);
    // Damage answers a big change with one rectangle over the screen; that goes the same way as a
    // full redraw, without a clip rectangle.
    whole = rects.size() == 1 && rects[0].x == 0 && rects[0].y == 0 && rects[0].w == s.area.w && rects[0].h == s.area.h;
  }
  // Flipped even when nothing changed: the new recording then describes the same pixels, so it
  // serves equally well for the next comparison.
  s.current = 1 - s.current;
  s.pictureValid = persistent;
  ReplayStats stats;
  if (whole || !rects.empty()) {
    if (canvas) {
      SDL_SetRenderTarget(s.renderer, canvas);
    } else if (s.window) {
      // The whole back buffer is cleared to black for the bars, then the viewport is narrowed so
      // that game drawing starts at the area's corner.
      SDL_RenderSetViewport(s.renderer, nullptr);
      SDL_RenderSetClipRect(s.renderer, nullptr);
      SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
      SDL_RenderClear(s.renderer);
      SDL_RenderSetViewport(s.renderer, &s.area);
    }
    if (s.scaled) s.scaled->BeginFrame();
    if (whole) Replay(list, s.renderer, nullptr, ClearColor(), s.scaled.get(), stats);
    else
      for (const SDL_Rect& r : rects) Replay(list, s.renderer, &r, ClearColor(), s.scaled.get(), stats);
    // Back to the window, or Present would draw the canvas onto itself.
    if (canvas) SDL_SetRenderTarget(s.renderer, nullptr);
  }
  s.lastRedrawnCalls = stats.commands;
  s.lastRedrawnPixels = stats.pixels;
  return whole || !rects.empty();
}

// Puts the picture on screen. With a canvas the bars and the copy are made afresh each time;
// without one DrawFrame has already filled the back buffer.
void Present() {
  if (!s.window || !s.renderer) return;
  if (s.canvas) {
    SDL_RenderSetViewport(s.renderer, nullptr);
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.canvas, nullptr, &s.area);
  }
  SDL_RenderPresent(s.renderer);
  s.needPresent = false;
}

void DrawStep() {
  // Headless: a frame is drawn when every frame is wanted or one was asked for, and there is
  // nothing to present.
  if (!s.window) {
    bool draw = s.desc.drawEveryFrame || s.drawRequested;
    // Cleared either way, so one request gives one frame.
    s.drawRequested = false;
    if (draw) DrawFrame();
    return;
  }
  // Nobody can see the window, so the frame is not even recorded.
  if (SDL_GetWindowFlags(s.window) & SDL_WINDOW_MINIMIZED) return;
  // Each frame is recorded and compared, but an unchanged one is not presented unless needPresent
  // was already set.
  if (DrawFrame()) {
    s.lastChange = Now();
    s.needPresent = true;
  }
  if (s.needPresent) Present();
}

// An OpenGL renderer whose driver draws on the CPU. A renderer chosen by the player
// (SDL_RENDER_DRIVER) is left as it is.
bool RasterisesInSoftware(SDL_Renderer* renderer) {
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (chosen && *chosen) return false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  std::string name = info.name;
  // A prefix test that takes in "opengl" as well as "opengles2"; other renderers have no GL string
  // to ask for.
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up through SDL, so the program need not link to OpenGL. It relies on the context of the
  // renderer just created being current.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* raw = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!raw) return false;
  std::string gl = reinterpret_cast<const char*>(raw);
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

// Ends a wait in WaitForEvents by pushing an event of our own, which Pump then discards as an
// unknown type. SDL allows pushing from other threads.
void WakeWindow() {
  SDL_Event e{};
  e.type = s.wakeEvent;
  // 0 means no type was registered yet, and Uint32(-1) is SDL's answer when none were left.
  if (e.type != 0 && e.type != Uint32(-1)) SDL_PushEvent(&e);
}

void WaitForEvents(double seconds) {
  // Rounded up, so a wait of 0.4 ms becomes 1 ms instead of none, which would keep the loop
  // spinning.
  int ms = int(std::ceil(seconds * 1000.0));
  if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);  // leaves the event for the next frame's pump
}

// Also cleans up after an Open that failed halfway, so each part is checked before it is released.
// The callbacks go first, so that none runs on freed objects, then what depends on the renderer,
// then the renderer itself.
void Destroy() {
  if (s.inputSystem) Engine::Instance().RemoveSystem(s.inputSystem);
  if (s.drawSystem) Engine::Instance().RemoveSystem(s.drawSystem);
  if (s.pacingSource) pacing::RemoveSource(s.pacingSource);
  if (s.window) pacing::SetWaiter({}, nullptr);
  Texture::SetDecodeAhead(false);
  s.inputSystem = s.drawSystem = s.pacingSource = 0;
  // Cached text belongs to this renderer and has to go while it still exists.
  TextCache::Trim(TextCache::TrimMode::Everything);
  // The copies were made with the renderer, so they are dropped before it.
  s.scaled.reset();
  if (s.canvas) SDL_DestroyTexture(s.canvas);
  s.canvas = nullptr;
  SetCurrentRenderer(nullptr);
  // Before the surface and the window, since it draws into one of them.
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.surface) SDL_FreeSurface(s.surface);
  if (s.window) SDL_DestroyWindow(s.window);
  s.renderer = nullptr;
  s.surface = nullptr;
  s.window = nullptr;
  s.open = false;
  s.pictureValid = false;
  // Drops the recorded commands, so nothing from this display is kept for the next.
  for (auto& l : s.lists) l.Reset(0, 0);
}

}  // namespace

// Closes an open display first, then builds the target, the renderer and the registrations in that
// order. On failure it logs, returns false and leaves no display open.
bool Display::Open(const DisplayDesc& desc) {
  if (s.open) Destroy();
  s.desc = desc;
  // Must be set before the video subsystem starts, which is when SDL picks its driver.
  if (desc.mode == DisplayMode::Headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("Video could not start: {}", SDL_GetError());
    // A headless run goes on: its software renderer draws into a plain surface and needs no video
    // driver.
    if (desc.mode == DisplayMode::Window) return false;
  }
  if (desc.mode == DisplayMode::Headless) {
    // At least one pixel each way, so a zero or negative size still gives a valid surface.
    int w = std::max(1, desc.headlessWidth), h = std::max(1, desc.headlessHeight);
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    s.renderer = s.surface ? SDL_CreateSoftwareRenderer(s.surface) : nullptr;
  } else {
    const platform::AppDescription& app = platform::App();
    // The first title that is not empty wins: the caller's, the application's window title, then
    // its name.
    std::string title = !desc.title.empty() ? desc.title : !app.windowTitle.empty() ? app.windowTitle : app.name;
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(90, desc.windowWidth), std::max(160, desc.windowHeight),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!s.window) {
      log::Error("Window could not be created: {}", SDL_GetError());
      Destroy();
      return false;
    }
    SDL_SetWindowMinimumSize(s.window, 180, 320);
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Second try without render targets; EnsureCanvas then finds none and frames are drawn whole.
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
    bool softwareGl = s.renderer && RasterisesInSoftware(s.renderer);
    if (softwareGl) {
      // OpenGL without a graphics card (Mesa's llvmpipe, as under a virtual display) is
      // a software rasteriser with a GPU's costs; SDL's own software renderer, presenting
      // straight to the window, does the same work for a fraction of the CPU.
      log::Info("The OpenGL renderer rasterises in software; drawing with SDL's software renderer instead");
      SDL_DestroyRenderer(s.renderer);
      s.renderer = nullptr;
      // Keeps SDL from showing the software renderer's output through an accelerated framebuffer,
      // which could bring the OpenGL driver back in. It has to be set before the new renderer is
      // made.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!s.renderer) {
      // The switch away from software OpenGL is already logged and is no failure, so it gets no
      // warning.
      if (!softwareGl) log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
      s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (!s.renderer) {
    log::Error("Renderer could not be created: {}", SDL_GetError());
    Destroy();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(s.renderer, &info);
  s.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (s.window) log::Info("Drawing with SDL's {} renderer", info.name ? info.name : "unknown");
  // Ready-scaled copies are kept for software drawing alone; with other renderers `scaled` stays
  // null and its users skip it.
  if (s.software) s.scaled = std::make_unique<ScaledCopies>(s.renderer);
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  SetCurrentRenderer(s.renderer);
  TextCache::Trim(TextCache::TrimMode::Everything);  // earlier rasterisations belonged to another renderer
  s.open = true;
  s.pictureValid = false;
  // Needs the renderer, the description and `scaled` in place, as it reads the output size and
  // sets the copies' budget. It also asks for a first present.
  UpdateGameArea();
  UpdateKeeping();
  s.inputSystem = Engine::Instance().AddSystem(FramePhase::PlatformEvents, "display.input", [] { Pump(); });
  s.drawSystem = Engine::Instance().AddSystem(FramePhase::Draw, "display.draw", [] { DrawStep(); });
  // Displays that draw frames all the time decode pictures on workers as soon as they are
  // made, so the frame that first shows one rarely waits; headless runs that draw only
  // for screenshots decode what they draw, when they draw it.
  Texture::SetDecodeAhead(s.window || desc.drawEveryFrame);
  if (s.window) {
    // Registered once and reused by later windows, since SDL never takes event types back.
    if (s.wakeEvent == 0) s.wakeEvent = SDL_RegisterEvents(1);
    pacing::SetWaiter(WaitForEvents, WakeWindow);
    // A finger on the screen or a picture that just changed: more frames are coming.
    s.pacingSource = pacing::AddSource([] {
      return s.pointerDown || Now() - s.lastChange < kSettleSeconds ? 0.0 : pacing::kNever;
    });
  }
  return true;
}

void Display::Close() {
  // Closing twice, or without opening, does nothing.
  if (s.open) Destroy();
}

bool Display::isOpen() { return s.open; }
DisplayMode Display::mode() { return s.desc.mode; }
// Takes effect at once on an open display. Open replaces the whole description, so a value set
// before it is lost.
void Display::SetDrawEveryFrame(bool every) {
  s.desc.drawEveryFrame = every;
  if (s.open) Texture::SetDecodeAhead(s.window || every);
  UpdateKeeping();
}
// Matters to headless displays; a window draws anyway.
void Display::RequestDraw() { s.drawRequested = true; }
long long Display::framesDrawn() { return s.framesDrawn; }
long long Display::lastDrawCalls() { return s.lastDrawCalls; }
long long Display::lastRedrawnCalls() { return s.lastRedrawnCalls; }
long long Display::lastRedrawnPixels() { return s.lastRedrawnPixels; }
void Display::SetRedraw(Redraw redraw) { s.redraw = redraw; }
bool Display::isSoftware() { return s.software; }
// Stays the same for the whole frame, however many callers read it.
Vec2 Display::scrollDelta() { return s.wheelThisFrame; }

Rect Display::gameArea() { return Rect(float(s.area.x), float(s.area.y), float(s.area.w), float(s.area.h)); }

// Draws outside the frame's draw phase. A window is not presented here; the next draw step does
// that.
void Display::DrawNow() {
  if (DrawFrame() && s.window) {
    s.lastChange = Now();
    s.needPresent = true;
  }
}

bool Display::SaveScreenshot(const std::filesystem::path& path) {
  if (!s.open) {
    log::Error("Screenshot {} not written: no display is open", path.string());
    return false;
  }
  // Draws first, so the file shows the present state even when no frame was due.
  DrawNow();
  if (s.surface) {  // headless: the picture is the surface itself, saved without a copy
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string error;
    bool saved = WriteArgbPng(*s.surface, path, &error);
    if (!saved) log::Error("Screenshot {} not written: {}", path.string(), error);
    return saved;
  }
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, s.area.w, s.area.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    log::Error("Screenshot {} not written: {}", path.string(), SDL_GetError());
    return false;
  }
  bool ok;
  if (s.canvas) {
    // Pixels are read from the current target, so the canvas is made the target for the read and
    // the window restored after it.
    SDL_SetRenderTarget(s.renderer, s.canvas);
    ok = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(s.renderer, nullptr);
  } else {
    // A null rectangle reads the current viewport, so setting it to the game area leaves the bars
    // out.
    SDL_RenderSetViewport(s.renderer, s.window ? &s.area : nullptr);
    ok = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  }
  // Fetched right after the read, before another SDL call can replace the message.
  std::string error = ok ? "" : SDL_GetError();
  if (ok) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    ok = WriteArgbPng(*shot, path, &error);
  }
  if (!ok) log::Error("Screenshot {} not written: {}", path.string(), error);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine::render
