/*
 * Draws the countdown of a kitchen install and shows finished installs in a popup. The widget
 * keeps no clock: it is tied to one item id by its setup, and a refresh works out the time left
 * from the start time it is given, then derives the text, gem price and fill from that one number.
 * The popup works in two delayed stages: DelivaryItems turns the waiting entries into cells and
 * asks the popup queue for a turn, then OpenPopup shows those cells or asks for another turn if
 * the player is busy. Built cells survive a postponed turn and go when the popup is closed.
 */
#include "progression/upgrades/kitchen_timers/UpgradeTimerViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "core/net/LLServerDateTime.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "progression/upgrades/kitchen_timers/KitchenTimersDetail.h"

namespace {

using kitchen_timers_detail::PlaySfx;

// Lets a button reference that was never set pass through as a null object instead of being
// dereferenced.
engine::GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

}  // namespace

// ------------------------------------------------------------------ the widget

std::string UpgradeMenuTimer::TimeLeftText(double secondsLeft) {
  const engine::TimeSpan left = engine::TimeSpan::FromSeconds(secondsLeft);
  char text[32];
  // The form switches at exactly one hour: 3599 seconds gives "59m:59s", 3600 gives "01h:00m:00s"
  // and 3725 gives "01h:02m:05s".
  if (left.TotalHours() < 1)
    std::snprintf(text, sizeof text, "%02dm:%02ds", left.Minutes(), left.Seconds());
  else
    std::snprintf(text, sizeof text, "%02dh:%02dm:%02ds", left.Hours(), left.Minutes(), left.Seconds());
  return text;
}

int UpgradeMenuTimer::GemCostFor(double secondsLeft) {
  // The fraction of a minute is cut off before one is added, so 59 seconds cost 1 gem, 60 cost 2
  // and 150 cost 3. The added gem keeps the last minute from being free.
  return static_cast<int>(std::trunc(engine::TimeSpan::FromSeconds(secondsLeft).TotalMinutes())) + 1;
}

void UpgradeMenuTimer::SetUpgradeTimerUI(const std::string& capacity, const std::string& faster, int timer, int id) {
  // UpdateTimer compares against this id, so a widget has to be set up for an item before its
  // refreshes have any effect.
  currentId = id;
  // Shows or hides a whole line: the label's parent when it has one, else the label itself. An
  // empty text hides the line, so a reused row does not keep the words of its previous item.
  auto line = [](const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    engine::GameObject* holder =
        label ? label->transform()->parent() ? label->transform()->parent()->gameObject() : label->gameObject()
              : nullptr;
    if (text.empty()) {
      engine::SetShown(holder, false);
      return;
    }
    engine::SetShown(holder, true);
    if (label) label->set_text(Localization::LocalizeAndReplaceVal(text));
  };
  line(fasterText, faster);
  line(capacityText, capacity);
  isQuizEnabled = false;
  engine::SetShown(watchAdParent.get(), true);
  engine::SetShown(playQuizParent.get(), false);
  gameObject()->SetActive(true);
}

