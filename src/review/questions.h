// The questions of the three banks as the review deck and the statistics know them: a
// stable id from the mode and a hash of the question's text, so that reordering a bank
// keeps the deck, and the writer a miss is counted against.
#pragma once
#include <string>

#include "common/modes.h"

namespace lq {

struct PoemItem;
struct TypedItem;
struct PortraitItem;

// The mode's name ("poem-", "typed-", "portrait-") and sixteen hex digits of a 64-bit FNV-1a hash of the
// question's text. A portrait question's text is its portrait and its four names.
std::string question_id(Mode mode, const std::string& text);
std::string question_id(const PoemItem& item);
std::string question_id(const TypedItem& item);
std::string question_id(const PortraitItem& item);

// Where a question stands in its bank.
struct BankQuestion {
  Mode mode = Mode::Poem;
  int level = 0;  // 1 to 18
  int index = 0;  // from 0 within the level
  const PoemItem* poem = nullptr;
  const TypedItem* typed = nullptr;
  const PortraitItem* portrait = nullptr;
};

std::string question_id(const BankQuestion& q);

// The question an id names, or null when no question has it any more (its text changed).
const BankQuestion* find_bank_question(const std::string& id);
// The question on `level` of `mode` at `index`, or null.
const BankQuestion* bank_question(Mode mode, int level, int index);

// The writer a miss of this question counts against: the poet, the portrait's writer, and
// in the typed mode the writer a question asks for by name ("" for a character, a work or
// a term). Full names, as the source lines give them.
std::string question_writer(const BankQuestion& q);

}  // namespace lq
