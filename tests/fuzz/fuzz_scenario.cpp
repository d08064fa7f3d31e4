// Any text as a scenario script: it runs, or is refused as a script error, never a fault. Its
// verdict is one of the three exit codes, a failure names the line it stopped at, and a script
// that passes still fails at an expectation that cannot hold.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/style.h"
#include "host/script.h"
#include "support.h"

namespace {

std::vector<std::string> lines_of(const std::string& script) {
  std::vector<std::string> lines;
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int run(const std::string& script, std::string& out) {
  static lq::ApproxMetrics metrics(lq::game_fonts());
  lq::ScriptOptions options;
  options.max_frames = 2000;  // a script may ask for a day of frames; the fuzzer has no day
  std::istringstream in(script);
  std::ostringstream said;
  int status = lq::run_script(lq::test::source_assets(), metrics, options, nullptr, "fuzz.scn", in, said);
  out = said.str();
  if (status < 0 || status > 2) std::abort();
  return status;
}

// Whether the failure names line n and quotes it: "fuzz.scn:N: LINE: ..." at the start of a
// line of what was written (printed values may come before it).
bool names_line(const std::string& out, size_t n, const std::vector<std::string>& lines) {
  std::string said = "fuzz.scn:" + std::to_string(n) + ": " + lines[n - 1] + ": ";
  for (size_t at = out.find(said); at != std::string::npos; at = out.find(said, at + 1))
    if (at == 0 || out[at - 1] == '\n') return true;
  return false;
}

// A failure says where: at one of the script's lines, or about the whole script.
void check_failure(const std::string& out, const std::vector<std::string>& lines) {
  for (size_t n = 1; n <= lines.size(); ++n)
    if (names_line(out, n, lines)) return;
  if (out.find("fuzz.scn: ") == std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2000) return 0;
  std::string script(reinterpret_cast<const char*>(data), size);
  std::string out;
  int status = run(script, out);
  if (status != 0) {
    check_failure(out, lines_of(script));
    return 0;
  }
  // The game is either running or ended, so one of these two lines fails, and it is named.
  if (!script.empty() && script.back() != '\n') script += '\n';
  script += "expect running\nexpect ended\n";
  std::vector<std::string> lines = lines_of(script);
  if (run(script, out) != 1) std::abort();
  size_t n = lines.size();
  if (!names_line(out, n - 1, lines) && !names_line(out, n, lines)) std::abort();
  return 0;
}
