#include "runtime/registry.h"

#include <stdexcept>

#include "runtime/element.h"

namespace lq {

void Registry::add_kind(const std::string& name, Factory factory, const std::string& family) {
  if (kinds_.count(name)) throw std::logic_error("element kind registered twice: " + name);
  kinds_[name] = Kind{std::move(factory), family, ""};
}

void Registry::define_kind(const std::string& name, const std::string& role, Factory factory,
                           const std::string& family) {
  add_kind(name, std::move(factory), family);
  kinds_[name].role = role;
}

void Registry::note_type(std::type_index type, const std::string& name) {
  auto [it, fresh] = kind_of_type_.emplace(type, name);
  if (!fresh) it->second.clear();
}

const std::string& Registry::kind_of(std::type_index type) const {
  auto it = kind_of_type_.find(type);
  if (it == kind_of_type_.end() || it->second.empty())
    throw std::logic_error(std::string("no single element kind of type ") + type.name());
  return it->second;
}

const std::string& Registry::role(const std::string& kind) const {
  static const std::string none;
  auto it = kinds_.find(kind);
  return it == kinds_.end() ? none : it->second.role;
}

const std::string& Registry::family(const std::string& kind) const {
  static const std::string none;
  auto it = kinds_.find(kind);
  return it == kinds_.end() ? none : it->second.family;
}

void Registry::add_screen(const std::string& name, Layout layout) {
  if (screens_.count(name)) throw std::logic_error("screen registered twice: " + name);
  screens_[name] = std::move(layout);
}

bool Registry::has_kind(const std::string& name) const {
  if (kinds_.count(name)) return true;
  for (const auto& [n, k] : kinds_)
    if (k.family == name) return true;
  return false;
}

std::unique_ptr<Element> Registry::make(const std::string& name) const {
  auto it = kinds_.find(name);
  if (it == kinds_.end()) return nullptr;
  auto e = it->second.factory();
  e->kind = name;
  e->family = it->second.family;
  return e;
}

const Registry::Layout* Registry::layout(const std::string& screen) const {
  auto it = screens_.find(screen);
  return it == screens_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::kind_names() const {
  std::vector<std::string> out;
  for (const auto& [n, k] : kinds_) out.push_back(n);
  return out;
}

std::vector<std::string> Registry::screen_names() const {
  std::vector<std::string> out;
  for (const auto& [n, l] : screens_) out.push_back(n);
  return out;
}

}  // namespace lq
