/*
 * Gathers constants and function addresses from the street headers into one array fixed at compile
 * time, so a loop can treat the streets alike without naming them. Including it registers nothing:
 * a row only holds the address of its register function, and a scene is registered when a caller
 * goes through that pointer. A program that uses the table must link the code of every street
 * listed, even if it loads just one.
 */
#pragma once
// The streets whose art comes in a content bundle (every street past the
// pizza street), as the program registers their scenes: the street's number,
// its scene's name and the call that registers it. The tests and tools that
// load each street's scene in turn walk this table.

#include "scenes/alpinestreet/AlpineStreet.h"
#include "scenes/bakerystreet/BakeryStreet.h"
#include "scenes/bbqstreet/BBQStreet.h"
#include "scenes/brazilstreet/BrazilStreet.h"
#include "scenes/breakfaststreet/BreakfastStreet.h"
#include "scenes/bubbleteastreet/BubbleTeaStreet.h"
#include "scenes/donutstreet/DonutStreet.h"
#include "scenes/fishandchipsstreet/FishAndChipsStreet.h"
#include "scenes/icecreamstreet/IcecreamStreet.h"
#include "scenes/maxiconstreet/MaxiconStreet.h"
#include "scenes/orientalstreet/OrientalStreet.h"
#include "scenes/popcornstreet/PopcornStreet.h"
#include "scenes/ramenstreet/RamenStreet.h"
#include "scenes/sandwichstreet/SandwichStreet.h"
#include "scenes/spacestreet/SpaceStreet.h"
#include "scenes/tacostreet/TacoStreet.h"
#include "scenes/tandoorstreet/TandoorStreet.h"
#include "scenes/tapasstreet/TapasStreet.h"
#include "scenes/wafflestreet/WaffleStreet.h"

namespace streetscenes {

// An aggregate filled by position, so the order of the fields is the order of the values in each
// row below.
struct StreetScene {
  // Read the number from here, not from the row's index, as nothing ties the two together.
  int street;
  // Borrowed, not owned: a constexpr row can only point at storage that lasts for the whole
  // program, so never free it.
  const char* scene;
  // A plain pointer, so a register function that gains a parameter or returns a value no longer
  // fits and its row stops compiling.
  void (*registerScene)();
};

// A new street needs its include and its row here; without the row everything still compiles, but
// loops over the table pass that street by. For example, kBundledStreetScenes[0].registerScene()
// runs RegisterMaxiconStreetScene.
inline constexpr StreetScene kBundledStreetScenes[] = {
    {maxiconstreet::kStreet, maxiconstreet::kSceneName, maxiconstreet::RegisterMaxiconStreetScene},
    {bakerystreet::kStreet, bakerystreet::kSceneName, bakerystreet::RegisterBakeryStreetScene},
    {sandwichstreet::kStreet, sandwichstreet::kSceneName, sandwichstreet::RegisterSandwichStreetScene},
    {orientalstreet::kStreet, orientalstreet::kSceneName, orientalstreet::RegisterOrientalStreetScene},
    {bbqstreet::kStreet, bbqstreet::kSceneName, bbqstreet::RegisterBBQStreetScene},
    {breakfaststreet::kStreet, breakfaststreet::kSceneName, breakfaststreet::RegisterBreakfastStreetScene},
    {wafflestreet::kStreet, wafflestreet::kSceneName, wafflestreet::RegisterWaffleStreetScene},
    {icecreamstreet::kStreet, icecreamstreet::kSceneName, icecreamstreet::RegisterIcecreamStreetScene},
    {bubbleteastreet::kStreet, bubbleteastreet::kSceneName, bubbleteastreet::RegisterBubbleTeaStreetScene},
    {fishandchipsstreet::kStreet, fishandchipsstreet::kSceneName, fishandchipsstreet::RegisterFishAndChipsStreetScene},
    {alpinestreet::kStreet, alpinestreet::kSceneName, alpinestreet::RegisterAlpineStreetScene},
    {tapasstreet::kStreet, tapasstreet::kSceneName, tapasstreet::RegisterTapasStreetScene},
    {spacestreet::kStreet, spacestreet::kSceneName, spacestreet::RegisterSpaceStreetScene},
    {ramenstreet::kStreet, ramenstreet::kSceneName, ramenstreet::RegisterRamenStreetScene},
    {tacostreet::kStreet, tacostreet::kSceneName, tacostreet::RegisterTacoStreetScene},
    {tandoorstreet::kStreet, tandoorstreet::kSceneName, tandoorstreet::RegisterTandoorStreetScene},
    {brazilstreet::kStreet, brazilstreet::kSceneName, brazilstreet::RegisterBrazilStreetScene},
    {popcornstreet::kStreet, popcornstreet::kSceneName, popcornstreet::RegisterPopcornStreetScene},
    {donutstreet::kStreet, donutstreet::kSceneName, donutstreet::RegisterDonutStreetScene},
};

}  // namespace streetscenes
