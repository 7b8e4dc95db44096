/*
 * Describes level replay's bundles as fixed rows and keeps a handler for each bundle that has been
 * asked for. A load request makes the handler on first use, wires its hooks to this object's
 * callbacks and then runs it; later requests reuse it. The rows are function statics that outlive
 * the handlers referring to them. The hooks capture this object's address, so it must stay in
 * place once a handler exists.
 */
#include "events/levelreplay/LevelReplayBundles.h"

#include <array>
#include <string_view>
#include <utility>

#include "content/paths/AwsUrl.h"
#include "engine/core/Log.h"
#include "events/levelreplay/LevelReplayData.h"
#include "events/levelreplay/LevelReplayKeys.h"
#include "state/global/GlobalTypes.h"

namespace events::levelreplay {

namespace {

namespace aws = ::Corvane::Tarvello::AWS;
using events::bundles::EventBundleHandler;

constexpr const char* kBundleTag = "[LR Asset Bundle] ";
// What a bundle's saved version reads before any bundle came.
constexpr const char* kUnheldBundleRowVersion = "V_0.1";

// The street is a template parameter because a row stores a plain function pointer, which cannot
// carry a captured street number.
template <int Street>
std::string PostCardAddress(std::string_view version) {
  return aws::LevelReplayabilityPostCardBundleURL(static_cast<CityStateID>(Street)).GetURL(version);
}

// The postcard rows: their file names and version keys live as long as the
// rows, which the handlers hold by reference.
struct PostCardRows {
  std::array<std::string, kStreets> files;
  std::array<std::string, kStreets> keyNames;
  std::vector<SavedKey> keys;
  std::vector<events::bundles::EventBundleMember> members;

  PostCardRows() {
    // Builds a table in which entry n is the address function made for street n, turning the
    // run-time index of the loop below into the matching compile-time one.
    constexpr auto kAddresses = []<size_t... I>(std::index_sequence<I...>) {
      return std::array<std::string (*)(std::string_view), kStreets>{&PostCardAddress<static_cast<int>(I)>...};
    }
    (std::make_index_sequence<kStreets>{});
    // The rows keep pointers to elements of keys, so the vector must not grow past this
    // reservation: a reallocation would leave the earlier pointers dangling. For the same reason,
    // and because of the c_str pointers into files, a PostCardRows must not be copied or moved.
    keys.reserve(kStreets);
    members.reserve(kStreets);
    for (int street = 0; street < kStreets; ++street) {
      const auto at = static_cast<size_t>(street);
      // Street 7 gets the file name ending in "postcardcity_7", and its version key ends in 7 as
      // well.
      files[at] = "LevelReplayability/PostCardAssets/postcardcity_" + std::to_string(street);
      keyNames[at] = std::string(kPostCardBundleVersionFamily.prefix) + std::to_string(street);
      keys.emplace_back(keyNames[at], kPostCardBundleVersionFamily.scope);
      members.push_back({"level replay postcard", &keys.back(), kUnheldBundleRowVersion, files[at].c_str(),
                         "LevelReplayability/PostCardAssets/", kAddresses[at], false});
    }
  }
};

const PostCardRows& Rows() {
  // Built on the first call and kept until the program ends, so references to its members stay
  // valid.
  static const PostCardRows rows;
  return rows;
}

}  // namespace

const events::bundles::EventBundleMember& EventBundleMember() {
  static const events::bundles::EventBundleMember member{
      "level replay",
      &kEventBundleVersionKey,
      kUnheldBundleRowVersion,
      "LevelReplayability/EventAssets/eventassets",
      "LevelReplayability/EventAssets/",
      [](std::string_view version) { return aws::LevelReplayabilityEventBundleURL().GetURL(version); },
      false};
  return member;
}

const events::bundles::EventBundleMember* PostCardBundleMember(int street) {
  // The range is checked before the cast, which would turn a negative street into a huge index.
  if (street < 0 || street >= kStreets) return nullptr;
  return &Rows().members[static_cast<size_t>(street)];
}

LevelReplayBundles::LevelReplayBundles(std::function<std::string()> eventVersion,
                                       std::function<std::string(int)> postCardVersion)
    : eventVersion_(std::move(eventVersion)), postCardVersion_(std::move(postCardVersion)) {}

void LevelReplayBundles::LoadEventAssets() {
  if (!eventAsset_) {
    eventAsset_ = std::make_unique<EventBundleHandler>(EventBundleMember(), eventVersion_);
    // The hook is set before the load below is started, so a hand-over during that very call is
    // still heard. Pictures are registered before the callback runs, so listeners can already draw
    // them.
    eventAsset_->afterHandOver = [this] {
      const int pictures = eventAsset_->RegisterPictures();
      engine::Log::Info(std::string(kBundleTag) + "the event bundle is in (" + std::to_string(pictures) + " pictures)");
      if (onEventAssetLoaded) onEventAssetLoaded();
    };
  }
  // The event bundle never shows a popup: nothing waits on it on screen.
  eventAsset_->LoadEventBundle(true);
}

// An unknown street gives null. A street whose bundle is in gets its handler back at once, without
// a new load and so without another onPostCardLoaded; callers must not wait for that callback in
// this case. Otherwise the handler is run, and the returned pointer may still have no bundle. The
// map owns the handler.
EventBundleHandler* LevelReplayBundles::TryLoadingPostcardAssetBundle(int street, bool loadInBg) {
  const events::bundles::EventBundleMember* member = PostCardBundleMember(street);
  if (!member) return nullptr;
  auto found = postCardAssets_.find(street);
  if (found == postCardAssets_.end()) {
    auto handler = std::make_unique<EventBundleHandler>(*member, [this, street] { return postCardVersion_(street); });
    // The raw pointer stays good after the unique_ptr moves into the map, since the move changes
    // the owner and not the handler's address.
    EventBundleHandler* raw = handler.get();
    raw->afterHandOver = [this, raw, street] {
      raw->RegisterPictures();
      if (onPostCardLoaded) onPostCardLoaded(street);
    };
    raw->showDownloadPanel = [this, street] {
      // The outer callback is looked up when the moment comes, so it may be set or replaced after
      // the handler was made.
      if (showDownloadPanel) showDownloadPanel(street);
    };
    raw->showNoInternetPanel = [this, street] {
      if (showNoInternetPanel) showNoInternetPanel(street);
    };
    raw->progress += engine::Delegate<float>([this, street](float value) {
      if (downloadProgress) downloadProgress(street, value);
    });
    found = postCardAssets_.emplace(street, std::move(handler)).first;
  } else if (found->second->bundleData) {
    return found->second.get();
  }
  found->second->LoadEventBundle(loadInBg);
  return found->second.get();
}

// A handler can exist while its bundle is still on the way, so finding one is not enough.
bool LevelReplayBundles::IsPostCardAssetLoaded(int street) const {
  const auto found = postCardAssets_.find(street);
  return found != postCardAssets_.end() && found->second->bundleData != nullptr;
}

// Only looks up: unlike TryLoadingPostcardAssetBundle, it neither makes a handler nor starts a
// load.
EventBundleHandler* LevelReplayBundles::GetPostcardAssetBundle(int street) {
  const auto found = postCardAssets_.find(street);
  return found == postCardAssets_.end() ? nullptr : found->second.get();
}

// A street without a handler is ignored. The handler stays in the map after a stop, so a later
// request runs the same one again.
void LevelReplayBundles::StopPostCardDownload(int street) {
  if (EventBundleHandler* handler = GetPostcardAssetBundle(street)) handler->StopDownload();
}

}  // namespace events::levelreplay
