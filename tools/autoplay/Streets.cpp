#include "autoplay/Streets.h"

#include "content/bundles/Game.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "scenes/alpinestreet/AlpineStreetLevel.h"
#include "scenes/bakerystreet/BakeryStreetLevel.h"
#include "scenes/bbqstreet/BBQStreetLevel.h"
#include "scenes/brazilstreet/BrazilStreetLevel.h"
#include "scenes/breakfaststreet/BreakfastStreetLevel.h"
#include "scenes/bubbleteastreet/BubbleTeaStreetLevel.h"
#include "scenes/donutstreet/DonutStreetLevel.h"
#include "scenes/fishandchipsstreet/FishAndChipsStreetLevel.h"
#include "scenes/icecreamstreet/IcecreamStreetLevel.h"
#include "scenes/maxiconstreet/MaxiconStreetLevel.h"
#include "scenes/orientalstreet/OrientalStreetLevel.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "scenes/pizzastreet/PizzaStreetLevel.h"
#include "scenes/popcornstreet/PopcornStreetLevel.h"
#include "scenes/ramenstreet/RamenStreetLevel.h"
#include "scenes/sandwichstreet/SandwichStreetLevel.h"
#include "scenes/spacestreet/SpaceStreetLevel.h"
#include "scenes/tacostreet/TacoStreetLevel.h"
#include "scenes/tandoorstreet/TandoorStreetLevel.h"
#include "scenes/tapasstreet/TapasStreetLevel.h"
#include "scenes/wafflestreet/WaffleStreetLevel.h"
#include "state/global/Global.h"

namespace autoplay {

namespace {

constexpr const char* kCityLevelData = "LevelData/CityLevelData";
constexpr const char* kFestivalLevelData = "RVFCityLevelData";

// The truck's kitchen lessons (the oxtail, the rice, the mannish water, the
// sorrel on the jerk fish, the barbie fry), its in-level notes (hearts,
// impatient and indecisive customers, the No-Burn booster, the jukebox) and
// those every street shares, done: no tutorial step holds a truck level up.
void MarkFestivalLessonsDone() {
  Global::set_CaribbeanLv1OnboardingDone(true);
  Global::set_CaribbeanLv2OnboardingDone(true);
  Global::set_CaribbeanLv1RiceOnboardingDone(true);
  Global::set_CaribbeanLv3OnboardingDone(true);
  Global::set_CaribbeanLv5OnboardingDone(true);
  Global::set_CaribbeanInfoHeartCollectOnboardingDone(true);
  Global::set_CaribbeanImpatientCustomerOnboardingDone(true);
  Global::set_CaribbeanIndecisiveCustomerOnboardingDone(true);
  Global::set_CaribbeanNoBurnOnboardingDone(true);
  Global::set_CaribbeanJukeBoxOnboardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

const StreetPlay kStreets[] = {
    {0, "pasta", "City1", &pastastreet::MarkLessonsDone},
    {1, "pizza", "City2", &pizzastreet::MarkLessonsDone},
    {2, "tex-mex", "City3", &maxiconstreet::MarkLessonsDone},
    {3, "bakery", "City4", &bakerystreet::MarkLessonsDone},
    // Their art comes by content bundle.
    {4, "sandwich", "City5", &sandwichstreet::MarkLessonsDone},
    {5, "oriental", "City6", &orientalstreet::MarkLessonsDone},
    // Its art ships with the game.
    {6, "barbecue", "City7", &bbqstreet::MarkLessonsDone},
    // Its art comes by content bundle.
    {7, "breakfast", "City8", &breakfaststreet::MarkLessonsDone},
    {8, "waffle", "City9", &wafflestreet::MarkLessonsDone},
    {9, "ice cream", "City10", &icecreamstreet::MarkLessonsDone},
    {10, "bubble tea", "City11", &bubbleteastreet::MarkLessonsDone},
    {11, "fish and chips", "City12", &fishandchipsstreet::MarkLessonsDone},
    {12, "alpine", "City13", &alpinestreet::MarkLessonsDone},
    {13, "tapas", "City14", &tapasstreet::MarkLessonsDone},
    {14, "space", "City15", &spacestreet::MarkLessonsDone},
    {15, "ramen", "City16", &ramenstreet::MarkLessonsDone},
    {16, "taco", "City17", &tacostreet::MarkLessonsDone},
    {17, "tandoor", "City18", &tandoorstreet::MarkLessonsDone},
    {18, "Brazil", "City19", &brazilstreet::MarkLessonsDone},
    {19, "popcorn", "City20", &popcornstreet::MarkLessonsDone},
    {20, "donut", "City21", &donutstreet::MarkLessonsDone},
    // Its art is the labelled placeholders; its lessons are always marked
    // done, the bot does not follow them.
    {kFestivalStreet, "festival truck", "RVF1", &MarkFestivalLessonsDone},
};

// The streets whose art ships with the game; the truck's is the labelled placeholders.
bool ArtShipsWithTheGame(int street) { return street == 0 || street == 1 || street == 6 || IsFestivalStreet(street); }

}  // namespace

const StreetPlay* FindStreet(int id) {
  for (const StreetPlay& s : kStreets)
    if (s.id == id) return &s;
  return nullptr;
}

std::string PlayableStreets() {
  std::string list;
  for (const StreetPlay& s : kStreets) {
    if (!list.empty()) list += ", ";
    list += std::to_string(s.id) + " (" + s.name + ")";
  }
  return list;
}

int GeneratedLevels(int street) {
  int n = 0;
  if (IsFestivalStreet(street)) {
    while (n < kFestivalLevels && LevelDataFiles::HasLevel(kFestivalLevelData, "Level" + std::to_string(n + 1))) ++n;
    return n;
  }
  while (n < kLevelsPerStreet &&
         LevelDataFiles::HasLevel(kCityLevelData, "Level" + std::to_string(n + 1 + street * kLevelsPerStreet)))
    ++n;
  return n;
}

bool LoadStreetArt(int street) {
  if (ArtShipsWithTheGame(street)) return true;
  if (street < 0 || street >= Game::kStreetCount) return false;
  const auto index = static_cast<size_t>(street);
  if (Game::isLoaded[index]) return true;
  const std::string path =
      engine::Paths::assetsPath() + "/content/StreetAssets/Android/" + Game::BundleFileNameOf(street);
  engine::BundleLoadResult opened = engine::AssetBundle::OpenFile(path);
  if (!opened) {
    engine::Log::Error("autoplay: street " + std::to_string(street) + " has no art: " + path + " does not open (" +
                       opened.message + ")");
    return false;
  }
  Game::myBundle[index] = opened.bundle;
  Game::KeepSprites(street, opened.bundle->LoadAllAssets(engine::BundleEntryKind::Sprite));
  return true;
}

}  // namespace autoplay
