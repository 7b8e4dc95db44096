/*
 * Builds six reward tiles in two rows of three, and an invite popup at the root of the parent's
 * tree. Each tile is a plate with picture, amounts, button, a hidden cover and a hidden tick, plus
 * a handler component chosen by the tile's index. The same parts go to two places: into the
 * handler's fields, and into a list that is handed to the free rewards code once all tiles exist.
 * The handler is switched off and on after its fields are set, so that step must stay last in
 * building a tile.
 */
#include "scenes/store/FreeRewardViews.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/freerewards/FreePackTiles.h"
#include "services/store/freerewards/FreeRewards.h"

namespace storescene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;
namespace fr = store::freerewards;

namespace {

// Three tiles a row, two rows: narrow enough for a portrait screen.
constexpr float kTileWidth = 190.0f;
constexpr float kTileHeight = 150.0f;
constexpr float kColumnStep = 205.0f;
// The steps leave 15 units between tiles both ways, 205 - 190 across and 165 - 150 down. A full
// row is 2 * 205 + 190 = 600 wide.
constexpr float kRowStep = 165.0f;

struct TileLook {
  const char* picture;
  const char* captionKey;
};
// By tile index: sign-in, invite, refresh, like, follow, game services.
constexpr TileLook kLooks[fr::kFreeTileCount] = {
    {"Icon_FreeFacebookLogin", "login"}, {"Icon_FreeInvite", "invite"},        {"Icon_FreeRefresh", "refresh"},
    {"Icon_FreeFacebookLike", "like"},   {"Icon_FreeTwitterFollow", "follow"}, {"Icon_FreeGameServices", "signIn"},
};

// Adds the handler type that belongs to the index and returns it as the shared base, through which
// the tile's common parts are set. An index not named in a case gets the game services handler, so
// a new tile needs its own case here as well as a row in the looks table.
fr::FreePackHandler* AddHandler(GameObject* tile, int index) {
  switch (index) {
    case fr::kFacebookSignInTile:
      return tile->AddComponent<fr::FBLoggedInPack>();
    case fr::kInviteTile:
      return tile->AddComponent<fr::InvitePack>();
    case fr::kRefreshTile:
      return tile->AddComponent<fr::RefreshPack>();
    case fr::kLikeTile:
      return tile->AddComponent<fr::FBLikedPack>();
    case fr::kFollowTile:
      return tile->AddComponent<fr::TwitterFollowPack>();
    default:
      return tile->AddComponent<fr::GameServicesPack>();
  }
}

fr::FreePacks BuildTile(Transform* parent, int index) {
  const std::string n = std::to_string(index);
  // Column is index % 3 shifted to -1, 0 or 1, and the first three tiles take the upper row: tile
  // 0 sits at (-205, 82.5), tile 4 at (0, -82.5). There are just two rows, so an index of 6 would
  // land exactly on tile 3.
  const Vector2 at{(static_cast<float>(index % 3) - 1.0f) * kColumnStep, (index < 3 ? 0.5f : -0.5f) * kRowStep};
  ui::Image* plate = Panel("FreeTile_" + n, parent, {kTileWidth, kTileHeight}, at, palette::kPanelLight);
  Transform* tile = T(plate);
  // The looks table is read by position, so its order must match the tile constants used to choose
  // the handler; otherwise a tile would show one task's picture and caption and run another's.
  const TileLook& look = kLooks[index];
  Picture("Icon", tile, look.picture, {64, 64}, {-50, 30});

  fr::FreePacks parts;
  ui::RectTransform* reward = Node("RewardInfo", tile, {100, 60}, {40, 30});
  parts.rewardInfo = reward->gameObject();
  parts.freePackCoinRewardText =
      AmountLabel("CoinReward", T(reward), {100, 28}, {0, 14}, Style(22, palette::kCoin, true), "Icon_Coin");
  parts.freePackGemRewardText =
      AmountLabel("GemReward", T(reward), {100, 28}, {0, -14}, Style(22, palette::kGem, true), "Icon_Gem");
  // The refresh tile pays nothing: no amounts on it.
  if (index == fr::kRefreshTile) Hidden(reward->gameObject());

  ui::Button* button =
      TextButton("FreeTileButton_" + n, tile, look.captionKey, {170, 48}, {0, -42}, palette::kGreen, 22);
  parts.freePackButton = button->gameObject();
  // The caption is looked up by the child name "Label". If no such child is found, the button text
  // stays unset, and the handler gets it unset too.
  if (Transform* caption = T(button)->Find("Label")) parts.buttonText = caption->GetComponent<ui::Text>();

  // The cover over a finished tile's button, with the amounts and the tile's text.
  ui::Image* cover = Panel("Cover", tile, {170, 48}, {0, -42}, palette::kGrey);
  // The cover has the button's size and position, so when shown it lies exactly over it. It starts
  // hidden, as does the tick.
  parts.inactiveButton = Hidden(cover->gameObject());
  parts.inactiveFreePackCoinRewardText =
      AmountLabel("CoverCoins", T(cover), {80, 24}, {-45, 10}, Style(18, palette::kCoin), "Icon_Coin");
  parts.inactiveFreePackGemRewardText =
      AmountLabel("CoverGems", T(cover), {80, 24}, {45, 10}, Style(18, palette::kGem), "Icon_Gem");
  ui::Text* coverText = Label("CoverText", T(cover), {160, 24}, {0, -11}, Style(18));
  coverText->set_alignment(ui::TextAnchor::MiddleLeft);

  // The done tick sits on the picture's top corner: the amounts beside the
  // picture stay readable under it.
  parts.freePackTaskTick = Hidden(Picture("Tick", tile, "Icon_Tick", {32, 32}, {-24, 56})->gameObject());

  // The handler sits on the plate's own object, while the parts it controls are children below it.
  fr::FreePackHandler* handler = AddHandler(plate->gameObject(), index);
  handler->freePackTaskTick = parts.freePackTaskTick;
  handler->freePackButton = parts.freePackButton;
  handler->rewardInfo = parts.rewardInfo;
  handler->inactiveButton = parts.inactiveButton;
  handler->freePackCoinRewardText = parts.freePackCoinRewardText;
  handler->freePackGemRewardText = parts.freePackGemRewardText;
  handler->buttonText = parts.buttonText;
  handler->inactiveFreePackCoinRewardText = parts.inactiveFreePackCoinRewardText;
  handler->inactiveFreePackGemRewardText = parts.inactiveFreePackGemRewardText;
  handler->button = button;
  // The cover's text belongs to no shared field; just the like and invite handlers take it, each
  // under its own name. For the other types both casts give null and the text stays unassigned.
  if (auto* like = dynamic_cast<fr::FBLikedPack*>(handler)) like->likeDisabledText = coverText;
  if (auto* invite = dynamic_cast<fr::InvitePack*>(handler)) invite->inviteDisabledText = coverText;
  // The handler wired itself when it was added; with its parts given, it
  // wires its button and shows its state now.
  handler->set_enabled(false);
  handler->set_enabled(true);
  return parts;
}

void BuildInvitePopup(Transform* parent) {
  Popup popup = MakePopup("StoreInvitePopup", parent, {520, 300});
  Transform* panel = T(popup.panel);
  LocalisedLabel("Title", panel, "InviteFriends", {460, 50}, {0, 100}, Style(30, palette::kText, true));
  LocalisedLabel("Text", panel, "PopupHeading1", {460, 90}, {0, 20}, Style(22));
  ui::Button* send = TextButton("StoreInviteSend", panel, "invite", {220, 60}, {0, -95}, palette::kGreen);
  // Both listeners capture nothing and call free functions, so they hold no pointer into the
  // popup.
  send->onClick.AddListener([] { fr::OnClickInvite(); });
  CloseCross(popup.panel)->onClick.AddListener([] { fr::SetInvitePopUp(false); });
  fr::SetInvitePopUpObject(popup.root);
}

}  // namespace

void BuildFreeRewardTiles(engine::Transform* parent) {
  // Without a parent neither the tiles nor the popup are built, and no list is handed over.
  if (!parent) return;
  std::vector<fr::FreePacks> tiles;
  for (int i = 0; i < fr::kFreeTileCount; ++i) tiles.push_back(BuildTile(parent, i));
  // The list is in tile order, entry i being tile i, and it is moved out here, so it must not be
  // read afterwards.
  fr::SetFreePacks(std::move(tiles));
  fr::SetFreePackValues();
  // Over the whole store panel, not the section alone.
  BuildInvitePopup(parent->root());
}

}  // namespace storescene
