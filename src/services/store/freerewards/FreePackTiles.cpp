/*
 * Draws the free section's tiles from the saved flags and sign-in states, and passes their taps
 * on. Enabling a tile subscribes it to freePackUpDate and draws it once; disabling removes its
 * listeners, so a tile that was off catches up when it is enabled again. The like, follow and
 * refresh taps go through FreeRewardSelector to actions that fire the same event, which brings
 * control back to SetPackData. The game services tile starts its sign-in here and is drawn by
 * CheckGooglePlay.
 */
#include "services/store/freerewards/FreePackTiles.h"

#include <string>

#include "app/localisation/Localization.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "engine/core/Log.h"
#include "platform/gameservices/GameServices.h"
#include "services/store/freerewards/FreeRewards.h"

namespace store::freerewards {

namespace {

bool SocialFeatureThere() { return contracts::Served<contracts::Social>(); }

}  // namespace

void FreePackHandler::OnEnable() {
  if (engine::ui::Button* b = button.get(); engine::IsAlive(b))
    b->onClick.AddListener(engine::Delegate<>::Bind<FreePackHandler>(this, &FreePackHandler::OnClickButton));
  // SetPackData is virtual, so the delegate bound through the base class still runs the derived
  // tile's version. OnDisable has to name the same object and method to take it off again.
  freePackUpDate().Add(engine::Delegate<>::Bind<FreePackHandler>(this, &FreePackHandler::SetPackData));
  // The event only reports later changes; this call draws what changed while the tile was
  // disabled.
  SetPackData();
}

void FreePackHandler::OnDisable() {
  if (engine::ui::Button* b = button.get(); engine::IsAlive(b))
    b->onClick.RemoveListener(engine::Delegate<>::Bind<FreePackHandler>(this, &FreePackHandler::OnClickButton));
  freePackUpDate().Remove(engine::Delegate<>::Bind<FreePackHandler>(this, &FreePackHandler::SetPackData));
}

void FreePackHandler::ShowTick(bool shown) const {
  if (engine::GameObject* go = freePackTaskTick.get(); engine::IsAlive(go)) go->SetActive(shown);
}

void FreePackHandler::ShowCover(bool shown) const {
  if (engine::GameObject* go = inactiveButton.get(); engine::IsAlive(go)) go->SetActive(shown);
}

void FreePackHandler::SetInteractable(bool on) const {
  if (engine::GameObject* go = freePackButton.get(); engine::IsAlive(go))
    if (auto* b = go->GetComponent<engine::ui::Button>()) b->set_interactable(on);
}

void FreePackHandler::SetCoverText(engine::ui::Text* label, const char* key) {
  if (!engine::IsAlive(label)) return;
  std::string text = Localization::Get(key);
  if (Localization::IsArabicSelected()) {
    text = Localization::ArabicForLabel(text, false);
    // Only a middle-left label is turned, so other alignments keep their layout and a second
    // refresh finds nothing left to turn.
    if (label->alignment() == engine::ui::TextAnchor::MiddleLeft)
      label->set_alignment(engine::ui::TextAnchor::MiddleRight);
  }
  label->set_text(std::move(text));
}

// --- The tiles ---------------------------------------------------------------------------

// The like goes through the store's action for it: offline it changes
// nothing, online it marks the like, opens the page and refreshes the tiles.
void FBLikedPack::OnClickButton() { FreeRewardSelector(kLikeTile); }

void FBLikedPack::SetPackData() {
  const bool done = isFBPageLiked();
  ShowTick(done);
  SetInteractable(!done);
  ShowCover(done);
  if (done) SetCoverText(likeDisabledText.get(), "liked");
}

void FBLoggedInPack::OnClickButton() {
  // Asked again at the tap, because the greyed state dates from the last SetPackData.
  if (SocialFeatureThere()) FreeRewardSelector(kFacebookSignInTile);
}

void FBLoggedInPack::SetPackData() {
  const bool done = contracts::Get<contracts::Social>().launchedOnce();
  ShowTick(done);
  SetInteractable(!done && SocialFeatureThere());
  ShowCover(done);
}

void InvitePack::OnClickButton() {
  if (SocialFeatureThere()) FreeRewardSelector(kInviteTile);
}

// The friends who joined are the social feature's; until it tells them, no
// invitation counts as done.
void InvitePack::SetPackData() {
  const bool done = false;
  ShowCover(done);
  SetCoverText(inviteDisabledText.get(), done ? "invited" : "PopupHeading1");
  SetInteractable(SocialFeatureThere());
}

void TwitterFollowPack::OnClickButton() { FreeRewardSelector(kFollowTile); }

void TwitterFollowPack::SetPackData() {
  // The button's interactable state is left alone here. A tap after the follow is caught by the
  // saved flag in FollowAccount, which opens the profile without paying again.
  const bool done = isTwitterFollowed();
  ShowTick(done);
  ShowCover(done);
}

void RefreshPack::OnClickButton() { FreeRewardSelector(kRefreshTile); }

void GameServicesPack::OnClickButton() {
  platform::GameServices* services = platform::GameServices::current();
  if (!services || services->IsSignedIn()) return;
  // The callback captures nothing, so it does not depend on this tile still existing when the
  // sign-in ends. It redraws through CheckGooglePlay after a failure too, which then shows the
  // tile as signed out.
  if (!services->SignIn([](bool ok) {
        if (!ok) engine::Log::Info("Store: the game services' sign-in did not succeed");
        CheckGooglePlay();
      }))
    engine::Log::Info("Store: no game services' sign-in could start");
}

void GameServicesPack::SetPackData() { CheckGooglePlay(); }

}  // namespace store::freerewards
