#pragma once
// The friends' pictures on the city map: three places a street, each with
// its friend's name. Which friends of a street show is drawn at random
// among the street's list (FriendPicks), their pictures come through the
// run's picture cache, and the sorter fans a street's pile of pictures out
// when one is tapped, with the friends' names, and puts it back on a second
// tap, on a tap beside it (the background layer) or when another screen
// opens.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace social::network {

// Places a street has on the map.
inline constexpr int kFriendPlacesPerStreet = 3;
// A place's picture until its friend's comes, and when none does.
inline constexpr const char* kFriendPictureDefault = "Friend_Default";

// The element of the map's picture lists for place `index` (0, 1 or 2) of
// street `street`: 3k+2, 3k+1 and 3k; -1 for any other place.
int FriendPictureElement(int street, int index);

// A friend's name under the picture: first and last name with a blank; one
// of 12 characters or more is cut to its first 7 and "...".
std::string FriendPictureName(const std::string& firstName, const std::string& lastName);

// The draws of one street's picks: a record position not picked yet for the
// street, drawn up to `count` times; when every draw hits an earlier pick the
// last one is kept (a friend may then show twice). The picks are forgotten
// once place limit - 1 is drawn.
class FriendPicks {
 public:
  // A uniform integer in [0, count).
  using Draw = std::function<int(int count)>;
  explicit FriendPicks(Draw draw) : draw_(std::move(draw)) {}

  int GetMyrandomNum(int cityfriendcount, int index, int maxcityfrinds);
  const std::vector<int>& cityfriend() const { return cityfriend_; }
  int randomnum() const { return randomnum_; }

 private:
  Draw draw_;
  std::vector<int> cityfriend_;
  int randomnum_ = 0;
};

class FacebookFriendDisplaySorter : public engine::Behaviour {
  TRV_COMPONENT(FacebookFriendDisplaySorter, "FacebookFriendDisplaySorter")

 public:
  // The pictures, in groups of maxFriendsToDisplay (a street's three), and
  // each one's name label, in the same order.
  std::vector<engine::Ref<engine::GameObject>> fbFriends;
  std::vector<engine::Ref<engine::GameObject>> fbFriendBgLabel;
  // Each group's own canvas: drawn over the background layer while the
  // group is fanned out, with the map otherwise.
  std::vector<engine::Ref<engine::ui::Canvas>> groupCanvas;
  int fannedSortingOrder = 0;
  // Horizontal step between fanned pictures, and the rise of a fanned
  // group (the city map's).
  float offset = 40;
  float rise = 15;
  int maxFriendsToDisplay = kFriendPlacesPerStreet;
  int currentIndex = 0;
  std::vector<engine::Vector3> startPos;
  // Over the map while a group is fanned out; a tap on it closes the group.
  engine::Ref<engine::GameObject> bgImg;
  bool isSort = false;
  int numberOfFriendsActive = 0;

  // The map's one sorter; null without one.
  static FacebookFriendDisplaySorter* Instance();

  void Start() override;
  void OnTapFbFriendPicture(int index);
  void ReSet(int index);
  void Close();

 private:
  void Lift(int group, bool lifted);
};

}  // namespace social::network
