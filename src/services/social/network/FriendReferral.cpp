/*
 * Runs both sides of a friend invitation, from the link to the paid gems. On the invited side a
 * link waits in pendingLink_ until a PlayFab login, goes through GetLinkData and SetShortLinkUses
 * to the gift service, and a sent gift sets a saved flag that later turns into the invitee's gems.
 * On the inviting side ApplyReferralGift keeps gifts as JSON text in Global, and
 * DisplayRewardPopup pays for them and empties the store. The saved keys hold the progress between
 * runs, and both rewards share one popup flag in PopUpManager.
 */
#include "services/social/network/FriendReferral.h"

#include <cstdlib>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"
#include "services/social/network/FriendReferViews.h"
#include "services/social/network/ReferralKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace social::network {
namespace {

constexpr const char* kReferTag = "[FriendRefer] ";
// Global::starsAchievedPerLevel's entry of the first street's seventh level.
constexpr size_t kGateLevel = 6;

// Called after a popup flag or the waiting gifts have changed, so that the popup manager reads
// them again. Without a manager nothing happens, and the flags stay as they were set.
void RegatherReferralQueue() {
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

// Replaces the first capital X only: "You won X gems" with 6 becomes "You won 6 gems". A
// translation must therefore have no other capital X before the placeholder; a text without one
// comes back unchanged.
std::string WithNumber(const char* key, int number) {
  std::string text = Localization::Get(key);
  if (const size_t at = text.find('X'); at != std::string::npos) text.replace(at, 1, std::to_string(number));
  return text;
}

// The reward popup of the scene, else the notification popup.
void ShowReward(int gems, const std::string& text) {
  if (FriendReferRewardView* view = FriendReferRewardView::Instance()) return view->Show(gems, text);
  // With neither popup in the scene nothing is shown. Both callers pay and save before they come
  // here, so the gems do not depend on the display.
  if (MainMenuState* menu = engine::FindObjectOfType<MainMenuState>(true))
    menu->DisplayNotificationPopUp(true, Localization::Get("awesome"), text);
}

// The kept gifts ({"Gifts":[...]}); a damaged text reads as none and is logged.
engine::JsonNode KeptGifts() {
  engine::JsonNode kept;
  const std::string text = Global::FriendReferRewardData();
  // The order of the tests matters: Find may give null, so the member is looked up before its type
  // is asked.
  if (text.empty() || !engine::JsonNode::TryParse(text, kept) || !kept.IsObject() || !kept.Find("Gifts") ||
      !kept.Find("Gifts")->IsArray()) {
    // An empty text is the normal state before the first gift and after a payout, so it is not
    // logged.
    if (!text.empty())
      engine::Log::Error(std::string(kReferTag) + "the kept referral gifts are unreadable; they are set aside");
    // From here on the result is sure to hold a "Gifts" array, which is why the callers use
    // Find("Gifts") without a null check.
    kept = engine::JsonNode::Object();
    kept.Set("Gifts", engine::JsonNode::Array());
  }
  return kept;
}

// A node that is no object, a missing member and a member that is not a string all read as the
// empty text, so callers test for emptiness alone.
std::string GiftText(const engine::JsonNode& node, std::string_view key) {
  const engine::JsonNode* member = node.IsObject() ? node.Find(key) : nullptr;
  return member && member->IsString() ? member->text() : std::string();
}

// The source names the reward's side in the wallet's records: "Share" for the inviter, "install"
// for the invitee. Callers follow it with PlayerPrefs::Save once their own keys are set too.
void PayGems(int gems, const char* source) {
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsEarned, gems);
  GameManagerWallet::Add(contracts::Currency::Gems, gems, {source});
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::ReportSourced(0, gems, {source, ""});
}

}  // namespace

