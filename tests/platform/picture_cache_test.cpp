// Pictures made once: the disk cache reads back only what it wrote, the workers never make a
// picture twice, and the plan of screens survives a run.
#include "platform/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support.h"

namespace {

namespace fs = std::filesystem;

const std::string kAssets = LITQUIZ_BUILD_ASSETS;

lq::PictureJob job_of(const std::string& name, int w, int h) {
  lq::PictureJob j;
  j.key = name + "|0|" + std::to_string(w) + "x" + std::to_string(h);
  j.file = (fs::path(kAssets) / (name + ".svg")).string();
  j.w = w;
  j.h = h;
  return j;
}

lq::Pixels sample(int w, int h, bool opaque) {
  lq::Pixels p;
  p.w = w;
  p.h = h;
  p.opaque = opaque;
  p.data.reset(new uint32_t[size_t(w) * size_t(h)]);
  for (int i = 0; i < w * h; ++i)
    p.data[size_t(i)] = (opaque ? 0xFF000000u : 0x80000000u) | uint32_t(i * 2654435761u >> 8);
  return p;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void spit(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

TEST(PictureHash, EveryByteAndTheLengthCount) {
  std::set<uint64_t> seen;
  std::string bytes;
  for (int n = 0; n <= 70; ++n) {  // across the 8- and 32-byte steps
    EXPECT_TRUE(seen.insert(lq::hash_bytes(bytes.data(), bytes.size())).second) << "length " << n;
    bytes.push_back('\0');
  }
  std::string text(100, 'a');
  const uint64_t base = lq::hash_bytes(text.data(), text.size());
  for (size_t i = 0; i < text.size(); i += 7) {
    std::string changed = text;
    changed[i] ^= 1;
    EXPECT_NE(lq::hash_bytes(changed.data(), changed.size()), base) << "a bit of byte " << i;
  }
  EXPECT_EQ(lq::hash_bytes(text.data(), text.size()), base);
  EXPECT_NE(lq::hash_bytes(text.data(), text.size(), 1), base) << "the seed";
}

TEST(PictureDiskCache, WhatIsWrittenReadsBackOnlyForTheSameKey) {
  lq::test::TempDir dir;
  lq::PictureDiskCache disk(dir.path());
  ASSERT_TRUE(disk.usable());
  lq::Pixels px = sample(37, 21, true);
  ASSERT_TRUE(disk.write(0xABCDEF, 2, 38, 21, px));  // a pixel narrower than asked: the SVG kept its shape
  auto back = disk.read(0xABCDEF, 2, 38, 21);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 37);
  EXPECT_EQ(back->h, 21);
  EXPECT_TRUE(back->opaque);
  EXPECT_TRUE(back->from_disk);
  EXPECT_EQ(std::memcmp(back->data.get(), px.data.get(), px.bytes()), 0);
  for (auto [hash, frame, w, h] :
       {std::tuple{0xABCDEFull, 1, 38, 21}, {0xABCDEEull, 2, 38, 21}, {0xABCDEFull, 2, 38, 22}})
    EXPECT_EQ(disk.read(hash, frame, w, h), nullptr) << "another SVG, frame or size";
  EXPECT_EQ(disk.reads(), 1);
}

// Pixels that pack are kept packed, and come back exactly; noise is kept as it is.
TEST(PictureDiskCache, PacksWhatPacksAndReadsItBackExactly) {
  lq::test::TempDir dir;
  lq::PictureDiskCache disk(dir.path());
  lq::Pixels flat = sample(256, 256, true);
  for (int i = 0; i < 256 * 256; ++i) flat.data[size_t(i)] = 0xFFF4EAD5u + uint32_t(i / 4096);  // bands
  lq::Pixels noise = sample(64, 64, false);
  ASSERT_TRUE(disk.write(1, 0, 256, 256, flat));
  ASSERT_TRUE(disk.write(2, 0, 64, 64, noise));
  EXPECT_LT(fs::file_size(disk.path_for(1, 0, 256, 256)), flat.bytes() / 20);
  EXPECT_LT(fs::file_size(disk.path_for(2, 0, 64, 64)), noise.bytes() + 200);
  for (auto [hash, px] : {std::pair{1ull, &flat}, std::pair{2ull, &noise}}) {
    auto back = disk.read(hash, 0, px->w, px->h);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->bytes(), px->bytes());
    EXPECT_EQ(std::memcmp(back->data.get(), px->data.get(), px->bytes()), 0);
  }
}

// Pictures shipped with the game are read when the cache has none of its own; a damaged one
// is passed over (and the picture made anew into the cache), never deleted.
TEST(PictureDiskCache, ShippedPicturesAreReadAndNeverDeleted) {
  lq::test::TempDir shipped_dir, cache_dir;
  lq::Pixels px = sample(32, 32, true);
  ASSERT_TRUE(lq::PictureDiskCache(shipped_dir.path()).write(5, 0, 32, 32, px));
  lq::PictureDiskCache disk(cache_dir.path());
  EXPECT_FALSE(disk.has(5, 0, 32, 32));
  disk.use_shipped(shipped_dir.path());
  EXPECT_TRUE(disk.has(5, 0, 32, 32));
  auto back = disk.read(5, 0, 32, 32);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::memcmp(back->data.get(), px.data.get(), px.bytes()), 0);
  EXPECT_EQ(disk.read(6, 0, 32, 32), nullptr) << "another SVG";

