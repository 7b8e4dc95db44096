#include "engine/render/Image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A bogus header can claim any size; refuse sizes no art of ours reaches
// before allocating for them (16384 px a side, 64 M pixels in all).
constexpr png_uint_32 kMaxSide = 16384;
constexpr uint64_t kMaxPixels = 64ull * 1024 * 1024;

static_assert(sizeof(Rgba) == 4, "Image rows are handed to libpng as packed RGBA bytes");

}  // namespace

Image::Image(int w, int h, Rgba fill) {
  if (w <= 0 || h <= 0) return;
  width_ = w;
  height_ = h;
  pixels_.assign(static_cast<size_t>(w) * h, fill);
}

void Image::Fill(Rgba c) { std::fill(pixels_.begin(), pixels_.end(), c); }

namespace {

// Reads the header into `img`; false (with a warning, and `img` freed) when
// it is no PNG's or gives a size the decoder refuses.
bool BeginRead(std::span<const uint8_t> bytes, png_image& img) {
  if (bytes.empty()) {
    Log::Warning("PNG decode failed: no data");
    return false;
  }
  img = png_image{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
    Log::Warning(std::string("PNG decode failed: ") + img.message);
    png_image_free(&img);
    return false;
  }
  if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide ||
      static_cast<uint64_t>(img.width) * img.height > kMaxPixels) {
    Log::Warning("PNG decode failed: unsupported size " + std::to_string(img.width) + "x" + std::to_string(img.height));
    png_image_free(&img);
    return false;
  }
  return true;
}

}  // namespace

bool Image::ReadPngSize(std::span<const uint8_t> bytes, int& width, int& height) {
  png_image img{};
  if (!BeginRead(bytes, img)) return false;
  width = static_cast<int>(img.width);
  height = static_cast<int>(img.height);
  png_image_free(&img);
  return true;
}

bool Image::DecodePng(std::span<const uint8_t> bytes, Image& out) {
  png_image img{};
  if (!BeginRead(bytes, img)) return false;
  img.format = PNG_FORMAT_RGBA;
  Image decoded(static_cast<int>(img.width), static_cast<int>(img.height));
  if (!png_image_finish_read(&img, nullptr, decoded.data(), 0, nullptr)) {
    // Truncated or corrupt data: libpng reports it here and frees its state.
    Log::Warning(std::string("PNG decode failed: ") + img.message);
    png_image_free(&img);
    return false;
  }
  out = std::move(decoded);
  return true;
}

bool Image::LoadPng(const std::string& path, Image& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("PNG load failed: cannot open " + path);
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Warning("PNG load failed: cannot read " + path);
    return false;
  }
  if (!DecodePng(bytes, out)) {
    Log::Warning("PNG load failed: " + path);
    return false;
  }
  return true;
}

bool Image::SavePng(const std::string& path) const {
  if (empty()) {
    Log::Warning("PNG save failed: empty image for " + path);
    return false;
  }
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width_);
  img.height = static_cast<png_uint_32>(height_);
  img.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&img, path.c_str(), 0, pixels_.data(), 0, nullptr)) {
    Log::Warning("PNG save failed: " + path + ": " + img.message);
    png_image_free(&img);
    return false;
  }
  return true;
}

}  // namespace engine
