#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/RegisteredPlaceholders.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"

namespace engine {

Sprite::Sprite(std::string name, ImagePtr image, float pixelsPerUnit, Vector2 pivot)
    : name_(std::move(name)),
      image_(std::move(image)),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      pivot_(pivot) {
  if (image_ && !image_->empty()) {
    widthPx_ = image_->width();
    heightPx_ = image_->height();
  } else {
    image_.reset();  // an empty image draws as a placeholder of the default size
  }
  rect_ = {0, 0, static_cast<float>(widthPx_), static_cast<float>(heightPx_)};
}

Sprite::Sprite(std::string name, ImagePtr image, Rect rectPx, float pixelsPerUnit, Vector2 pivot)
    : Sprite(std::move(name), std::move(image), pixelsPerUnit, pivot) {
  if (!image_) return;
  // Keep the region inside the image so sampling never reads outside it.
  float x0 = std::clamp(rectPx.xMin(), 0.0f, static_cast<float>(image_->width()));
  float y0 = std::clamp(rectPx.yMin(), 0.0f, static_cast<float>(image_->height()));
  float x1 = std::clamp(rectPx.xMax(), x0, static_cast<float>(image_->width()));
  float y1 = std::clamp(rectPx.yMax(), y0, static_cast<float>(image_->height()));
  int w = static_cast<int>(x1 - x0);
  int h = static_cast<int>(y1 - y0);
  if (w <= 0 || h <= 0) return;  // a degenerate region keeps the whole image
  rect_ = {x0, y0, static_cast<float>(w), static_cast<float>(h)};
  widthPx_ = w;
  heightPx_ = h;
}

Sprite::Sprite(std::string name, int widthPx, int heightPx, Decoder decode, float pixelsPerUnit, Vector2 pivot)
    : name_(std::move(name)),
      decode_(std::move(decode)),
      widthPx_(widthPx > 0 ? widthPx : 100),
      heightPx_(heightPx > 0 ? heightPx : 100),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      pivot_(pivot) {
  rect_ = {0, 0, static_cast<float>(widthPx_), static_cast<float>(heightPx_)};
}

const ImagePtr& Sprite::image() const {
  if (decode_) {
    const Decoder decode = std::move(decode_);
    decode_ = nullptr;
    ImagePtr image = decode();
    // The size was promised before the pixels came; pixels of another size
    // would be sampled outside their image.
    if (image && (image->width() != widthPx_ || image->height() != heightPx_)) {
      Log::Warning("Sprite \"" + name_ + "\" decoded at " + std::to_string(image->width()) + "x" +
                   std::to_string(image->height()) + ", not the " + std::to_string(widthPx_) + "x" +
                   std::to_string(heightPx_) + " its header gave; it draws as a placeholder");
      image.reset();
    }
    image_ = std::move(image);
  }
  return image_;
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name, int widthPx, int heightPx) {
  auto s = std::make_shared<Sprite>(std::move(name), nullptr);
  s->widthPx_ = widthPx > 0 ? widthPx : 100;
  s->heightPx_ = heightPx > 0 ? heightPx : 100;
  s->rect_ = {0, 0, static_cast<float>(s->widthPx_), static_cast<float>(s->heightPx_)};
  return s;
}

namespace {

struct SpriteCache {
  std::map<std::string, SpritePtr, std::less<>> registered;
  std::map<std::string, SpritePtr, std::less<>> loaded;        // from files
  std::map<std::string, SpritePtr, std::less<>> placeholders;  // made by Get
  std::set<std::string, std::less<>> missing;                  // no file: don't ask the disk again
  std::string folder;                                          // empty: the assets folder's sprites
};

SpriteCache& Cache() {
  static SpriteCache cache;
  return cache;
}

// Sprite names come from data (saved games, downloaded configuration); a name
// must not be able to name a file outside the sprites folder.
bool SafeFileName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string Folder() {
  SpriteCache& c = Cache();
  return c.folder.empty() ? Paths::assetsPath() + "/sprites" : c.folder;
}

SpritePtr LoadFromFile(std::string_view name) {
  SpriteCache& c = Cache();
  if (auto it = c.loaded.find(name); it != c.loaded.end()) return it->second;
  if (c.missing.count(name) || !SafeFileName(name)) return nullptr;
  std::string path = Folder() + "/" + std::string(name) + ".png";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    c.missing.emplace(name);
    return nullptr;
  }
  // The file is read now and only its header looked at; its pixels are
  // decoded when the sprite is first drawn, and the bytes go then.
  std::optional<std::vector<uint8_t>> read = File::TryReadAllBytes(path);
  auto bytes = std::make_shared<std::vector<uint8_t>>(read ? std::move(*read) : std::vector<uint8_t>());
  int width = 0, height = 0;
  if (!read || !Image::ReadPngSize(*bytes, width, height)) {
    Log::Warning("PNG load failed: " + path);
    c.missing.emplace(name);  // a broken file reads as missing art
    return nullptr;
  }
  auto decode = [bytes, path]() -> ImagePtr {
    auto image = std::make_shared<Image>();
    if (Image::DecodePng(*bytes, *image)) return image;
    Log::Warning("PNG load failed: " + path);
    return nullptr;
  };
  auto sprite = std::make_shared<Sprite>(std::string(name), width, height, std::move(decode));
  c.loaded.emplace(std::string(name), sprite);
  return sprite;
}

}  // namespace

SpritePtr Sprites::Find(std::string_view name) {
  SpriteCache& c = Cache();
  if (auto it = c.registered.find(name); it != c.registered.end()) return it->second;
  return LoadFromFile(name);
}

SpritePtr Sprites::Get(std::string_view name) {
  if (SpritePtr s = Find(name)) return s;
  SpriteCache& c = Cache();
  if (auto it = c.placeholders.find(name); it != c.placeholders.end()) return it->second;
  SpritePtr p = Sprite::Placeholder(std::string(name));
  c.placeholders.emplace(std::string(name), p);
  return p;
}

void Sprites::Register(SpritePtr sprite) {
  if (!sprite) return;
  SpriteCache& c = Cache();
  const std::string& name = sprite->name();
  c.placeholders.erase(name);
  c.registered.insert_or_assign(name, std::move(sprite));
}

void Sprites::SetFolder(std::string folder) {
  SpriteCache& c = Cache();
  c.folder = std::move(folder);
  // What was found (or not) in the old folder says nothing about the new one.
  c.loaded.clear();
  c.missing.clear();
  c.placeholders.clear();
}

void Sprites::ResetForTests() { Cache() = SpriteCache{}; }

std::vector<RegisteredPlaceholder> RegisteredPlaceholders() {
  std::vector<RegisteredPlaceholder> out;
  for (const auto& [name, sprite] : Cache().registered)
    if (sprite->decoded() && !sprite->image()) out.push_back({name, sprite->widthPx(), sprite->heightPx()});
  return out;
}

}  // namespace engine
