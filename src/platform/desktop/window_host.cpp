#include "platform/desktop/window_host.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <malloc.h>

#include "platform/core/log.h"
#include "platform/desktop/graphics/pictures.h"
#include "platform/desktop/sdl_input.h"

namespace tarnwick {
namespace {

using SteadyClock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

const PixelSize kUsualSize{1280, 720};
const PixelSize kSmallestSize{640, 360};
const PixelSize kIconSize{128, 128};
constexpr std::uint64_t kFramesBetweenReleases = 15;
// These only bring the game up, so they follow each other without a wait.
constexpr std::uint64_t kStartingFrames = 3;

// A picture passes through several buffers of its full size. Left to itself, the allocator gets
// each fresh from the system, and touching new pages costs more than the work on them.
void ReuseLargeBuffers() {
  constexpr int kLargest = 16 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargest);
  mallopt(M_TRIM_THRESHOLD, kLargest);
}

// Without one, OpenGL is emulated, which costs more time and memory than SDL's own software
// renderer.
bool HasGpu() {
  return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidia0", "/dev/dxg"},
                             [](const char* device) {
                               std::error_code unreachable;
                               return std::filesystem::exists(device, unreachable);
                             });
}

// The usual size, or more on a large display and less on a small one.
PixelSize DefaultSize() {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kUsualSize;
  const Vec2 room = Vec2(display.w, display.h) / Vec2(kUsualSize);
  const float fits = std::min(room.x, room.y);
  return RoundToPixels(Vec2(kUsualSize) * std::max(std::min(fits, 1.0f), fits * 2 / 3));
}

// Left, top, right and bottom. A window manager tells them shortly after the window appears, and
// without one they stay 0.
std::array<int, 4> FrameBorders(SDL_Window& window) {
  constexpr auto kPatience = std::chrono::milliseconds(150);
  const auto deadline = SteadyClock::now() + kPatience;
  std::array<int, 4> borders{};
  auto& [left, top, right, bottom] = borders;
  while (SDL_GetWindowBordersSize(&window, &top, &left, &bottom, &right) == 0 &&
         borders == std::array<int, 4>{} && SteadyClock::now() < deadline) {
    SDL_PumpEvents();
    SDL_Delay(5);
  }
  return borders;
}

// The frame, title bar included, has to fit where the desktop's panels leave room. A size that the
// player chose stays as it is.
void FitFrameToDesktop(SDL_Window& window) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(&window), 0), &usable) != 0) {
    return;
  }
  const auto [left, top, right, bottom] = FrameBorders(window);
  const PixelSize room{usable.w - left - right, usable.h - top - bottom};
  PixelSize size{};
  SDL_GetWindowSize(&window, &size.x, &size.y);
  if (size.x > room.x || size.y > room.y) {
    const Vec2 shrink = Vec2(room) / Vec2(size);
    size = RoundToPixels(Vec2(size) * std::min(shrink.x, shrink.y));
    SDL_SetWindowSize(&window, size.x, size.y);
  }
  SDL_SetWindowPosition(&window, usable.x + left + (room.x - size.x) / 2,
                        usable.y + top + (room.y - size.y) / 2);
}

SdlWindow OpenWindow(Resources& resources, const WindowHost::Options& options) {
  const PixelSize size = options.size ? *options.size : DefaultSize();
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SdlWindow window(SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.x, size.y, flags));
  if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  if (!options.size && !options.fullScreen) FitFrameToDesktop(*window);
  if (const Sprite icon = resources.GetSprite("Brand/AppIcon")) {
    SDL_SetWindowIcon(window.get(), RasteriseSprite(resources, {icon}, kIconSize, 1).bitmap.get());
  }
  return window;
}

SdlRenderer OpenRenderer(SDL_Window& window) {
  SdlRenderer renderer;
  if (HasGpu()) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
  if (!renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
  return renderer;
}

bool TogglesFullScreen(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keysym& key = event.key.keysym;
  return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

}  // namespace

WindowHost::Video::Video() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Tarnwick");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL falls back to a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Quit();
    throw std::runtime_error(
        "There is no display to open a window on. Start Tarnwick from a desktop.");
  }
  SDL_StopTextInput();
}

