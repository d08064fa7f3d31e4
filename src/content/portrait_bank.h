// The portrait bank: 18 levels of writers' portraits, each with four names to choose from.
#pragma once
#include <array>
#include <span>
#include <string>

namespace lq {

// One portrait element kind of the o_por family and the picture it shows.
// Its source line under a verdict: full name and years, then what the writer is read for:
//   Антон Павлович Чехов (1860–1904) · «Вишнёвый сад», «Палата № 6»
struct PortraitKind {
  const char* kind;     // "o_por_chekhov"
  const char* picture;  // "s_por_chekhov"
  const char* name;     // the writer as the answer buttons name him: "А. Чехов"
  // First name, patronymic, surname ("Антон Павлович Чехов"), or the pen name readers know
  // ("Максим Горький", "Андрей Белый").
  const char* full_name = "";
  const char* years = "";      // birth and death, an en dash between: "1860–1904"
  const char* known_for = "";  // one short line, at most 40 characters: titles in «»
};

struct PortraitItem {
  const char* portrait;  // the portrait kind to show
  std::array<const char*, 4> choices;
  int correct;                       // 1..4
  std::array<const char*, 4> fifty;  // after the fifty-fifty: the answer, one rival, two ""
};

struct PortraitLevel {
  int level;
  const char* screen;
  int lvl_next;
  std::span<const PortraitItem> items;  // five, four on level 15; the completion index is the count
};

std::span<const PortraitLevel> portrait_bank();
const PortraitLevel* portrait_level_for_screen(const std::string& screen);
// Every portrait kind once, in the order of the writers' years.
std::span<const PortraitKind> portrait_kinds();
const PortraitKind* portrait_kind(const std::string& kind);

}  // namespace lq
