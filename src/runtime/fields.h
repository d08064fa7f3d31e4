// Fields by name: each kind lists its fields once; the INI files, the scenario runner and
// debugging all go through the same table.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace lq {

template <class Owner>
struct FieldDesc {
  std::string name;
  std::function<Value(const Owner&)> get;
  std::function<bool(Owner&, const Value&)> set;
};

template <class Owner>
using FieldList = std::vector<FieldDesc<Owner>>;

// A field of a struct Derived (derived from Owner, or Owner itself).
template <class Owner, class Derived, class M>
FieldDesc<Owner> field(std::string name, M Derived::*member) {
  return {std::move(name),
          [member](const Owner& o) { return to_value(static_cast<const Derived&>(o).*member); },
          [member](Owner& o, const Value& v) { return from_value(v, static_cast<Derived&>(o).*member); }};
}

template <class Owner>
const FieldDesc<Owner>* find_field(const FieldList<Owner>& list, const std::string& name) {
  for (const auto& f : list)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace lq
