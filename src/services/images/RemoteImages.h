#pragma once
// Pictures fetched by address and kept for the run: the league board's
// player thumbnails, and any screen that shows a picture a server holds.
//
// Load(key, address, done) answers with the picture held for the key, else
// the disk copy of that address, else downloads it: one request at a time
// per key, bounded in seconds and bytes. The disk copy is named from a hash
// of the address (never the address itself, which a server chooses), in the
// cache's own folder under the persistent data folder. A reply that is not a
// PNG, or is larger than kMaxSide pixels on a side, is refused with a log
// line: the caller keeps its default picture. Only the last caller waiting
// for a key is answered.
//
// Main thread only; the answer comes in a later frame (a held picture: at
// once).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace images {

class RemoteImages {
 public:
  static constexpr double kSeconds = 10.0;
  static constexpr std::uint64_t kMaxBytes = 512u * 1024u;
  static constexpr int kMaxSide = 512;

  // The picture, or null when none came (the caller keeps its own).
  using Done = std::function<void(const engine::SpritePtr&)>;

  // folder: the disk copies' folder, relative to the persistent data folder.
  explicit RemoteImages(std::string folder);
  ~RemoteImages();

  void Load(const std::string& key, const std::string& address, Done done);
  // The picture held for the key; null while none is.
  engine::SpritePtr Held(const std::string& key) const;
  // Downloads under way.
  int InFlight() const { return static_cast<int>(waiting_.size()); }
  // The time allowed for each later download (kSeconds unless set; a value
  // that is not above zero keeps it).
  void set_seconds(double seconds) {
    if (seconds > 0) seconds_ = seconds;
  }

  // The disk copy's file name of an address: 32 hexadecimal digits and ".png".
  static std::string CopyNameOf(std::string_view address);
  // The path of an address's disk copy.
  std::string CopyPathOf(std::string_view address) const;

 private:
  void Answer(const std::string& key, const engine::SpritePtr& picture);
  engine::SpritePtr Decode(const std::string& key, std::span<const std::uint8_t> bytes, std::string_view from);

  std::string folder_;
  double seconds_ = kSeconds;
  std::map<std::string, engine::SpritePtr, std::less<>> held_;
  // The one caller waiting for each key's download.
  std::map<std::string, Done, std::less<>> waiting_;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace images