// The delegate is kept in a member because the destructor has to remove the same one. A link from
// the environment is only stored here; it is used when a login is reported.
FriendReferFeature::FriendReferFeature()
    : listener_(engine::Delegate<bool>::Bind(this, &FriendReferFeature::OnPlayfabLogin)) {
  accounts::PlayfabLoginHandler::LoginCallback() += listener_;
  if (const char* link = std::getenv(kReferralLinkVariable); link && *link) pendingLink_ = link;
}

// The delegate is bound to this object, so leaving it in the login callback would call into a
// destroyed feature.
FriendReferFeature::~FriendReferFeature() { accounts::PlayfabLoginHandler::LoginCallback() -= listener_; }

// Takes only the piece between the first and second '&'. "source=friend&playfabID=AB12&x=1" gives
// playfabID = AB12; "playfabID=AB12" alone has no '&' and gives an empty map. The first '='
// divides name and value, so "a=b=c" gives a = "b=c", and a piece that starts with '=' has no name
// and is dropped.
std::map<std::string, std::string> FriendReferFeature::GetLinkData(std::string_view linkQuery) {
  std::map<std::string, std::string> data;
  const size_t amp = linkQuery.find('&');
  if (amp == std::string_view::npos) return data;
  std::string_view piece = linkQuery.substr(amp + 1);
  if (const size_t next = piece.find('&'); next != std::string_view::npos) piece = piece.substr(0, next);
  const size_t eq = piece.find('=');
  if (eq == std::string_view::npos || eq == 0) return data;
  data.emplace(std::string(piece.substr(0, eq)), std::string(piece.substr(eq + 1)));
  return data;
}

// The link base carries exactly one query parameter, so the id becomes the second piece, the one
// GetLinkData reads. Another parameter added to the base would push the id out of its reach.
std::string FriendReferFeature::InviteLink() {
  const std::string id = accounts::PlayfabLoginHandler::PlayfabID();
  return id.empty() ? std::string() : std::string(kReferralLinkBase) + "&playfabID=" + id;
}

// A newer link replaces one still waiting. When the login has already happened the login handler
// is called directly; otherwise the link stays until the callback fires.
void FriendReferFeature::ReceiveLink(const std::string& linkQuery) {
  pendingLink_ = linkQuery;
  if (accounts::PlayfabLoginHandler::IsPlayfabLoggedIn()) OnPlayfabLogin(true);
}

void FriendReferFeature::OnPlayfabLogin(bool ok) {
  if (!ok || pendingLink_.empty()) return;
  // The link is taken out before it is used, so a second login in the same run does not send it
  // again. The clear is needed because a moved-from string has no guaranteed content.
  const std::string link = std::move(pendingLink_);
  pendingLink_.clear();
  engine::Log::Info("DL:: PlayFab login happened! Checking for sending gift to Invitor!!");
  SetShortLinkUses(GetLinkData(link));
}

void FriendReferFeature::SetShortLinkUses(const std::map<std::string, std::string>& linkData) {
  const auto inviter = linkData.find("playfabID");
  // "playfabID=" with nothing after it parses to an empty value, which is refused like a missing
  // one.
  if (inviter == linkData.end() || inviter->second.empty()) {
    engine::Log::Warning("Data is missing for referral link to work");
    return;
  }
  // Only a player the back end has just made counts; the back end checks it again.
  if (!accounts::PlayfabLoginHandler::IsNewUser) {
    engine::Log::Info(std::string(kReferTag) + "an invitation reached a player who is not new; nothing is sent");
    return;
  }
  // The value stored is the inviter's id, whatever the setter's name suggests. It is stored before
  // the back end answers, so it is there after a refusal as well.
  Global::set_playfabID_InviteePlayer(inviter->second);
  // The invitee's own gems wait for the back end's record of the referral:
  // a refused one (not new, already referred, its own link) or a call that
  // failed pays nothing.
  gifts_.SendGiftToPlayer({inviter->second, accounts::PlayfabLoginHandler::PlayfabID(), "Referral", true},
                          [alive = std::weak_ptr<bool>(alive_), this](const referral::GiftSendResult& result) {
                            // This test must come before any use of a member: the answer may
                            // arrive after the feature is destroyed, and alive_ expires with it
                            // while the captured this would dangle.
                            if (alive.expired()) return;
                            if (!result.sent) {
                              engine::Log::Warning(std::string(kReferTag) +
                                                   "the back end did not send the inviter's gift: " + result.reason);
                              return;
                            }
                            // Nothing is paid here. The flag is turned into gems later, by
                            // GiveRewardForGettingInvited and the receiver popup, or by
                            // DisplayRewardPopup on top of the inviter's reward.
                            set_PlayerJoinedThroughInvite(true);
                          });
}

