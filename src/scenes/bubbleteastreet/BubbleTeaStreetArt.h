#pragma once
// The bubble-tea kitchen's sprite tables as the scene draws them and the
// kitchen binds them (not part of the folder's interface): each record
// table, the kitchen's table and its name table, the art table's field that
// names it (KitchenArt/Street10.json, else the name prefix followed by the
// level) and the size a placeholder of it is drawn at, world units.

#include <vector>

#include "engine/core/Math.h"
#include "gameplay/level/sprites/BubbleTeaKitchenManagerSprites.h"
#include "scenes/bubbleteastreet/BubbleTeaStreet.h"

namespace bubbleteastreet::art {

using Holder = BubbleTeaKitchenManagerSprites;

struct Table {
  Pictures KitchenArt::*record;
  Pictures Holder::*sprites;
  std::vector<std::string> Holder::*names;
  const char* field;
  const char* prefix;
  engine::Vector2 size;
};

// Sizes: a jug's juice, a tea layer in a glass, a glass, an item as the
// callouts show it.
inline constexpr engine::Vector2 kJuice{0.42f, 0.5f};
inline constexpr engine::Vector2 kLayer{0.62f, 0.78f};
inline constexpr engine::Vector2 kGlass{0.7f, 0.9f};
inline constexpr engine::Vector2 kGoods{0.55f, 0.6f};

#define BUBBLETEA_TABLE(name, prefix, size) \
  { &KitchenArt::name, &Holder::name, &Holder::name##Name, #name, prefix, size }
inline const Table kTables[] = {
    BUBBLETEA_TABLE(blueberry_BlackberryJuiceSprite, "Blueberry_blackberry_Juice_", kJuice),
    BUBBLETEA_TABLE(coconut_VanilaSpriteJuiceSprite, "Coconut_Vanila_Juice_", kJuice),
    BUBBLETEA_TABLE(strawberry_RaspberrySpriteJuiceSprite, "Strawberry_Raspberry_Juice_", kJuice),
    BUBBLETEA_TABLE(taro_LavenderSpriteJuiceSprite, "Taro_Lavender_Juice_", kJuice),
    BUBBLETEA_TABLE(lime_MatchaSpriteJuiceSprite, "Lime_Matcha_Juice_", kJuice),
    BUBBLETEA_TABLE(mango_PassionFruitSpriteJuiceSprite, "Mango_PassionFruit_Juice_", kJuice),
    BUBBLETEA_TABLE(blueberry_BlackberryTeaSprite, "Blueberry_blackberry_Tea_", kLayer),
    BUBBLETEA_TABLE(coconut_VanilaSpriteTeaSprite, "Coconut_Vanila_Tea_", kLayer),
    BUBBLETEA_TABLE(strawberry_RaspberrySpriteTeaSprite, "Strawberry_Raspberry_Tea_", kLayer),
    BUBBLETEA_TABLE(taro_LavenderSpriteTeaSprite, "Taro_Lavender_Tea_", kLayer),
    BUBBLETEA_TABLE(lime_MatchaSpriteTeaSprite, "Lime_Matcha_Tea_", kLayer),
    BUBBLETEA_TABLE(mango_PassionFruitSpriteTeaSprite, "Mango_PassionFruit_Tea_", kLayer),
    BUBBLETEA_TABLE(bobaWithTeaSprite, "Boba_OnTea_", kLayer),
    BUBBLETEA_TABLE(whippedCreamWithTeaSprite, "WhippedCream_OnTea_", kLayer),
    BUBBLETEA_TABLE(fruitgarnishWithTeaSprite, "Fruit_Garnish_OnTea_", kLayer),
    BUBBLETEA_TABLE(cupsDeliverSprite, "Cups_Delivery_", kGoods),
    BUBBLETEA_TABLE(balloonDeliverSprite, "Balloon_Delivery_", kGoods),
    BUBBLETEA_TABLE(lolipopDeliverySprite, "Lollipop_Delivery_", kGoods),
    BUBBLETEA_TABLE(popcornDeliverySprite, "Popcorn_Delivery_", kGoods),
    BUBBLETEA_TABLE(glassEmptySprite, "BubbleTeaGlass_Empty_", kGlass),
    BUBBLETEA_TABLE(glassfilledSprite, "BubbleTeaGlass_Filled_", kGlass),
    BUBBLETEA_TABLE(fortuneCakeDeliverySprite, "FortuneCookies_Delivery_", kGoods),
};
#undef BUBBLETEA_TABLE

// The juice makers', the steamer's and the pretzel oven's name tables, and
// the steamer's single pictures.
inline constexpr const char* kJuiceMakerBase = "JuiceMaker_Base_";
inline constexpr const char* kJuiceMakerEmpty = "JuiceMaker_Empty_";
inline constexpr const char* kJuiceMakerFill = "JuiceMaker_Fill_";
inline constexpr const char* kSteamer = "BobaSteamer_";
inline constexpr const char* kSteamerSwitch = "BobaSteamer_SwitchOff_";
inline constexpr const char* kAutoSteamer = "AutoCooker_BobaSteamer";
inline constexpr const char* kBobaPicker = "Boba_Picker";
inline constexpr const char* kPretzelField = "PretzelOvenMaker.pretzelSprite";
inline constexpr const char* kPretzel = "Pretzel_Delivery_";

}  // namespace bubbleteastreet::art
