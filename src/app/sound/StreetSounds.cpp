/*
 * Keeps the per-street sound settings as two constant tables: one row per street with its own
 * cooking loops, and one list of loops shared by the streets. A lookup for a loop tries the
 * street's row first and the shared list second, so a street changes a shared loop by listing the
 * same state itself. The small builders at the top only pack a time source, a number and a mode
 * into a LoopTime; nothing is timed or played here. Both tables are built at first use and not
 * changed afterwards, which keeps the pointers and references handed out valid.
 */
#include "app/sound/StreetSounds.h"

#include <algorithm>

namespace {

using enum SoundState;
using Source = LoopTimeSource;
using Mode = LoopTimeMode;

// A station's time, which super-chef levels replace.
constexpr LoopTime Station(int appliance) { return {Source::Appliance, appliance, Mode::SuperChef}; }
// The bakery's stations follow its chef event instead.
constexpr LoopTime EventStation(int appliance) { return {Source::Appliance, appliance, Mode::ChefEvent}; }
// Differs from Station in the source alone; the number and the super-chef rule are the same. Only
// street 0 uses it, for cup filling and boiling.
constexpr LoopTime DemoStation(int appliance) { return {Source::ApplianceOrTop, appliance, Mode::SuperChef}; }
// Takes no appliance, so the rows using it all hold the same value, and which appliance counts is
// settled when the time is worked out, not in the table.
constexpr LoopTime FollowedStation() { return {Source::FollowedAppliance, 0, Mode::SuperChef}; }
// The festival truck's times stand in every mode.
constexpr LoopTime Festival(int appliance) { return {Source::Festival, appliance, Mode::Kept}; }
// Here the middle field holds a length and not an appliance number: Seconds(5) becomes
// {Source::Seconds, 5, Mode::SuperChef}. A fixed length therefore still follows the super-chef
// rule unless the row passes Mode::Kept, as street 9 does for its auto-cooker while street 12 does
// not.
constexpr LoopTime Seconds(int seconds, Mode mode = Mode::SuperChef) { return {Source::Seconds, seconds, mode}; }

// Loops every street plays alike.
const std::vector<StreetLoop>& EveryStreet() {
  // Consulted only when the street's row has no loop for the state. Pouring ice cream shows the
  // effect: streets 12 and 20 list it with a station's time, while elsewhere the Endless entry
  // applies, and such a loop sounds until something stops it. Adding a state here gives it to the
  // streets that do not list it, unknown street ids included.
  static const std::vector<StreetLoop> loops = {
      {SFX_SIDE_BEVERAGE_FILLING, Seconds(5)},
      {SFX_SAUCE_IN_PAN, Station(1)},
      {SFX_WHITE_SAUCE_IN_PAN, Station(5)},
      {SFX_SANDWICH_BEVERAGE_FILLING, Seconds(10)},
      {SFX_SMOOTHI_FILLING, Station(3)},
      {SFX_POPCORN_MAKER, Station(1)},
      {SFX_STRAWBERRY_SMOOTHIE_FILLING, Station(0)},
      // The pourers' loop: the streets that stop it name their station.
      {SFX_ICECREAM_POURING, {Source::Endless}},
  };
  return loops;
}

// One row per street, by id.
const std::vector<StreetSounds>& Streets() {
  // Rows are found by their street field, so their order is free, but an id must be unique because
  // the first match wins. Appliance numbers belong to the street's own kitchen: SFX_OVEN follows
  // appliance 3 on street 0, 2 on street 3 and 4 on street 12, so a loop copied to another street
  // needs its number checked. Fields left out keep their defaults, and named fields must follow
  // the order of declaration. Slots 81 and 160 get their clip names from the extra slots in
  // SoundState.cpp; change them together.
  static const std::vector<StreetSounds> rows = {
      {.street = 0,
       .kitchen = "pasta",
       .loops = {{SFX_CUP_FILLING, DemoStation(2)}, {SFX_BOILING, DemoStation(1)}, {SFX_OVEN, Station(3)}}},
      {.street = 1,
       .kitchen = "pizza",
       .loops = {{SFX_CUP_FILLING, Station(2)}, {SFX_OVEN, Station(3)}, {SFX_CHICKEN_WINGS_FRYING, Station(1)}}},
      {.street = 2,
       .kitchen = "maxicon",
       .loops = {{SFX_CUP_FILLING, Station(2)}, {SFX_FRY_MEX, FollowedStation()}, {SFX_GRILL_CORN, Station(7)}}},
      {.street = 3,
       .kitchen = "bakery",
       .loops = {{SFX_CUP_FILLING, EventStation(4)}, {SFX_OVEN, EventStation(2)}, {SFX_WAFFLE_MAKER, EventStation(3)}}},
      {.street = 4,
       .kitchen = "sandwich",
       .beverageSelectSlot = 81,
       .loops = {{SFX_CUP_FILLING, Station(0)}, {SFX_BOILING, Station(3)}, {SFX_FRY_SANDWICH, FollowedStation()}}},
      {.street = 5,
       .kitchen = "oriental",
       .loops = {{SFX_CUP_FILLING, Seconds(2)},
                 {SFX_ASIAN_FRY, FollowedStation()},
                 {SFX_ASIAN_DUMPLING_BOILING, Station(5)}}},
      {.street = 6,
       .kitchen = "bbq",
       .beverageSelectSlot = 81,
       .loops = {{SFX_CUP_FILLING, Station(4)},
                 {.state = SFX_OVEN,
                  .time = Station(5),
                  .cooker = BoughtCooker::BbqAutoOven,
                  .boughtTime = {Source::CroquetteFryer},
                  .volume = 0.8f},
                 {SFX_BBQ_CHICKEN_GRILLING, Station(0)},
                 {SFX_BEER_FILLING, Station(4)},
                 {SFX_CORN_DOG_FRY, Station(6)}},
       .playLoop = StreetPlayLoop{SFX_BBQ_BG, true}},
      {.street = 7,
       .kitchen = "breakfast",
       .loops = {{SFX_BREAKFAST_PANCAKE, Station(6)},
                 {SFX_BREAKFAST_JUICE_ON, Station(0)},
                 {SFX_FRY_BREAKFAST, FollowedStation()}}},
      {.street = 8, .kitchen = "waffle", .loops = {{SFX_CUP_FILLING, Station(0)}, {SFX_WAFFLE_COOK, Station(1)}}},
      {.street = 9,
       .kitchen = "icecream",
       .loops = {{.state = SFX_CANDYFLOSS_MAKING,
                  .time = Station(1),
                  .cooker = BoughtCooker::IceCreamAutoCooker,
                  .boughtTime = Seconds(3, Mode::Kept)}}},
      {.street = 10,
       .kitchen = "bubbletea",
       .loops = {{SFX_WAFFLE_MAKER, Station(0)},
                 {SFX_BREAKFAST_JUICE_ON, Station(0)},
                 {SFX_WAFFLE_COOK, Station(4)},
                 {SFX_CANDYFLOSS_MAKING, Station(4)}}},
      {.street = 11,
       .kitchen = "fishandchips",
       .loops = {{SFX_CUP_FILLING, Station(0)},
                 {SFX_CORN_DOG_FRY, Station(5)},
                 {SFX_FRY_BREAKFAST, FollowedStation()},
                 {SFX_CANDYFLOSS_MAKING, Station(7)}}},
      {.street = 12,
       .kitchen = "alpine",
       .loops = {{SFX_OVEN, Station(4)},
                 {SFX_CORN_DOG_FRY, FollowedStation()},
                 {SFX_FRY_BREAKFAST, FollowedStation()},
                 // Without its auto-cooker the pourer keeps its station's time in super-chef mode.
                 {.state = SFX_ICECREAM_POURING,
                  .time = {Source::Appliance, 1, Mode::Kept},
                  .cooker = BoughtCooker::AlpineAutoCooker,
                  .boughtTime = Seconds(3)}}},
      {.street = 13,
       .kitchen = "tapas",
       .loops = {{SFX_CUP_FILLING, {Source::TapasClip, 0, Mode::SuperChef}},
                 {.state = SFX_OVEN, .time = {Source::CroquetteFryer, 0, Mode::SuperChef}, .volume = 0.8f},
                 {.state = SFX_CHICKEN_WINGS_FRYING, .time = Station(11), .volume = 0.8f}}},
      {.street = 14,
       .kitchen = "spacestreet",
       .loops = {{SFX_CUP_FILLING, Station(2)}, {SFX_FRY_MEX, FollowedStation()}, {SFX_GRILL_CORN, Station(7)}},
       .gameplayMusicAtStart = true,
       .mapHasOwnMusic = true},
      {.street = 15,
       .kitchen = "ramen",
       .loops = {{SFX_FRY_SANDWICH, Station(6)},
                 {SFX_NOODLES_COOKING, Station(0)},
                 {SFX_BEVERAGE_POURING, Station(4)},
                 {SFX_TAKOYAKI_FRYING, Station(6)},
                 {SFX_GYOZA_FRYING, Station(5)}},
       .playLoop = StreetPlayLoop{SFX_BROTHPOT_HEATING}},
      {.street = 16,
       .kitchen = "taco",
       .negativeCookerVolume = 0.7f,
       .negativeCookerPitch = 1.9f,
       .loops = {{.state = SFX_CORN_DOG_FRY, .time = Station(0), .volume = 0.4f, .pitch = 1.6f},
                 {.state = SFX_WAFFLE_COOK, .time = Station(5), .volume = 0.5f, .pitch = 1.6f},
                 {.state = SFX_HARD_SHELL_TACOMAKER_COOKING, .time = Station(0), .volume = 0.5f, .pitch = 0.6f},
                 {SFX_MEXICAN_RICEMAKER_TACO_COOKING, Station(6)},
                 {.state = SFX_TORTILA_CHIPS_MAKER_TACO_COOKING, .time = Station(1), .volume = 0.5f, .pitch = 1.3f},
                 {SFX_EMPANANDA_OVEN__TACO_COOKING, Station(7)}}},
      {.street = 17,
       .kitchen = "tandoor",
       .loops = {{.state = SFX_OVEN, .time = Station(0), .slot = 160, .volume = 0.8f},
                 {SFX_LASSIFILLIG_TANDOOR, Station(2)},
                 {.state = SFX_NANSLICER_TANDOOR, .time = Station(1), .volume = 0.8f}}},
      {.street = 18,
       .kitchen = "brazil",
       .loops = {{SFX_CUP_FILLING, Station(0)},
                 {SFX_BOILING, Station(3)},
                 {.state = SFX_CORN_DOG_FRY, .time = Station(5), .volume = 0.4f, .pitch = 1.6f},
                 {SFX_BREAKFAST_JUICE_ON, Station(0)},
                 {SFX_CANDYFLOSS_MAKING, Station(7)}}},
      {.street = 19, .kitchen = "popcorn", .loops = {{SFX_CUP_FILLING, Station(0)}}},
      {.street = 20,
       .kitchen = "donut",
       .loops = {{.state = SFX_CHICKEN_WINGS_FRYING, .time = Station(7), .volume = 0.8f},
                 {.state = SFX_WAFFLE_COOK, .time = Station(3), .volume = 0.5f, .pitch = 1.6f},
                 {SFX_ICECREAM_POURING, Station(5)}}},
      {.street = 24,
       .kitchen = "festival truck",
       .loops = {{SFX_CUP_FILLING, Festival(4)},
                 {.state = SFX_OVEN, .time = Festival(5), .volume = 0.8f},
                 {.state = SFX_CHICKEN_WINGS_FRYING, .time = Festival(6), .volume = 0.8f},
                 {SFX_BBQ_CHICKEN_GRILLING, Festival(0)}}},
  };
  return rows;
}

// Returns a pointer into the given vector, so the vector must outlive it; both callers pass the
// static tables. If a state is listed twice, the first entry is used and the second is never
// reached.
const StreetLoop* FindIn(const std::vector<StreetLoop>& loops, SoundState state) {
  auto it = std::find_if(loops.begin(), loops.end(), [state](const StreetLoop& loop) { return loop.state == state; });
  return it == loops.end() ? nullptr : &*it;
}

}  // namespace

const StreetSounds& StreetSoundsOf(int street) {
  // Shared answer for ids without a row, such as 21 to 23 or a negative one. Callers get a valid
  // reference with default settings and need no null check.
  static const StreetSounds kNone{};
  const std::vector<StreetSounds>& rows = Streets();
  // Searches by id because ids and positions part after 20: street 24 sits at position 21 of 22
  // rows, so indexing with the id would read past the end.
  auto it = std::find_if(rows.begin(), rows.end(), [street](const StreetSounds& row) { return row.street == street; });
  return it == rows.end() ? kNone : *it;
}

const StreetLoop* FindStreetLoop(int street, SoundState state) {
  // The street's entry replaces the shared one whole; volume, pitch or time are not merged from
  // it.
  if (const StreetLoop* own = FindIn(StreetSoundsOf(street).loops, state)) return own;
  // Null when neither table has the state, so the caller must test the result. On street 5,
  // SFX_POPCORN_MAKER falls through to the shared Station(1), while SFX_OVEN is in neither table
  // and gives null.
  return FindIn(EveryStreet(), state);
}
