#pragma once
// The customer character as a prefab of our own: the object tree the walk, the
// patience bar and the order display use, with placeholder art until the
// street's character art exists.
//
// The root carries MoveCustomer, CustomerID, CustomerCharacterstics,
// SpecialCustomer and the touch collider, and is inactive (a free
// character). Its own children, in this order (the callout items of an order are added after them):
//   0 "Body"                   the animator ("Customer" controller), the
//                              voice (an audio source and PlayNPCSound, which
//                              the mood animations' events call) and the
//                              body art: "Figure" (one picture, bobbing while
//                              it walks) and "Face" (the mood)
//   1 "ItemPlace"              the order callout background; its first child
//                              marks the festival's special callout
//   2 "WaitingBar"             the bar frame; child 0 the patience bar, child 1
//                              the festival's bar
//   3 "SpecialItemWaitingBar"  the dessert bar's frame and its bar
//   4 "Item Pos"               the slot anchors "Item pos1" to "Item pos3",
//                              and "Main Item pos1" to "Main Item pos3"
//                              where the sandwich street's sandwiches go
//   5 "Special Item Pos"       where a dessert callout goes
//   6 "SpecialItemBg"          the dessert callout background
//   7 "Emoticon"               the emoticon bubble
//   8 "Reactions"              the chef events' like indicators, the juke-box
//                              notes and the festival's special callout
// Streets whose characters have 10 or 11 own children get spare parts after
// these, so that the callouts always start at the street's
// CustomerHandler::DefaultChildCountForStreet.
//
// The scene that places the pool sets what the prefab cannot know: the exits
// (customerGoingTarget) and the controllers of the seasonal and festival
// variants.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// Placeholder art: every mood has its own sprite name, so a screenshot shows it.
namespace customer_art {
// One body, walking and waiting: a customer keeps its look at the counter.
inline constexpr std::string_view kFigure = "Cust_Stand";
inline constexpr std::string_view kHappy = "Mood_Happy";
inline constexpr std::string_view kNoExpression = "Mood_Meh";
inline constexpr std::string_view kDisappointed = "Mood_Sad";
inline constexpr std::string_view kAngry = "Mood_Angry";
inline constexpr std::string_view kFurious = "Mood_Fury";
inline constexpr std::string_view kCallout = "OrderCallout";
inline constexpr std::string_view kBar = "PatienceBar";
inline constexpr std::string_view kBarFrame = "PatienceFrame";
}  // namespace customer_art

// The animator controller of the customer's body (resources/animators/Customer.json);
// each mood's animation starts with the customer's line of that mood, an event
// "PlaySound" with the index of SoundManager::CustomerSound (SoundState.h).
inline constexpr std::string_view kCustomerAnimatorController = "Customer";

// Where a customer standing at its place shows, about its origin in world
// units: its body, the order callout on its left, the dessert callout on its
// right and the emoticon bubble above, as the prefab lays them out.
engine::Rect CustomerReach();

// Registers the prefabs "CustomerCharacter" (9 own children),
// "CustomerCharacter10" and "CustomerCharacter11" on the current engine; a
// prefab already registered under one of these names is kept. The street
// scenes call it before they build their pools.
void RegisterCustomerCharacterPrefabs();
// The prefab whose own children fit the street.
std::string CustomerCharacterPrefabName(int street);
// A free (inactive) customer character for the street, under parent.
engine::GameObject* InstantiateCustomerCharacter(int street, engine::Transform* parent = nullptr);
