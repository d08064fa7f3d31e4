#include "common/global_state.h"

#include <string_view>

namespace lq {

void GlobalState::reset() {
  int w = display_width, h = display_height;
  *this = GlobalState{};
  display_width = w;
  display_height = h;
}

const FieldList<GlobalState>& GlobalState::fields() {
  using G = GlobalState;
  static const FieldList<GlobalState> list = {
      field<G>("money", &G::money),
      field<G>("money_curr", &G::money_curr),
      field<G>("time_curr", &G::time_curr),
      field<G>("pero", &G::pero),
      field<G>("next", &G::next),
      field<G>("otvet_all", &G::otvet_all),
      field<G>("otvet_pod", &G::otvet_pod),
      field<G>("time_del", &G::time_del),
      field<G>("shop", &G::shop),
      field<G>("steam", &G::steam),
      field<G>("podsk", &G::podsk),
      field<G>("sound", &G::sound),
      field<G>("book", &G::book),
      field<G>("book2", &G::book2),
      field<G>("book3", &G::book3),
      field<G>("book4", &G::book4),
      field<G>("lamp", &G::lamp),
      field<G>("talmin", &G::talmin),
      field<G>("goransky", &G::goransky),
      field<G>("liventsov", &G::liventsov),
      field<G>("brimzov", &G::brimzov),
      field<G>("dt", &G::dt),
      field<G>("dt2", &G::dt2),
      field<G>("mon", &G::mon),
      field<G>("steam_liventsov", &G::steam_liventsov),
      field<G>("steam_goransky", &G::steam_goransky),
      field<G>("steam_talmin", &G::steam_talmin),
      field<G>("steam_brimzov", &G::steam_brimzov),
      field<G>("display_width", &G::display_width),
      field<G>("display_height", &G::display_height),
  };
  return list;
}

int* GlobalState::flag(const char* name) {
  struct Entry {
    const char* name;
    int GlobalState::*member;
  };
  using G = GlobalState;
  static const Entry entries[] = {
      {"book", &G::book},         {"book2", &G::book2},
      {"book3", &G::book3},       {"book4", &G::book4},
      {"lamp", &G::lamp},         {"talmin", &G::talmin},
      {"goransky", &G::goransky}, {"liventsov", &G::liventsov},
      {"brimzov", &G::brimzov},   {"dt", &G::dt},
      {"dt2", &G::dt2},           {"mon", &G::mon},
  };
  for (const auto& e : entries)
    if (std::string_view(e.name) == name) return &(this->*e.member);
  return nullptr;
}

}  // namespace lq
