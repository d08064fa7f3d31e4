// Any bytes as a file of the picture cache, and a good file cut short or changed where the
// fuzzer says: the cache gives back the picture it wrote, exactly, or nothing (and the file
// goes, to be made again); a file it refused is never trusted later.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/picture_cache.h"
#include "support.h"

namespace {

constexpr uint64_t kHash = 0x1234abcd5678ef90ULL;
constexpr int kFrame = 2, kW = 9, kH = 7;

lq::Pixels picture() {
  lq::Pixels p;
  p.w = kW;
  p.h = kH;
  p.data = std::shared_ptr<uint32_t[]>(new uint32_t[size_t(kW) * kH]);
  for (int i = 0; i < kW * kH; ++i) p.data[size_t(i)] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
  p.opaque = true;
  return p;
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static lq::test::TempDir dir;
  static const lq::Pixels good = picture();
  lq::PictureDiskCache cache(dir.path());
  const std::string path = cache.path_for(kHash, kFrame, kW, kH);
  if (!cache.write(kHash, kFrame, kW, kH, good)) std::abort();
  const std::string whole = read(path);
  // The first byte says what to do: use the bytes as the file, or cut or change the good one.
  std::string bytes;
  const uint8_t op = size ? data[0] : 0;
  const std::string rest(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0);
  if (op < 0x40) {
    bytes = rest;
  } else if (op < 0x80) {
    bytes = whole.substr(0, rest.empty() ? 0 : (uint8_t(rest[0]) * 7) % (whole.size() + 1));
  } else {
    bytes = whole;
    for (size_t i = 0; i + 1 < rest.size(); i += 2) bytes[uint8_t(rest[i]) * 3 % bytes.size()] ^= rest[i + 1];
  }
  write(path, bytes);
  auto got = cache.read(kHash, kFrame, kW, kH);
  if (got) {
    // Trusted only when it is the picture itself.
    if (got->w != kW || got->h != kH || !got->data) std::abort();
    if (std::memcmp(got->data.get(), good.data.get(), good.bytes()) != 0) std::abort();
  } else {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) std::abort();  // refused files go
    if (cache.has(kHash, kFrame, kW, kH)) std::abort();
  }
  return 0;
}
