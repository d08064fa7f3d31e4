// Any text as a scenario script: it runs, or is refused as a script error, never a fault.
#include <cstdint>
#include <sstream>
#include <string>

#include "common/style.h"
#include "host/script.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2000) return 0;
  static lq::ApproxMetrics metrics(lq::game_fonts());
  lq::ScriptOptions options;
  options.max_frames = 2000;  // a script may ask for a day of frames; the fuzzer has no day
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  int status = lq::run_script(lq::test::source_assets(), metrics, options, nullptr, "fuzz.scn", in, out);
  return status >= 0 && status <= 2 ? 0 : 0;
}
