// Contact sheets of the writers' portraits, rasterized the way the game rasterizes its
// pictures: the SVG text through SDL2_image (IMG_LoadSizedSVG_RW, nanosvg inside) at the
// picture's own proportions; the names by SDL2_ttf in PT Sans.
//
//   portrait_sheet --list tools/art/portraits/writers.tsv --assets assets --out build-portraits
//                  [--font PTS55F.ttf] [--cell 200] [--cols 10] [--only kind,kind,...]
//                  [--time [--runs 5]]
//
// Writes into --out:
//   portraits_names.png     every portrait in the list's order, its name and years under it
//   portraits_numbers.png   the same portraits in a fixed shuffled order, a number under each
//   portraits_numbers.txt   number -> name, the key to the numbered sheet
//   portraits_reader.txt    the names alone, in alphabetical order, for the reader of the
//                           numbered sheet
// --only makes just portraits_part.png of the kinds given (for a close look at a few).
// --round DIR --bank src/content/portrait_bank_data.inc [--seed N] [--per 12] makes a blind
// reading round in DIR: the portraits in a fresh random order (from --seed, or the clock),
// numbers only, split into sheet_01.png, sheet_02.png ... of at most --per portraits each;
// key.json (number -> picture -> writer, and the answer as the game spells it) and choices.txt (for each
// number the four names the game offers with that portrait, shuffled, nothing marking the right one).
// --time rasterizes every picture in --assets at the game's 1920x1080 scale (the fastest of
// --runs runs each) and prints what
// the portraits take against all the other pictures together.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Writer {
  std::string kind;   // o_por_pushkin
  std::string name;   // А. С. Пушкин
  std::string full;   // Александр Сергеевич Пушкин
  std::string years;  // 1799–1837
  std::string file;   // assets/s_por_pushkin.svg
};

const SDL_Color kInk{0x2b, 0x21, 0x18, 255};
const SDL_Color kPaper{0xf4, 0xea, 0xd5, 255};
const SDL_Color kBand{0xe8, 0xd9, 0xb5, 255};
const SDL_Color kBoard{0x3a, 0x2e, 0x24, 255};
const SDL_Color kMissing{0x9e, 0x2b, 0x25, 255};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else if (c != '\r') {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// The picture's own size from the width and height of its <svg> tag (300 x 360 if unreadable).
void svg_size(const std::string& text, double& w, double& h) {
  w = 300;
  h = 360;
  size_t start = text.find("<svg");
  if (start == std::string::npos) return;
  std::string tag = text.substr(start, text.find('>', start) - start);
  auto attr = [&](const char* name, double& v) {
    std::string key = std::string(" ") + name + "=\"";
    size_t p = tag.find(key);
    if (p == std::string::npos) return;
    double x = std::atof(tag.c_str() + p + key.size());
    if (x > 0) v = x;
  };
  attr("width", w);
  attr("height", h);
}

SDL_Surface* rasterize(const std::string& text, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

void fill(SDL_Surface* s, int x, int y, int w, int h, SDL_Color c) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

// Text centred on cx with its top at y, shrunk to fit max_w.
void label(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int cx, int y, int max_w,
           SDL_Color col) {
  if (!font || text.empty()) return;
  SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), col);
  if (!t) return;
  SDL_Rect dst{cx - t->w / 2, y, t->w, t->h};
  if (t->w > max_w) {
    dst = SDL_Rect{cx - max_w / 2, y, max_w, t->h * max_w / t->w};
    SDL_BlitScaled(t, nullptr, sheet, &dst);
  } else {
    SDL_BlitSurface(t, nullptr, sheet, &dst);
  }
  SDL_FreeSurface(t);
}

struct Sheet {
  int cols = 10;
  int cell_w = 200;
  std::string font_file;
};