void UpgradeMenuTimer::UpdateTimer(engine::DateTime startTime, int totalTime, int reduceMins, int id) {
  if (id != currentId) return;
  isQuizEnabled = false;
  // The install time is in minutes and the result in seconds: a 30 minute install started at 12:00
  // has 1200 seconds left at 12:10. The value turns negative once the end has passed.
  const double left = (startTime.AddMinutes(totalTime) - LLUtilities::ServerDateTime::Now()).TotalSeconds();
  // The ad button and the two text lines take each other's place. Online with no ad ready, neither
  // branch runs and the row stays as the last refresh or the setup left it.
  if (!MenuSystem::CheckInternetConnection()) {
    engine::SetShown(ObjectOf(adButton.get()), false);
    engine::SetShown(fasterTextParent.get(), true);
    engine::SetShown(capacityTextParent.get(), true);
  } else if (contracts::Get<contracts::Ads>().IsRewardedAdAvailable(contracts::AdPlacement::Interior_Upgrade_Speedup)) {
    engine::SetShown(ObjectOf(adButton.get()), true);
    if (adButton) adButton->set_interactable(true);
    engine::SetShown(fasterTextParent.get(), false);
    engine::SetShown(capacityTextParent.get(), false);
    if (adWatchText)
      adWatchText->set_text(Localization::ReplaceLocalizeWithArabicFix(
          postPurchase_WatchAdButton, postPurchase_min_replace, std::to_string(reduceMins)));
  }
  gemCost = GemCostFor(left);
  if (gemCount) gemCount->set_text(std::to_string(gemCost));
  if (timerText) timerText->set_text(TimeLeftText(left));
  // The fill grows from 0 to 1 as time passes: 1200 seconds left of 30 minutes gives 1 - 1200 /
  // 1800, about 0.33. A total of zero would divide by zero, so the image is then left alone.
  if (timerImage && totalTime > 0)
    timerImage->set_fillAmount(static_cast<float>(1.0 - left / (static_cast<double>(totalTime) * 60.0)));
}

void UpgradeMenuTimer::DisableTimer() { gameObject()->SetActive(false); }

// ------------------------------------------------------------------ the delivery popup

UpgradeItemDeliveryPopUp* UpgradeItemDeliveryPopUp::instance(const engine::SourceLocation& caller) {
  // Searches only while no popup is registered and an engine is running. The find is remembered,
  // so later calls skip the search even though the popup has not run Awake.
  if (!_instance && engine::Engine::TryCurrent())
    if (auto* found = engine::FindObjectOfType<UpgradeItemDeliveryPopUp>(true)) _instance = found;
  return engine::NoteIfMissing<UpgradeItemDeliveryPopUp>(_instance.get(), "UpgradeItemDeliveryPopUp::instance", caller);
}

bool UpgradeItemDeliveryPopUp::OpenItemDeliveryPopup() {
  UpgradeItemDeliveryPopUp* popup = instance();
  if (!popup) return false;
  // The result only says that a popup took the turn. Whether it really appears is decided a second
  // later inside OpenPopup.
  popup->OpenPopup();
  return true;
}

void UpgradeItemDeliveryPopUp::Awake() { _instance = engine::Ref<UpgradeItemDeliveryPopUp>(this); }

void UpgradeItemDeliveryPopUp::OnDestroy() {
  // A popup that is not the registered one must leave the registration and the flag to the one
  // that is.
  if (_instance.get() != this) return;
  _instance = {};
  // The flag lives with the popup: a scene change must not leave the level
  // map ignoring the back key.
  IsPopupEnabled = false;
}

void UpgradeItemDeliveryPopUp::Update() {
  if (gameObject()->activeInHierarchy() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) ClosePopup();
}

void UpgradeItemDeliveryPopUp::DelivaryItems() {
  // The callback holds a reference instead of the raw pointer, so a popup destroyed during the
  // wait reads as null and nothing is built.
  engine::Ref<UpgradeItemDeliveryPopUp> self(this);
  Utilities::Scheduler::Schedule(
      1.0f, {},
      [self] {
        if (UpgradeItemDeliveryPopUp* popup = self.get()) popup->BuildCells();
      },
      /*canPause=*/false, /*deleteOnSceneChange=*/true);
  // Raised at once and not when the cells are built, so the waiting second is covered too.
  IsPopupEnabled = true;
}

