#pragma once
// The city map's plain records. Most hold objects of the scene (a street
// button's parts, the locked-street popup, the stat screen, the early-unlock
// popup); three hold player progress that travels in the cloud-save document
// (SpaceStreetData, SaveRegenPopUpDatas, EarlyUnlockData, see
// CityMapCloudRecords.h). All are created empty and carry no behaviour.
//
// A field the scene leaves unset stays null; the map skips it.

#include <functional>
#include <string>
#include <vector>

#include "app/localisation/UiLocalize.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One street button of the map (CitySelectionState.cities, index = street id).
struct Cities {
  std::string name;
  engine::Ref<engine::ui::Text> complete15LevelText;
  // The locked and the unlocked look; exactly one is shown.
  engine::Ref<engine::GameObject> itemLocked;
  engine::Ref<engine::GameObject> itemUnlocked;
  // Ring around the newest street.
  engine::Ref<engine::GameObject> cityHighlight;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> lockedNameText;
  // Levels played over levels, stars earned over three times the levels.
  engine::Ref<engine::ui::Text> totalLevelsText;
  engine::Ref<engine::ui::Text> allStarsAchievedText;
  engine::Ref<engine::ui::Image> lockImage;
  engine::Ref<engine::GameObject> truckForSaleText;
  engine::Ref<engine::ui::Image> lockedCityBG;
  // Grey veil over a street not yet on sale.
  engine::Ref<engine::GameObject> greyShadow;
  engine::Ref<engine::GameObject> challangeModepopup;
  engine::Ref<engine::GameObject> challangeModepopupProducts;
  engine::Ref<engine::GameObject> challangeModeParticipateButtonEnabled;
  engine::Ref<engine::GameObject> challangeModeParticipateButtonDisabled;
  engine::Ref<engine::ui::Text> challangeModeParticipateButtonDisabledText;
  engine::Ref<engine::GameObject> challangeButton;
  // The carnival badge.
  engine::Ref<engine::GameObject> challangeImage;
  engine::Ref<engine::ui::Text> coincost;
  engine::Ref<engine::ui::Text> gemcost;
  engine::Ref<engine::ui::Text> coinreward;
  engine::Ref<engine::ui::Text> gemreward;
  engine::Ref<engine::ui::Text> TimeText;
  // Glow of a street on sale.
  engine::Ref<engine::GameObject> glowButton;
  engine::Ref<engine::Animator> glowButtonAnimator;
  // Holds the localised for-sale text.
  engine::Ref<engine::GameObject> forsaleText;
  engine::Ref<engine::ui::Text> carnivalChallangeText1;
  engine::Ref<engine::ui::Text> carnivalChallangeText2;
  engine::Ref<engine::ui::Text> challengeText;
  engine::Ref<engine::ui::Text> carnivalText;
  engine::Ref<UiLocalize> lockedCityName;
  engine::Ref<UiLocalize> lockedStreetName;
  engine::Ref<UiLocalize> unlockedCityName;
  engine::Ref<UiLocalize> unlockedStreetName;
  engine::Ref<engine::Transform> playButton;
  engine::Ref<engine::GameObject> LB_playbutton;
  engine::Ref<engine::ui::Text> carnivalChallengeButtonText;
};

// The popup of a locked street (CitySelectionState.cityUnlockInfoObjects).
struct CityUnlockInfoObjects {
  // Shown under a parent.
  engine::Ref<engine::GameObject> cityLockedPopUp;
  // The unlock button when the player level allows it, and its greyed look.
  engine::Ref<engine::GameObject> unlockGreen;
  engine::Ref<engine::GameObject> unlockGray;
  engine::Ref<engine::GameObject> continueGreen;
  engine::Ref<engine::ui::Text> cityName;
  engine::Ref<engine::ui::Text> cityInfo1;
  engine::Ref<engine::ui::Text> unlockInfoText;
  // Each sits in its own row object (the text's parent).
  engine::Ref<engine::ui::Text> coinsForUnlock;
  engine::Ref<engine::ui::Text> gemsForUnlock;
  // One picture object per street; only the street on display is shown.
  std::vector<engine::Ref<engine::GameObject>> bGIngredientImages;
  std::vector<engine::Ref<engine::GameObject>> dishImages;
  engine::Ref<engine::ui::Text> downloadingText;
  // One text or text key per street, with "XX" where the download size goes.
  std::vector<std::string> downloadingTextString;
  engine::Ref<engine::GameObject> closeBtn;
  engine::Ref<engine::GameObject> secondCloseBtn;
};

