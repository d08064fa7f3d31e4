// The typed-answer mode's kinds.
#include "quiz/kinds.h"
#include "runtime/registry.h"

namespace lq {

void register_typed_kinds(Registry&) {}

}  // namespace lq
