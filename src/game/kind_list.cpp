/*
 * Writes a Markdown table of the registered kinds by making one element of each and asking the C++
 * runtime for its type. An element lives for its own row, and no World is passed to it here.
 */
#include "game/kind_list.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "runtime/element.h"
#include "runtime/registry.h"

namespace lq {

namespace {

// The type's name as written in the game's code, without the namespace.
std::string type_name(const Element& e) {
  // Element has virtual functions, so typeid sees through the reference to the real type: "o_game"
  // gives PlayButton, not Element.
  const char* mangled = typeid(e).name();
  int status = 0;
  // The demangler's buffer comes from malloc, so std::free must release it; on failure it is null
  // and the mangled name stands in.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  if (name.starts_with("lq::")) name.erase(0, 4);
  return name;
}

}  // namespace

std::string kinds_document(const Registry& registry) {
  std::ostringstream out;
  out << "# Element kinds\n\n"
      << "Every kind the game registers, under the name its screens, scripts and files use, with\n"
      << "the C++ type that plays it and its role. Made by `litquiz --list-kinds > docs/kinds.md`;\n"
      << "a test checks that the two agree. docs/glossary.md explains the names' words.\n\n"
      << "| kind | C++ type | family | role |\n"
      << "|---|---|---|---|\n";
  for (const std::string& name : registry.kind_names()) {
    std::unique_ptr<Element> e = registry.make(name);
    const std::string& family = registry.family(name);
    out << "| `" << name << "` | `" << type_name(*e) << "` | " << (family.empty() ? "" : "`" + family + "`")
        << " | " << registry.role(name) << " |\n";
  }
  return out.str();
}

}  // namespace lq