// The dishes of a street for its unlock popup. No screen field holds one.
struct CityUnlockPopUpDishesImage {
  engine::SpritePtr dish1;
  engine::SpritePtr dish2;
  engine::SpritePtr dish3;
};

// The popup that offers the Brazil street before its level.
struct EarlyUnlock {
  engine::Ref<engine::GameObject> earlyUnlock_UI;
  engine::Ref<engine::GameObject> purchaseConformation_UI;
  engine::Ref<engine::GameObject> congratulation_UI;
  // The offer's icon on the map.
  engine::Ref<engine::GameObject> earlyUnlock_Icon;
  std::vector<engine::Ref<engine::ui::Text>> earlyUnlockTotalCoinsReq;
  std::vector<engine::Ref<engine::ui::Text>> earlyUnlockTotalGemsReq;
  engine::Ref<engine::ui::Text> conformationPopupText;
  engine::Ref<engine::ui::Text> IAP_Payer;
  engine::Ref<engine::ui::Text> IAP_NonPayer;
  // The confetti effect's object.
  engine::Ref<engine::GameObject> confetti;
  engine::Ref<engine::ui::Text> IAP_AmountText;
  std::vector<engine::Ref<engine::ui::Text>> timerText;
};

// Streets newly added to the carnival challenge (scene data).
struct NewChallengeCities {
  std::vector<int> newChallengeCityList;
};

// The friends' pictures on the map: three places a street, street k's at
// elements 3k, 3k+1 and 3k+2 of both lists; each picture with its friend's
// name under it.
struct FbFriendUI {
  // Holds every picture; shown once one is placed.
  engine::Ref<engine::GameObject> picParent;
  std::vector<engine::Ref<engine::GameObject>> profilePics;
  std::vector<engine::Ref<engine::ui::Text>> name;
  // The places are made when the first friends' list comes (a player not
  // signed in to the social network never has one): what makes them and
  // fills the three fields above, until then.
  std::function<void(FbFriendUI&)> make;
  // Makes the places now if they are still to be made.
  void MakeIfStillToMake() {
    if (!make) return;
    // Cleared first: making them may ask again.
    std::function<void(FbFriendUI&)> run = std::move(make);
    make = nullptr;
    run(*this);
  }
};

// The two signature ingredients of a street for its stat screen.
struct StatScreenIngredientImage {
  engine::SpritePtr ingredient1;
  engine::SpritePtr ingredient2;
};

