#include "app/window_host.h"

#include <SDL.h>
#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "app/game.h"
#include "app/quit_signal.h"
#include "core/player_options.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mixer_audio_backend.h"
#include "platform/device/device.h"
#include "platform/device/png_image.h"
#include "platform/log/log.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "platform/text/number_text.h"
#include "platform/ui/font_library.h"

namespace slugger {
namespace {

// A frame that took longer than this (a debugger stop, a dragged window) counts as this long, so the
// game does not leap ahead.
constexpr double LONGEST_FRAME_SECONDS = 0.1;
#ifndef __EMSCRIPTEN__
// The most refreshes vsync is asked to wait per frame (30 frames a second on a 120 Hz display).
constexpr int MAX_SWAP_INTERVAL = 4;
#endif
// How early an animation frame of the page may come and still be taken, as a share of the frame
// length held: enough for the jitter of the browser's timing, well short of a display's refresh.
constexpr double EARLY_SHARE = 0.25;
// The tap presses' ids in Input: Space, and each gamepad's A by the gamepad's instance id.
constexpr int64_t SPACE_TAP_ID = -1;
constexpr int64_t GAMEPAD_TAP_ID = 0;

// A press beside the game's screen (on a side of a wide window) presses nothing of the game.
bool OnScreen(const Device& device, glm::vec2 pixels) {
  return pixels.x >= 0.0f && pixels.x < static_cast<float>(device.ScreenWidth()) && pixels.y >= 0.0f &&
         pixels.y < static_cast<float>(device.ScreenHeight());
}

// When an event happened, as seconds after `lastFrame` (a performance-counter reading: the start of the
// span the next frame covers), for Input's press times. SDL stamps events in milliseconds of SDL_GetTicks.
double SecondsIntoFrame(Uint32 timestamp, uint64_t lastFrame) {
  const double sinceFrame =
      static_cast<double>(SDL_GetPerformanceCounter() - lastFrame) / static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint32 now = SDL_GetTicks();
  const double ago = SDL_TICKS_PASSED(now, timestamp) ? static_cast<double>(now - timestamp) / 1000.0 : 0.0;
  return std::max(0.0, sinceFrame - ago);
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::Open(int width, int height, bool fullscreen, bool scripted,
                                             std::string& error) {
  // Our own SIGINT/SIGTERM handlers stay in charge, so both hosts quit the same way.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display is available (") + SDL_GetError() + ")";
    SDL_Quit();
    return nullptr;
  }
  // With no display SDL falls back on a video driver that draws nowhere; only an explicit choice of it
  // (SDL_VIDEODRIVER) is taken as meant.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (chosen == nullptr || driver != chosen)) {
    error = "no display is available (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
    SDL_Quit();
    return nullptr;
  }
#ifdef __EMSCRIPTEN__
  // The browser's GL is WebGL 2, an OpenGL ES 3.0 context.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
  // A fullscreen window opens at the display's size: without a window manager to grow it (a bare X
  // server), it would keep the windowed size while reporting the display's. Leaving fullscreen (F11)
  // goes back to the size asked for.
  SDL_DisplayMode display;
  const bool displaySized = fullscreen && SDL_GetDesktopDisplayMode(0, &display) == 0 && display.w > 0 && display.h > 0;
  SDL_Window* window = SDL_CreateWindow("Skyline Slugger", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        displaySized ? display.w : width, displaySized ? display.h : height, flags);
  if (window == nullptr) {
    error = std::string("the window cannot be opened (") + SDL_GetError() + ")";
    SDL_Quit();
    return nullptr;
  }
  if (displaySized) SDL_SetWindowSize(window, width, height);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
#ifdef __EMSCRIPTEN__
    error = std::string("this browser gives the page no WebGL 2 (") + SDL_GetError() + ")";
#else
    error = std::string("no OpenGL 3.3 context can be made for the window (") + SDL_GetError() + ")";
#endif
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  return std::unique_ptr<WindowHost>(new WindowHost(window, context, scripted));
}

WindowHost::WindowHost(SDL_Window* window, void* context, bool scripted)
    : _window(window), _context(context), _scripted(scripted) {
#ifndef __EMSCRIPTEN__
  // Whether vsync can be had at all; a script run's frames draw without it, and a played game's pacing
  // asks for what its frame rate needs once the game's options can be read (Attach). (In the browser the
  // page's animation frames come with the display's refresh.)
  _vsync = SDL_GL_SetSwapInterval(1) == 0;
  _swapInterval = _vsync ? 1 : 0;
  if (!_scripted && !_vsync) Log::Warning(std::string("no vsync (") + SDL_GetError() + "); pacing frames by the clock");
#endif
  // Gamepads are optional: without them the mouse, touch and Space still tap. Controllers already attached
  // are announced as added by the first events.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("gamepads cannot be used (") + SDL_GetError() + ")");
  }
}

