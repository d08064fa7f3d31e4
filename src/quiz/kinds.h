// The quiz folder's names: its element kinds and its level screens, mode by mode.
#pragma once

namespace lq {

class Registry;
class World;
enum class Mode;

void register_quiz_kinds(Registry& registry);  // all of them, calling the ones below
void register_typed_kinds(Registry& registry);
void register_portrait_kinds(Registry& registry);

void register_quiz_screens(Registry& registry);  // every mode's level screens
// A typed-answer level's screen.
void typed_level(World& w, int level);
void register_review_kinds(Registry& registry);
void register_review_screens(Registry& registry);

// The typed-answer inputs under the question board: the word and its letter keys, the
// prompt and the field. A typed level and a review round lay them out alike.
void create_typed_inputs(World& w);

}  // namespace lq