bool FriendReferFeature::ApplyReferralGift(const std::string& giftJson) {
  engine::JsonNode gift;
  if (!engine::JsonNode::TryParse(giftJson, gift) || !gift.IsObject()) {
    engine::Log::Error(std::string(kReferTag) + "a referral gift is unreadable; it waits in the inbox");
    return false;
  }
  // Copied out now because the gift itself is moved into the array below.
  const std::string messageId = GiftText(gift, "messageId");
  engine::JsonNode kept = KeptGifts();
  engine::JsonNode* gifts = kept.Find("Gifts");
  // A gift whose message id is already kept counts as applied, so true is returned without a
  // second entry. A gift without an id cannot be compared and is added.
  for (const engine::JsonNode& g : gifts->items())
    if (!messageId.empty() && GiftText(g, "messageId") == messageId) return true;
  gifts->Add(std::move(gift));
  Global::set_FriendReferRewardData(kept.Dump());
  engine::PlayerPrefs::Save();
  return true;
}

// Index 6 needs at least seven entries; with a shorter list the size test fails first and the gate
// stays closed instead of reading past the end.
bool FriendReferFeature::ProgressGatePasses() {
  return kGateLevel < Global::starsAchievedPerLevel.size() && Global::starsAchievedPerLevel[kGateLevel] >= 1;
}

// With 10 friends already counted, 10 > 9 gives 0 even while gifts are still kept.
int FriendReferFeature::PendingFriends() {
  if (kTotalNoOfPlayersJoined.GetInt() > kFriendLimit - 1) return 0;
  return static_cast<int>(KeptGifts().Find("Gifts")->Count());
}

void FriendReferFeature::GetGiftData() {
  if (!ProgressGatePasses() || PendingFriends() == 0) return;
  kDisplayRewardPopupForReceiver.SetFlag(false);
  PopUpManager::set_IsFriendReferRewardPopupEnabledForUser(true);
  engine::PlayerPrefs::Save();
  RegatherReferralQueue();
}

void FriendReferFeature::DisplayRewardPopup() {
  // Cleared before the early return, so a popup opened with nothing to pay does not stay enabled.
  PopUpManager::set_IsFriendReferRewardPopupEnabledForUser(false);
  const int friends = PendingFriends();
  if (friends == 0) return;
  // Two waiting friends give 2 * 3 = 6 gems; a player who also joined through an invitation gets 6
  // + 3 = 9.
  int gems = friends * kGemRewardPerPlayer;
  // An invitee who is also an inviter is given its own 3 gems on top.
  if (PlayerJoinedThroughInvite()) {
    gems += kInviteeGems;
    set_PlayerJoinedThroughInvite(false);
  }
  // The gems, the count and the emptied gifts are saved together: a kill
  // before this pays nothing, after it pays once.
  PayGems(gems, "Share");
  kTotalNoOfPlayersJoined.SetInt(kTotalNoOfPlayersJoined.GetInt() + friends);
  // The node is copied because KeptGifts returns a temporary that is gone after this statement. It
  // must be read before the gifts are emptied below, and front() is valid because friends is not
  // 0.
  const engine::JsonNode first = KeptGifts().Find("Gifts")->items().front();
  Global::set_playfabID_InboxInviteePlayer(GiftText(first, "from"));
  Global::set_FriendReferRewardData("");
  engine::PlayerPrefs::Save();
  ShowReward(gems, WithNumber("Dialogue3", gems));
  RegatherReferralQueue();
}