WindowHost::~WindowHost() {
  // The renderer's GL objects go while their context is still current.
  _renderer.reset();
  for (void* controller : _controllers) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  SDL_DestroyWindow(_window);
  SDL_Quit();
}

void WindowHost::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(_window, &width, &height); }

void WindowHost::Attach(Game& game) {
  _game = &game;
  _lastFrame = SDL_GetPerformanceCounter();
  game.GetDevice().SetClipboardHandler([](const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error(std::string("cannot set the clipboard: ") + SDL_GetError());
  });
  // Audio starts on its own, after video; the game has not started yet, so nothing is playing. Finding a
  // sound device can take longer than the game's whole start, so it is looked for while the game starts
  // (the browser has no threads for it, and its audio opens at once).
  if (AudioSystem* audio = game.GetEngine().GetSystem<AudioSystem>()) {
#ifdef __EMSCRIPTEN__
    audio->SetBackend(MixerAudioBackend::Open());
#else
    audio->SetBackend(MixerAudioBackend::OpenInBackground());
#endif
  }
  std::string error;
  _renderer = FrameRenderer::Create(game.GetResources(), FontLibrary::Instance(), error);
  if (_renderer == nullptr) Log::Error("the scene cannot be drawn, the window shows only the sky: " + error);
  // The frame rate holds from the next frame whenever the player changes it or battery mode.
  _frameRateChanged = PlayerOptions::OnChangeFrameRate().Listen([this](PlayerOptions::FrameRate) { ApplyPacing(); });
  _batteryModeChanged = PlayerOptions::OnChangeBatteryMode().Listen([this](bool) { ApplyPacing(); });
  ApplyPacing();
}

bool WindowHost::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      _game->Quit("the window was closed");
      return false;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_m && event.key.repeat == 0) {
      if (AudioSystem* audio = _game->GetEngine().GetSystem<AudioSystem>()) audio->SetMuted(!audio->Muted());
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
      const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      if (SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
      }
    }
    FeedInput(event);
    if (event.type != SDL_WINDOWEVENT) continue;
    switch (event.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: _minimised = false; break;
      case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        int width = 0;
        int height = 0;
        DrawableSize(width, height);
        _game->GetDevice().SetWindowSize(width, height);
        _redrawPending = true;
        break;
      }
      default: break;
    }
    UpdatePause();
  }
  if (QuitSignal::Requested()) {
    _game->Quit(QuitSignal::Name());
    return false;
  }
  return !_game->GetEngine().QuitRequested();
}

glm::vec2 WindowHost::WindowToPixels(int x, int y) const {
  int width = 0;
  int height = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  SDL_GetWindowSize(_window, &width, &height);
  DrawableSize(pixelWidth, pixelHeight);
  // Window coordinates are in points (fewer than pixels on a high-density display), from the top.
  const float sx = width > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(width) : 1.0f;
  const float sy = height > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(height) : 1.0f;
  return _game->GetDevice().WindowToScreen(
      {static_cast<float>(x) * sx, static_cast<float>(pixelHeight) - static_cast<float>(y) * sy});
}

