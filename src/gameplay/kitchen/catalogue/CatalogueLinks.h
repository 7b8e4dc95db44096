#pragma once
// What the item catalogue asks of the features built on top of it. The owner
// installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) for as long as it exists;
// the catalogue looks it up at the moment of the call and skips it when absent.
//
// The catalogue also provides component links declared by other layers:
// ProductDetails derives from ProductDetailsLink (gameplay/customers/handler),
// and the plates find a piece's ingredient through IngredientDetailsLink
// (gameplay/customers/orders), from which the appliances' IngredientDetails
// derives.

// The social module's invite statics (FacebookManager.friendsNeeded,
// coinRewardedForInvite, gemRewardedForInvite). Missing: the settings read
// from the game data are dropped, so the social module installs this before
// the game data is loaded.
class FacebookInviteLink {
 public:
  virtual ~FacebookInviteLink() = default;
  virtual void set_friendsNeeded(int value) = 0;
  virtual void set_coinRewardedForInvite(int value) = 0;
  virtual void set_gemRewardedForInvite(int value) = 0;
};