// The stat screen of a street (CitySelectionState.stats).
struct Stat {
  engine::Ref<engine::ui::Image> CarnivalHeaderImage;
  engine::SpritePtr CarnivalSprite;
  std::string CarnivalSpriteName;
  engine::SpritePtr SeasonalEventSprite;
  std::string SeasonalEventSpriteName;
  engine::Ref<engine::ui::Text> CarnivalHeadingText;
  engine::Ref<engine::ui::Text> CarnivalSubText;
  // The street's name; shown only while the challenge panel is hidden.
  engine::Ref<engine::ui::Text> statsScreenHeading;
  // Shown under a parent.
  engine::Ref<engine::GameObject> statScreen;
  // The help popup and its text.
  engine::Ref<engine::GameObject> levelRewardPopUp;
  engine::Ref<engine::GameObject> challangestatScreen;
  engine::Ref<engine::ui::Image> statsScreenIngredientImage1;
  engine::Ref<engine::ui::Image> statsScreenIngredientImage2;
  engine::Ref<engine::ui::Image> statScreenFoodPriceIncreaseIngredientImage;
  engine::Ref<engine::ui::Text> infoText;
  // The ten progress bars (filled images) with their percentages.
  engine::Ref<engine::ui::Image> foodUpgradeBar;
  engine::Ref<engine::ui::Text> foodUpgradeText;
  engine::Ref<engine::ui::Image> priceIncreasedBar;
  engine::Ref<engine::ui::Text> priceIncreasedText;
  engine::Ref<engine::ui::Image> timeDecreasedBar;
  engine::Ref<engine::ui::Text> timeDecreasedText;
  engine::Ref<engine::ui::Image> exteriorUpgradeBar;
  engine::Ref<engine::ui::Text> exteriorUpgradeText;
  engine::Ref<engine::ui::Image> extraCustomerProgressBar;
  engine::Ref<engine::ui::Text> extraCustomerProgressText;
  engine::Ref<engine::ui::Image> waitTimeProgressBar;
  engine::Ref<engine::ui::Text> waitTimeProgressText;
  engine::Ref<engine::ui::Image> tipTimeProgressBar;
  engine::Ref<engine::ui::Text> tipTimeProgressText;
  engine::Ref<engine::ui::Image> tipAmountProgressBar;
  engine::Ref<engine::ui::Text> tipAmountProgressText;
  engine::Ref<engine::ui::Image> missionProgressBar;
  engine::Ref<engine::ui::Text> missionProgressText;
  engine::Ref<engine::ui::Image> achievementProgressBar;
  engine::Ref<engine::ui::Text> achievementProgressText;
  // The street's levels by stars.
  engine::Ref<engine::ui::Image> levelCompletedWith3StarsBar;
  engine::Ref<engine::ui::Text> levelCompletedWith3StarsText;
  engine::Ref<engine::ui::Image> levelCompletedWith2StarsBar;
  engine::Ref<engine::ui::Text> levelCompletedWith2StarsText;
  engine::Ref<engine::ui::Image> levelCompletedWith1StarBar;
  engine::Ref<engine::ui::Text> levelCompletedWith1StarText;
  engine::Ref<engine::ui::Image> levelWithoutAnyStarBar;
  engine::Ref<engine::ui::Text> levelWithoutAnyStarText;
  engine::Ref<engine::ui::Text> levelCompletedText;
  // The daily location bonus (its amount row is the amount text's parent).
  engine::Ref<engine::ui::Text> dailyBonusAmountText;
  engine::Ref<engine::GameObject> dailyBonusClaimButton;
  engine::Ref<engine::ui::Text> dailyBonusTimer;
  engine::Ref<engine::ui::Image> dailyBonusTimerProgressBar;
  engine::Ref<engine::ui::Image> dailyBonusTimerProgressBarBG;
  engine::Ref<engine::ui::Text> challangeTimer;
  engine::Ref<engine::ui::Image> challangeTimerProgressBar;
  engine::Ref<engine::ui::Image> challangeTimerProgressBarBG;
  engine::SpritePtr challangeStarImg;
  engine::SpritePtr challangeStarImgGrey;
  // The level marks of the challenge track.
  std::vector<engine::Ref<engine::ui::Image>> challangeStatRoadImg;
  engine::Ref<engine::ui::Text> coinReward;
  engine::Ref<engine::ui::Text> gemReward;
  engine::Ref<engine::ui::Text> completeLevelstext;
  engine::Ref<engine::GameObject> exteriorUpgradeIndicator;
  engine::Ref<engine::GameObject> foodUpgradeIndicator;
  engine::Ref<engine::Animator> exteriorUpgradeButtonAnimator;
  engine::Ref<engine::Animator> foodUpgradeButtonAnimator;
  engine::Ref<engine::ui::Text> chalangeText;
  engine::Ref<engine::ui::Text> carnivalText;
};

// --- Progress that travels in the cloud-save document ---------------------------------------

// The space street's 30-gem reward for completing all its levels was received.
struct SpaceStreetData {
  TRV_JSON_FIELDS(SpaceStreetData, is30GemRewardRecieved)
  bool is30GemRewardRecieved = false;
};

// Per street: the all-three-stars popup was shown.
struct SaveRegenPopUpDatas {
  TRV_JSON_FIELDS(SaveRegenPopUpDatas, isRegenPopUpSeen)
  std::vector<bool> isRegenPopUpSeen = std::vector<bool>(24, false);
};

// When the early-unlock offer started for the player (date text).
struct EarlyUnlockData {
  TRV_JSON_FIELDS(EarlyUnlockData, earlyUnlockStartTime)
  std::string earlyUnlockStartTime;
};