void UpgradeItemDeliveryPopUp::BuildCells() {
  // Oldest end first; equal ends keep the order they were added in, and an entry with end 0 goes
  // to the front. Ends 500, 0, 300 become 0, 300, 500.
  std::stable_sort(images.begin(), images.end(),
                   [](const auto& a, const auto& b) { return a.upgradeEndTimer < b.upgradeEndTimer; });
  // Each pass overwrites the last, which leaves the effect of the latest end. It depends on the
  // sort above, and an empty list keeps the earlier value.
  for (const KitchenUpgradeItemDelivery& item : images) lastUpgradedItemEffect = item.itemUpgradeEffect;
  for (const KitchenUpgradeItemDelivery& item : images) {
    if (!upgradeTimerItem) break;
    engine::GameObject* copy = engine::Instantiate(upgradeTimerItem->gameObject(), gridParent.get());
    auto* cell = copy->GetComponent<UpgradeTimerItem>();
    if (cell) {
      // The copy's image is its own child, found by the template's name.
      if (cell->image && cell->image->gameObject() != upgradeTimerItem->gameObject())
        if (engine::Transform* own = copy->transform()->Find(cell->image->gameObject()->name()))
          cell->image = own->gameObject()->GetComponent<engine::ui::Image>();
      if (!cell->image) cell->image = copy->GetComponent<engine::ui::Image>();
      cell->ConfigureCell(item.itemSprite);
      delieveredItems.emplace_back(cell);
    }
    copy->SetActive(true);
  }
  if (itemDeliveredText)
    itemDeliveredText->set_text(Localization::Get(delieveredItems.size() > 1 ? ItemsDeliveredKey : ItemDeliveredKey));
  // Emptied so that a later hand-over does not build these entries twice. The cells themselves add
  // up until the popup closes: one from before and one new make two, which picks the plural header
  // above.
  images.clear();
  // The cells are centred by the grid's own layout: moving the grid by a
  // world offset per cell, as suits a camera canvas, would push them off an
  // overlay canvas.
  PopUpManager::set_IsItemDeliveryPopupEnabledForUser(true);
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

void UpgradeItemDeliveryPopUp::OpenPopup() {
  // With no cells there is nothing to show, so the request for a turn is withdrawn.
  if (delieveredItems.empty()) {
    PopUpManager::set_IsItemDeliveryPopupEnabledForUser(false);
    return;
  }
  engine::Ref<UpgradeItemDeliveryPopUp> self(this);
  Utilities::Scheduler::Schedule(
      1.0f, {},
      [self] {
        UpgradeItemDeliveryPopUp* popup = self.get();
        if (!popup) return;
        PopUpManager* queue = PopUpManager::Instance();
        MenuSystem* host = MenuSystem::instance();
        const StateID current = host ? host->currentStateID : StateID::NullStateID;
        // Judged after the wait, because a popup or screen may have opened during it. Without a
        // menu system the state is NullStateID, which does not count as busy.
        const bool busy = (queue && queue->isAnyPopupActive) || current == StateID::UpgradeMenuState ||
                          current == StateID::ExteriorUpgradeState || current == StateID::StoreMenuState;
        if (!busy) {
          popup->gameObject()->SetActive(true);
          if (popup->gridParent) popup->gridParent->gameObject()->SetActive(true);
          PlaySfx(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
          PopUpManager::set_IsItemDeliveryPopupEnabledForUser(false);
        } else {
          // The cells are kept and the turn is requested again, so a delivery that meets a busy
          // screen is postponed and not lost.
          PopUpManager::set_IsItemDeliveryPopupEnabledForUser(true);
          if (queue) queue->ReadDetailsForcefully();
        }
      },
      /*canPause=*/true, /*deleteOnSceneChange=*/true);
}

void UpgradeItemDeliveryPopUp::ClosePopup() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  IsPopupEnabled = false;
  // The cell objects are destroyed before the list is cleared, since the list holds the references
  // used to reach them. A cell that is already gone reads as null and is passed over.
  for (const auto& cell : delieveredItems)
    if (UpgradeTimerItem* c = cell.get()) engine::Destroy(c->gameObject());
  delieveredItems.clear();
  images.clear();
  gameObject()->SetActive(false);
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::UpgradeMenuState, true);
}

void UpgradeItemDeliveryPopUp::ResetForTests() {
  _instance = {};
  IsPopupEnabled = false;
  lastUpgradedItemEffect = {};
}
