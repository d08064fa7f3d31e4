// Every built-in bank as one JSON document, for tools outside the game.
#pragma once
#include <string>

namespace lq {

std::string dump_content_json();

}  // namespace lq
