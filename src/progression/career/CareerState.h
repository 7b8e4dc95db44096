#pragma once
// The career screen (StateID 12): a row of street cards (name, stars earned
// of the most, lock and the player level that unlocks the street) and, for
// the selected street, a progress bar of forty level positions with a truck
// at the number of levels completed. It offers the Facebook login with its
// reward and the invite-friends popup. The city map opens it; the back key
// returns to the map. The component is enabled only while it is the current
// screen.
//
// Deliberate choices:
//   - the cards of streets 15 to 23 show the streets' own names ("city16" to
//     "city24"), not the tapas street's;
//   - card 0's lock follows the street's unlock like every other card;
//   - a friend's picture comes through the social feature's picture fetcher
//     (bounded in time and size, kept on the device); a failed fetch shows no
//     picture, and a picture that arrives after another street was chosen is
//     dropped.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuState.h"
#include "contracts/Social.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One street card.
struct CareerCityUI {
  engine::Ref<engine::ui::Text> cityName;
  engine::Ref<engine::ui::Text> cityLockName;
  engine::Ref<engine::ui::Text> numberOfStarsEarned;
  engine::Ref<engine::GameObject> lockImage;
  engine::Ref<engine::ui::Text> lockImageCityName;
  engine::Ref<engine::ui::Text> xpRequiredToUnlock;
  engine::Ref<engine::Transform> cityCardParent;
};

class CareerState : public MenuState {
  TRV_COMPONENT(CareerState, "CareerState")

 public:
  static constexpr int kLevelPositions = 40;
  // The friends of the street the level map shows, by the level they reached
  // (0 to 39), each list in the order of the street's friend list.
  static inline std::array<std::vector<contracts::PlayerFbData>, kLevelPositions> levelPlayerList{};

  engine::Ref<engine::GameObject> MenuHudCanvas;
  engine::Ref<engine::GameObject> careerUI;
  engine::Ref<engine::GameObject> fbLoginPopUp;
  engine::Ref<engine::ui::Text> fbLoginCoins;
  engine::Ref<engine::ui::Text> fbLoginGems;
  std::vector<CareerCityUI> careerCityUI;
  engine::Ref<engine::ui::Text> inviteFriendCoinReward;
  engine::Ref<engine::ui::Text> inviteFriendGemReward;
  engine::Ref<engine::ui::Text> levelProgressBarTitle;
  engine::Ref<engine::Transform> cardGlow;
  engine::Ref<engine::GameObject> invitePopUp;
  std::vector<engine::Ref<engine::Transform>> levelProgressBarPositions;
  engine::Ref<engine::Transform> streetCardGrid;
  engine::Ref<engine::Transform> levelProgressGrid;
  std::vector<engine::Ref<engine::GameObject>> scrollBarDots;
  engine::Ref<engine::Transform> truck;
  engine::Ref<engine::ui::Image> ruvaneImage;
  engine::Ref<engine::GameObject> fBLoginPopUpGift;
  engine::Ref<engine::Transform> fBLoginPopUpLoginButtonPos;
  engine::Vector2 streetCardGridPos;
  engine::Vector2 levelProgressGridPos;
  // The Facebook login's reward (entry 0 of the store's free packs) and the invite's (entry 1).
  int fbLoginRewardCoins = 0, fbLoginRewardGems = 0, inviteRewardCoins = 0, inviteRewardGems = 0;

  // The street-name keys of the progress bar's title, per street.
  static const std::vector<std::string>& cityNames();
  // The card-name key of a street ("pastaStreet1", ...); empty above 23.
  static std::string CardNameKey(int street);
  // The card row's x for the last played street; nothing keeps it at home.
  static std::optional<float> CardRowX(int street);
  // The page dot of a street.
  static int PageDot(int street);
  // The truck's local position at its anchor for a count of completed levels.
  static engine::Vector3 TruckOffset(int completed);
  // Levels of a street with 1 to 3 stars.
  static int CompletedLevels(int street);
  static int StarsEarned(int street);

  CareerState();
  void Awake() override;
  void Update() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  void SetCareerCityUI();
  void SetCityName(int id);
  void SetRuvanePosition(int cityID);
  void OnClickCityCard(int cityID);
  void OnClickFBLogin();
  void OnClickInviteFriends();
  void OnClickCloseInvitePopUp();
  // The invite popup's button: the popup closes and the social network's
  // invitation opens (a log-in first when needed), as from the store's tile.
  void OnClickSendInvite();

  // The street the progress bar shows.
  int selectedStreet() const { return selected_; }

  // --- The friends' pictures along the bar (CareerFriends.cpp) ---
  // One picture per level position, and how far a picture stands above its anchor.
  std::vector<engine::Ref<engine::ui::Image>> friendPictures;
  float careerFbPicOffset = 40.0f;
  static inline bool isPlayerSortedAccordingToLevels = false;
  void SetLevelProgress(int cityID);
  static void SortPlayerListAccordingToLevelReached(int levelReached, const contracts::PlayerFbData& playerFBData);
  void SetFriendPictures();
  // Asks for one friend's picture; a failed load shows no picture, and a load
  // that lands after another street was chosen is dropped.
  void ConverUrlToTexture(const std::string& url, int index, int levelReached, const std::string& friendId);
  int GetRandomNo(int min, int max);

 private:
  std::string TitleFor(int street) const;
  void HideFriendPictures();
  int selected_ = -1;
  // Bumped by each new selection; a picture load remembers the one it was started for.
  int pictureGeneration_ = 0;
  std::vector<int> textID_;
};
