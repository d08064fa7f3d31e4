#include "common/global_state.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace lq {

namespace {

using G = GlobalState;
constexpr const char* kProfile = "global.ini";
constexpr const char* kSection = "GLOBAL";
// A flag is 0 or 1; a count is never negative; a question has at least one second. Coins
// and answers may grow for years (two thousand million is far past any play); the things
// bought or pressed a few at a time stop at a million; a question at an hour.
constexpr long long kCountMax = kCoinsMax;
constexpr long long kStockMax = 1000000LL;
constexpr long long kSecondsMax = 3600LL;

constexpr StoredField flag(const char* key, int G::*member, int start = 0) {
  return {kProfile, kSection, key, member, start, start, 0, 1};
}
constexpr StoredField count(const char* key, int G::*member, int start, int absent,
                            long long max = kCountMax) {
  return {kProfile, kSection, key, member, start, absent, 0, max};
}

// "book4" is kept too, so an earned badge survives a restart. "sound" came later: a file
// without it reads as on, and older readers pass over it.
constexpr StoredField kStored[] = {
    count("money", &G::money, 0, 0),
    count("money_curr", &G::money_curr, 10, 10, kStockMax),
    {kProfile, kSection, "time_curr", &G::time_curr, 20, 20, 1, kSecondsMax},
    flag("pero", &G::pero),
    count("next", &G::next, 1, 1, kStockMax),
    count("otvet_all", &G::otvet_all, 0, 0),
    count("otvet_pod", &G::otvet_pod, 10, 5, kStockMax),  // a first start has five reveals
    flag("time_del", &G::time_del),
    count("shop", &G::shop, 0, 0, kStockMax),
    flag("steam", &G::steam, 1),
    flag("dost_true", &G::dost_true, 1),
    count("podsk", &G::podsk, 0, 0, kStockMax),
    flag("google_play", &G::google_play, 1),
    flag("book", &G::book),
    flag("book2", &G::book2),
    flag("book3", &G::book3),
    flag("book4", &G::book4),
    flag("lamp", &G::lamp),
    flag("talmin", &G::talmin),
    flag("goransky", &G::goransky),
    flag("liventsov", &G::liventsov),
    flag("brimzov", &G::brimzov),
    flag("dt", &G::dt),
    flag("dt2", &G::dt2),
    flag("mon", &G::mon),
    flag("steam_talmin", &G::steam_talmin),
    flag("steam_brimzov", &G::steam_brimzov),
    flag("steam_liventsov", &G::steam_liventsov),
    flag("steam_goransky", &G::steam_goransky),
    flag("sound", &G::sound, 1),
    count("money_pending", &G::money_pending, 0, 0),
};

}  // namespace

std::span<const StoredField> stored_fields() { return kStored; }

const StoredField* stored_field(const char* key) {
  for (const StoredField& f : kStored)
    if (std::string_view(f.key) == key) return &f;
  return nullptr;
}

void GlobalState::reset() {
  for (const StoredField& f : kStored) this->*f.member = f.start;
}

const FieldList<GlobalState>& GlobalState::fields() {
  static const FieldList<GlobalState> list = [] {
    FieldList<GlobalState> l;
    for (const StoredField& f : kStored) l.push_back(field<G>(f.key, f.member));
    l.push_back(field<G>("display_width", &G::display_width));
    l.push_back(field<G>("display_height", &G::display_height));
    return l;
  }();
  return list;
}

int saturating_add(int value, long long delta, long long lo, long long hi) {
  // Both fit in 64 bits with room to spare: an int and a delta the game holds in an int or
  // a stored field's range.
  long long v = (long long)value + std::clamp(delta, -(1LL << 40), 1LL << 40);
  return int(std::clamp(v, lo, hi));
}

void GlobalState::add(int GlobalState::*member, long long delta) {
  for (const StoredField& f : kStored)
    if (f.member == member) {
      this->*member = saturating_add(this->*member, delta, f.min, f.max);
      return;
    }
  this->*member = saturating_add(this->*member, delta, INT_MIN, INT_MAX);
}

int* GlobalState::stored(const char* key) {
  const StoredField* f = stored_field(key);
  return f ? &(this->*f->member) : nullptr;
}

}  // namespace lq
