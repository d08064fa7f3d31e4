// Running the game: in a window, or headless under a scenario script.
#pragma once
#include <string>
#include <vector>

namespace lq {

struct Options {
  bool fullscreen = false;
  int window_w = 1280, window_h = 720;
  std::string data_dir;  // empty: the per-user data folder (window) or a fresh temporary one (headless)
  bool debug_keys = false;
  bool headless = false;
  std::vector<std::string> scripts;
  unsigned seed = 1;
};

int run_window(const Options& options);
int run_headless(const Options& options);
// The game's own SDL dialog, drawn over the frozen frame.
}  // namespace lq