// One sheet: the portraits in the given order, each with one or two lines under it.
bool make_sheet(const Sheet& opt, const std::vector<const Writer*>& order,
                const std::vector<std::pair<std::string, std::string>>& captions, const std::string& out) {
  const int pad = 12, band = 46;
  int pic_w = opt.cell_w, pic_h = int(std::lround(opt.cell_w * 1.2));
  std::vector<std::string> texts;
  for (const Writer* w : order) texts.push_back(read_file(w->file));
  if (!texts.empty()) {
    double sw, sh;
    svg_size(texts[0], sw, sh);
    pic_h = int(std::lround(opt.cell_w * sh / sw));
  }
  int cols = std::max(1, std::min(opt.cols, int(order.size())));
  int rows = (int(order.size()) + cols - 1) / cols;
  int W = pad + cols * (pic_w + pad), H = pad + rows * (pic_h + band + pad);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) return false;
  fill(sheet, 0, 0, W, H, kBoard);
  TTF_Font* big = TTF_OpenFont(opt.font_file.c_str(), std::max(10, pic_w / 10));
  TTF_Font* small = TTF_OpenFont(opt.font_file.c_str(), std::max(8, pic_w / 15));
  if (!big) std::fprintf(stderr, "font %s: %s\n", opt.font_file.c_str(), TTF_GetError());
  for (size_t i = 0; i < order.size(); ++i) {
    int x = pad + int(i % cols) * (pic_w + pad), y = pad + int(i / cols) * (pic_h + band + pad);
    fill(sheet, x, y, pic_w, pic_h, kPaper);
    if (SDL_Surface* p = rasterize(texts[i], pic_w, pic_h)) {
      SDL_Rect dst{x, y, p->w, p->h};
      SDL_BlitSurface(p, nullptr, sheet, &dst);
      SDL_FreeSurface(p);
    } else {
      fill(sheet, x + 4, y + 4, pic_w - 8, pic_h - 8, kMissing);
      std::fprintf(stderr, "no picture: %s\n", order[i]->file.c_str());
    }
    fill(sheet, x, y + pic_h, pic_w, band, kBand);
    const auto& [line1, line2] = captions[i];
    label(sheet, big, line1, x + pic_w / 2, y + pic_h + (line2.empty() ? band / 4 : 3), pic_w - 6, kInk);
    label(sheet, small, line2, x + pic_w / 2, y + pic_h + band / 2 + 2, pic_w - 6, kInk);
  }
  if (big) TTF_CloseFont(big);
  if (small) TTF_CloseFont(small);
  bool ok = IMG_SavePNG(sheet, out.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "%s: %s\n", out.c_str(), IMG_GetError());
  SDL_FreeSurface(sheet);
  if (ok) std::printf("%s: %dx%d, %zu portraits\n", out.c_str(), W, H, order.size());
  return ok;
}

// A fixed shuffle (same order every run), so the numbered sheet keeps no era or list order.
std::vector<size_t> shuffled(size_t n) {
  std::vector<size_t> idx(n);
  for (size_t i = 0; i < n; ++i) idx[i] = i;
  unsigned long long state = 0x5eed1837ULL;
  for (size_t i = n; i > 1; --i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    std::swap(idx[i - 1], idx[(state >> 33) % i]);
  }
  return idx;
}

// The four names the game offers with each portrait (its first question), from the bank's
// content file: {"o_por_x", {"a", "b", "c", "d"}, right, ...}.
// The right one is kept last, after the four.
std::map<std::string, std::vector<std::string>> bank_choices(const std::string& file) {
  std::map<std::string, std::vector<std::string>> out;
  std::string text = read_file(file);
  std::regex item(
      R"re(\{"(o_por_[a-z_0-9]+)",\s*\{"([^"]*)",\s*"([^"]*)",\s*"([^"]*)",\s*"([^"]*)"\},\s*([1-4]))re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    if (!out.count(m[1])) out[m[1]] = {m[2], m[3], m[4], m[5], m[1 + std::stoi(m[6])]};
  }
  return out;
}

std::string json_text(const std::string& s) {
  std::string o = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') o += '\\';
    o += c;
  }
  return o + "\"";
}

