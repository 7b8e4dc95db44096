/*
 * Holds two fixed tables, indexed by tutorial step id, that say what a step does when it appears
 * and which kind of ending it gets. Small builder functions wrap one another to compose a row, and
 * the table builders copy finished rows into arrays sized by InGameBoarding::kCount. Each table is
 * built on the first lookup that needs it and is only read afterwards. The lookups check the range
 * and fall back to a default, so a caller may pass an id that is outside the tables. A new step
 * needs an entry in both tables: without a show row it stays unlisted, and without an end group it
 * gets the common ending only.
 */
#include "progression/tutorial/OnBoardingSteps.h"

#include <array>
#include <initializer_list>

#include "contracts/TutorialSteps.h"

namespace onboarding_steps {

namespace {

using E = contracts::AnalyticsEventName;
using D = ShowDrag;
using X = ShowExtra;

// Sizes both arrays, so it has to be a compile-time constant. The highest id set below is 463, so
// the count must be at least 464.
constexpr int kSteps = InGameBoarding::kCount;

// One row per step id. Ids that no Set names, such as 11, keep a default row; 11 serves only as
// the group of steps 12 and 13.
struct ShowTable {
  std::array<ShowRow, kSteps> rows{};

  // Takes the row by value so that it can mark its own copy as listed before copying it to each
  // id. The mark is what tells a step with R(0), which has no effects at all, from an id that was
  // never entered.
  void Set(std::initializer_list<int> ids, ShowRow row) {
    row.listed = true;
    // The index is not range-checked, so each id must lie in 0 to kSteps - 1; a negative one would
    // turn into a huge index through the cast. The whole row is replaced, not merged, so a second
    // Set for the same id would wipe out the first.
    for (int id : ids) rows[static_cast<size_t>(id)] = row;
  }
  void Range(int first, int last, ShowRow row) {
    row.listed = true;
    for (int id = first; id <= last; ++id) rows[static_cast<size_t>(id)] = row;
  }
};

// Starts a row from the defaults with a bit mask of effects. Leaving out drag gives D::none, which
// is a different value from D::off: R(0) and R(0, D::off) are not the same row.
ShowRow R(uint32_t effects, D drag = D::none) {
  ShowRow r;
  r.effects = effects;
  r.drag = drag;
  return r;
}
// Groups are given as ids, and 0 is a real one (step 2 uses 0 and 1), so a missing second group
// has to be -1 and not 0. Only steps 2 and 92 pass two groups.
ShowRow WithGroups(ShowRow r, int g1, int g2 = -1) {
  r.group1 = g1;
  r.group2 = g2;
  return r;
}
// Sets both girl fields together, so wrapping a row twice would also put atOnceIfPaused back to
// false unless it is passed again. The quest steps 273 to 287 are the ones that pass true.
ShowRow WithGirl(ShowRow r, float delay, bool atOnceIfPaused = false) {
  r.girlDelay = delay;
  r.girlAtOnceIfPaused = atOnceIfPaused;
  return r;
}
// Raises sendsEvent along with the event, since an event value alone cannot show whether a row has
// one. Without the third argument the row carries no once condition.
ShowRow WithEvent(ShowRow r, E event, ShowRow::Once once = ShowRow::Once::none) {
  r.sendsEvent = true;
  r.event = event;
  r.once = once;
  return r;
}
// A row has room for one extra only; wrapping it in a second WithExtra replaces the first.
ShowRow WithExtra(ShowRow r, X extra) {
  r.extra = extra;
  return r;
}
// Names the single step that is to be ended before this one shows. The quest steps 274 to 278 form
// a chain this way, each naming the id just below its own.
ShowRow Ending(ShowRow r, int before) {
  r.endsFirst = before;
  return r;
}

// The helpers each write different fields, so their nesting order does not change a row. The order
// of the Set calls does not matter either, as long as an id appears in just one of them.
ShowTable BuildShowTable() {
  ShowTable t;
  // The first street, the first levels and the early menus.
  // The welcome points at the customer and waits for a tap: its dark screen
  // takes the tap wherever it lands (a customer takes no touch of its own).
  t.Set({2},
        WithExtra(WithGroups(WithEvent(R(kSkip | kTapReset), E::ftue_l1_first_prompt), 0, 1), X::firstCustomerText));
  t.Set({3, 4, 5}, R(0));
  t.Set({6, 7}, R(0, D::drag));
  t.Set({8}, WithGroups(R(0, D::drag), 1));
  t.Set({9, 10}, R(0, D::off));
  // Worked through from the inside: R(0) gives no effects and no drag, WithEvent adds the event
  // with its once condition, and WithGroups sets group1 to 11 and leaves group2 at -1.
  t.Set({12}, WithGroups(WithEvent(R(0), E::ftue_l1_coffee_prompt_shown, ShowRow::Once::IsFTUE015), 11));
  t.Set({13}, WithGroups(R(0, D::dragOnStreet0ElseOff), 11));
  t.Set({14}, WithExtra(R(0, D::dragOnStreet0ElseOff), X::newUser));
  t.Set({16, 17}, WithGroups(R(0, D::drag), 15));
  t.Set({18}, R(kTapReset | kPlaying | kGirlFlag));
  t.Set({20}, WithGroups(R(kFreeze), 19));
  t.Set({21}, R(0));
  t.Set({22}, WithGroups(R(0, D::drag), 19));
  t.Set({23}, R(0, D::dragOnStreet0ElseOff));
  t.Set({24}, R(kPause | kTapReset | kSkip));
  t.Set({25}, R(kTapReset | kSkip));
  t.Set({27}, WithGroups(R(0), 26));
  t.Set({28, 30}, R(0));
  t.Set({29}, WithGroups(R(0), 26));
  t.Set({32}, WithGroups(R(kPause | kTapReset | kSkip, D::dragOnStreet0), 31));
  t.Set({33, 34}, R(kPause | kTapReset | kSkip));
  t.Set({35}, WithExtra(R(kSkip | kTapReset), X::cheeseCakeOut));
  t.Set({36, 37}, R(kTapReset | kSkip));
  t.Set({38}, R(kTapReset | kSkip));
  t.Set({39}, WithExtra(WithGirl(R(kTapReset), 0.2f), X::cityRootLayer));
  t.Set({40}, R(kTapReset));
  t.Set({44}, WithGroups(WithEvent(R(kTapReset), E::ftue_l1_first_upgrade_prompt1, ShowRow::Once::IsFTUE022), 41));
  t.Set({45}, R(kTapReset | kSkip));
  t.Set({46}, R(kTapReset | kGirlFlag));
  t.Set({48}, WithGroups(R(kTapReset | kSkip), 47));
  t.Set({49, 50}, R(kTapReset | kSkip));
  t.Set({51}, R(kSkip | kTapReset));
  t.Set({52}, WithGroups(R(kTapReset | kSkip), 31));
  t.Set({53}, WithGroups(R(kTapReset | kSkip), 47));
  t.Set({55}, WithGroups(R(kTapReset), 54));
  t.Set({56, 57, 60, 61}, R(kTapReset));
  t.Set({59}, WithGroups(R(kTapReset), 58));
  t.Set({62}, WithGroups(R(kTapReset), 54));
  t.Set({63}, WithGroups(R(kTapReset), 58));
  t.Set({65}, WithExtra(WithGirl(R(kTapReset | kGirlFlag | kHandLayer), 0.2f), X::logAchievements));
  t.Set({66}, WithExtra(WithGirl(R(kHandLayer | kTapReset), 0.2f), X::claimLayout));
  t.Set({67}, WithGirl(R(kTapReset | kHandLayer), 0.2f));
  t.Set({68}, WithGirl(R(kTapReset), 0.2f));
  t.Set({69}, WithEvent(R(kParentShown), E::ftue_l1_white_sauce_pasta_prompt, ShowRow::Once::IsFTUE027));
  t.Set({70, 71}, R(kParentShown));
  t.Set({72, 73}, R(kParentShown, D::drag));
  t.Set({74, 76}, R(0));
  t.Set({75}, R(0, D::drag));
  t.Set({77}, R(kPause | kTapReset | kSkip));
  t.Set({78}, R(kParentShown, D::off));
  t.Set({79}, WithExtra(WithGroups(R(kTapReset), 41), X::upgradeTimestamp));
  t.Set({80}, R(kTapReset | kParentShown));
  t.Set({81}, R(kHandLayer | kPlaying | kTapReset | kParentShown));
  t.Set({82}, R(kPlaying | kTapReset | kParentShown));
  t.Set({83, 84}, WithExtra(R(kPlaying | kTapReset | kSkip | kParentShown), X::exteriorParent));
  t.Set({85}, R(kTapReset));
  t.Set({86}, R(kGirlFlag | kTapReset | kParentShown));
  t.Set({89}, R(kTapReset | kSkip | kParentShown));

  // The pizza street, the cruise message and the for-sale button.
  t.Set({92}, WithGroups(R(0), 90, 91));
  t.Set({93, 94, 95, 97, 98, 104, 105, 106, 108, 109, 110, 113, 114, 116, 117, 119, 120}, R(0, D::drag));
  t.Set({96, 99, 107, 118}, R(0, D::off));
  t.Set({101}, WithGroups(R(0, D::off), 100));
  t.Set({103}, WithGroups(R(0, D::off), 102));
  t.Set({112}, WithGroups(R(0), 111));
  t.Set({115, 122}, R(0));
  t.Set({121}, WithExtra(R(kBackOff | kGirlFlag), X::cruiseText));

  // The barbecue street.
  t.Set({123, 127, 133, 134, 137, 141}, R(kTapReset | kSkip));
  t.Set({124, 131}, R(kTapReset, D::drag));
  t.Set({125, 128, 129, 130, 135, 136, 139, 142, 143, 145}, R(kTapReset));
  t.Set({126, 132, 138, 140, 144, 146}, R(kTapReset, D::offThenDrag));

  // The bakery street and the Pelbin event's meringue step.
  t.Set({147}, R(kHandOn));
  t.Set({148, 149, 150, 151, 153, 154, 155, 158, 159, 160, 161, 162, 163, 165, 166}, R(0, D::drag));
  t.Set({152, 164}, WithGirl(R(0, D::drag), 0.2f));
  t.Set({156}, R(kTapReset));
  t.Set({157}, R(0));
  // Both ids share one row, and MessageIndexOf also sends 357 to the message of 167. A change to
  // one of the two steps must keep the other in mind.
  t.Set({167, 357}, WithExtra(R(0, D::drag), X::meringue));

  // The waffle street.
  t.Set({169, 170, 172, 174, 176, 178, 180, 182, 183, 185, 186, 187, 189, 191, 193, 195}, R(kTapReset));
  t.Set({168}, R(kTapReset | kSkip));
  t.Set({171, 173, 177, 179, 181, 188, 190, 194, 196}, R(kTapReset, D::drag));
  t.Set({175, 192}, R(kTapReset | kSkip, D::off));
  t.Set({184}, R(kFreeze | kTapReset | kSkip));

  // Custom quests.
  t.Set({197, 199, 200, 201, 203}, R(kTapReset | kSkip));
  t.Set({198, 202}, R(0));

  // The ice-cream, bubble-tea and fish-and-chips streets.
  t.Set({204, 218, 224, 233}, R(kTapReset | kSkip | kFreeze));
  t.Set({205, 206, 209, 210, 213, 219, 220, 221, 225, 226, 232, 234, 235, 236, 237}, R(kTapReset));
  t.Set({207, 208, 214, 215, 216, 222, 223, 227, 228, 229, 230, 231, 238}, R(kTapReset, D::drag));
  t.Set({211, 212, 217}, R(kTapReset));

  // The alpine street.
  t.Set({239, 252}, WithGirl(R(kFreeze | kTapReset | kSkip), 0.2f));
  // kNoSkip is a flag of its own and not the same as leaving kSkip out. Steps 240 and 253 directly
  // follow 239 and 252, which set kSkip; 346 uses kNoSkip too.
  t.Set({240, 253}, WithGirl(R(kNoSkip), 0.2f));
  t.Set({241, 243, 254}, WithGirl(R(0), 0.2f));
  t.Set({242, 247}, WithGirl(R(0, D::drag), 0.2f));
  t.Set({244}, R(0));
  t.Set({245, 246, 248, 249, 250, 255, 256, 257}, R(0, D::drag));
  t.Set({251}, WithGirl(R(kTapReset | kSkip, D::drag), 0.2f));
  t.Set({258}, WithGirl(R(kTapReset | kSkip), 0.2f));

  // Menus and the space street.
  t.Set({259, 260, 264, 265, 268, 269}, R(kBackOff));
  t.Set({261}, R(kBackOff | kTapReset | kSkip));
  t.Set({262}, WithExtra(R(0), X::tapLevel1Text));
  t.Set({263}, WithExtra(R(kBackOff), X::levelMapStopsScroll));
  t.Set({266}, WithExtra(R(kBackOff), X::cityMapStopsScroll));
  t.Set({267}, R(kBackOff));
  t.Set({270, 271}, R(kBackOff, D::drag));
  t.Set({272}, R(kBackOff | kSkip | kTapReset));

  // Daily quests: several end the step before them first.
  t.Set({273},
        WithExtra(WithGirl(WithEvent(R(kGirlFlag | kTapReset | kQuestFlag | kHandLayer), E::quest_ftue_introduction),
                           0.2f, true),
                  X::questIconLift));
  // From here to 277 the rows use kTapSet where most others use kTapReset; 281 and 282 do so as
  // well. No row combines the two flags.
  t.Set({274}, Ending(WithGirl(R(kTapSet | kSkip | kGirlFlag), 0.2f, true), 273));
  // The delay drops from 0.2 to 0.01 for steps 275 to 278, so the girl follows almost at once
  // inside the chain, while 273 and 274 keep the longer wait.
  t.Set({275}, Ending(WithGirl(R(kTapSet | kSkip | kGirlFlag), 0.01f, true), 274));
  t.Set({276}, Ending(WithGirl(R(kGirlFlag | kTapSet | kSkip), 0.01f, true), 275));
  t.Set({277}, Ending(WithGirl(R(kTapSet | kSkip | kGirlFlag), 0.01f, true), 276));
  t.Set({278}, Ending(WithGirl(R(kGirlFlag | kTapReset), 0.01f, true), 277));
  // kQuestFlag, kHandLayer and X::questIconLift go together in the quest icon steps 273, 279, 283
  // and 285. Keep the three in step when changing one of these rows.
  t.Set({279}, WithExtra(WithGirl(R(kGirlFlag | kQuestFlag | kTapReset | kHandLayer), 0.2f, true), X::questIconLift));
  t.Set({280},
        WithExtra(WithGirl(WithEvent(R(kGirlFlag | kTapReset), E::quest_ftue_first_quest_completed), 0.01f, true),
                  X::questClaim));
  t.Set({281, 282}, WithGirl(R(kGirlFlag | kTapSet | kSkip), 0.01f, true));
  t.Set({283}, WithExtra(WithGirl(R(kGirlFlag | kQuestFlag | kTapReset | kHandLayer), 0.01f, true), X::questIconLift));
  t.Set({284}, WithGirl(WithEvent(R(kGirlFlag | kTapReset), E::quest_ftue_weekly_reward_qualified), 0.01f, true));
  t.Set({285}, WithExtra(WithGirl(R(kGirlFlag | kQuestFlag | kTapReset | kHandLayer), 0.2f, true), X::questIconLift));
  t.Set({286, 287}, WithGirl(R(kGirlFlag | kTapReset | kSkip), 0.2f, true));
  t.Set({288}, R(kHand2Layer | kBackOff | kTapReset));

  // The ramen street.
  t.Set({289, 293, 300, 301, 303, 307}, R(kTapReset | kSkip));
  t.Set({290, 297, 298}, R(kTapReset, D::drag));
  t.Set({291, 294, 295, 296, 302, 305, 308}, R(kTapReset));
  t.Set({292, 299, 304, 306, 312}, R(kTapReset, D::offThenDrag));
  t.Set({309}, R(kTapReset | kSkip, D::offThenDrag));
  t.Set({310, 311}, R(0, D::drag));

  // The taco street.
  t.Set({313, 325, 328, 337, 342, 343}, R(kTapReset | kSkip));
  t.Set({314, 315, 319, 320, 322, 323, 329, 330, 331, 333, 334, 335, 340, 341}, R(kTapReset, D::onThenDrag));
  t.Set({316, 321}, R(kTapReset, D::offThenDrag));
  t.Set({317, 318, 326, 327, 338, 339}, R(0));
  t.Set({324}, R(kTapReset));
  t.Set({332}, WithExtra(R(kTapReset | kSkip), X::tacoMakersOff));
  t.Set({336}, R(kTapReset, D::onThenDrag));

  // The super-chef event.
  t.Set({344}, WithExtra(R(kPlaying | kGirlFlag | kHandLayer | kTapReset | kSkip), X::superChefIntro));
  // The level start's lessons leave the back key on: it closes the level
  // start, which ends the lesson with it.
  t.Set({345}, WithExtra(R(kGirlFlag | kTapReset | kPlaying | kHandLayer), X::superChefNoBurn));
  t.Set({346}, WithExtra(R(kTapReset | kNoSkip | kPlaying | kHandLayer), X::superChefPastry));
  t.Set({347}, WithExtra(R(kTapReset | kSkip | kPlaying), X::superChefTicket));
  // kFreezeMark appears only beside kFreeze: here and in 349, 447, 455, 458 and 459. Steps 350 and
  // 351 freeze without the mark.
  t.Set({348}, WithExtra(R(kFreeze | kTapReset | kSkip | kPlaying | kFreezeMark), X::superChefLikeText));
  t.Set({349}, R(kFreeze | kTapReset | kSkip | kPlaying | kFreezeMark));
  t.Set({350}, WithExtra(R(kFreeze | kTapReset | kSkip), X::superChefHeartText));
  t.Set({351}, R(kFreeze | kTapReset | kSkip));

  // The Pelbin event.
  t.Set({352, 353}, R(kPlaying | kTapReset | kSkip));
  t.Set({354}, WithExtra(R(kPlaying | kTapReset | kSkip), X::pelbinIcon));
  t.Set({355}, WithExtra(R(kTapReset | kPlaying | kHandLayer), X::pelbinNoBurn));
  t.Set({356}, WithExtra(R(kTapReset | kPlaying | kHandLayer), X::pelbinPickLevel));
  t.Set({358}, WithExtra(R(kPlaying | kTapReset | kSkip), X::pelbinCookbook));
  t.Set({359}, WithExtra(R(kPlaying | kTapReset | kSkip), X::pelbinReminder));

  // The tandoor street.
  t.Set({360, 362, 364, 365, 366, 368, 369}, R(0, D::offThenDrag));
  t.Set({361, 363, 367}, R(0, D::off));

  // The Brazil street.
  t.Set({370}, WithExtra(R(kTapReset | kFreeze | kSkip, D::off), X::logBrazilFirst));
  t.Set({379, 384}, R(kTapReset | kFreeze | kSkip, D::off));
  t.Set({371}, R(kTapReset | kHandLayer, D::off));
  t.Set({380, 382, 385}, R(kHandLayer, D::off));
  t.Set({372, 373, 374, 375, 381, 386}, R(0, D::off));
  t.Set({376, 377, 378}, R(0, D::offThenDrag));
  t.Set({383}, R(kTapReset | kSkip, D::off));
  t.Set({387}, WithExtra(R(kTapReset | kSkip, D::off), X::logBrazilShrimp));

  // The festival truck.
  t.Set({388, 398, 399, 402, 406, 416}, R(kLogCalled | kTapReset | kFreeze | kSkip, D::off));
  t.Set({394}, R(kTapReset | kFreeze | kSkip, D::off));
  t.Set({389, 391, 395, 400, 403, 407, 409}, R(kTapReset | kHandLayer, D::off));
  t.Set({390, 401, 408}, R(0, D::off));
  t.Set({392, 393, 396, 397, 404, 405, 410, 411}, R(0, D::offThenDrag));
  t.Set({412}, R(kLogCalled | kPlaying | kTapReset | kSkip));
  t.Set({413, 414}, R(kLogCalled | kTapReset | kPlaying | kFreeze | kSkip, D::off));
  t.Set({415, 417, 423}, R(kLogCalled | kPlaying | kTapReset));
  t.Set({418}, R(kLogCalled | kGirlFlag | kBackOff | kPlaying | kTapReset | kSkip));
  t.Set({419}, R(kLogCalled | kGirlFlag | kPlaying | kTapReset));
  t.Set({420}, WithExtra(R(kLogCalled | kGirlFlag | kPlaying | kTapReset), X::festivalTapOnPlay));
  t.Set({421}, R(kLogCalled | kPlaying | kTapReset | kBackOff | kSkip));
  t.Set({422}, WithExtra(R(kLogCalled | kBackOff | kPlaying | kTapReset | kSkip), X::festivalAllComplete));
  t.Set({424}, R(kLogCalled | kPlaying | kTapReset | kSkip));

  // The popcorn street.
  t.Set({425, 431, 434, 435}, R(kLogCalled | kTapReset | kFreeze | kSkip, D::off));
  t.Set({426, 429}, R(kTapReset | kHandLayer, D::off));
  t.Set({427, 428, 430, 432, 433, 438, 439, 442}, R(0, D::offThenDrag));

  // The event and partner HUD icons.
  t.Set({443}, WithExtra(R(kGirlFlag | kTapReset | kBackOff | kPlaying | kHandLayer), X::streakIcon));
  t.Set({444}, WithExtra(R(kGirlFlag | kTapReset | kBackOff | kPlaying | kHandLayer), X::raceIcon));
  // Built as a named row because no helper clears the message flag. Step 445 is the only row that
  // turns it off; 446 has the same effects but leaves the flag at its default.
  ShowRow merge = WithExtra(R(kGirlFlag | kTapReset | kBackOff | kPlaying), X::mergeIcon);
  merge.message = false;
  t.Set({445}, merge);
  t.Set({446}, WithExtra(R(kGirlFlag | kTapReset | kBackOff | kPlaying), X::ridoveIcon));

  // The donut street.
  t.Set({447, 455}, R(kTapReset | kFreeze | kSkip | kFreezeMark, D::off));
  t.Set({448, 449, 451, 456}, R(kTapReset | kHandLayer, D::off));
  t.Set({452, 453, 454, 461}, R(0, D::offThenDrag));
  t.Set({457}, R(kTapReset));
  t.Set({458, 459}, R(kTapReset | kFreeze | kFreezeMark, D::off));
  t.Set({460}, R(kTapReset | kFreeze | kHandLayer, D::off));

  // The web shop.
  t.Set({462}, WithExtra(R(kGirlFlag | kTapReset | kBackOff | kPlaying), X::xsollaHud));
  t.Set({463}, WithExtra(R(kGirlFlag | kTapReset | kBackOff | kPlaying), X::xsollaPack));
  return t;
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. The language makes this first build safe when several threads arrive together.
const ShowTable& Shows() {
  static const ShowTable table = BuildShowTable();
  return table;
}

// The empty braces set every entry to the enumerator with value 0. The common ending as the
// starting value therefore depends on commonOnly being that enumerator.
struct EndTable {
  std::array<EndGroup, kSteps> groups{};
  void Set(EndGroup g, std::initializer_list<int> ids) {
    for (int id : ids) groups[static_cast<size_t>(id)] = g;
  }
};

// Unlike a show row, an entry here is just a group, so a step has exactly one kind of ending. If
// an id stood in two lists, the later Set would win without any warning.
EndTable BuildEndTable() {
  EndTable t;  // every id starts with the common ending only
  // The message-only group also holds the last two rosti steps (255, 258): without
  // an ending of their own their messages would stay up for good.
  using G = EndGroup;
  t.Set(G::message,
        {3,   5,   6,   7,   9,   12,  13,  16,  20,  21,  27,  28,  29,  42,  55,  56,  59,  60,  69,  70,  71,
         72,  73,  74,  75,  76,  78,  79,  80,  82,  85,  93,  94,  95,  96,  104, 105, 106, 107, 108, 113, 114,
         115, 116, 117, 124, 128, 129, 130, 131, 135, 136, 137, 138, 139, 142, 143, 144, 145, 147, 148, 149, 150,
         151, 152, 153, 154, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 169, 170, 171, 173, 175, 176, 177,
         180, 181, 183, 184, 185, 186, 187, 188, 190, 192, 193, 194, 197, 198, 199, 200, 201, 202, 205, 206, 207,
         209, 210, 211, 212, 213, 214, 217, 219, 220, 221, 225, 226, 234, 235, 236, 237, 239, 240, 241, 242, 243,
         244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257, 258, 275, 290, 294, 295, 296, 297,
         298, 301, 302, 303, 304, 305, 307, 308, 309, 310, 311, 317, 318, 324, 326, 327, 328, 338, 339, 360, 362,
         364, 367, 368, 375, 377, 381, 383, 384, 386, 390, 401, 408, 447, 455, 457, 458, 459});
  // Every id here sets kSkip in its show row. The reverse does not hold: 197, for one, sets kSkip
  // but ends with G::message.
  t.Set(G::messageNoSkip,
        {36, 37, 45, 48, 49, 51, 83, 123, 127, 134, 141, 168, 204, 218, 224, 233, 289, 293, 313, 325, 332, 337});
  // Of the steps that set kPause, 24, 32, 33 and 77 are here and 34 is in G::own. Step 25 is here
  // although its row has no kPause.
  t.Set(G::messageNormalSpeed, {24, 25, 32, 33, 77});
  t.Set(G::messageDrag, {109, 118, 125, 126, 132, 140, 146, 166, 172, 174, 179, 182, 189, 191, 195, 196, 208, 215,
                         216, 222, 223, 227, 228, 229, 230, 231, 238, 291, 292, 299, 306, 312, 323, 341, 361, 366});
  t.Set(G::messageHand, {371, 372, 373, 376, 379, 389, 391, 392, 394, 400, 403, 404, 407, 410,
                         426, 427, 428, 429, 430, 432, 438, 439, 448, 449, 451, 453, 456, 460});
  // Each of these steps logs when shown, either through kLogCalled or, for 370 and 387, through an
  // extra. Other kLogCalled steps, such as 412 and 415, end in other groups.
  t.Set(G::messageLog, {370, 387, 388, 398, 399, 402, 406, 413, 414, 416, 425, 431, 434, 435});
  // All from the taco street. Of its onThenDrag steps, 323 and 341 end with G::messageDrag and 331
  // and 336 with G::own, so the drag mode does not decide the group.
  t.Set(G::dragRenewed, {314, 315, 316, 319, 320, 321, 322, 329, 330, 333, 334, 335, 340});
  // Every id here shows with D::offThenDrag, but that mode alone does not lead here: 376 has it
  // too and ends with G::messageHand.
  t.Set(G::dragStopped, {378, 393, 396, 397, 405, 411, 433, 442, 452, 454, 461});
  // All of these set kBackOff in their show rows. The nearby steps 259, 263, 266, 271 and 272 set
  // it too but are in G::own, so check the group whenever kBackOff is added to a step.
  t.Set(G::backFreed, {260, 261, 264, 265, 267, 268, 269, 270});
  t.Set(G::pizzaHandParked, {97, 98, 112});
  // Step 275 belongs to the same chain but is listed under G::message, and 273, 279, 281 and 283
  // are under G::own.
  t.Set(G::questExplained, {274, 276, 277, 278, 280, 282, 284});
  // Every id here sets kPlaying in its show row; other kPlaying steps, such as 417 and 420, are in
  // G::own.
  t.Set(G::noLongerRunning, {352, 353, 415, 419, 421, 423});
  // For these steps the table records only that no shared group fits. Moving an id out of this
  // list changes its ending as a whole, not just its message.
  t.Set(G::own, {2,   4,   8,   10,  14,  17,  18,  22,  23,  30,  34,  35,  38,  39,  44,  46,  50,  52,  53,  57,
                 61,  62,  63,  65,  66,  67,  68,  81,  84,  86,  89,  92,  99,  101, 103, 110, 119, 120, 121, 122,
                 133, 155, 167, 178, 203, 232, 259, 262, 263, 266, 271, 272, 273, 279, 281, 283, 285, 286, 287, 288,
                 300, 331, 336, 342, 343, 344, 345, 346, 347, 348, 349, 350, 351, 354, 355, 356, 357, 358, 359, 363,
                 365, 369, 374, 380, 382, 385, 395, 409, 412, 417, 418, 420, 422, 424, 443, 444, 445, 446, 462, 463});
  return t;
}

// Built separately from the show table, on the first lookup of a valid id's ending.
const EndTable& Ends() {
  static const EndTable table = BuildEndTable();
  return table;
}

}  // namespace

// Never fails: -1 or kSteps gives a shared default row, and so does the content of an id that no
// Set named. Tell a real step by its listed mark, not by empty effects. The reference stays valid
// for the rest of the program.
const ShowRow& ShowRowOf(int id) {
  static const ShowRow none{};
  if (id < 0 || id >= kSteps) return none;
  return Shows().rows[static_cast<size_t>(id)];
}

// Step 357 borrows the message of 167; any other id comes back unchanged. There is no range check
// here, so an id outside the tables passes straight through.
int MessageIndexOf(int id) { return id == 357 ? 167 : id; }

// An id out of range and an id in no list give the same answer, so commonOnly does not prove that
// the step exists. Step 40, for example, has a show row but no end group.
EndGroup EndGroupOf(int id) {
  if (id < 0 || id >= kSteps) return EndGroup::commonOnly;
  return Ends().groups[static_cast<size_t>(id)];
}

}  // namespace onboarding_steps