void FriendReferFeature::OpenFriendReferReceiverRewardPopup() {
  PopUpManager::set_IsFriendReferRewardPopupEnabledForUser(false);
  // The flag is cleared before the gems are added, so opening the popup again pays nothing.
  if (!kDisplayRewardPopupForReceiver.GetFlag()) return;
  kDisplayRewardPopupForReceiver.SetFlag(false);
  PayGems(kInviteeGems, "install");
  engine::PlayerPrefs::Save();
  ShowReward(kInviteeGems, WithNumber("Dialogue2", kInviteeGems));
}

// Moves the invitee's reward from "joined" to "popup due". Clearing the first flag keeps later map
// entries from queueing it again; the second tells the shared reward popup that the invitee's side
// is meant.
void FriendReferFeature::GiveRewardForGettingInvited() {
  if (!Global::IsFriendReferFeatureOn || !PlayerJoinedThroughInvite()) return;
  set_PlayerJoinedThroughInvite(false);
  kDisplayRewardPopupForReceiver.SetFlag(true);
  PopUpManager::set_IsFriendReferRewardPopupEnabledForUser(true);
  engine::PlayerPrefs::Save();
}

void FriendReferFeature::CheckForFriendRefActivation() {
  if (ProgressGatePasses() && kTotalNoOfPlayersJoined.GetInt() < kFriendLimit) {
    Global::set_canEnableFriendsRefIcon(Global::IsFriendReferFeatureOn);
    GiveRewardForGettingInvited();
    CheckIfAutoPopUpToBeShowed();
    return;
  }
  Global::set_canEnableFriendsRefIcon(false);
  // Reached when the gate is closed or ten friends are counted: the levels toward the automatic
  // popup start again from 0. The test spares a write when the count is already there.
  if (kLevelsPlayed.GetInt() > 0) kLevelsPlayed.SetInt(0);
}

void FriendReferFeature::CheckIfAutoPopUpToBeShowed() {
  if (!Global::IsFriendReferFeatureOn || kPlayedLevel.GetInt() == 0) return;
  const auto open = [] {
    PopUpManager::set_IsFriendReferEnabledForUser(true);
    Global::friendReferPopupOpenedFrom = "autopopup";
  };
  // The fifth level opens the popup once, guarded by its own saved flag. The test for 15 below has
  // no such flag, so it holds on each call until the count is set lower.
  if (kLevelsPlayed.GetInt() > 4 && !kDisplayedAfter5Levels.GetFlag()) {
    kDisplayedAfter5Levels.SetFlag(true);
    open();
    RegatherReferralQueue();
  }
  if (kLevelsPlayed.GetInt() > 14) {
    open();
    RegatherReferralQueue();
  }
  if (!kIsOpeningPopUpSeen.GetFlag()) {
    open();
    kIsOpeningPopUpSeen.SetFlag(true);
  }
}

bool FriendReferFeature::PlayerJoinedThroughInvite() const { return kPlayerJoinedThroughInvite.GetInt() == 1; }

void FriendReferFeature::set_PlayerJoinedThroughInvite(bool value) {
  kPlayerJoinedThroughInvite.SetInt(value ? 1 : 0);
  engine::PlayerPrefs::Save();
}

bool FriendReferFeature::DisplayRewardPopupForReceiver() const { return kDisplayRewardPopupForReceiver.GetFlag(); }

void FriendReferFeature::set_playedLevel(int value) {
  kPlayedLevel.SetInt(value);
  engine::PlayerPrefs::Save();
}

int FriendReferFeature::LevelsPlayed() const { return kLevelsPlayed.GetInt(); }

void FriendReferFeature::set_LevelsPlayed(int value) {
  kLevelsPlayed.SetInt(value);
  engine::PlayerPrefs::Save();
}

}  // namespace social::network
