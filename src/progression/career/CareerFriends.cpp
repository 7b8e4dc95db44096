// The friends' pictures along the career screen's level bar: the selected
// street's friends sorted into forty buckets by the level they reached, one
// of each bucket shown at its level with the picture the social feature
// fetches from the friend's address (the same pictures as the city map's).

#include <algorithm>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "core/weighted/NonRepeatingDraw.h"
#include "engine/render/Sprite.h"
#include "progression/career/CareerState.h"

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
    ConverUrlToTexture(chosen.profilePicUrl, b, chosen.levelReached, chosen.id);
  }
}

void CareerState::ConverUrlToTexture(const std::string& url, int index, int levelReached, const std::string& friendId) {
  const int generation = pictureGeneration_;
  engine::Ref<CareerState> self(this);
  // One key per friend and level position: the same friend twice is answered twice.
  contracts::Get<contracts::Social>().LoadFriendPicture(
      friendId + "@career" + std::to_string(index), url,
      [self, generation, index, levelReached](const engine::SpritePtr& sprite) {
        CareerState* screen = self.get();
        if (!screen || generation != screen->pictureGeneration_) return;
        if (index < 0 || index >= static_cast<int>(screen->friendPictures.size())) return;
        engine::ui::Image* picture = screen->friendPictures[static_cast<size_t>(index)].get();
        if (!engine::IsAlive(picture)) return;
        if (!sprite || levelReached < 0 || levelReached >= static_cast<int>(screen->levelProgressBarPositions.size())) {
          picture->gameObject()->SetActive(false);
          return;
        }
        engine::Transform* anchor = screen->levelProgressBarPositions[static_cast<size_t>(levelReached)].get();
        if (!anchor) return;
        if (engine::Transform* parent = picture->transform()->parent()) parent->gameObject()->SetActive(true);
        picture->gameObject()->SetActive(true);
        picture->transform()->SetParent(anchor, false);
        picture->transform()->set_localPosition({0, screen->careerFbPicOffset, 0});
        picture->set_sprite(sprite);
      });
}

int CareerState::GetRandomNo(int min, int max) { return weighted::NonRepeatingDraw(textID_, min, max); }
