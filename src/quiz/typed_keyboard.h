// The letter keyboard of the typed-answer levels: 32 letter keys, delete, done and the page
// key, all working on the word o_word. Page 1 stands in the rows of a Russian typewriter
// (ЙЦУКЕН), page 2 in the order of the alphabet; every key works on either page.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "runtime/element.h"

namespace lq {

class Registry;

// The word being spelled.
struct SpelledWord : Element {
  std::string word;
  int symbol = 0;    // the word's length in letters, as of the latest update
  int keyboard = 1;  // the page: 1 typewriter rows, 2 alphabet

  void on_create(World&) override { layer = 5; }
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

// A key drawn as a small leather plate; its area is its own rectangle, not a picture's.
struct KeyCap : Element {
  KeyCap() { focusable = true; }
  double width = 0, height = 0;  // x, y is the key's centre
  int lit = 0;                   // frames left of the pressed look

  bool area(const PictureCatalog&, Rect& out) const override;
  void on_create(World&) override { place(1); }
  void on_step(World& world) override;
  // Where the key stands on `page`.
  virtual void place(int page) = 0;

 protected:
  void press() { lit = 8; }
  void draw_cap(Canvas& canvas) const;
  void draw_label(World& world, Canvas& canvas, const std::string& text, const char* font) const;
};

// One letter key: adds its letter, in lower case, unless the wrong-answer overlay shows.
struct LetterKey : KeyCap {
  std::string letter;
  void place(int page) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// Takes the last letter off the word.
struct DeleteKey : KeyCap {
  void place(int page) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// Submits the word to the answer test.
struct DoneKey : KeyCap {
  void place(int page) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// Turns the page: typewriter rows or the alphabet.
struct PageKey : KeyCap {
  void place(int page) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// The letter keys' kinds and letters, in the order of the alphabet.
struct LetterKeyName {
  const char* kind;
  const char* letter;
};
std::span<const LetterKeyName> letter_keys();

// The rectangle of a key standing at column `col` (in key pitches, halves allowed) of row
// `row` (0 at the top), `cols` pitches wide and `rows` rows high.
Rect key_rect(double col, int row, double cols = 1, int rows = 1);
// Where `letter` stands on `page`.
Rect letter_rect(std::string_view letter, int page);

void register_keyboard_kinds(Registry& registry);

}  // namespace lq
