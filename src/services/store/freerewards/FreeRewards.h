#pragma once
// The store's free rewards (free packs, social follow and like, sign-in and
// invite tiles) and its offer countdowns.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"

namespace engine {
class Engine;
}

namespace store::freerewards {

void CheckTwitterFollowed();
bool isFBPageLiked();
bool fbLikePopShown();
bool isTwitterFollowed();
bool twitterFollowedPopShown();
void set_isFBPageLiked(bool value);
void set_fbLikePopShown(bool value);
void set_isTwitterFollowed(bool value);
void set_twitterFollowedPopShown(bool value);
std::optional<int> freePackCoinValue(int index);
std::optional<int> freePackGemValue(int index);

// What the store state asks of its free rewards and countdowns, at the steps
// of its waking, entering, leaving and back key.
void SetFreePackValues();           // when the store state wakes
void CheckFreePacksAvailibility();  // on entry: the tiles refresh
void StartAllOfferTimer();          // on entry while server offers run
void StopAllOfferTimer();           // on leaving
void StartOfferTimer();             // on entry while the starter offer runs
void CheckGooglePlay();             // each frame the back key was not pressed, until the sign-in tile paid
bool IsInvitePopUpShown();
void SetInvitePopUp(bool isShow);

void InstallForRun(engine::Engine& engine);

// --- The free tiles -----------------------------------------------------------------------

// The free tiles by index; the index is also FreeRewardSelector's.
enum FreeTile : int {
  kFacebookSignInTile = 0,
  kInviteTile = 1,
  kRefreshTile = 2,
  kLikeTile = 3,
  kFollowTile = 4,
  kGameServicesTile = 5,
};
inline constexpr int kFreeTileCount = 6;

// The parts of one free tile the store's operations write (FreePacks); any
// of them may be unset.
struct FreePacks {
  engine::Ref<engine::GameObject> freePackTaskTick;
  engine::Ref<engine::GameObject> freePackButton;
  engine::Ref<engine::GameObject> rewardInfo;
  engine::Ref<engine::GameObject> inactiveButton;
  engine::Ref<engine::ui::Text> freePackCoinRewardText;
  engine::Ref<engine::ui::Text> freePackGemRewardText;
  engine::Ref<engine::ui::Text> buttonText;
  engine::Ref<engine::ui::Text> inactiveFreePackCoinRewardText;
  engine::Ref<engine::ui::Text> inactiveFreePackGemRewardText;
};

// The store panel's free tiles by index and its invite popup, given by the
// views when they are built (scenes/store).
void SetFreePacks(std::vector<FreePacks> tiles);
void SetInvitePopUpObject(engine::GameObject* popup);

// The action of a free tile (index as FreeTile; any other does nothing).
void FreeRewardSelector(int buttonIndex);
// The invite popup's send button.
void OnClickInvite();

// Makes every enabled free tile show its state again (FreePackHandler's).
engine::Event<>& freePackUpDate();

// --- Web pages ---------------------------------------------------------------------------

// The game's Facebook page and Twitter profile are settings of the product:
// the packaged resource "SocialLinkSettings"
// (assets/resources/SocialLinkSettings.json),
//
//   {"facebookPageUrl": "https://...", "twitterProfileUrl": "https://..."}
//
// read the first time a page is opened. A member that is missing keeps the
// built-in address; a resource that does not read keeps both.
inline constexpr const char* kSocialLinkSettingsResource = "SocialLinkSettings";
inline constexpr const char* kBuiltInFacebookPageUrl = "https://www.facebook.com/TarvelloGame";
inline constexpr const char* kBuiltInTwitterProfileUrl = "https://twitter.com/TarvelloGame";
struct SocialLinks {
  std::string facebookPageUrl = kBuiltInFacebookPageUrl;
  std::string twitterProfileUrl = kBuiltInTwitterProfileUrl;
};
// The addresses of a resource's text (nullopt: no resource).
SocialLinks ReadSocialLinks(const std::optional<std::string>& text);
// Puts these addresses in place of the resource's (tests, a deployment's own).
void SetSocialLinks(const SocialLinks& links);
// Opens an address of the settings in the device's browser: only an https
// address with a host; anything else is refused and logged. True when opened.
bool OpenSocialPage(const std::string& url, const char* what);

// --- Countdowns --------------------------------------------------------------------------

// Days, hours and minutes of the span: "2d:5h:9m"; a past span shows its
// negative parts ("0d:-3h:-12m").
std::string CountdownText(engine::TimeSpan remaining);

// The starter offer runs 96 hours from its trigger.
inline constexpr int kStarterOfferHours = 96;
struct StarterOfferCountdown {
  std::string text;
  // Every part of the remaining time (days to seconds) is below 1.
  bool ended = false;
};
StarterOfferCountdown StarterOfferRemaining(engine::DateTime trigger, engine::DateTime now);

// The coin and gem tabs' timer texts and their offer-ends badges, given by
// whoever builds the tabs; the starter-offer countdown writes them.
struct StarterOfferTabs {
  engine::Ref<engine::ui::Text> coinTabTimerText;
  engine::Ref<engine::ui::Text> gemTabTimerText;
  engine::Ref<engine::GameObject> coinTabOfferEnds;
  engine::Ref<engine::GameObject> gemTabOfferEnds;
};
void SetStarterOfferTabs(const StarterOfferTabs& tabs);
// The pitch offer's window is over: the tabs' offer-ends marks hide.
void HideStarterOfferEnds();

// The offer stack's shown span: from the offer's end (its trigger date plus
// its days), or, for a non-payer whose new starter-pack window (3 days from
// newStarterPackStart) ends within 3 days, that window's end.
engine::TimeSpan OfferStackRemaining(engine::DateTime offerTrigger, int offerDays, bool nonPayer,
                                     std::optional<engine::DateTime> newStarterPackStart, engine::DateTime serverNow);
// The name of the text, a direct child of each offer tile of the store's offer stack,
// that the offer-stack countdown writes.
inline constexpr const char* kOfferTileTimerName = "OfferTileTimer";

}  // namespace store::freerewards
