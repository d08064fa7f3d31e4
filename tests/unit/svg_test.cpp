// Every picture must be drawable by the game's SVG rasterizer: nothing it ignores or greys out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/pictures.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// What in an SVG the game's rasterizer (nanosvg, through SDL2_image) would draw wrong or
// not at all; empty when the picture is fine.
std::vector<std::string> svg_problems(const std::string& svg) {
  static const std::regex forbidden_tag(
      "<\\s*(use|clipPath|mask|filter|text|tspan|style|pattern|image|foreignObject)\\b");
  static const std::regex functional_colour("rgba?\\(|hsla?\\(");
  static const std::regex css_class("\\bclass\\s*=");
  static const std::regex gradient("<(linear|radial)Gradient\\b[^>]*>");
  // Colours as attributes or style properties; only hex, none and gradient references draw.
  static const std::regex colour("\\b(fill|stroke|stop-color|color)\\s*(=\\s*\"|:\\s*)([^\";]*)");
  static const std::regex good_colour("\\s*(#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|none|url\\(#[^)]+\\))\\s*");
  // Group opacity is applied to each child, so overlapping children darken.
  static const std::regex group_opacity("<g\\b[^>]*\\bopacity\\s*=");
  std::vector<std::string> out;
  if (std::regex_search(svg, forbidden_tag)) out.push_back("an element the rasterizer ignores");
  if (std::regex_search(svg, functional_colour)) out.push_back("an rgb()/hsl() colour");
  if (std::regex_search(svg, css_class)) out.push_back("a CSS class");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradient); it != std::sregex_iterator(); ++it)
    if (it->str().find("userSpaceOnUse") == std::string::npos) out.push_back("a gradient in 0-1 fractions");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), colour); it != std::sregex_iterator(); ++it)
    if (!std::regex_match((*it)[3].str(), good_colour)) out.push_back("the colour " + (*it)[3].str());
  if (std::regex_search(svg, group_opacity)) out.push_back("opacity on a group");
  double w = 0, h = 0;
  if (!lq::read_svg_size(svg, w, h)) out.push_back("no width and height");
  if (svg.size() >= 30 * 1024) out.push_back("30 KB or more");
  return out;
}

// Each check catches what it is there for.
TEST(Pictures, TheChecksCatchWhatTheRasterizerGetsWrong) {
  const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">";
  struct Case {
    std::string body;
    bool fine;
  } cases[] = {
      {"<path d=\"M0 0H5\" fill=\"#2b2118\" stroke=\"none\"/>", true},
      {"<path fill=\"url(#g1)\" stroke=\"#fff\"/>", true},
      {"<path style=\"fill:#abcdef;stroke:#123\"/>", true},
      {"<path fill=\"grey\"/>", false},
      {"<path stroke=\"darkred\"/>", false},
      {"<stop offset=\"0\" stop-color=\"white\"/>", false},
      {"<path style=\"fill:navy\"/>", false},
      {"<path fill=\"rgba(0,0,0,0.5)\"/>", false},
      {"<g opacity=\"0.5\"><path fill=\"#000\"/></g>", false},
      {"<g transform=\"translate(1 1)\"><path fill=\"#000\" opacity=\"0.5\"/></g>", true},
      {"<use href=\"#a\"/>", false},
      {"<linearGradient id=\"a\" x1=\"0\" x2=\"1\"/>", false},
      {"<linearGradient id=\"a\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"9\"/>", true},
      {"<path d=\"" + std::string(31 * 1024, '0') + "\" fill=\"#000\"/>", false},
  };
  for (const auto& c : cases) {
    auto problems = svg_problems(head + c.body + "</svg>");
    EXPECT_EQ(problems.empty(), c.fine) << c.body.substr(0, 80) << ": " << testing::PrintToString(problems);
  }
}

TEST(Pictures, EverySvgUsesOnlyWhatTheRasterizerDraws) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(LITQUIZ_SOURCE_ASSETS)) {
    if (entry.path().extension() != ".svg") continue;
    ++count;
    EXPECT_EQ(svg_problems(read(entry.path())), std::vector<std::string>{})
        << entry.path().filename().string();
  }
  EXPECT_GT(count, 0);
}

TEST(Pictures, CatalogueKnowsFramesAndSizes) {
  lq::PictureCatalog catalog;
  ASSERT_TRUE(catalog.load_dir(LITQUIZ_SOURCE_ASSETS));
  const char* needed[] = {"s_bg",    "s_board",  "s_answer", "s_pero",   "s_pero4",  "s_true",
                          "s_false", "s_dalee",  "s_table3", "s_table8", "s_closed", "s_lentochka",
                          "s_paper", "s_dalee2", "s_back",   "s_button", "s_dialog", "s_dialog_btn"};
  for (const char* n : needed) EXPECT_NE(catalog.find(n), nullptr) << n;
  for (int level = 1; level <= 18; ++level)
    EXPECT_NE(catalog.find("s_" + std::to_string(level)), nullptr) << level;
  for (int t = 120; t <= 131; ++t) EXPECT_NE(catalog.find("s_toast" + std::to_string(t)), nullptr) << t;
  for (const char* hint : {"s_pod1", "s_50", "s_next"}) {
    const auto* info = catalog.find(hint);
    ASSERT_NE(info, nullptr) << hint;
    EXPECT_EQ(info->frame_files.size(), 2u) << hint << ": available and used looks";
  }
  // Level looks are pictures of their own, not frames of one "s".
  EXPECT_EQ(catalog.find("s"), nullptr);
}

}  // namespace
