// Running scenario scripts against the real game, with no window.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "host/host.h"
#include "runtime/draw_list.h"

namespace lq {

// A dialog drawn over a screenshot, for looking at the dialogs.
struct DialogOverlay {
  std::string text;
  bool question = true;
};

// What only a renderer can do for a script: save a picture of a frame.
class ScriptScreens {
 public:
  virtual ~ScriptScreens() = default;
  // Throws std::runtime_error when the picture cannot be made or written.
  virtual void screenshot(const DrawList& frame, const std::string& file, int w, int h,
                          const DialogOverlay* dialog) = 0;
};

struct ScriptOptions {
  std::string data_dir;  // empty: a fresh temporary folder a script, removed afterwards
  unsigned seed = 1;
  int display_w = 1280, display_h = 720;
  long long max_frames = -1;  // a script that would run more frames is a script error; -1: no bound
};

// Runs one script: 0 when every expectation held, 1 at the first that failed, 2 when the
// script cannot be read or run. Failures are written to `out`.
int run_script(const GameAssets& assets, TextMetrics& metrics, const ScriptOptions& options,
               ScriptScreens* screens, const std::string& name, std::istream& in, std::ostream& out);
// Runs each file in a fresh game; ends with "N passed, M failed"; returns the worst status.
int run_script_files(const GameAssets& assets, TextMetrics& metrics, const ScriptOptions& options,
                     ScriptScreens* screens, const std::vector<std::string>& files, std::ostream& out);

}  // namespace lq
