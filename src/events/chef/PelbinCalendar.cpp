/*
 * Turns dates into week and month numbers, and keeps the cookbook's unlock digits and open page.
 * Weeks and months share one rounding rule, and saved digits pass through one repair step both
 * when a run's end opens a recipe and when the book is shown. Every move in the book ends in Show,
 * which bounds recipe and page and works out the lock again, so the button methods only choose a
 * target.
 */
#include "events/chef/PelbinCalendar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace events::chef {

namespace {

using engine::DateTime;
using engine::TimeSpan;

int Periods(DateTime start, DateTime now, double days) {
  // Truncation makes the count step up exactly on the boundary: 6.9 days give week 1, 7 days give
  // week 2. A start 10 days ahead gives -1 + 1 = 0, so results of 0 or less occur before the
  // season.
  const double elapsed = (now - start).TotalDays();
  return static_cast<int>(std::trunc(elapsed / days)) + 1;
}

}  // namespace

int AutomatingThings::CalculateCurrentVersion(DateTime start, DateTime now) {
  GameVersion = Periods(start, now, 7);
  return GameVersion;
}

int AutomatingThings::calculateCurrentMonth(DateTime start, DateTime now) {
  CurrentMonthForPelbin = Periods(start, now, 28);
  return CurrentMonthForPelbin;
}

DateTime AutomatingThings::GetCurrentVersionEndDate(DateTime from) {
  // Moving on one day before the test makes a Saturday yield the next Saturday, not itself.
  DateTime day = from.AddDays(1);
  while (day.DayOfWeek() != engine::DayOfWeek::Saturday) day = day.AddDays(1);
  _eD = day;
  return day;
}

std::string PelbinRecipeDigits(std::string_view saved) {
  // Starting from a full row of "0" fixes the length, so callers can index any recipe whatever was
  // saved: "1x1" reads as "101", "1" as "100" and "0110" as "011", each logged.
  std::string digits(kPelbinRecipes, '0');
  bool damaged = saved.size() != static_cast<size_t>(kPelbinRecipes);
  for (size_t i = 0; i < saved.size(); ++i) {
    if (saved[i] != '0' && saved[i] != '1') damaged = true;
    if (i < digits.size() && saved[i] == '1') digits[i] = '1';
  }
  if (damaged)
    engine::Log::Error("[Pelbin] the cookbook's unlock text \"" + std::string(saved) + "\" is not " +
                       std::to_string(kPelbinRecipes) + " digits 0 or 1; read as \"" + digits + "\"");
  return digits;
}

RecipeUnlock CheckunlockedRecipe(std::string_view saved, int month, int lastUnlockedRecipe) {
  RecipeUnlock out;
  out.digits = PelbinRecipeDigits(saved);
  out.lastUnlockedRecipe = std::clamp(lastUnlockedRecipe, 0, kPelbinRecipes - 1);
  if (month <= 0) return out;
  // A month past the book's last recipe opens nothing; the book still opens
  // at its last recipe.
  const int recipe = std::min(month - 1, kPelbinRecipes - 1);
  // Month 2 with "100" gives recipe 1, digits "110" and unlockedNow true; month 5 gives recipe 2
  // and leaves the digits alone.
  out.lastUnlockedRecipe = recipe;
  if (month > kPelbinRecipes) return out;
  if (out.digits[static_cast<size_t>(recipe)] == '0') {
    out.digits[static_cast<size_t>(recipe)] = '1';
    out.unlockedNow = true;
  }
  return out;
}

PelbinCookBook::PelbinCookBook(std::vector<int> pages) : pages_(std::move(pages)) {
  // PagesOf and Show clamp to size - 1, which needs at least one entry.
  if (pages_.empty()) pages_.push_back(1);
}

int PelbinCookBook::PagesOf(int recipe) const {
  return std::max(1, pages_[static_cast<size_t>(std::clamp(recipe, 0, static_cast<int>(pages_.size()) - 1))]);
}

void PelbinCookBook::ShowCookBook(int lastUnlockedRecipe, int month, std::string_view digits) {
  digits_ = PelbinRecipeDigits(digits);
  month_ = month;
  Show(lastUnlockedRecipe, 0);
}

void PelbinCookBook::Show(int recipe, int page) {
  recipe_ = std::clamp(recipe, 0, static_cast<int>(pages_.size()) - 1);
  page_ = std::clamp(page, 0, PagesOf(recipe_) - 1);
  // A recipe whose month has not come is locked whatever its digit says.
  const bool monthCame = month_ >= recipe_;
  const bool digit = recipe_ < static_cast<int>(digits_.size()) && digits_[static_cast<size_t>(recipe_)] == '1';
  locked_ = !monthCame || !digit;
}

void PelbinCookBook::NextButtonEnable() {
  const int last = static_cast<int>(pages_.size()) - 1;
  // A locked recipe counts as a single page, so one tap leaves it.
  if (locked_) {
    if (recipe_ < last) Show(recipe_ + 1, 0);
    return;
  }
  if (page_ + 1 < PagesOf(recipe_))
    Show(recipe_, page_ + 1);
  else if (recipe_ < last)
    Show(recipe_ + 1, 0);
}

void PelbinCookBook::PreviousButonEnable() {
  if (locked_) {
    Show(recipe_ > 0 ? recipe_ - 1 : recipe_, 0);
    return;
  }
  // With pages {3, 2}, going back from recipe 1 page 0 lands on recipe 0 page 2, its last,
  // mirroring the forward step.
  if (page_ > 0)
    Show(recipe_, page_ - 1);
  else if (recipe_ > 0)
    Show(recipe_ - 1, PagesOf(recipe_ - 1) - 1);
}

void PelbinCookBook::selectRecipe(int recipeNo) { Show(recipeNo, 0); }

std::string PelbinCookBook::PageNumberText(std::string_view format) const {
  // "$" is the page shown, "#" the recipe's pages, wherever the language puts them.
  std::string text;
  for (const char c : format) {
    if (c == '$')
      text += std::to_string(page_ + 1);
    else if (c == '#')
      text += std::to_string(PagesOf(recipe_));
    else
      text += c;
  }
  return text;
}

bool PelbinCookBook::PreviousShown() const { return !(recipe_ == 0 && page_ == 0); }

bool PelbinCookBook::NextShown() const {
  const int last = static_cast<int>(pages_.size()) - 1;
  if (recipe_ != last) return true;
  if (page_ == PagesOf(recipe_) - 1) return false;
  return !(page_ == 0 && locked_);
}

DateTime PelbinCookBook::LockedFrom(DateTime seasonStart) const { return seasonStart.AddDays(28.0 * recipe_); }

DateTime PelbinCookBook::LockedUntil(DateTime seasonStart) const { return LockedFrom(seasonStart).AddDays(28); }

std::string RecipePageText(std::string_view page) {
  std::string text(page);
  std::replace(text.begin(), text.end(), '@', '\n');
  return text;
}

}  // namespace events::chef
