// The portrait mode's kinds: its controller and one portrait kind a writer's face, all of
// the o_por family.
#include <memory>

#include "content/portrait_bank.h"
#include "quiz/kinds.h"
#include "quiz/portrait_controller.h"
#include "runtime/registry.h"

namespace lq {

void register_portrait_kinds(Registry& registry) {
  registry.add<PortraitController>("o_sys3");
  for (const PortraitKind& writer : portrait_kinds())
    registry.add_kind(
        writer.kind,
        [&writer] {
          auto e = std::make_unique<PortraitPicture>();
          e->writer = &writer;
          return e;
        },
        "o_por");
}

}  // namespace lq
