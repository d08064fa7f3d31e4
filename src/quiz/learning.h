// Play feeds the review deck and the statistics: every question settled in a level counts
// once, and a miss (a wrong answer, a time-out, a reveal, a skip) puts the question in the
// deck, in box 1.
#pragma once
#include <string>

#include "common/modes.h"
#include "review/learning.h"

namespace lq {

class World;
struct QuizController;

// The calendar day taken as today: the script's `settings.today` when it is a date, else
// the local date. A day, not a date (see review/deck.h).
int learning_today(const World& world);
// The game's deck and statistics; null in a world without a game (some unit tests).
Learning* learning(const World& world);

// A question of a level settled in play: right at the first try, or missed.
void count_in_play(World& world, Mode mode, int level, int index, bool right);
// The same for the controller's question on show; once a question, and not behind a panel
// that ends the level (the player is not playing what goes on there).
void count_in_play(World& world, QuizController& sys, bool right);
void count_level_completed(World& world, Mode mode, int level);

// The files, at every screen end, when the game goes to the background and at its end.
void load_learning(World& world);
bool save_learning(World& world);

}  // namespace lq
