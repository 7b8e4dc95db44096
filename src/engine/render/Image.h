#pragma once
// An RGBA image in memory (8 bits a channel, rows top to bottom), and PNG files.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int w, int h, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  Rgba& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Rgba* data() { return pixels_.data(); }
  const Rgba* data() const { return pixels_.data(); }
  void Fill(Rgba c);

  // PNG files; false (and a warning in the log) on failure.
  static bool LoadPng(const std::string& path, Image& out);
  static bool DecodePng(std::span<const uint8_t> bytes, Image& out);
  // The size a PNG's header gives, read without decoding its pixels; false
  // (and a warning) where DecodePng would refuse the header. Pixels that are
  // broken past the header show only when they are decoded.
  static bool ReadPngSize(std::span<const uint8_t> bytes, int& width, int& height);
  bool SavePng(const std::string& path) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace engine
