// The festival's special-customer routines (the indecisive reveal, the
// tutorial trigger), the chef challenges' strikes, and the service that hands
// all of them to the customer character.

#include <algorithm>
#include <memory>

#include "app/menusystem/MenuSystemLinks.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "gameplay/customers/special/CustomerSpecials.h"
#include "gameplay/customers/special/SpecialLinks.h"
#include "state/global/Global.h"

namespace {

// With no tutorial service registered this is false, so a wait for the tutorial to end does not
// hang.
bool TutorialPlaying() {
  auto* tutorial = engine::FindCurrentService<MenuOnBoardingLink>();
  return tutorial && tutorial->onBoardingPlaying();
}

// A tutorial step that holds every clock while it is on screen.
void ShowHoldingStep(const char* step) {
  auto* steps = engine::FindCurrentService<CustomerCharacterOnBoardingLink>();
  if (steps) steps->set_disableTimer(true);
  // RevealIndecisiveOrder waits on this state through TutorialPlaying, so a step shown here also
  // holds back a reveal that has not begun.
  if (auto* tutorial = engine::FindCurrentService<MenuOnBoardingLink>()) tutorial->set_onBoardingPlaying(true);
  if (steps) {
    steps->set_timeBeforeOnBoarding(engine::Time::time());
    steps->DisplayInGameOnBoarding(step);
  }
}

// Shared by both chef modes; Link picks the controller service. A strike needs the mode on, the
// customer leaving, the flag still enabled and the bar's y scale strictly below the limit. Then
// the record decides: time over with 2 items owed strikes, time left with 0 owed strikes, time
// left with 2 owed does not.
template <class Link>
void Strike(MoveCustomer& customer, bool modeOn, bool& callbackEnabled) {
  Link* controller = engine::FindCurrentService<Link>();
  if (!modeOn || !customer.isGoing || !controller || !callbackEnabled) return;
  engine::Transform* bar = customer.waitingBar.get();
  if (!bar || !(bar->localScale().y < CustomerSpecials::kStrikeBarLimit)) return;
  if (customer.customerDetail.empty() || !customer.customerDetail.front()) return;
  const CustomerDetail& record = *customer.customerDetail.front();
  // Leaving early with items still owed is no strike.
  if (!record.isWaitingTimeOver && record.numberOfItemOrdered != 0) return;
  // Cleared before the call, so a repeated or nested call stops at the first test and the customer
  // counts once until the flag is set again.
  callbackEnabled = false;
  controller->onCustomerMovedWithoutGivingLikes();
  // Looked up again because the callback may have removed or replaced the controller.
  if (auto* still = engine::FindCurrentService<Link>())
    if (engine::Animator* heartBreak = still->inGame_HeartBreakAnim()) heartBreak->set_enabled(true);
}

}  // namespace

// --- The indecisive reveal -------------------------------------------------------------------

engine::Routine CustomerSpecials::RevealIndecisiveOrder(MoveCustomer& customer) {
  customer.setIndecisiveCustomer = false;
  auto& held = customer.indecisiveCustomerOrderArray;
  // The order display has just filled the list, so anything already gone was
  // left by an earlier visit whose reveal the exit cut short.
  std::erase_if(held, [](const engine::Ref<engine::GameObject>& item) { return !item; });
  // Tested only before the first item: a tutorial that starts later does not pause a reveal under
  // way.
  co_yield engine::WaitUntil([] { return !TutorialPlaying(); });

  // Last entry first: the items come out in the order they sit under the customer.
  for (int i = static_cast<int>(held.size()) - 1; i >= 0; --i) {
    // The list can shrink while the routine is suspended. If three entries become one during the
    // wait at i = 2, i = 1 is skipped and i = 0 still runs.
    if (i >= static_cast<int>(held.size())) continue;
    // Copied out of the list, which may change during the wait; item and indicator are both tested
    // again afterwards, as either may be gone by then.
    engine::Ref<engine::GameObject> item = held[static_cast<size_t>(i)];
    engine::Ref<engine::GameObject> indicator;
    if (customer.loadingPrefab) {
      if (engine::GameObject* copy = engine::Instantiate(customer.loadingPrefab.get())) {
        copy->transform()->SetParent(customer.transform(), true);
        const engine::Vector3 place = item ? item->transform()->localPosition() : engine::Vector3();
        copy->transform()->set_localPosition(place + engine::Vector3(kLoadingIndicatorOffsetX, 0.0f, 0.0f));
        copy->transform()->SetAsLastSibling();
        copy->SetActive(true);
        indicator = copy;
      }
    }
    // The delay is spent even without an indicator or a living item, so three entries take three
    // delays, one after the other.
    co_yield engine::WaitForSeconds(kIndecisiveRevealDelay);
    if (indicator) indicator->SetActive(false);
    if (item) item->SetActive(true);
    if (indicator) engine::Destroy(indicator.get());
  }
  held.clear();
}

// --- The tutorial trigger --------------------------------------------------------------------

engine::Routine CustomerSpecials::ShowOwedOnboarding(MoveCustomer& customer) {
  // Waiting for the end of the frame lets flags raised later in this frame still be seen below.
  co_yield engine::WaitForEndOfFrame{};
  if (customer.ImpatientCustomerOnboarding) {
    ShowHoldingStep(caribbeanInpatientCustomer);
    customer.ImpatientCustomerOnboarding = false;
  }
  if (customer.IndecisiveCustomerOnboarding) {
    ShowHoldingStep(caribbeanIndecisiveCustomer);
    customer.IndecisiveCustomerOnboarding = false;
  }
}

// --- Strikes -----------------------------------------------------------------------------------

void CustomerSpecials::PelbinEventStrike(MoveCustomer& customer) {
  // The callback flag goes in by reference so that Strike can clear it; each mode has its own, so
  // a strike in one leaves the other armed.
  Strike<PelbinEventStrikeLink>(customer, Global::isPelbinEventGameMode, customer.isPelbinEventRelatedCallbackEnabled);
}

void CustomerSpecials::SuperChefStrike(MoveCustomer& customer) {
  Strike<SuperChefStrikeLink>(customer, Global::isSuperChefGameMode, customer.isSuperChefRelatedCallbackEnabled);
}

// --- The service ---------------------------------------------------------------------------------

void CustomerSpecials::Install() {
  engine::Engine::Current().SetService<CustomerSpecialLink>(std::make_shared<CustomerSpecials>());
}

void CustomerSpecials::InstantiateSpecialItem(MoveCustomer& customer) { PlaceSpecialItem(customer); }

// Not a coroutine itself: it hands back the inner routine, which the caller has to run.
engine::Routine CustomerSpecials::FillObject(MoveCustomer& customer, float time, float start, float target) {
  return FillSpecialItemBar(customer, time, start, target);
}

void CustomerSpecials::DestroySpecialItem(MoveCustomer& customer) { RemoveSpecialItem(customer); }

engine::Routine CustomerSpecials::ShowSpecialCustomerOnboarding(MoveCustomer& customer) {
  return ShowOwedOnboarding(customer);
}

engine::Routine CustomerSpecials::DoEveryXSeconds(MoveCustomer& customer) { return RevealIndecisiveOrder(customer); }

void CustomerSpecials::PelbinEventStrikeSystem(MoveCustomer& customer) { PelbinEventStrike(customer); }

void CustomerSpecials::SuperChefStrikeSystem(MoveCustomer& customer) { SuperChefStrike(customer); }
