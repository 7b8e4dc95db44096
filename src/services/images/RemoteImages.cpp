/*
 * Serves pictures from three sources in order of cost: memory by key, disk by address, then the
 * network. Load parks the caller in waiting_, and Answer takes it out again, storing a picture
 * that came. Disk and downloaded bytes both pass through Decode, so neither source skips the
 * limits.
 */
#include "services/images/RemoteImages.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/bundle/Hash128.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Image.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"

namespace images {

RemoteImages::RemoteImages(std::string folder) : folder_(std::move(folder)) {}

RemoteImages::~RemoteImages() = default;

std::string RemoteImages::CopyNameOf(std::string_view address) {
  return engine::Hash128::Of(address).ToString() + ".png";
}

std::string RemoteImages::CopyPathOf(std::string_view address) const {
  return engine::Paths::persistentDataPath() + "/" + folder_ + "/" + CopyNameOf(address);
}

engine::SpritePtr RemoteImages::Held(const std::string& key) const {
  const auto it = held_.find(key);
  return it == held_.end() ? nullptr : it->second;
}

engine::SpritePtr RemoteImages::Decode(const std::string& key, std::span<const std::uint8_t> bytes,
                                       std::string_view from) {
  int width = 0, height = 0;
  auto image = std::make_shared<engine::Image>();
  // The tests run in order: byte count, then the size read from the PNG, then the full decode. A
  // 513-pixel-wide picture is refused before its pixels are decoded.
  if (bytes.size() > kMaxBytes || !engine::Image::ReadPngSize(bytes, width, height) || width > kMaxSide ||
      height > kMaxSide || !engine::Image::DecodePng(bytes, *image)) {
    engine::Log::Warning("[Images] The picture of " + key + " from " + std::string(from) + " is not a PNG of at most " +
                         std::to_string(kMaxSide) + " pixels a side; the default shows");
    return nullptr;
  }
  return std::make_shared<engine::Sprite>("RemoteImage_" + key, std::move(image));
}

void RemoteImages::Answer(const std::string& key, const engine::SpritePtr& picture) {
  const auto it = waiting_.find(key);
  if (it == waiting_.end()) return;
  // The entry is removed before the callback runs, so a callback may call Load for the same key
  // again. A null picture is not held, which lets that later Load try afresh.
  Done done = std::move(it->second);
  waiting_.erase(it);
  if (picture) held_[key] = picture;
  if (done) done(picture);
}

void RemoteImages::Load(const std::string& key, const std::string& address, Done done) {
  if (engine::SpritePtr held = Held(key)) {
    if (done) done(held);
    return;
  }
  if (address.empty()) {
    if (done) done(nullptr);
    return;
  }
  // Read before the assignment below, which creates the entry itself. A second Load during a
  // download replaces the first callback and sends nothing. Past this point each outcome must
  // reach Answer, or the key would stay waiting and block later loads.
  const bool underWay = waiting_.count(key) > 0;
  // The last caller is the one answered.
  waiting_[key] = std::move(done);
  if (underWay) return;

  const std::string copy = CopyPathOf(address);
  if (std::optional<std::vector<std::uint8_t>> bytes = engine::File::TryReadAllBytes(copy)) {
    if (engine::SpritePtr picture = Decode(key, *bytes, "its disk copy")) return Answer(key, picture);
    // A copy that fails to decode is dropped, and the download below can replace it.
    engine::File::Delete(copy);
  }

  auto request = engine::WebRequest::Get(address);
  request->set_bounds({seconds_, kMaxBytes});
  std::string reason;
  auto op = request->TrySendWebRequest(reason);
  if (!op) {
    engine::Log::Warning("[Images] The picture of " + key + " could not be asked for: " + reason);
    return Answer(key, nullptr);
  }
  // The reply may outlive this object: alive_ dies with it, so the weak pointer is checked before
  // any member is touched. Key and path are captured by value because the caller's strings may be
  // gone.
  op->OnCompleted([this, alive = std::weak_ptr<char>(alive_), key, copy, request](engine::AsyncOperation&) {
    if (alive.expired()) return;
    const bool ok = request->error().empty() && request->responseCode() == 200 && request->downloadHandler();
    if (!ok) {
      engine::Log::Warning("[Images] No picture of " + key + " came (" +
                           (request->error().empty() ? std::to_string(request->responseCode()) : request->error()) +
                           "); the default shows");
      return Answer(key, nullptr);
    }
    const std::vector<std::uint8_t>& bytes = request->downloadHandler()->data();
    engine::SpritePtr picture = Decode(key, bytes, "the server");
    // Only decoded pictures reach the disk, as the bytes received. A failed write costs just the
    // copy; the caller still gets the picture.
    if (picture && !(engine::Directory::CreateDirectory(engine::Path::GetDirectoryName(copy)) &&
                     engine::File::WriteAllBytes(copy, bytes)))
      engine::Log::Warning("[Images] The picture of " + key + " could not be kept on the device");
    Answer(key, picture);
  });
}

}  // namespace images
