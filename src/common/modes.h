// The modes of play, one row each. Whatever differs by mode outside a mode's own controller
// and bank is read from here: its screens, its grid and unlock flags, its level file, what
// completing a level pays and which achievements it counts towards.
#pragma once
#include <span>
#include <string>

namespace lq {

enum class Mode { Poem = 0, Typed = 1, Portrait = 2 };

// How a mode's level screen is laid out.
enum class Answering {
  Choices,  // four answer buttons under a board (or a face), a clock and feathers
  Typed,    // a question board, the letter keys and the text field
};

// Where the pieces of a four-choice level screen stand, beyond what every such screen shares.
struct ChoiceScreenLook {
  bool board;                     // the verse board (a portrait screen shows a face there)
  double answers_y1, answers_y2;  // the two rows of answer buttons
  const char* heading;            // the question over the board or face
  double heading_x, heading_y;
  const char* heading_font;
  bool heading_centred;
  double level_x, level_y;        // "Уровень N"
  double progress_x, progress_y;  // "Вопрос K из N"
  bool progress_right;            // its text ends at x (else centred on it)
};

// Completing `level` attempts the achievement whose flag is `flag`.
struct LevelAward {
  int level = 0;  // 0: none
  const char* flag = nullptr;
};

struct ModeInfo {
  Mode mode;
  const char* name;   // poem, typed, portrait
  const char* title;  // the grid's heading
  // The level screens: level 1's name, level N adding N; their controller; their bank.
  const char* level_screen;
  const char* controller;
  int (*question_count)(const std::string& screen);  // 0 for a screen the bank does not hold
  Answering answering;
  ChoiceScreenLook look;  // for Answering::Choices
  // The grid: its screen, where its back arrow leads, its buttons and their marker.
  const char* grid_screen;
  const char* grid_back;
  const char* button_prefix;  // level N's button is prefix + N
  const char* marker;         // the element whose presence shows the grid's buttons
  bool ribbons;               // levels 13, 14, 17 and 18 wear a ribbon
  // The unlock flags of levels 2..18: level N's is flag_prefix + (N - 1), but for level 2
  // when first_flag is given; the Down-arrow debug key flips that one instead of setting it.
  const char* flag_prefix;
  const char* first_flag;
  // The level-unlock file: its name, its keys (prefix + N) and the element that keeps it.
  const char* level_file;
  const char* level_key_prefix;
  const char* keeper;
  // Completing a level pays one more right answer's worth: on every level, or on level 1 only.
  bool bonus_every_level;
  LevelAward awards[2];
};

inline constexpr int kLevels = 18;  // a grid's levels; 2..18 lock

std::span<const ModeInfo> modes();
const ModeInfo& mode_info(Mode mode);

std::string level_screen(Mode mode, int level);  // r_vopros, r_vopros2 ...
std::string level_button_kind(Mode mode, int level);
std::string unlock_flag_name(Mode mode, int level);  // closed6, vclosed6, vvclosed1 ...
// The mode whose level screen `screen` is, and the level; false for other screens.
bool parse_level_screen(const std::string& screen, Mode& mode, int& level);
// The mode whose grid `screen` is; null for other screens.
const ModeInfo* mode_of_grid(const std::string& screen);

}  // namespace lq
