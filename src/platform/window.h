// The game in a window (or full screen on a phone): events in, frames at 60 a second, out.
// Split into its steps so that tests can drive it on SDL's dummy video driver.
#pragma once
#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "host/host.h"
#include "platform/app.h"
#include "platform/sdl_canvas.h"

namespace lq {

// The game's key code for an SDL key, 0 for keys the game does not use.
int key_code(SDL_Keycode key);
// The game's pad button (pad::) for an SDL game-controller button, 0 for the others.
int pad_button(Uint8 button);

// What the game takes for the display on the desktop: its picture, at the window's opening size.
constexpr int kDesktopDisplayWidth = 1280, kDesktopDisplayHeight = 720;
// The smallest a window may be made, in the desktop's points: there the letter keys of a
// typed level (65 room units) are still 44 points wide, a finger's target, and the smallest
// text (22 units) is 15 points high.
constexpr int kMinWindowWidth = 704, kMinWindowHeight = 396;
// The hints SDL takes before it starts: touches, the back button, the phone's orientation.
void set_window_hints();
// The size a window opens at: the one asked for, or the desktop's when it opens full screen.
SDL_Point opening_size(const Options& options, const SDL_DisplayMode& desktop);

// Counts the taps of a double tap as SDL counts a double click's presses: a tap soon
// after the last one, near it, continues its run.
struct TapRun {
  static constexpr Uint32 kMillis = 500;
  static constexpr double kReach = 32;  // room units
  int next(const Point& p, Uint32 at) {
    bool near = std::abs(p.x - last.x) <= kReach && std::abs(p.y - last.y) <= kReach;
    clicks = clicks > 0 && near && at - last_at <= kMillis ? clicks + 1 : 1;
    last = p;
    last_at = at;
    return clicks;
  }
  Point last;
  Uint32 last_at = 0;
  int clicks = 0;
};

class GameWindow {
 public:
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window and starts the game; false, with `error`, when it cannot.
  bool open(const Options& options, const std::string& asset_dir, std::string& error);
  // Takes every waiting event into the next frame's input; false once the game should stop.
  bool poll_events();
  // Runs one frame with the input gathered, then forgets the presses and keys of it.
  void run_frame();
  // Draws the last frame to the window; false when it kept the frame on show (its pictures
  // were not ready in time).
  bool present();
  // The whole loop: frames at 60 a second until the game ends or the window closes.
  // `watch`, when given, is called after every frame shown; the loop ends when it says no.
  int run(const std::function<bool(GameWindow&)>& watch = {});
  // Ends the game the normal way (the profile is written), as closing the window does.
  void close();

  World& world();
  const FrameInput& pending_input() const { return input_; }
  SdlCanvas& canvas() { return *canvas_; }
  // Room units of a point in window coordinates, and of a touch in 0..1 coordinates.
  Point pointer_room(int wx, int wy) const;
  Point finger_room(float nx, float ny) const;
  // Draws the last frame frozen, for a dialog over it; flip() shows what was drawn.
  void present_frozen();
  void flip() { SDL_RenderPresent(renderer_); }
  bool quit_requested() const { return quit_requested_; }
  // Resizes the window as the player's drag would (for tests on the dummy driver).
  void resize_for_test(int w, int h) { SDL_SetWindowSize(window_, w, h); }
  void request_quit() { quit_requested_ = true; }
  // Full screen at the desktop's size, or back to the window (F11, Alt+Enter).
  void toggle_fullscreen();
  // Minimised, or the focus is with another window: the loop runs no frames until the
  // window is restored and has the focus again.
  bool frames_held() const { return minimised_ || !focused_; }
  void note_window_event(const SDL_WindowEvent& e);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  FrameInput input_;
  TapRun taps_;
  bool quit_requested_ = false;
  bool focused_ = true, minimised_ = false, redraw_held_ = false;
  bool prewarm_started_ = false;
};

// The game in a window, as the player starts it, with the assets of `asset_dir` (empty: where
// the binary finds them) and `watch` called after every frame shown (see GameWindow::run).
int run_window(const Options& options, const std::string& asset_dir,
               const std::function<bool(GameWindow&)>& watch);

}  // namespace lq
