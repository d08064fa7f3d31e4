#include "content/dump.h"

#include <nlohmann/json.hpp>

#include "content/poem_bank.h"
#include "content/portrait_bank.h"
#include "content/typed_bank.h"

namespace lq {

namespace {

nlohmann::ordered_json portrait_json() {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const PortraitLevel& level : portrait_bank()) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const PortraitItem& item : level.items) {
      nlohmann::ordered_json it;
      it["portrait"] = item.portrait;
      it["choices"] = {item.choices[0], item.choices[1], item.choices[2], item.choices[3]};
      it["correct"] = item.correct;
      it["fifty"] = {item.fifty[0], item.fifty[1], item.fifty[2], item.fifty[3]};
      // The writer the portrait shows, as the source line names them.
      const PortraitKind* writer = portrait_kind(item.portrait);
      it["full_name"] = writer ? writer->full_name : "";
      it["years"] = writer ? writer->years : "";
      it["known_for"] = writer ? writer->known_for : "";
      items.push_back(std::move(it));
    }
    nlohmann::ordered_json l;
    l["level"] = level.level;
    l["screen"] = level.screen;
    l["lvl_next"] = level.lvl_next;
    l["items"] = std::move(items);
    out.push_back(std::move(l));
  }
  return out;
}

nlohmann::ordered_json typed_json() {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const TypedLevel& level : typed_bank()) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const TypedItem& item : level.items) {
      nlohmann::ordered_json it;
      it["text"] = item.text;
      it["true_text"] = item.true_text;
      it["true_text2"] = item.true_text2;
      it["note"] = item.note ? item.note : "";
      items.push_back(std::move(it));
    }
    nlohmann::ordered_json l;
    l["level"] = level.level;
    l["screen"] = level.screen;
    l["lvl_next"] = level.lvl_next;
    l["items"] = std::move(items);
    out.push_back(std::move(l));
  }
  return out;
}

}  // namespace

std::string dump_content_json() {
  nlohmann::ordered_json poem = nlohmann::ordered_json::array();
  for (const PoemLevel& level : poem_bank()) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const PoemItem& item : level.items) {
      nlohmann::ordered_json it;
      it["text"] = item.text;
      it["choices"] = {item.choices[0], item.choices[1], item.choices[2], item.choices[3]};
      it["correct"] = item.correct;
      it["blanked"] = {item.blanked[0], item.blanked[1]};
      it["title"] = item.title;
      it["first_line"] = item.first_line;
      it["year"] = item.year;
      it["poet"] = item.poet;
      items.push_back(std::move(it));
    }
    nlohmann::ordered_json l;
    l["level"] = level.level;
    l["screen"] = level.screen;
    l["lvl_next"] = level.lvl_next;
    l["items"] = std::move(items);
    poem.push_back(std::move(l));
  }
  nlohmann::ordered_json doc;
  doc["poem"] = std::move(poem);
  doc["portrait"] = portrait_json();
  doc["typed"] = typed_json();
  return doc.dump(1) + "\n";
}

}  // namespace lq