  const std::string file =
      (fs::path(shipped_dir.path()) / fs::path(disk.path_for(5, 0, 32, 32)).filename()).string();
  std::string bytes = slurp(file);
  bytes[bytes.size() / 2] ^= 0x10;
  spit(file, bytes);
  EXPECT_EQ(disk.read(5, 0, 32, 32), nullptr);
  EXPECT_TRUE(fs::exists(file)) << "the game's own files are left alone";
}

// Trimmed, the folder keeps the newest files that fit; files of other programs stay.
TEST(PictureDiskCache, TrimKeepsTheNewestThatFit) {
  lq::test::TempDir dir;
  lq::PictureDiskCache disk(dir.path());
  lq::Pixels px = sample(64, 64, false);  // 16 KiB and a header each
  for (int frame = 0; frame < 5; ++frame) {
    ASSERT_TRUE(disk.write(7, frame, 64, 64, px));
    fs::last_write_time(disk.path_for(7, frame, 64, 64),
                        fs::file_time_type::clock::now() - std::chrono::hours(10 - frame));
  }
  dir.write("notes.txt", "kept");
  disk.trim(3 * 16384 + 3 * 200);
  for (int frame = 0; frame < 5; ++frame)
    EXPECT_EQ(fs::exists(disk.path_for(7, frame, 64, 64)), frame >= 2) << "frame " << frame;
  EXPECT_EQ(dir.read("notes.txt"), "kept");
  lq::PictureRasterizer rasterizer(&disk, 1);
  rasterizer.trim_disk_when_idle(1);
  for (int i = 0; i < 500 && (!rasterizer.idle() || fs::exists(disk.path_for(7, 4, 64, 64))); ++i)
    SDL_Delay(2);
  EXPECT_FALSE(fs::exists(disk.path_for(7, 4, 64, 64))) << "the workers trim once idle";
}

// Each window size keeps its own newest files within its budget: pictures made later at a
// second size do not push out the first size's, and a file is found only at its own size.
TEST(PictureDiskCache, TrimKeepsEachSizeWithinItsBudget) {
  lq::test::TempDir dir;
  lq::PictureDiskCache disk(dir.path());
  lq::Pixels px = sample(64, 64, false);
  const int kSmall = 720, kBig = 2160;
  int age = 20;
  for (int size : {kSmall, kBig})
    for (int frame = 0; frame < 4; ++frame) {
      ASSERT_TRUE(disk.write(7, frame, 64, 64, px, size));
      fs::last_write_time(disk.path_for(7, frame, 64, 64, size),
                          fs::file_time_type::clock::now() - std::chrono::hours(age--));
    }
  // Made last, but only ahead of need: the first of its size to go.
  ASSERT_TRUE(disk.write(8, 0, 64, 64, px, kSmall, true));
  EXPECT_EQ(disk.read(7, 0, 64, 64, 1080), nullptr) << "another window size";
  const uint64_t file = fs::file_size(disk.path_for(7, 0, 64, 64, kSmall));
  disk.trim(100 * file, 2 * file);
  for (int size : {kSmall, kBig})
    for (int frame = 0; frame < 4; ++frame)
      EXPECT_EQ(fs::exists(disk.path_for(7, frame, 64, 64, size)), frame >= 2)
          << "size " << size << " frame " << frame;
  EXPECT_FALSE(fs::exists(disk.path_for(8, 0, 64, 64, kSmall))) << "made ahead";
  EXPECT_NE(disk.read(7, 3, 64, 64, kSmall), nullptr);
}