// A blind round: shuffled numbered sheets, the key and the choices.
bool make_round(const Sheet& opt, const std::vector<Writer>& writers, const std::string& dir,
                const std::string& bank, unsigned long long seed, int per) {
  auto choices = bank_choices(bank);
  if (choices.empty()) {
    std::fprintf(stderr, "no portrait questions read from %s\n", bank.c_str());
    return false;
  }
  std::mt19937_64 rng(seed);
  std::vector<size_t> idx(writers.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::shuffle(idx.begin(), idx.end(), rng);
  fs::create_directories(dir);
  bool ok = true;
  std::ofstream key(fs::path(dir) / "key.json");
  std::ofstream ch(fs::path(dir) / "choices.txt");
  key << "{\n";
  ch << "For each numbered portrait, the four names offered (one is right).\n\n";
  // as many sheets as --per allows, the portraits dealt evenly over them
  int sheets = int((idx.size() + per - 1) / per);
  for (int sh = 0; sh < sheets; ++sh) {
    std::vector<const Writer*> order;
    std::vector<std::pair<std::string, std::string>> caps;
    for (size_t i = idx.size() * sh / sheets; i < idx.size() * (sh + 1) / sheets; ++i) {
      const Writer& w = writers[idx[i]];
      order.push_back(&w);
      caps.emplace_back(std::to_string(i + 1), "");
      std::vector<std::string> four = choices.count(w.kind) ? choices[w.kind] : std::vector<std::string>{};
      std::string answer = four.empty() ? w.name : four.back();
      if (four.empty())
        std::fprintf(stderr, "no question shows %s\n", w.kind.c_str());
      else
        four.pop_back();
      key << "  " << json_text(std::to_string(i + 1)) << ": {\"picture\": " << json_text(w.kind.substr(6))
          << ", \"writer\": " << json_text(w.name) << ", \"answer\": " << json_text(answer)
          << ", \"full\": " << json_text(w.full) << "}" << (i + 1 < idx.size() ? ",\n" : "\n");
      std::shuffle(four.begin(), four.end(), rng);
      ch << (i + 1) << ":";
      for (size_t k = 0; k < four.size(); ++k) ch << (k ? " / " : " ") << four[k];
      ch << "\n";
    }
    char name[32];
    std::snprintf(name, sizeof name, "sheet_%02d.png", sh + 1);
    ok = make_sheet(opt, order, caps, (fs::path(dir) / name).string()) && ok;
  }
  key << "}\n";
  std::printf("round in %s: %zu portraits on %d sheets, seed %llu\n", dir.c_str(), idx.size(), sheets, seed);
  return ok;
}

// The thread's own CPU time: steadier than the wall clock on a shared machine.
double cpu_ms() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Rasterizes every picture of the assets at the game's 1920x1080 scale, the fastest of a few
// runs each, and prints the portraits' total against the others'.
void time_all(const std::string& assets, int runs) {
  const double scale = std::min(1920.0 / 1024.0, 1080.0 / 576.0);
  struct Item {
    std::string name, text;
    double ms = 0;
  };
  std::vector<Item> items;
  for (const auto& e : fs::directory_iterator(assets))
    if (e.path().extension() == ".svg")
      items.push_back({e.path().stem().string(), read_file(e.path().string())});
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
  // Every picture once per round, the rounds repeated: each picture keeps its fastest time,
  // so a slow moment of the machine does not fall on some pictures only.
  std::vector<std::pair<int, int>> sizes;
  for (auto& it : items) {
    double w, h;
    svg_size(it.text, w, h);
    sizes.emplace_back(std::max(1, int(std::lround(w * scale))), std::max(1, int(std::lround(h * scale))));
    it.ms = 1e9;
  }
  for (int run = 0; run <= runs; ++run) {
    for (size_t i = 0; i < items.size(); ++i) {
      auto& it = items[i];
      double t0 = cpu_ms();
      SDL_RWops* rw = SDL_RWFromConstMem(it.text.data(), int(it.text.size()));
      SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, sizes[i].first, sizes[i].second);
      SDL_RWclose(rw);
      double t1 = cpu_ms();
      if (s) SDL_FreeSurface(s);
      if (run > 0) it.ms = std::min(it.ms, t1 - t0);  // the first round warms up
    }
  }
  double por = 0, other = 0;
  int n_por = 0, n_other = 0;
  size_t biggest = 0;
  std::string biggest_name;
  for (auto& it : items) {
    if (it.name.rfind("s_por_", 0) == 0) {
      por += it.ms;
      ++n_por;
      if (it.text.size() > biggest) {
        biggest = it.text.size();
        biggest_name = it.name;
      }
    } else {
      other += it.ms;
      ++n_other;
    }
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.ms > b.ms; });
  std::printf("slowest at 1920x1080:\n");
  for (size_t i = 0; i < items.size() && i < 40; ++i)
    std::printf("  %-22s %7.2f ms\n", items[i].name.c_str(), items[i].ms);
  std::printf("portraits: %d pictures, %.1f ms together (largest file %s, %zu bytes)\n", n_por, por,
              biggest_name.c_str(), biggest);
  std::printf("others:    %d pictures, %.1f ms together\n", n_other, other);
}

}  // namespace

