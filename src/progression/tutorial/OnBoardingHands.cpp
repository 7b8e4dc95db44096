// The guide girl, the tap hand and the drag hint: where they go for each step, the tap-serving
// switches and the pizza- and pasta-street hands.

#include "progression/tutorial/OnBoarding.h"

void OnBoarding::SetOnBoardingGirlAndHandPosition(InGameBoardingIDs id) {}
void OnBoarding::ToggleGirlAnimation() {}
bool OnBoarding::ShouldSkipHandTapObjectUiPlacement(InGameBoardingIDs id) { return false; }
bool OnBoarding::ShouldUseCity1BakedPizzaTapHandPlacement(InGameBoardingIDs id) { return false; }
bool OnBoarding::ShouldUseCity1DeepFryerTapHandPlacement(InGameBoardingIDs id) { return false; }
bool OnBoarding::IsCity1DoughTapHandMessage(InGameBoardingIDs id) { return false; }
void OnBoarding::HideCity1FtueMessageTapHand(InGameBoardingIDs id) {}
engine::Transform* OnBoarding::GetCity1RoundPizzaBaseTransform() { return nullptr; }
void OnBoarding::HideCity1SceneTapHandUnderAppliance(engine::Transform* root) {}
void OnBoarding::SetHandTapPosition(InGameBoardingIDs id) {}
void OnBoarding::HideHandOnBording() {}
void OnBoarding::ParkCity1HandTapObject() {}
void OnBoarding::HideCity0GarlicLocalHand() {}
engine::Routine OnBoarding::RetryCity0GarlicBreadHandPlacement(InGameBoardingIDs id) { co_return; }
engine::Routine OnBoarding::RetryCity1BakedPizzaHandPlacement(InGameBoardingIDs id) { co_return; }
engine::Routine OnBoarding::RetryCity1PlatePizzaHandPlacement(InGameBoardingIDs id) { co_return; }
engine::Routine OnBoarding::RetryCity1ApplianceTapHandPlacement(InGameBoardingIDs id) { co_return; }
void OnBoarding::EnableCookbookIcon() {}
bool OnBoarding::IsTapServingFtueEnabled() { return false; }
bool OnBoarding::IsServingFtueDrivenByModeSwitch(InGameBoardingIDs id) { return false; }
bool OnBoarding::ShouldForceDragServingFtue(InGameBoardingIDs id) { return false; }
bool OnBoarding::UsesDragAnimatorFtue(InGameBoardingIDs id) { return false; }
engine::Transform* OnBoarding::FindDescendantByName(engine::Transform* root, std::string_view name) { return nullptr; }
void OnBoarding::EnableTapHandVisuals(engine::Transform* handRoot) {}
void OnBoarding::ShowTapHandRipple() {}
void OnBoarding::HideTapHandRipple() {}
void OnBoarding::HideHandTapObjectFully() {}
void OnBoarding::HideCity1WorldTapHandObject2() {}
engine::Transform* OnBoarding::GetCity0CookedGarlicBreadTarget() { return nullptr; }
engine::Transform* OnBoarding::GetCity1PizzaServeHandTarget() { return nullptr; }
engine::Transform* OnBoarding::GetCity1PreparedPizzaSlabTarget() { return nullptr; }
engine::Transform* OnBoarding::GetCity1BakedPizzaOvenTarget() { return nullptr; }
engine::Transform* OnBoarding::ResolveCity1OvenPizzaHandAnchor(engine::Transform* ovenItem) { return nullptr; }
engine::Transform* OnBoarding::GetCity1DeepFryerTransform() { return nullptr; }
int OnBoarding::GetCity1RoundPizzaBaseUpgradeLevel() { return 0; }
bool OnBoarding::ShouldUseCity1PlatePizzaTapHandPlacement(InGameBoardingIDs id) { return false; }
engine::Transform* OnBoarding::GetCity1OvenTapHandTransform(engine::Transform* anchor) { return nullptr; }
engine::Transform* OnBoarding::GetCity1DeepFryerTapHandTransform(engine::Transform* fryerRoot) { return nullptr; }
void OnBoarding::EnsureCity1HandTapObject() {}
void OnBoarding::HideAllCity1OvenSceneTapHandsExcept(engine::Transform* keepHand) {}
void OnBoarding::HideAllCity1OvenSceneTapHands() {}
void OnBoarding::HideCity1OvenDuplicateLocalHand(engine::Transform* ovenRoot) {}
void OnBoarding::PlaceCity1PizzaTapHandOnItem(engine::Transform* item, InGameBoardingIDs id, engine::Vector3 offset,
                                              engine::Vector3 scale) {}
void OnBoarding::PlaceCity1OvenBakedPizzaTapHand(engine::Transform* anchor, InGameBoardingIDs id) {}
void OnBoarding::PlaceCity1DeepFryerTapHand(engine::Transform* fryerRoot, InGameBoardingIDs id) {}
void OnBoarding::ReapplyCity1DeepFryerTapHand(InGameBoardingIDs id) {}
void OnBoarding::PlaceCity1PlateServeFtueHandOnUiMessage(InGameBoardingIDs id) {}
void OnBoarding::PlaceCity1ApplianceTapHand(engine::Transform* target, engine::Vector3 localPosition,
                                            InGameBoardingIDs id) {}
void OnBoarding::EnsureCity1DeepFryerTapHandCanvas(engine::Transform* hand) {}
void OnBoarding::ApplyCity1DeepFryerTapHandRect(engine::Transform* hand) {}
void OnBoarding::ToggleDragAnimation() {}
