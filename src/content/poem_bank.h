// The poem bank: 18 levels of 10 poem openings, each with four authors to choose from.
#pragma once
#include <array>
#include <span>
#include <string>

namespace lq {

struct PoemItem {
  const char* text;  // the opening lines, "#" between lines
  std::array<const char*, 4> choices;
  int correct;                 // 1..4
  std::array<int, 2> blanked;  // the two wrong positions the fifty-fifty empties, 1..4
};

struct PoemLevel {
  int level;
  const char* screen;
  int lvl_next;
  std::array<PoemItem, 10> items;
};

// Every level of the bank, in order; a level not written yet is simply absent.
std::span<const PoemLevel> poem_bank();
const PoemLevel* poem_level_for_screen(const std::string& screen);

}  // namespace lq
