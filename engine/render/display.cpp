// Display: SDL window or headless surface, event pump into engine::Input, frame drawing.
#include "engine/render/display.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"
#include "engine/render/draw_context.h"
#include "engine/render/font.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

struct State {
  bool open = false;
  DisplayDesc desc;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Rect area{0, 0, 0, 0};       // game area in window pixels
  int inputSystem = 0, drawSystem = 0;
  bool drawRequested = false;
  long long framesDrawn = 0;
  long long lastDrawCalls = 0;
  Vec2 wheel, wheelThisFrame;
  bool pointerDown = false;
};

State s;

void UpdateGameArea() {
  int w = 0, h = 0;
  if (s.window) SDL_GetRendererOutputSize(s.renderer, &w, &h);
  else if (s.surface) w = s.surface->w, h = s.surface->h;
  if (s.desc.mode == DisplayMode::Headless) {
    s.area = {0, 0, w, h};
  } else {
    // Largest 9:16 rectangle inside the window, centred.
    int gw = w, gh = int(std::lround(w * 16.0 / 9.0));
    if (gh > h) {
      gh = h;
      gw = int(std::lround(h * 9.0 / 16.0));
    }
    s.area = {(w - gw) / 2, (h - gh) / 2, std::max(1, gw), std::max(1, gh)};
  }
  Screen::SetSize(s.area.w, s.area.h);
}

Vec2 ToGame(int x, int y) {
  float gx = float(x - s.area.x), gy = float(s.area.h - (y - s.area.y));
  return {gx, gy};
}

bool InsideArea(int x, int y) {
  return x >= s.area.x && x < s.area.x + s.area.w && y >= s.area.y && y < s.area.y + s.area.h;
}

bool MapKey(SDL_Keycode k, Key& out) {
  switch (k) {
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

void Pump() {
  s.wheelThisFrame = s.wheel;
  s.wheel = {};
  if (!s.window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Engine::Instance().RequestQuit(0); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && InsideArea(e.button.x, e.button.y)) {
          Input::PointerDown(ToGame(e.button.x, e.button.y));
          s.pointerDown = true;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && s.pointerDown) {
          Input::PointerUp(ToGame(e.button.x, e.button.y));
          s.pointerDown = false;
        }
        break;
      case SDL_MOUSEMOTION: Input::PointerMove(ToGame(e.motion.x, e.motion.y)); break;
      case SDL_MOUSEWHEEL: s.wheel += Vec2(float(e.wheel.x), float(e.wheel.y)); break;
      case SDL_KEYDOWN: {
        Key k;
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
          case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateGameArea(); break;
          case SDL_WINDOWEVENT_MINIMIZED: Application::ReportPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: Application::ReportPause(false); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

void DrawFrame() {
  if (!s.renderer) return;
  SDL_RenderSetViewport(s.renderer, nullptr);
  SDL_RenderSetClipRect(s.renderer, nullptr);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  SDL_RenderSetViewport(s.renderer, &s.area);
  const Color& c = s.desc.clearColor;
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), 255);
  SDL_Rect whole{0, 0, s.area.w, s.area.h};
  SDL_RenderFillRect(s.renderer, &whole);
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  DrawContext context(s.renderer, s.area.w, s.area.h);
  DrawLayers(context);
  s.lastDrawCalls = context.drawCalls();
  ++s.framesDrawn;
}

void DrawStep() {
  bool draw = s.desc.mode == DisplayMode::Window || s.desc.drawEveryFrame || s.drawRequested;
  s.drawRequested = false;
  if (!draw) return;
  DrawFrame();
  if (s.window) SDL_RenderPresent(s.renderer);
}

void Destroy() {
  if (s.inputSystem) Engine::Instance().RemoveSystem(s.inputSystem);
  if (s.drawSystem) Engine::Instance().RemoveSystem(s.drawSystem);
  s.inputSystem = s.drawSystem = 0;
  TextCache::Trim(TextCache::TrimMode::Everything);
  SetCurrentRenderer(nullptr);
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.surface) SDL_FreeSurface(s.surface);
  if (s.window) SDL_DestroyWindow(s.window);
  s.renderer = nullptr;
  s.surface = nullptr;
  s.window = nullptr;
  s.open = false;
}

}  // namespace

bool Display::Open(const DisplayDesc& desc) {
  if (s.open) Destroy();
  s.desc = desc;
  if (desc.mode == DisplayMode::Headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("Video could not start: {}", SDL_GetError());
    if (desc.mode == DisplayMode::Window) return false;
  }
  if (desc.mode == DisplayMode::Headless) {
    int w = std::max(1, desc.headlessWidth), h = std::max(1, desc.headlessHeight);
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    s.renderer = s.surface ? SDL_CreateSoftwareRenderer(s.surface) : nullptr;
  } else {
    const platform::AppDescription& app = platform::App();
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
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
    if (!s.renderer) {
      log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
      s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (!s.renderer) {
    log::Error("Renderer could not be created: {}", SDL_GetError());
    Destroy();
    return false;
  }
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  SetCurrentRenderer(s.renderer);
  TextCache::Trim(TextCache::TrimMode::Everything);  // earlier rasterisations belonged to another renderer
  s.open = true;
  UpdateGameArea();
  s.inputSystem = Engine::Instance().AddSystem(FramePhase::PlatformEvents, "display.input", [] { Pump(); });
  s.drawSystem = Engine::Instance().AddSystem(FramePhase::Draw, "display.draw", [] { DrawStep(); });
  return true;
}

void Display::Close() {
  if (s.open) Destroy();
}

bool Display::isOpen() { return s.open; }
DisplayMode Display::mode() { return s.desc.mode; }
void Display::SetDrawEveryFrame(bool every) { s.desc.drawEveryFrame = every; }
void Display::RequestDraw() { s.drawRequested = true; }
long long Display::framesDrawn() { return s.framesDrawn; }
long long Display::lastDrawCalls() { return s.lastDrawCalls; }
Vec2 Display::scrollDelta() { return s.wheelThisFrame; }

Rect Display::gameArea() { return Rect(float(s.area.x), float(s.area.y), float(s.area.w), float(s.area.h)); }

void Display::DrawNow() { DrawFrame(); }

bool Display::SaveScreenshot(const std::filesystem::path& path) {
  if (!s.open) {
    log::Error("Screenshot {} not written: no display is open", path.string());
    return false;
  }
  DrawFrame();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, s.area.w, s.area.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    log::Error("Screenshot {} not written: {}", path.string(), SDL_GetError());
    return false;
  }
  SDL_RenderSetViewport(s.renderer, &s.area);
  bool ok = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    ok = IMG_SavePNG(shot, path.string().c_str()) == 0;
  }
  if (!ok) log::Error("Screenshot {} not written: {}", path.string(), SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine::render
