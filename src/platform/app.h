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
  bool no_ads = false;  // the house adverts that stand in for the advertising service, off
};

int run_window(const Options& options);
int run_headless(const Options& options);

// The asset folder for this binary (beside it, under the install prefix, or the build's);
// empty, with `error` saying where it looked or what is missing, when there is none whole.
std::string locate_assets(std::string& error);

}  // namespace lq