void WindowHost::FeedInput(const SDL_Event& event) {
  Input* input = _game->GetEngine().GetSystem<Input>();
  if (input == nullptr) return;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as fingers; SDL's mouse copies of them would tap twice.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        const glm::vec2 pixels = WindowToPixels(event.button.x, event.button.y);
        if (OnScreen(_game->GetDevice(), pixels)) {
          input->QueueDown(Input::Source::Mouse, 0, pixels, SecondsIntoFrame(event.button.timestamp, _lastFrame));
        }
      } else {
        input->QueueUp(Input::Source::Mouse, 0, WindowToPixels(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input->QueueMove(Input::Source::Mouse, 0, WindowToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A touchpad's fingers are the mouse's business; only a touch screen's touch the game.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      // Finger positions are fractions of the window, from the top.
      int width = 0;
      int height = 0;
      DrawableSize(width, height);
      const glm::vec2 pixels = _game->GetDevice().WindowToScreen(
          {event.tfinger.x * static_cast<float>(width), (1.0f - event.tfinger.y) * static_cast<float>(height)});
      const auto finger = static_cast<int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN && OnScreen(_game->GetDevice(), pixels)) {
        input->QueueDown(Input::Source::Finger, finger, pixels, SecondsIntoFrame(event.tfinger.timestamp, _lastFrame));
      }
      if (event.type == SDL_FINGERMOTION) input->QueueMove(Input::Source::Finger, finger, pixels);
      if (event.type == SDL_FINGERUP) input->QueueUp(Input::Source::Finger, finger, pixels);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_SPACE && event.key.repeat == 0) {
        input->QueueTapButton(SPACE_TAP_ID, event.type == SDL_KEYDOWN,
                              SecondsIntoFrame(event.key.timestamp, _lastFrame));
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
        input->QueueTapButton(GAMEPAD_TAP_ID + event.cbutton.which, event.type == SDL_CONTROLLERBUTTONDOWN,
                              SecondsIntoFrame(event.cbutton.timestamp, _lastFrame));
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        _controllers.push_back(controller);
      } else {
        Log::Warning(std::string("a gamepad was attached but cannot be opened (") + SDL_GetError() + ")");
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // `which` is the instance id here; a held A is released so the pointer is not stuck down.
      input->QueueTapButton(GAMEPAD_TAP_ID + event.cdevice.which, false);
      std::erase_if(_controllers, [&event](void* controller) {
        auto* opened = static_cast<SDL_GameController*>(controller);
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened)) != event.cdevice.which) return false;
        SDL_GameControllerClose(opened);
        return true;
      });
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input->QueueMouseLeave();
      break;
    default: break;
  }
}

void WindowHost::UpdatePause() {
  // In a script run only the script pauses the game, so that watching it cannot change what it does. In
  // the browser the page's visibility pauses it, which the web host follows.
#ifndef __EMSCRIPTEN__
  if (_scripted) return;
  _game->GetEngine().SetApplicationPaused(_minimised || !_focused);
#endif
}

