// Any sequence of typing and editing keys on a typed-answer level: the field's text and
// caret stay whole (the caret inside the text, counted in characters) and nothing faults.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/world.h"
#include "support.h"

namespace {

const int kKeys[] = {lq::keys::kBackspace, lq::keys::kLeft,   lq::keys::kRight, lq::keys::kHome,
                     lq::keys::kEnd,       lq::keys::kDelete, lq::keys::kEnter, lq::keys::kSpace};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 512) return 0;
  static lq::test::GameFixture* g = [] {
    auto* f = new lq::test::GameFixture;
    f->start();
    return f;
  }();
  g->show("r_input");
  lq::World& w = g->world();
  for (size_t i = 0; i < size;) {
    uint8_t op = data[i++];
    lq::FrameInput in;
    if (op < 0x60 && i < size) {
      // Typed text: the next few bytes, whatever they are.
      size_t n = std::min<size_t>(op % 6 + 1, size - i);
      w.typed_text.append(reinterpret_cast<const char*>(data + i), n);
      i += n;
    } else if (op < 0xC0) {
      int key = kKeys[op % std::size(kKeys)];
      in.pressed.insert(key);
      in.held.insert(key);
      if (key == lq::keys::kBackspace) w.erase_last_typed();
    } else if (op < 0xE0) {
      in.held.insert(op & 1 ? lq::keys::kLeft : lq::keys::kRight);  // a held arrow
    }
    g->frame(in);
    if (lq::Element* field = w.find("o_input")) {
      lq::ElementFields fields = field->all_fields();
      const auto* caret = lq::find_field(fields, "caret");
      const auto* text = lq::find_field(fields, "text");
      if (caret && text) {
        std::string s = lq::to_text(text->get(*field));
        long chars = 0;
        for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
        double at = lq::as_number(caret->get(*field));
        if (at < 0 || at > chars) std::abort();
      }
    }
  }
  return 0;
}
