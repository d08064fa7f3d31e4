// The quiz folder's names: its element kinds and its level screens.
#pragma once

namespace lq {

class Registry;

void register_quiz_kinds(Registry& registry);
void register_quiz_screens(Registry& registry);

}  // namespace lq
