#pragma once
// The bakery chef event's calendar and cookbook rules.
//
// AutomatingThings numbers the weeks (the event's versions) and the 28-day
// months from the season's start, and finds the Saturday a run ends on.
//
// The cookbook holds one recipe per 28-day month of the season, each locked
// until the player collects the event's tenth milestone in that month. Its
// unlock text ("PelbinEventRecipeUnlockNo") holds one digit per recipe, "1"
// for an unlocked one, and only ever gains "1" digits. PelbinCookBook is the
// book's page state and what each page shows; the screens draw it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/DateTime.h"

namespace events::chef {

class AutomatingThings {
 public:
  // Whole weeks from `start` to `now` (truncated toward zero) plus 1: a start
  // 15 days ago gives 3, a start less than a week ahead 1.
  int CalculateCurrentVersion(engine::DateTime start, engine::DateTime now);
  // The same in 28-day months.
  int calculateCurrentMonth(engine::DateTime start, engine::DateTime now);
  // The first Saturday after `from` (1 to 7 days later), at `from`'s time of day.
  engine::DateTime GetCurrentVersionEndDate(engine::DateTime from);

  int GameVersion = 0;
  int CurrentMonthForPelbin = 0;
  engine::DateTime _eD;
};

// The recipes the book holds, one per unlock digit.
inline constexpr int kPelbinRecipes = 3;

// The saved unlock text as the book reads it: kPelbinRecipes digits, "1"
// where the saved text has "1", "0" elsewhere (a damaged text repaired, logged).
std::string PelbinRecipeDigits(std::string_view saved);

// What the end of a run with the tenth milestone collected does to the book.
struct RecipeUnlock {
  std::string digits;
  // This end opened the month's recipe (the end popup's "unlocked" line).
  bool unlockedNow = false;
  // The recipe the book opens at next; always one of the book's.
  int lastUnlockedRecipe = 0;
};
// CheckunlockedRecipe in month `month` (1 to 3 open recipe month - 1 when
// still locked; above 3 nothing opens; 0 or below nothing changes).
RecipeUnlock CheckunlockedRecipe(std::string_view digits, int month, int lastUnlockedRecipe);

class PelbinCookBook {
 public:
  // `pages` holds each recipe's page count (at least 1 counted per recipe).
  explicit PelbinCookBook(std::vector<int> pages);

  // Opens at page 0 of `lastUnlockedRecipe` (bounded to the book) in `month`.
  void ShowCookBook(int lastUnlockedRecipe, int month, std::string_view digits);
  void NextButtonEnable();
  void PreviousButonEnable();
  void selectRecipe(int recipeNo);

  // The recipe shown is locked: its month has not come, or its digit is "0".
  bool mbItemLocked() const { return locked_; }
  int PageNo() const { return page_; }
  int RecipePage() const { return recipe_; }
  // The page line from the language's `format` ("Page $ of #" in English):
  // "$" becomes the page shown, "#" the recipe's pages ("Page 1 of 3").
  std::string PageNumberText(std::string_view format) const;
  bool PreviousShown() const;
  bool NextShown() const;
  // The month the shown locked recipe opens in: from season start +
  // 28 * recipe days for 28 days.
  engine::DateTime LockedFrom(engine::DateTime seasonStart) const;
  engine::DateTime LockedUntil(engine::DateTime seasonStart) const;

 private:
  void Show(int recipe, int page);
  int PagesOf(int recipe) const;

  std::vector<int> pages_;
  std::string digits_ = "000";
  int month_ = 0;
  int recipe_ = 0;
  int page_ = 0;
  bool locked_ = true;
};

// A recipe page's text: every "@" a line break.
std::string RecipePageText(std::string_view page);

}  // namespace events::chef
