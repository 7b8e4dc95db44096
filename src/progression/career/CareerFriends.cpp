// The friends' pictures along the career screen's level bar: the selected
// street's friends sorted into forty buckets by the level they reached, one
// of each bucket shown at its level with the picture fetched from the
// friend's address.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "core/weighted/NonRepeatingDraw.h"
#include "engine/core/Log.h"
#include "engine/net/HttpService.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "progression/career/CareerState.h"

namespace {

// A server's address for a picture is trusted only over a secure connection.
bool SecureAddress(const std::string& url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size()) return false;
  return std::equal(kScheme.begin(), kScheme.end(), url.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

void CareerState::HideFriendPictures() {
  for (auto& picture : friendPictures)
    if (engine::IsAlive(picture.get())) picture->gameObject()->SetActive(false);
}

void CareerState::SetLevelProgress(int cityID) {
  // Loads still on their way, and the pictures shown, belong to the street
  // shown before: none of them may stand on this street's bar, also offline.
  ++pictureGeneration_;
  HideFriendPictures();
  if (!MenuSystem::CheckInternetConnection()) return;
  for (auto& bucket : levelPlayerList) bucket.clear();
  for (const contracts::PlayerFbData& friendData : contracts::Get<contracts::Social>().CityFriends(cityID)) {
    SortPlayerListAccordingToLevelReached(friendData.levelReached, friendData);
    SetFriendPictures();
  }
  isPlayerSortedAccordingToLevels = true;
}

void CareerState::SortPlayerListAccordingToLevelReached(int levelReached, const contracts::PlayerFbData& playerFBData) {
  if (levelReached < 0 || levelReached >= kLevelPositions) return;
  auto& bucket = levelPlayerList[static_cast<size_t>(levelReached)];
  const bool known = std::any_of(bucket.begin(), bucket.end(),
                                 [&](const contracts::PlayerFbData& f) { return f.id == playerFBData.id; });
  if (!known) bucket.push_back(playerFBData);
}

void CareerState::SetFriendPictures() {
  auto& buckets = levelPlayerList;
  for (int b = 0; b < kLevelPositions; ++b) {
    const auto& bucket = buckets[static_cast<size_t>(b)];
    if (bucket.empty()) continue;
    size_t pick = 0;
    if (bucket.size() > 1) {
      textID_.clear();
      pick = static_cast<size_t>(GetRandomNo(0, static_cast<int>(bucket.size())));
    }
    const contracts::PlayerFbData& chosen = bucket[pick];
    StartCoroutine(ConverUrlToTexture(chosen.profilePicUrl, b, chosen.levelReached));
  }
}

engine::Routine CareerState::ConverUrlToTexture(std::string url, int index, int levelReached) {
  const int generation = pictureGeneration_;
  const std::function<void()> hide = [this, index] {
    if (index >= 0 && index < static_cast<int>(friendPictures.size()))
      if (engine::ui::Image* picture = friendPictures[static_cast<size_t>(index)].get(); engine::IsAlive(picture))
        picture->gameObject()->SetActive(false);
  };
  if (!SecureAddress(url)) {
    engine::Log::Warning("[Career] A friend's picture address is not secure; no picture: " + url);
    hide();
    co_return;
  }
  if (!engine::HttpService::Find()) {
    hide();
    co_return;
  }
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  request->set_bounds(kFriendPictureBounds);
  co_yield request->SendWebRequest();
  if (generation != pictureGeneration_) co_return;
  auto image = std::make_shared<engine::Image>();
  if (request->result() != engine::WebRequestResult::Success || !request->downloadHandler() ||
      !engine::Image::DecodePng(request->downloadHandler()->data(), *image)) {
    engine::Log::Warning("[Career] A friend's picture could not be fetched: " + url + " " + request->error());
    hide();
    co_return;
  }
  if (index < 0 || index >= static_cast<int>(friendPictures.size()) || levelReached < 0 ||
      levelReached >= static_cast<int>(levelProgressBarPositions.size()))
    co_return;
  engine::ui::Image* picture = friendPictures[static_cast<size_t>(index)].get();
  engine::Transform* anchor = levelProgressBarPositions[static_cast<size_t>(levelReached)].get();
  if (!engine::IsAlive(picture) || !anchor) co_return;
  if (engine::Transform* parent = picture->transform()->parent()) parent->gameObject()->SetActive(true);
  picture->gameObject()->SetActive(true);
  picture->transform()->SetParent(anchor, false);
  picture->transform()->set_localPosition({0, careerFbPicOffset, 0});
  picture->set_sprite(std::make_shared<engine::Sprite>("FriendPicture", image));
}

int CareerState::GetRandomNo(int min, int max) { return weighted::NonRepeatingDraw(textID_, min, max); }
