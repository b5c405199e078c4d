// WindowHost: runs the game in an SDL2 window (portrait 540x960 by default, resizable, F11 toggles
// fullscreen) with an OpenGL 3.3 core context. Playing, frames are held to the player's frame rate (30
// or 60 a second, or the display's vsync; 30 in battery mode), changed at once when the option changes,
// and last as long as they really took; pausing when the window is minimised or loses focus and
// resuming when it comes back; quitting when the window closes or a quit signal arrives. Driven by a
// script, frames last exactly 1/60 s and are drawn as fast as the machine allows, apart from the spans
// of real-time play the script asks for, and only the script pauses the game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/first_frame_mark.h"
#include "app/frame_host.h"
#include "app/frame_pacer.h"
#include "platform/event/event.h"

struct SDL_Window;
union SDL_Event;

namespace slugger {

class FrameRenderer;
class Game;

class WindowHost : public FrameHost {
 public:
  // Opens the window. Empty, with `error` saying why, when there is no display or no usable OpenGL; SDL
  // is then shut down again and nothing else was touched.
  static std::unique_ptr<WindowHost> Open(int width, int height, bool fullscreen, bool scripted, std::string& error);
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // The window's drawable size in pixels (what the device reports as the screen).
  void DrawableSize(int& width, int& height) const;

  // The game whose frames this host runs; set once before the first frame.
  void Attach(Game& game);

  // Plays until the game quits, the window closes or a quit signal arrives. Returns the exit status.
  int Play();
  // One frame of a played game, as long as it really took since the one before (the first one since
  // Attach), for a host whose loop is not ours (the browser's animation frames, which come with the
  // display's refresh): one that comes before the next frame is due is skipped, running and drawing
  // nothing, which holds a page to 30 frames a second on a faster display. False once the run must end.
  bool PlayFrame();

  bool RunFrame() override;
  bool Idle() override;
  std::optional<PlayedSpan> PlayInRealTime(double seconds, bool uncapped) override;

 private:
  WindowHost(SDL_Window* window, void* context, bool scripted);

  // Handles the window's events; false once the run must end (the game has been told to quit).
  bool PumpEvents();
  // Hands pointer, touch, Space and gamepad events to the game's Input; opens gamepads as they attach.
  void FeedInput(const SDL_Event& event);
  // A window position (points, from the top-left) in the game's screen pixels from its bottom-left.
  glm::vec2 WindowToPixels(int x, int y) const;
  void Draw();
  // Writes the drawn frame to every file the game asked for since the last frame.
  void CaptureScreenshots(int width, int height);
  void UpdatePause();
  // Runs and draws a frame that lasts from the last one to `now` (performance counter ticks).
  void RunTimedFrame(uint64_t now);

  // Frame pacing. The rate played frames are held to now: the player's, or none at all outside played
  // frames (a script's own) and in an uncapped span.
  int PacingTarget() const;
  // Plans the pacing for that rate on this window's display and asks vsync for the plan's interval.
  void ApplyPacing();
  // One played frame: run and drawn, then the wait until the next one is due.
  void PlayPacedFrame();
  // Performance counter ticks as seconds.
  double Seconds(uint64_t ticks) const;

  SDL_Window* _window;
  void* _context;                   // the SDL_GLContext
  std::vector<void*> _controllers;  // the open SDL_GameControllers
  bool _scripted;
  bool _vsync = false;  // the window can wait for the display's refresh
  Game* _game = nullptr;
  bool _minimised = false;
  bool _focused = true;
  // A resize cleared the window and no frame has been drawn on it since.
  bool _redrawPending = false;
  uint64_t _lastFrame = 0;  // performance counter ticks at the start of the last played frame
  std::unique_ptr<FrameRenderer> _renderer;  // null when its programs did not build
  FirstFrameMark _firstFrameMark;
  FramePacer _pacer;
  int _swapInterval = 0;       // what vsync was last asked for
  bool _realTimeSpan = false;  // a script's span of real-time play is running
  bool _uncapped = false;      // and it is not paced
  ScopedSubscription _frameRateChanged;
  ScopedSubscription _batteryModeChanged;
};

}  // namespace slugger
