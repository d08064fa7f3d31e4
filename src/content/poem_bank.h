// The poem bank: 18 levels of 10 poem openings, each with four authors to choose from.
#pragma once
#include <array>
#include <span>
#include <string>

namespace lq {

// Where the lines come from, shown under a verdict as
//   «title» (year) — poet               e.g. «Парус» (1832) — Михаил Юрьевич Лермонтов
//   «title» («first_line», year) — poet e.g. «К ***» («Я помню чудное мгновенье…», 1825) — …
// The texts are stored without the guillemets: whoever shows them adds « and ». A quotation
// inside a title takes „ and “ («Я не увижу знаменитой „Федры“…»).
struct PoemItem {
  const char* text;  // the opening lines, "#" between lines
  std::array<const char*, 4> choices;
  int correct;                 // 1..4
  std::array<int, 2> blanked;  // the two wrong positions the fifty-fifty empties, 1..4
  // The title as anthologies print it. An untitled poem goes by its first line, its closing
  // comma or stop given as "…" ("Я вас любил: любовь ещё, быть может…"; "!" and "?" keep
  // their mark and take "..": "Откуда такая нежность?.."). A long title is cut after a word
  // and ends with "…".
  const char* title = "";
  // The first line, in the same form, beside a title that does not name the poem by itself
  // ("К ***", "Молитва", "Элегия", a cycle's name); "" otherwise.
  const char* first_line = "";
  // The year of writing ("1825"), or of first publication where the writing is not dated;
  // a decade ("1820-е") where the year is not known for sure.
  const char* year = "";
  // The poet's full name: first name, patronymic, surname ("Александр Сергеевич Пушкин"),
  // or the pen name readers know ("Андрей Белый").
  const char* poet = "";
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
