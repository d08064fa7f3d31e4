#include <SDL.h>

#include "host/host.h"
#include "platform/app.h"

namespace lq {

std::string locate_assets(std::string& error) {
  std::string base;
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  }
  std::string dir = find_asset_dir(base);
  if (dir.empty()) {
    error = "cannot find the game's pictures and fonts; looked in:";
    for (const auto& c : asset_dir_candidates(base)) error += "\n  " + c;
    return {};
  }
  if (!check_asset_dir(dir, error)) return {};
  return dir;
}

}  // namespace lq
