// litquiz: a literature quiz.
#include <SDL.h>  // on Android, SDL's own entry point calls this main

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "content/dump.h"
#include "game/game.h"
#include "game/kind_list.h"
#include "platform/app.h"
#include "runtime/registry.h"

int main(int argc, char** argv) {
  lq::Options o;
  std::string window = "1280x720";
  bool dump = false, list_kinds = false;
  CLI::App app{"Литературная викторина: a literature quiz", "litquiz"};
  app.add_flag("--fullscreen", o.fullscreen, "Run full screen");
  app.add_option("--window", window, "Window size WxH (default 1280x720, resizable)");
  app.add_option("--data-dir", o.data_dir,
                 "Folder for the saved progress (default: the per-user data folder)");
  app.add_flag("--debug-keys", o.debug_keys, "Turn on the debug keys (Space skips, Down arrow unlocks)");
  app.add_flag("--headless", o.headless, "Run with no window, driven by scenario scripts");
  app.add_option("--script", o.scripts, "Scenario script to run headless (may be given several times)");
  app.add_option("--seed", o.seed, "Seed for every random choice (default 1)");
  app.add_flag("--no-ads", o.no_ads, "No house adverts on the desktop");
  app.add_flag("--dump-content", dump, "Print every built-in question bank as JSON and exit");
  app.add_flag("--list-kinds", list_kinds, "Print every element kind with its C++ type and role, and exit");
  CLI11_PARSE(app, argc, argv);

  if (dump) {
    std::cout << lq::dump_content_json();
    return 0;
  }
  if (list_kinds) {
    lq::Registry registry;
    lq::register_game(registry);
    std::cout << lq::kinds_document(registry);
    return 0;
  }
  int w = 0, h = 0, used = 0;
  // The whole text is two numbers and an x: "1280x720x5" or "1280x720 junk" is refused.
  if (std::sscanf(window.c_str(), "%dx%d%n", &w, &h, &used) != 2 || size_t(used) != window.size() ||
      window.find_first_not_of("0123456789x") != std::string::npos || w < 160 || h < 90 || w > 16384 ||
      h > 16384) {
    std::cerr << "litquiz: --window wants WxH, e.g. 1280x720 (from 160x90 to 16384x16384), not \"" << window
              << "\"\n";
    return 2;
  }
  o.window_w = w;
  o.window_h = h;
  if (o.headless) return lq::run_headless(o);
  if (!o.scripts.empty()) {
    std::cerr << "litquiz: --script needs --headless\n";
    return 2;
  }
  return lq::run_window(o);
}
