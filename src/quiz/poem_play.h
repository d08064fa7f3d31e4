// The poem bank at play: which question a poem level shows, and what completing it does.
#pragma once

namespace lq {

class World;
struct QuizController;

// Publishes the item at the controller's index (its fifty-fifty variant while the hint is on),
// or runs the level's completion when the index has reached the end.
void poem_select(World& world, QuizController& sys);

}  // namespace lq
