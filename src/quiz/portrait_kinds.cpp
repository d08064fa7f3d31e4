// The portrait mode's kinds.
#include "quiz/kinds.h"
#include "runtime/registry.h"

namespace lq {

void register_portrait_kinds(Registry&) {}

}  // namespace lq
