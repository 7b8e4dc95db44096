/*
 * Moves gifts from the back end's inbox to the game's receivers, with a saved list of claims as
 * the record of how far each has come. A login or FetchInboxData first retries the saved claims,
 * then reads the inbox and claims what is new. A granted gift goes through OnClaimed, which saves
 * it, applies it, saves that it was applied and reports it. The saved entry is dropped once the
 * back end confirms the report. The later steps re-read the saved list instead of passing it
 * along, because their answers arrive separately.
 */
#include "services/accounts/playfab/PlayfabDataHandler.h"

#include <string>

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Social.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/accounts/AccountsKeys.h"
#include "services/accounts/playfab/PlayfabClient.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"
#include "state/global/Global.h"

namespace accounts {
namespace {

const SavedKey& ClaimsKey() { return kAccountsKeys["PlayfabClaimedGifts"]; }

std::string TextOf(const engine::JsonNode& node, std::string_view key) {
  const engine::JsonNode* member = node.IsObject() ? node.Find(key) : nullptr;
  return member && member->IsString() ? member->text() : std::string();
}

// A missing member or one that is no boolean counts as false, so a saved claim without "applied"
// is handed to its receiver again.
bool FlagOf(const engine::JsonNode& node, std::string_view key) {
  const engine::JsonNode* member = node.IsObject() ? node.Find(key) : nullptr;
  return member && member->IsBool() && member->AsBool();
}

// The position of a claim in the kept list, or -1.
int FindClaim(const engine::JsonNode& claims, const std::string& messageId) {
  for (size_t i = 0; i < claims.Count(); ++i)
    if (TextOf(claims.items()[i], "messageId") == messageId) return static_cast<int>(i);
  return -1;
}

}  // namespace

PlayfabDataHandler::PlayfabDataHandler()
    : listener_(engine::Delegate<bool>::Bind(this, &PlayfabDataHandler::LoggedIn)) {
  // The destructor removes this same delegate, which is why it is kept as a member: the event
  // outlives the handler and would otherwise call into a destroyed object.
  PlayfabLoginHandler::LoginCallback() += listener_;
}

PlayfabDataHandler::~PlayfabDataHandler() { PlayfabLoginHandler::LoginCallback() -= listener_; }

void PlayfabDataHandler::LoggedIn(bool status) {
  if (status) FetchInboxData();
}

// Decides whether a gift may be claimed at all. Claiming takes it out of the back end's care, so a
// source with no receiver has to answer false here; an unknown source does.
bool PlayfabDataHandler::Handled(const std::string& source) {
  if (source == CUSTOMER_SUPPORT)
    return contracts::Served<contracts::Social>() && contracts::Get<contracts::Social>().AppliesSupportGifts();
  if (source == LEADERBOARD_REWARD) return contracts::Served<contracts::Leagues>();
  // Referral gifts are taken only while the feature is on; until then they wait.
  if (source == FRIENDS)
    return Global::IsFriendReferFeatureOn && contracts::Served<contracts::Social>() &&
           contracts::Get<contracts::Social>().AppliesFriendReferGifts();
  return false;
}

void PlayfabDataHandler::FetchInboxData() {
  if (!PlayfabLoginHandler::IsPlayfabLoggedIn()) return;
  // Runs before the read and does not depend on it, so saved claims get their retry even when the
  // inbox cannot be read.
  ApplyKeptClaims(playFabInboxHandler);
  GetInboxData(
      [this] {
        CheckCsData();
        CheckLeaderboardData();
        ClaimReady(friendReferData, FRIENDS);
      },
      nullptr);
}

void PlayfabDataHandler::GetInboxData(std::function<void()> onSuccess, std::function<void()> onFailure) {
  std::weak_ptr<bool> alive = alive_;
  playFabInboxHandler->GetAllMessages(
      [this, alive, onSuccess](const std::string& raw) {
        // Checked before a member is touched: the callback holds a plain this, which is valid only
        // while alive_ exists.
        if (alive.expired()) return;
        storedGiftData = raw;
        csData = GetGiftSource(CUSTOMER_SUPPORT);
        leaderboardData = GetGiftSource(LEADERBOARD_REWARD);
        friendReferData = GetGiftSource(FRIENDS);
        const std::vector<InboxMessageStructure::Gift>& gifts = playFabInboxHandler->InboxData().Gifts;
        // Only reports the broken messages. They stay out of the claims because GetGiftSource
        // skips an empty message id, and an empty source matches none of the three.
        for (size_t i = 0; i < gifts.size(); ++i)
          if (gifts[i].messageId.empty() || gifts[i].giftSource.empty())
            engine::Log::Error("[PlayFab] - inbox message " + std::to_string(i) +
                               " is broken (no message id or gift source); it is left in the inbox");
        if (onSuccess) onSuccess();
      },
      [alive, onFailure] {
        if (alive.expired()) return;
        engine::Log::Warning("[PlayFab] - ERROR READING INBOX DATA!");
        if (onFailure) onFailure();
      });
}

InboxMessageStructure PlayfabDataHandler::GetGiftSource(const std::string& source) const {
  InboxMessageStructure picked;
  for (const InboxMessageStructure::Gift& gift : playFabInboxHandler->InboxData().Gifts)
    if (gift.giftSource == source && !gift.messageId.empty()) picked.Gifts.push_back(gift);
  return picked;
}

void PlayfabDataHandler::CheckCsData() { ClaimReady(csData, CUSTOMER_SUPPORT); }

void PlayfabDataHandler::CheckLeaderboardData() { ClaimReady(leaderboardData, LEADERBOARD_REWARD); }

void PlayfabDataHandler::ClaimReady(const InboxMessageStructure& gifts, const std::string& source) {
  // Leaves before the receiver is asked about, so a source without gifts writes no line about
  // waiting ones.
  if (gifts.Gifts.empty()) return;
  if (!Handled(source)) {
    engine::Log::Info("[PlayFab] - " + std::to_string(gifts.Gifts.size()) + " " + source +
                      " gift(s) wait in the inbox unclaimed: the game has no receiver for them yet");
    return;
  }
  engine::JsonNode claims;
  if (!KeptClaims(claims)) return;
  for (const InboxMessageStructure::Gift& gift : gifts.Gifts) {
    // Claimed already: by this device (kept, handled above) or another one.
    if (gift.claimed || FindClaim(claims, gift.messageId) >= 0) continue;
    Claim(playFabInboxHandler, gift.messageId);
  }
}

// Tells an empty save from a damaged one: no text is a valid empty list, while text that does not
// parse to an array gives false. In both cases claims ends up as an array. The damaged text is
// left in place, and callers must stop on false, since saving their list would overwrite it.
bool PlayfabDataHandler::KeptClaims(engine::JsonNode& claims) {
  const std::string text = ClaimsKey().GetString();
  claims = engine::JsonNode::Array();
  if (text.empty()) return true;
  if (!engine::JsonNode::TryParse(text, claims) || !claims.IsArray()) {
    claims = engine::JsonNode::Array();
    engine::Log::Error("[PlayFab] - the kept inbox claims are damaged; no gift is claimed until they are mended");
    return false;
  }
  return true;
}

void PlayfabDataHandler::KeepClaims(const engine::JsonNode& claims) {
  ClaimsKey().SetString(claims.Dump());
  // Saved at once, because the steps rely on a claim being stored before its gift is applied.
  engine::PlayerPrefs::Save();
}

// Needs a claim that is an object in the shape OnClaimed builds. A claim without a gift is passed
// on as "{}", and an unknown source gives false, which leaves the claim in the list.
bool PlayfabDataHandler::Apply(const engine::JsonNode& claim) {
  const std::string source = TextOf(claim, "giftSource");
  const engine::JsonNode* gift = claim.Find("gift");
  const std::string text = gift ? gift->Dump() : std::string("{}");
  if (source == CUSTOMER_SUPPORT) return contracts::Get<contracts::Social>().ApplySupportGift(text);
  if (source == LEADERBOARD_REWARD) return contracts::Get<contracts::Leagues>().ApplyLeagueRewardGift(text);
  if (source == FRIENDS) return contracts::Get<contracts::Social>().ApplyFriendReferGift(text);
  return false;
}

void PlayfabDataHandler::ApplyKeptClaims(const std::shared_ptr<PlayFabInboxHandler>& inbox) {
  engine::JsonNode claims;
  if (!KeptClaims(claims)) return;
  bool changed = false;
  std::vector<std::string> applied;
  for (size_t i = 0; i < claims.Count(); ++i) {
    // A reference into the list, so that the flag set below is part of what KeepClaims writes.
    engine::JsonNode& claim = claims[i];
    if (!FlagOf(claim, "applied")) {
      // A refused claim stays as it was for a later read, and the loop goes on so that it does not
      // hold up the ones behind it.
      if (!Apply(claim)) continue;
      claim.Set("applied", engine::JsonNode(true));
      changed = true;
    }
    // Claims applied in an earlier run are collected too, as their report has not been confirmed.
    // With A applied before, B accepted now and C refused, A and B are reported and C stays.
    applied.push_back(TextOf(claim, "messageId"));
  }
  // Must come before the reports: their answers re-read the saved list and remove entries from it,
  // and writing this copy afterwards would bring those back.
  if (changed) KeepClaims(claims);
  for (const std::string& messageId : applied) ReportApplied(inbox, messageId);
}

// Removes the saved entry only when the back end answers that it took the report. Until then the
// entry stays with "applied" true, so the next read repeats the report but does not apply the gift
// again.
void PlayfabDataHandler::ReportApplied(const std::shared_ptr<PlayFabInboxHandler>& inbox,
                                       const std::string& messageId) {
  PlayFabInboxHandler::GiftApplied(
      messageId, [inbox, messageId](bool ok, const engine::JsonNode& result, const std::string& error) {
        if (!ok) {
          engine::Log::Warning("[PlayFab] - the back end was not told gift " + messageId +
                               " is applied; told again at the next read: " + error);
          return;
        }
        if (!FlagOf(result, "applied")) {
          engine::Log::Warning("[PlayFab] - the back end did not take gift " + messageId +
                               " as applied; it is told again at the next read");
          return;
        }
        engine::Log::Info("[PlayFab] - RESULT  : gift " + messageId + " left the inbox");
        // Re-read: other claims may have been kept meanwhile.
        engine::JsonNode claims;
        if (!KeptClaims(claims)) return;
        // The entry can be gone already when the same gift was reported twice; then there is
        // nothing to remove or save.
        if (const int at = FindClaim(claims, messageId); at >= 0) {
          claims.RemoveAt(static_cast<size_t>(at));
          KeepClaims(claims);
        }
        for (const InboxMessageStructure::Gift& gift : inbox->InboxData().Gifts)
          if (gift.messageId == messageId) {
            inbox->RemoveMessage(messageId);
            // Leaves at once, so the loop does not go on over a list that the removal may have
            // changed.
            break;
          }
      });
}

void PlayfabDataHandler::Claim(const std::shared_ptr<PlayFabInboxHandler>& inbox, const std::string& messageId) {
  PlayFabInboxHandler::ClaimGift(messageId, [inbox, messageId](bool ok, const engine::JsonNode& result,
                                                               const std::string& error) {
    if (!ok) {
      engine::Log::Warning("[PlayFab] - gift " + messageId + " could not be claimed; it waits in the inbox: " + error);
      return;
    }
    const engine::JsonNode* gift = result.Find("gift");
    // An ok call only means the back end answered. The gift is granted when "claimed" is true and
    // a gift object comes with it; otherwise nothing is saved or applied.
    if (!FlagOf(result, "claimed") || !gift || !gift->IsObject()) {
      engine::Log::Info("[PlayFab] - gift " + messageId + " was not granted: " + TextOf(result, "reason"));
      return;
    }
    OnClaimed(inbox, *gift);
  });
}

void PlayfabDataHandler::OnClaimed(const std::shared_ptr<PlayFabInboxHandler>& inbox, const engine::JsonNode& gift) {
  const std::string messageId = TextOf(gift, "messageId");
  engine::JsonNode claims;
  if (!KeptClaims(claims) || messageId.empty()) return;
  // A gift already in the list is not added or applied a second time; ApplyKeptClaims takes care
  // of it from there.
  if (FindClaim(claims, messageId) >= 0) return;
  // Kept before it is applied: a kill from here on loses nothing.
  engine::JsonNode claim = engine::JsonNode::Object();
  claim.Set("messageId", engine::JsonNode(messageId));
  claim.Set("giftSource", engine::JsonNode(TextOf(gift, GIFT_SOURCE)));
  claim.Set("gift", gift);
  claim.Set("applied", engine::JsonNode(false));
  claims.Add(claim);
  KeepClaims(claims);
  if (!Apply(claim)) {
    engine::Log::Info("[PlayFab] - gift " + messageId + " waits: its receiver did not apply it yet");
    return;
  }
  // The flag goes on the list's entry, not on the local claim, since the list is what gets saved.
  // The entry was added last: with 3 claims it is at index 2.
  claims[static_cast<int>(claims.Count()) - 1].Set("applied", engine::JsonNode(true));
  KeepClaims(claims);
  ReportApplied(inbox, messageId);
}

}  // namespace accounts
