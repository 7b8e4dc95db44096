/*
 * Computes where friends' pictures sit on the map and which friends get them, and fans a street's
 * pile of pictures out or back. The sorter works from resting positions held in startPos, and each
 * fan or reset is measured from these and not from where a picture currently stands. A tap puts
 * every picture at rest, counts the active ones in the tapped group, then either fans that group
 * or, when isSort is already set, resets it. That count also tells the reset whether there is
 * anything to move back.
 */
#include "services/social/network/FriendPictures.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"

namespace social::network {

// Places run backwards within a street's block of three: street 1 has elements 3 to 5, and its
// place 0 is 3 * 1 + (2 - 0) = 5.
int FriendPictureElement(int street, int index) {
  if (street < 0 || index < 0 || index >= kFriendPlacesPerStreet) return -1;
  return kFriendPlacesPerStreet * street + (kFriendPlacesPerStreet - 1 - index);
}

// The blank counts towards the length: "Maria Lopez" has 11 characters and stays whole, "Maria
// Torres" has 12 and becomes "Maria T...".
std::string FriendPictureName(const std::string& firstName, const std::string& lastName) {
  const std::string name = firstName + " " + lastName;
  return name.size() >= 12 ? name.substr(0, 7) + "..." : name;
}

// Call it with index rising to maxcityfrinds - 1 for each street: only that last index clears the
// picks, so a street left early passes its picks on to the next. With a count of 0 nothing is
// drawn and the previous number is returned.
int FriendPicks::GetMyrandomNum(int cityfriendcount, int index, int maxcityfrinds) {
  for (int draw = 0; draw < cityfriendcount; ++draw) {
    randomnum_ = draw_ ? draw_(cityfriendcount) : 0;
    if (std::find(cityfriend_.begin(), cityfriend_.end(), randomnum_) == cityfriend_.end()) {
      cityfriend_.push_back(randomnum_);
      break;
    }
  }
  if (index == maxcityfrinds - 1) cityfriend_.clear();
  return randomnum_;
}

// --- The sorter ------------------------------------------------------------------------------

namespace {

engine::Transform* PictureAt(const FacebookFriendDisplaySorter& s, int i) {
  if (i < 0 || i >= static_cast<int>(s.fbFriends.size())) return nullptr;
  engine::GameObject* go = s.fbFriends[static_cast<size_t>(i)].get();
  return go ? go->transform() : nullptr;
}

void ShowLabel(const FacebookFriendDisplaySorter& s, int i, bool shown) {
  if (i < 0 || i >= static_cast<int>(s.fbFriendBgLabel.size())) return;
  if (engine::GameObject* label = s.fbFriendBgLabel[static_cast<size_t>(i)].get()) label->SetActive(shown);
}

void Tilt(engine::Transform* t, float degrees) {
  const engine::Vector3 e = t->localEulerAngles();
  t->set_localEulerAngles({e.x, e.y, degrees});
}

}  // namespace

FacebookFriendDisplaySorter* FacebookFriendDisplaySorter::Instance() {
  return engine::FindObjectOfType<FacebookFriendDisplaySorter>(true);
}

void FacebookFriendDisplaySorter::Start() {
  startPos.clear();
  for (size_t i = 0; i < fbFriends.size(); ++i) {
    engine::Transform* t = PictureAt(*this, static_cast<int>(i));
    // A missing picture still takes an entry, so startPos keeps the same indices as fbFriends.
    startPos.push_back(t ? t->localPosition() : engine::Vector3{});
  }
}

void FacebookFriendDisplaySorter::Lift(int group, bool lifted) {
  if (group < 0 || group >= static_cast<int>(groupCanvas.size())) return;
  if (engine::ui::Canvas* canvas = groupCanvas[static_cast<size_t>(group)].get()) {
    canvas->set_overrideSorting(lifted);
    if (lifted) canvas->set_sortingOrder(fannedSortingOrder);
  }
}

void FacebookFriendDisplaySorter::OnTapFbFriendPicture(int index) {
  if (maxFriendsToDisplay <= 0) return;
  // Covers a tap that comes before Start has run, or after the list changed size; the indexing
  // below relies on equal sizes.
  if (startPos.size() != fbFriends.size()) Start();
  currentIndex = index;
  for (int i = 0; i < static_cast<int>(fbFriends.size()); ++i) {
    ShowLabel(*this, i, false);
    if (engine::Transform* t = PictureAt(*this, i)) t->set_localPosition(startPos[static_cast<size_t>(i)]);
  }
  // Integer division finds the group's first element: with groups of 3, a tap on element 4 gives
  // 3, which is group 1.
  const int first = (index / maxFriendsToDisplay) * maxFriendsToDisplay;
  numberOfFriendsActive = 0;
  for (int p = first; p < first + maxFriendsToDisplay; ++p)
    if (engine::Transform* t = PictureAt(*this, p); t && t->gameObject()->activeSelf()) ++numberOfFriendsActive;
  if (isSort) {
    ReSet(currentIndex);
    return;
  }
  isSort = true;
  if (engine::GameObject* bg = bgImg.get()) bg->SetActive(true);
  Lift(first / maxFriendsToDisplay, true);
  // With offset 40, three active pictures move by -20, +20 and +60. With two, step runs -1, 0, -1,
  // so the middle element keeps its x and the outer ones move 40 to the right. A lone picture
  // stays put and only gains its label.
  int step = -1;
  for (int k = 0; k < maxFriendsToDisplay; ++k, ++step) {
    const int p = first + k;
    engine::Transform* t = PictureAt(*this, p);
    if (t && numberOfFriendsActive >= 2) {
      const engine::Vector3 at = startPos[static_cast<size_t>(p)];
      if (numberOfFriendsActive == 3) {
        t->set_localPosition({at.x + offset * static_cast<float>(step) + 20, at.y + rise, at.z});
      } else {
        if (step >= 1) step = -1;
        t->set_localPosition({at.x - offset * static_cast<float>(step), at.y + rise, at.z});
      }
      Tilt(t, 0);
    }
    ShowLabel(*this, p, true);
  }
}

void FacebookFriendDisplaySorter::ReSet(int index) {
  if (maxFriendsToDisplay <= 0) return;
  if (startPos.size() != fbFriends.size()) Start();
  const int first = (index / maxFriendsToDisplay) * maxFriendsToDisplay;
  for (int k = 0; k < maxFriendsToDisplay; ++k) {
    const int p = first + k;
    ShowLabel(*this, p, false);
    engine::Transform* t = PictureAt(*this, p);
    if (t && numberOfFriendsActive > 1) {
      t->set_localPosition(startPos[static_cast<size_t>(p)]);
      // The resting tilts of a group of three are 10, 5 and 0 degrees, from its first element to
      // its last.
      Tilt(t, 5.0f * static_cast<float>(2 - k));
    }
  }
  // Every group goes back with the map: one fanned before keeps its place.
  for (int g = 0; g < static_cast<int>(groupCanvas.size()); ++g) Lift(g, false);
  isSort = false;
}

// The reset uses the last tapped index, so it must run before another tap changes currentIndex.
void FacebookFriendDisplaySorter::Close() {
  ReSet(currentIndex);
  if (engine::GameObject* bg = bgImg.get()) bg->SetActive(false);
}

}  // namespace social::network
