// One frame's input, in the plain form the platform hands to the world.
#pragma once
#include <set>
#include <string>
#include <vector>

namespace lq {

// Key codes as the game uses them.
namespace keys {
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kDelete = 46;
constexpr int kTab = 9;
constexpr int kBackTab = 0x109;  // Shift+Tab
constexpr int kF11 = 0x17a;      // full screen on and off (also Alt+Enter)
}  // namespace keys

// Game-controller buttons, as SDL's game-controller API names them.
namespace pad {
enum Button { kA = 1, kB, kX, kY, kStart, kBack, kUp, kDown, kLeft, kRight };
}  // namespace pad

struct Point {
  double x = 0, y = 0;
};

// A press of the pointer or a touch. `clicks` counts the presses of one quick run at one
// spot, this one included, as the system counts a double click: 2 for its second press.
struct Press : Point {
  int clicks = 1;
};

struct FrameInput {
  std::vector<Press> presses;  // pointer presses and touches, room units
  std::set<int> held;          // keys down now
  std::set<int> pressed;       // keys that went down this frame
  std::set<int> pad_pressed;   // game-controller buttons that went down this frame (pad::)
  bool has_pointer = false;    // where the pointer is (for hover effects)
  Point pointer;
};

}  // namespace lq
