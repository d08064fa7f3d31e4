// The portrait mode's kinds: its controller and one portrait kind a writer's face, all of
// the o_por family.
#include <memory>

#include "content/portrait_bank.h"
#include "quiz/kinds.h"
#include "quiz/portrait_controller.h"
#include "runtime/registry.h"

namespace lq {

void register_portrait_kinds(Registry& registry) {
  registry.define<PortraitController>("o_sys3", "the portrait level's controller");
  for (const PortraitKind& writer : portrait_kinds())
    registry.define_kind(
        writer.kind, std::string("the portrait of ") + writer.name,
        [&writer] {
          auto e = std::make_unique<PortraitPicture>();
          e->writer = &writer;
          return e;
        },
        "o_por");
}

}  // namespace lq