// A file that is not exactly what the cache wrote is never used: it goes, and the picture
// is rasterized and written anew.
TEST(PictureDiskCache, BrokenOrForeignFilesAreIgnoredAndRewritten) {
  using Damage = std::function<void(std::string&)>;
  struct Case {
    const char* what;
    Damage damage;
  } cases[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"cut in the header", [](std::string& b) { b.resize(20); }},
      {"cut in the pixels", [](std::string& b) { b.resize(b.size() - 1); }},
      {"a byte too many", [](std::string& b) { b.push_back('x'); }},
      {"a pixel changed", [](std::string& b) { b[b.size() / 2] ^= 0x10; }},
      {"the size in the header changed", [](std::string& b) { b[36] ^= 1; }},
      {"another program's file", [](std::string& b) { b.replace(0, 4, "\x89PNG"); }},
      {"a newer version", [](std::string& b) { b[8] = 9; }},
      {"garbage", [](std::string& b) { b = std::string(4096, '\x5a'); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lq::test::TempDir dir;
    lq::PictureDiskCache disk(dir.path());
    lq::PictureJob job = job_of("s_coin", 60, 60);
    {
      lq::PictureRasterizer first(&disk, 1);
      first.request(job, 0, false);
      while (!first.idle()) SDL_Delay(1);
      ASSERT_EQ(first.rasterized(), 1);
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir.path())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    std::string bytes = slurp(files[0].string());
    c.damage(bytes);
    spit(files[0].string(), bytes);

    std::unique_ptr<lq::Pixels> px;
    {
      lq::PictureRasterizer second(&disk, 1);
      second.request(job, 0, true);
      ASSERT_TRUE(second.wait(job.key, lq::PictureRasterizer::Clock::time_point::max(), false));
      ASSERT_TRUE(second.take(job.key, px));
      ASSERT_NE(px, nullptr);
      EXPECT_FALSE(px->from_disk);
      EXPECT_EQ(second.rasterized(), 1) << "made anew";
      EXPECT_EQ(disk.rejected(), 1);
    }  // its disk copy is written by the time it is gone
    EXPECT_NE(slurp(files[0].string()), bytes) << "and written anew";

    lq::PictureRasterizer third(&disk, 1);
    third.request(job, 0, true);
    ASSERT_TRUE(third.wait(job.key, lq::PictureRasterizer::Clock::time_point::max(), false));
    ASSERT_TRUE(third.take(job.key, px));
    ASSERT_NE(px, nullptr);
    EXPECT_TRUE(px->from_disk) << "the rewritten file reads back";
    EXPECT_EQ(third.rasterized(), 0);
  }
}

// Asked for many times, by requests, waits and help from the asking thread at once, each
// picture is made once.
TEST(PictureRasterizer, APictureWantedNowIsNeverMadeTwice) {
  lq::PictureRasterizer rasterizer(nullptr, 2);
  const char* names[] = {"s_coin", "s_back",   "s_answer", "s_clock",
                         "s_lamp", "s_closed", "s_info",   "s_money"};
  int asked = 0;
  for (int round = 0; round < 3; ++round)
    for (const char* name : names) {
      lq::PictureJob job = job_of(name, 40 + round, 40 + round);
      ++asked;
      rasterizer.request(job, 5, true);
      rasterizer.request(job, 0, true);
      bool help = (asked % 2) == 0;
      ASSERT_TRUE(rasterizer.wait(job.key, lq::PictureRasterizer::Clock::time_point::max(), help));
      rasterizer.request(job, 0, true);  // finished and waiting to be taken: nothing new
      std::unique_ptr<lq::Pixels> px;
      ASSERT_TRUE(rasterizer.take(job.key, px));
      EXPECT_NE(px, nullptr);
    }
  EXPECT_EQ(rasterizer.rasterized(), asked);
  EXPECT_TRUE(rasterizer.idle());
}

// Jobs run most urgent first: what the frame needs overtakes what was asked for ahead.
TEST(PictureRasterizer, UrgentJobsRunFirst) {
  lq::PictureRasterizer rasterizer(nullptr, 1);
  std::vector<lq::PictureJob> ahead;
  for (int i = 0; i < 6; ++i) {  // each dear enough that none finishes while the test looks
    ahead.push_back(job_of("s_bg", 1600 + i, 900));
    rasterizer.request(ahead.back(), 50, true);
  }
  lq::PictureJob now = job_of("s_coin", 30, 30);
  rasterizer.request(now, 0, true);
  ASSERT_TRUE(rasterizer.wait(now.key, lq::PictureRasterizer::Clock::time_point::max(), false));
  int before = 0;
  std::unique_ptr<lq::Pixels> px;
  for (const auto& j : ahead)
    if (rasterizer.take(j.key, px)) ++before;
  EXPECT_LE(before, 1) << "at most the one already running when it was asked for";
}

// A full-screen picture is rasterized in bands on several threads; put together, it is the
// picture rasterized whole: to a colour level but for a few edge pixels a shade off, seams
// included.
TEST(PictureRasterizer, BandsPutTogetherAreThePictureWhole) {
  for (const char* name : {"s_bg_menu", "s_popup"}) {
    SCOPED_TRACE(name);
    const std::string file = (fs::path(kAssets) / (std::string(name) + ".svg")).string();
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* whole = IMG_LoadSizedSVG_RW(rw, 1920, 1080);
    SDL_RWclose(rw);
    ASSERT_NE(whole, nullptr);
    SDL_Surface* abgr = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(whole);
    lq::PictureRasterizer rasterizer(nullptr, 1);
    lq::PictureJob job = job_of(name, abgr->w, abgr->h);
    rasterizer.request(job, 0, true);
    ASSERT_TRUE(rasterizer.wait(job.key, lq::PictureRasterizer::Clock::time_point::max(), true));
    std::unique_ptr<lq::Pixels> px;
    ASSERT_TRUE(rasterizer.take(job.key, px));
    ASSERT_NE(px, nullptr);
    ASSERT_EQ(px->w, abgr->w);
    ASSERT_LE(std::abs(px->h - abgr->h), 1);
    int worst = 0, off = 0;
    for (int y = 0; y < std::min(px->h, abgr->h); ++y)
      for (int x = 0; x < px->w; ++x) {
        uint32_t a = px->data[size_t(y) * size_t(px->w) + size_t(x)];
        uint32_t b = static_cast<uint32_t*>(abgr->pixels)[y * abgr->pitch / 4 + x];
        if ((a >> 24) == 0 && (b >> 24) == 0) continue;  // no colour where nothing shows
        int d = 0;
        for (int shift = 0; shift < 32; shift += 8)
          d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        worst = std::max(worst, d);
        off += d > 2;
      }
    EXPECT_LE(worst, 16);
    EXPECT_LT(off, px->w * px->h / 10000) << "pixels more than two levels off";
    SDL_FreeSurface(abgr);
  }
}

TEST(ScreenPlan, ReadsBackWhatItLearnedAndRefusesGarbage) {
  lq::test::TempDir dir;
  lq::ScreenPlan plan;
  plan.drawn("r_menu", {"s_bg_menu", 0, 1, 1});
  plan.drawn("r_menu", {"s_pero4", 0, 1.1, 1.1});
  plan.drawn("r_menu", {"s_bg_menu", 0, 1, 1});  // once
  plan.moved("r_menu", "r_choose");
  plan.moved("r_menu", "r_shop");
  plan.moved("r_menu", "r_choose");
  ASSERT_TRUE(plan.save(dir.file("plan.txt")));
  EXPECT_FALSE(plan.dirty());

  lq::ScreenPlan back;
  ASSERT_TRUE(back.load(dir.file("plan.txt")));
  ASSERT_EQ(back.uses("r_menu").size(), 2u);
  EXPECT_EQ(back.uses("r_menu")[1].name, "s_pero4");
  EXPECT_DOUBLE_EQ(back.uses("r_menu")[1].scale_x, 1.1);
  EXPECT_EQ(back.next_screens("r_menu"), (std::vector<std::string>{"r_choose", "r_shop"}))
      << "most travelled first";
  EXPECT_TRUE(back.next_screens("r_shop").empty());

  for (const char* garbage :
       {"", "litquiz screens 2\nscreen r_menu\n", "\x00\x01\x02", "screen r_menu\nuse s_bg 0 1 1\n"}) {
    dir.write("bad.txt", garbage);
    lq::ScreenPlan bad;
    EXPECT_FALSE(bad.load(dir.file("bad.txt")));
    EXPECT_TRUE(bad.uses("r_menu").empty());
  }
  dir.write("odd.txt",
            "litquiz screens 1\nscreen r_menu\nuse s_bg -1 1 1\nuse s_bg 0 nan 1\nuse s_bg 0 1e9 1\n"
            "next r_x -4\nuse\nnext\nscreen r_menu\nuse s_bg 0 1 1\n");
  lq::ScreenPlan odd;
  ASSERT_TRUE(odd.load(dir.file("odd.txt")));
  EXPECT_EQ(odd.uses("r_menu").size(), 1u) << "only the sound line";
  EXPECT_TRUE(odd.next_screens("r_menu").empty());
}

}  // namespace
