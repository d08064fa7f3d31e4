#include "save/shop_file.h"

#include <cmath>
#include <string>
#include <string_view>

#include "runtime/world.h"

namespace lq {

// The cards are reached through their field tables, so the file needs nothing of the shop.
namespace {

constexpr const char* kFile = "shop.ini";
constexpr const char* kSection = "SHOP";

struct Key {
  const char* name;
  const char* item;
};
// Read and written in this order.
constexpr Key kKeys[] = {
    {"live", "o_live"},   {"snext", "o_snext"},    {"timedeleted", "o_timedel"},
    {"stime", "o_stime"}, {"smoney", "o_smoney2"}, {"opodsk", "o_podsk"},
};

}  // namespace

void load_shop_file(World& world) {
  auto file = world.storage().open(kFile);
  for (const auto& k : kKeys) {
    Element* item = world.find(k.item);
    if (!item) continue;
    long long v = file.read_number(kSection, k.name, 0);
    ElementFields fields = item->all_fields();
    // Only 0 and 1 mean anything; a hand-edited value puts the card back on sale.
    if (const auto* f = find_field(fields, "clos")) f->set(*item, double(v == 1 ? 1 : 0));
  }
  file.close();
}

bool save_shop_file(World& world) {
  auto file = world.storage().open(kFile);
  for (const auto& k : kKeys) {
    Element* item = world.find(k.item);
    if (!item) continue;
    ElementFields fields = item->all_fields();
    if (const auto* f = find_field(fields, "clos"))
      file.write_text(kSection, k.name, std::to_string(std::llround(as_number(f->get(*item)))));
  }
  return file.close();
}

bool clear_shop_file(World& world) {
  auto file = world.storage().open(kFile);
  for (const auto& k : kKeys) file.write_text(kSection, k.name, "0");
  return file.close();
}

bool shop_file_says_bought(World& world, const char* item) {
  auto file = world.storage().open(kFile);
  bool bought = false;
  for (const auto& k : kKeys)
    if (std::string_view(k.item) == item) bought = file.read_number(kSection, k.name, 0) == 1;
  file.close();
  return bought;
}

}  // namespace lq
