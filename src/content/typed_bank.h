// The typed-answer bank: 18 levels of questions about writers, characters, works, places and
// literary terms, each answered with one word.
//
// How the typed-answer controller uses it: on a level screen it finds the level with
// typed_level_for_screen(), publishes items[otvet] while otvet < items.size(), and completes
// the level when otvet reaches items.size() (the completion index). Screens that are not
// typed-answer levels have no entry: the lookup returns nullptr.
#pragma once
#include <span>
#include <string>

namespace lq {

// One question and its two accepted answers. A submitted word is right when it equals
// `true_text` or `true_text2` character for character (case and "ё" included); nothing else
// is accepted. `true_text` is what the answer-reveal hint shows.
//
// The pairs come in a few shapes:
//   "Пушкин" / "пушкин"    a name: capitalised, and the same in lower case (most items);
//   "Гринёв" / "гринев"    a word spelled with "ё": the right spelling capitalised, and the
//                          lower-case form with "е" that the letter keys can type;
//   "рифма" / "рифма"      a common word or a term: lower case only;
//   "шинель" / "Шинель"    a thing that is also a title: lower case, then the title;
//   "хокку" / "хайку"      two accepted words (two spellings or two names of one thing).
// Every item has at least one answer written only in the 32 lower-case letters of the
// on-screen keyboard ("а" to "я" without "ё"). No answer holds a blank, a hyphen or "#".
struct TypedItem {
  const char* text;        // the question; "#" is a line break, and it starts with one or two
  const char* true_text;   // the first accepted answer, shown by the reveal hint
  const char* true_text2;  // the second accepted answer
  // A one-line note on the answer, shown after a right answer or a reveal: for a writer the
  // full name, years and a work; for a character who they are and where from; for a work its
  // kind, author and year; for a term a short definition or example. At most 70 characters,
  // no "#" (it is never broken into lines).
  const char* note;
};

struct TypedLevel {
  int level;                         // 1 to 18
  const char* screen;                // "r_input" for level 1, "r_input2" … "r_input18"
  int lvl_next;                      // the level that completing this one opens (level + 1); the last
                                     // level shows its own number and opens nothing
  std::span<const TypedItem> items;  // in play order, addressed by otvet from 0
};

// All 18 levels, in order.
std::span<const TypedLevel> typed_bank();
// The level played on `screen`, or nullptr when the screen is not a typed-answer level.
const TypedLevel* typed_level_for_screen(const std::string& screen);

}  // namespace lq
