// Every picture must be drawable by the game's SVG rasterizer: nothing it ignores or greys out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "runtime/pictures.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Pictures, EverySvgUsesOnlyWhatTheRasterizerDraws) {
  const std::regex forbidden_tag("<\\s*(use|clipPath|mask|filter|text|tspan|style|pattern|image|foreignObject)\\b");
  const std::regex forbidden_colour("rgba?\\(|hsla?\\(");
  const std::regex css_class("\\bclass\\s*=");
  const std::regex fraction_gradient("<(linear|radial)Gradient\\b[^>]*>");
  int count = 0;
  for (const auto& entry : fs::directory_iterator(LITQUIZ_SOURCE_ASSETS)) {
    if (entry.path().extension() != ".svg") continue;
    ++count;
    std::string svg = read(entry.path());
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_FALSE(std::regex_search(svg, forbidden_tag));
    EXPECT_FALSE(std::regex_search(svg, forbidden_colour));
    EXPECT_FALSE(std::regex_search(svg, css_class));
    // Gradients in absolute coordinates (or percentages): bare 0-1 fractions come out flat.
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), fraction_gradient); it != std::sregex_iterator(); ++it)
      EXPECT_NE(it->str().find("userSpaceOnUse"), std::string::npos) << it->str();
    double w = 0, h = 0;
    EXPECT_TRUE(lq::read_svg_size(svg, w, h)) << "width and height set";
    EXPECT_LT(svg.size(), 60000u) << "pictures stay small";
  }
  EXPECT_GT(count, 0);
}

TEST(Pictures, CatalogueKnowsFramesAndSizes) {
  lq::PictureCatalog catalog;
  ASSERT_TRUE(catalog.load_dir(LITQUIZ_SOURCE_ASSETS));
  const char* needed[] = {"s_bg", "s_board", "s_answer", "s_pero", "s_pero4", "s_true", "s_false",
                          "s_dalee", "s_table3", "s_table8", "s_closed", "s_lentochka", "s_paper",
                          "s_dalee2", "s_back", "s_button", "s_dialog", "s_dialog_btn"};
  for (const char* n : needed) EXPECT_NE(catalog.find(n), nullptr) << n;
  for (int level = 1; level <= 18; ++level) EXPECT_NE(catalog.find("s_" + std::to_string(level)), nullptr) << level;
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