WindowHost::WindowHost(Resources& resources, const Options& options)
    : window_(OpenWindow(resources, options)),
      renderer_(OpenRenderer(*window_)),
      fonts_(resources),
      painter_(*renderer_, resources, fonts_),
      mixer_(resources) {
  ReuseLargeBuffers();
}

void WindowHost::Run(Engine& engine) {
  auto lastFrame = SteadyClock::now();
  while (!engine.IsQuitRequested()) {
    HandleEvents(engine);
    const auto now = SteadyClock::now();
    const FloatSeconds elapsed = now - std::exchange(lastFrame, now);
    if (!inBackground_) {
      engine.Frame(elapsed.count(), pacer_.HasRested());
      Present(engine);
    }
    if (inBackground_ || engine.FrameCount() > kStartingFrames) Wait(engine, now);
  }
}

// A window in the background runs no frames, so it waits for the events that bring it back.
void WindowHost::Wait(const Engine& engine, SteadyClock::time_point frameBegan) {
  std::optional<FramePacer::Seconds> due;
  const std::optional<double> seconds = engine.SecondsUntilDue();
  // The engine's time is that of the frame's start, and drawing it took a while.
  const FramePacer::Seconds drawing = SteadyClock::now() - frameBegan;
  if (seconds && !inBackground_)
    due = std::max(FramePacer::Seconds(*seconds) - drawing, FramePacer::Seconds(0));
  pacer_.WaitForNextFrame(engine.TargetFrameRate(), due, engine.MayBeMoving());
}

void WindowHost::HandleEvents(Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, engine);
  engine.SetScreenSize(Pixels());
  engine.SetPaused(inBackground_);
}

void WindowHost::HandleEvent(const SDL_Event& event, Engine& engine) {
  pacer_.NoteInput(SteadyClock::now());
  // SDL reports SIGINT and SIGTERM as it does a closed window.
  if (event.type == SDL_QUIT) return engine.Quit();
  if (event.type == SDL_WINDOWEVENT) return HandleWindowEvent(event.window);
  if (TogglesFullScreen(event)) return SetFullScreen(!IsFullScreen());
  if (event.type == SDL_RENDER_DEVICE_RESET) painter_.ReleaseAll();
  if (auto input = TranslateInput(event, Points(), Pixels())) engine.Send(std::move(*input));
}

void WindowHost::HandleWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    painter_.Forget();
  }
  inBackground_ = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
}

void WindowHost::Present(Engine& engine) {
  engine.Draw(drawing_);
  const bool hasChanged = !painter_.Shows(drawing_);
  if (hasChanged) Show(painter_.Paint(drawing_));
  pacer_.NoteFrame(hasChanged, SteadyClock::now());
  if (engine.FrameCount() % kFramesBetweenReleases == 0) painter_.ReleaseUnused(engine.Time());
}

void WindowHost::Show(const std::vector<Area>& painted) {
  if (painted.empty()) return;
  if (!painter_.KeepsPicture()) return SDL_RenderPresent(renderer_.get());
  const std::vector<SDL_Rect> rects(painted.begin(), painted.end());
  SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

Vec2 WindowHost::Points() const {
  PixelSize size{1};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

Vec2 WindowHost::Pixels() const {
  PixelSize size{1};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void WindowHost::SetTextInput(std::optional<Rect> field) {
  if (!field) return SDL_StopTextInput();
  const Vec2 toPoints = Points() / Pixels();
  const PixelSize corner = RoundToPixels(field->min * toPoints);
  const PixelSize size = RoundToPixels(field->Size() * toPoints);
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

std::string WindowHost::ClipboardText() {
  const std::unique_ptr<char, FreeWith<SDL_free>> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void WindowHost::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy: {}", SDL_GetError());
}

void WindowHost::OpenLink(const std::string& url) {
  // SDL hands the address to xdg-open as one argument, without a shell.
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open a link: {}", SDL_GetError());
}

bool WindowHost::IsFullScreen() const {
  return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
}

void WindowHost::SetFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::vector<Vec2> WindowHost::Resolutions() const {
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  std::vector<Vec2> sizes;
  for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, index, &mode) == 0) sizes.emplace_back(mode.w, mode.h);
  }
  return sizes;
}

}  // namespace tarnwick