void WindowHost::Draw() {
  _redrawPending = false;
  int width = 0;
  int height = 0;
  DrawableSize(width, height);
  if (_renderer != nullptr) {
    const Device& device = _game->GetDevice();
    _renderer->Draw(_game->GetEngine(), {width, height},
                    {device.ScreenOffset(), {device.ScreenWidth(), device.ScreenHeight()}});
  } else {
    // Without a renderer the frame shows the sky colour #4FB3FF, so the window is not left black.
    glViewport(0, 0, width, height);
    glClearColor(0x4F / 255.0f, 0xB3 / 255.0f, 0xFF / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  CaptureScreenshots(width, height);
  SDL_GL_SwapWindow(_window);
  _firstFrameMark.FrameShown();
}

void WindowHost::CaptureScreenshots(int width, int height) {
  std::vector<std::filesystem::path> files = _game->GetDevice().TakeScreenshotRequests();
  if (files.empty()) return;
  if (width <= 0 || height <= 0) {
    for (const auto& file : files) Log::Error("cannot read the drawn frame back: " + file.string() + " not written");
    return;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (const auto& file : files) {
    std::string error;
    if (WritePngImage(file, width, height, pixels, error)) {
      Log::Info("screenshot " + file.string());
    } else {
      Log::Error("screenshot not written: " + error);
    }
  }
}

bool WindowHost::RunFrame() {
  if (!PumpEvents()) return false;
  _game->Frame();
  Draw();
  return !_game->GetEngine().QuitRequested();
}

bool WindowHost::Idle() {
  const bool going = PumpEvents();
  // A scripted run stands still between its lines; a resized window would show black (and a screenshot
  // taken then read black) until the next frame, so the game as it stands is drawn at the new size.
  if (going && _redrawPending) Draw();
  return going;
}

void WindowHost::RunTimedFrame(uint64_t now) {
  const double elapsed =
      static_cast<double>(now - _lastFrame) / static_cast<double>(SDL_GetPerformanceFrequency());
  _lastFrame = now;
  _game->Frame(std::clamp(elapsed, 0.0, LONGEST_FRAME_SECONDS));
  Draw();
}

bool WindowHost::PlayFrame() {
  const uint64_t now = SDL_GetPerformanceCounter();
  if (!_pacer.Due(Seconds(now), _pacer.CurrentPlan().frameSeconds * EARLY_SHARE)) return true;
  if (!PumpEvents()) return false;
  _pacer.FrameStarted(Seconds(now));
  RunTimedFrame(now);
  return true;
}

int WindowHost::Play() {
  _lastFrame = SDL_GetPerformanceCounter();
  while (PumpEvents()) {
    if (_minimised) {
      // Nothing to show and no game time passes: wait for the window to come back.
      SDL_WaitEventTimeout(nullptr, 100);
      _lastFrame = SDL_GetPerformanceCounter();
      continue;
    }
    PlayPacedFrame();
  }
  return _game->SceneLoadFailures() > 0 ? 1 : 0;
}

std::optional<FrameHost::PlayedSpan> WindowHost::PlayInRealTime(double seconds, bool uncapped) {
  _realTimeSpan = true;
  _uncapped = uncapped;
  ApplyPacing();
  PlayedSpan span;
  const uint64_t start = SDL_GetPerformanceCounter();
  // The first frame is as long as a frame, not as the wait for the script's line.
  _lastFrame = start - static_cast<uint64_t>(Game::FRAME_SECONDS * static_cast<double>(SDL_GetPerformanceFrequency()));
  while (Seconds(SDL_GetPerformanceCounter() - start) < seconds) {
    if (!PumpEvents()) {
      span.ended = true;
      break;
    }
    PlayPacedFrame();
    ++span.frames;
  }
  span.seconds = Seconds(SDL_GetPerformanceCounter() - start);
  _realTimeSpan = false;
  _uncapped = false;
  ApplyPacing();
  return span;
}

double WindowHost::Seconds(uint64_t ticks) const {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int WindowHost::PacingTarget() const {
  if ((_scripted && !_realTimeSpan) || _uncapped) return FramePacer::UNCAPPED;
  return PlayerOptions::TargetFramesPerSecond();
}

void WindowHost::ApplyPacing() {
  const int target = PacingTarget();
#ifdef __EMSCRIPTEN__
  // The page's animation frames come one a refresh of a display whose rate the page is not told; a
  // lower rate skips some of them.
  const FramePacer::Plan plan = FramePacer::PlanFor(target, 1, 0);
#else
  SDL_DisplayMode mode{};
  const int refresh = SDL_GetWindowDisplayMode(_window, &mode) == 0 ? mode.refresh_rate : 0;
  FramePacer::Plan plan = FramePacer::PlanFor(target, _vsync ? MAX_SWAP_INTERVAL : 0, refresh);
  // A driver that cannot wait several refreshes is asked for fewer, the clock making up the rest.
  while (plan.swapInterval != _swapInterval) {
    if (SDL_GL_SetSwapInterval(plan.swapInterval) == 0) {
      _swapInterval = plan.swapInterval;
      break;
    }
    Log::Warning("vsync cannot be set to wait " + std::to_string(plan.swapInterval) + " refreshes a frame (" +
                 SDL_GetError() + ")");
    if (plan.swapInterval == 0) break;
    plan = FramePacer::PlanFor(target, plan.swapInterval - 1, refresh);
  }
#endif
  if (plan == _pacer.CurrentPlan()) return;
  _pacer.SetPlan(plan);
  if (_scripted && !_realTimeSpan) return;
  std::string held = target == FramePacer::UNCAPPED ? "frames uncapped"
                    : target == FramePacer::DISPLAY  ? "frames as the display refreshes"
                                                     : "frames held to " + std::to_string(target) + " a second";
  if (PlayerOptions::BatteryMode() && target > 0) held += " (battery mode)";
  held += plan.swapInterval == 0 ? ": no vsync" : ": vsync every " + std::to_string(plan.swapInterval) + " refresh(es)";
  if (plan.frameSeconds > 0.0) held += ", the clock holding " + FixedText(plan.frameSeconds * 1000.0, 1) + " ms";
  Log::Info(held);
}

void WindowHost::PlayPacedFrame() {
  const uint64_t now = SDL_GetPerformanceCounter();
  _pacer.FrameStarted(Seconds(now));
  RunTimedFrame(now);
  const double wait = _pacer.WaitFrom(Seconds(SDL_GetPerformanceCounter()));
  if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace slugger
