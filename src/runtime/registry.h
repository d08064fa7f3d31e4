// The names the game knows: element kinds (with their families) and screens (with layouts).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace lq {

struct Element;
class World;

class Registry {
 public:
  using Factory = std::function<std::unique_ptr<Element>()>;
  using Layout = std::function<void(World&)>;

  // Both refuse a name given twice (std::logic_error naming it).
  void add_kind(const std::string& name, Factory factory, const std::string& family = "");
  void add_screen(const std::string& name, Layout layout);

  template <class T>
  void add(const std::string& name, const std::string& family = "") {
    add_kind(
        name, [] { return std::make_unique<T>(); }, family);
  }

  // The same, with a line on the kind's role for the list of kinds (litquiz --list-kinds).
  void define_kind(const std::string& name, const std::string& role, Factory factory,
                   const std::string& family = "");
  template <class T>
  void define(const std::string& name, const std::string& role, const std::string& family = "") {
    define_kind(
        name, role, [] { return std::make_unique<T>(); }, family);
    note_type(typeid(T), name);
  }
  // The one kind defined with type T, for the world's typed lookups (world.exists<T>()); a
  // type defined under several names has none: std::logic_error.
  const std::string& kind_of(std::type_index type) const;
  const std::string& role(const std::string& kind) const;    // "" for none
  const std::string& family(const std::string& kind) const;  // "" for none

  bool has_kind(const std::string& name) const;  // a kind or a family name
  bool has_screen(const std::string& name) const { return screens_.count(name) > 0; }
  std::unique_ptr<Element> make(const std::string& name) const;  // null for unknown names
  const Layout* layout(const std::string& screen) const;
  std::vector<std::string> kind_names() const;
  std::vector<std::string> screen_names() const;

 private:
  struct Kind {
    Factory factory;
    std::string family;
    std::string role;
  };
  void note_type(std::type_index type, const std::string& name);

  std::map<std::string, Kind> kinds_;
  std::unordered_map<std::type_index, std::string> kind_of_type_;  // "" for a type of several kinds
  std::map<std::string, Layout> screens_;
};

}  // namespace lq