int main(int argc, char** argv) {
  std::string list = "tools/art/portraits/writers.tsv", assets = "assets", out = ".";
  std::string only, round_dir, bank = "src/content/portrait_bank_data.inc";
  unsigned long long seed = std::random_device{}() ^ (unsigned long long)std::time(nullptr);
  int per = 12;
  bool timing = false;
  int runs = 5;
  Sheet opt;
  opt.font_file = "/usr/share/fonts/truetype/paratype/PTS55F.ttf";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--list")
      list = next();
    else if (a == "--assets")
      assets = next();
    else if (a == "--out")
      out = next();
    else if (a == "--font")
      opt.font_file = next();
    else if (a == "--cell")
      opt.cell_w = std::clamp(std::atoi(next().c_str()), 40, 1200);
    else if (a == "--cols")
      opt.cols = std::clamp(std::atoi(next().c_str()), 1, 50);
    else if (a == "--only")
      only = next();
    else if (a == "--round")
      round_dir = next();
    else if (a == "--bank")
      bank = next();
    else if (a == "--seed")
      seed = std::strtoull(next().c_str(), nullptr, 10);
    else if (a == "--per")
      per = std::clamp(std::atoi(next().c_str()), 1, 100);
    else if (a == "--time")
      timing = true;
    else if (a == "--runs")
      runs = std::clamp(std::atoi(next().c_str()), 1, 100);
    else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    }
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  if (timing) {
    time_all(assets, runs);
    return 0;
  }

  std::vector<Writer> writers;
  std::ifstream in(list);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", list.c_str());
    return 1;
  }
  for (std::string line; std::getline(in, line);) {
    auto f = split(line, '\t');
    if (f.size() < 2 || f[0].rfind("o_por_", 0) != 0) continue;
    Writer w;
    w.kind = f[0];
    w.name = f[1];
    w.full = f.size() > 2 ? f[2] : "";
    w.years = f.size() > 3 ? f[3] : "";
    w.file = (fs::path(assets) / ("s_por_" + w.kind.substr(6) + ".svg")).string();
    writers.push_back(w);
  }
  fs::create_directories(out);

  if (!round_dir.empty()) {
    if (opt.cols == 10) opt.cols = 4;
    return make_round(opt, writers, round_dir, bank, seed, per) ? 0 : 1;
  }

  if (!only.empty()) {
    std::vector<const Writer*> order;
    std::vector<std::pair<std::string, std::string>> caps;
    for (const auto& k : split(only, ','))
      for (const auto& w : writers)
        if (w.kind == k || w.kind == "o_por_" + k) {
          order.push_back(&w);
          caps.emplace_back(w.name, w.kind.substr(6));
        }
    return make_sheet(opt, order, caps, (fs::path(out) / "portraits_part.png").string()) ? 0 : 1;
  }

  std::vector<const Writer*> order;
  std::vector<std::pair<std::string, std::string>> caps;
  for (const auto& w : writers) {
    order.push_back(&w);
    caps.emplace_back(w.name, w.years);
  }
  bool ok = make_sheet(opt, order, caps, (fs::path(out) / "portraits_names.png").string());

  auto idx = shuffled(writers.size());
  order.clear();
  caps.clear();
  std::ofstream key(fs::path(out) / "portraits_numbers.txt");
  for (size_t i = 0; i < idx.size(); ++i) {
    const Writer& w = writers[idx[i]];
    order.push_back(&w);
    caps.emplace_back(std::to_string(i + 1), "");
    key << (i + 1) << '\t' << w.name << '\t' << w.full << '\t' << w.kind << '\n';
  }
  ok = make_sheet(opt, order, caps, (fs::path(out) / "portraits_numbers.png").string()) && ok;

  std::vector<std::string> names;
  for (const auto& w : writers)
    if (std::find(names.begin(), names.end(), w.name) == names.end()) names.push_back(w.name);
  // Alphabetical by surname (the last word of the choice name).
  auto surname = [](const std::string& n) {
    return n.substr(n.rfind(' ') == std::string::npos ? 0 : n.rfind(' ') + 1);
  };
  std::sort(names.begin(), names.end(),
            [&](const std::string& a, const std::string& b) { return surname(a) < surname(b); });
  std::ofstream reader(fs::path(out) / "portraits_reader.txt");
  for (const auto& n : names) reader << n << '\n';
  std::printf("%zu names for the reader, key in portraits_numbers.txt\n", names.size());
  return ok ? 0 : 1;
}
