// The list of every registered element kind: its C++ type and its role, as a Markdown page
// (litquiz --list-kinds; docs/kinds.md is its output).
#pragma once
#include <string>

namespace lq {

class Registry;

std::string kinds_document(const Registry& registry);

}  // namespace lq
