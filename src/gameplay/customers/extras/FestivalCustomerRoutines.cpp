// The festival's special-customer routines (the indecisive reveal, the
// tutorial trigger), the chef challenges' strikes, and the service that hands
// all of them to the customer character.

#include <algorithm>
#include <memory>
#include <optional>

#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/ChefEvent.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerService.h"
#include "gameplay/customers/handler/SpawnTutorial.h"
#include "state/global/Global.h"

namespace {

using spawning::TutorialPlaying;
bool TutorialOver() { return !TutorialPlaying(); }

// A tutorial step that holds every clock while it is on screen.
void ShowHoldingStep(const char* step) {
  contracts::Tutorial& steps = contracts::Get<contracts::Tutorial>();
  steps.set_disableTimer(true);
  steps.set_onBoardingPlaying(true);
  steps.set_timeBeforeOnBoarding(engine::Time::time());
  if (std::optional<InGameBoardingIDs> id = InGameBoarding::Parse(step)) steps.DisplayInGameOnBoarding(*id);
}

template <class Contract>
void Strike(MoveCustomer& customer, bool modeOn, bool& callbackEnabled) {
  contracts::ChefEvent& controller = contracts::Get<Contract>();
  if (!modeOn || !customer.isGoing || !controller.HasMaster() || !callbackEnabled) return;
  engine::Transform* bar = customer.waitingBar.get();
  if (!bar || !(bar->localScale().y < CustomerExtras::kStrikeBarLimit)) return;
  if (customer.customerDetail.empty() || !customer.customerDetail.front()) return;
  const CustomerDetail& record = *customer.customerDetail.front();
  // Leaving early with items still owed is no strike.
  if (!record.isWaitingTimeOver && record.numberOfItemOrdered != 0) return;
  callbackEnabled = false;
  controller.onCustomerMovedWithoutGivingLikes();
  // Asked again: the last strike may have ended the level and its master.
  if (engine::Animator* heartBreak = contracts::Get<Contract>().inGame_HeartBreakAnim()) heartBreak->set_enabled(true);
}

}  // namespace

// --- The indecisive reveal -------------------------------------------------------------------

engine::Routine CustomerExtras::RevealIndecisiveOrder(MoveCustomer& customer) {
  customer.setIndecisiveCustomer = false;
  auto& held = customer.indecisiveCustomerOrderArray;
  // The order display has just filled the list, so anything already gone was
  // left by an earlier visit whose reveal the exit cut short.
  std::erase_if(held, [](const engine::Ref<engine::GameObject>& item) { return !item; });
  co_yield engine::WaitUntil(TutorialOver);

  // Last entry first: the items come out in the order they sit under the customer.
  for (int i = static_cast<int>(held.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(held.size())) continue;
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
    co_yield engine::WaitForSeconds(kIndecisiveRevealDelay);
    if (indicator) indicator->SetActive(false);
    if (item) item->SetActive(true);
    if (indicator) engine::Destroy(indicator.get());
  }
  held.clear();
}

// --- The tutorial trigger --------------------------------------------------------------------

engine::Routine CustomerExtras::ShowOwedOnboarding(MoveCustomer& customer) {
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

void CustomerExtras::PelbinEventStrike(MoveCustomer& customer) {
  Strike<contracts::PelbinEvent>(customer, Global::isPelbinEventGameMode, customer.isPelbinEventRelatedCallbackEnabled);
}

void CustomerExtras::SuperChefStrike(MoveCustomer& customer) {
  Strike<contracts::SuperChef>(customer, Global::isSuperChefGameMode, customer.isSuperChefRelatedCallbackEnabled);
}

// --- The service ---------------------------------------------------------------------------------

void CustomerExtras::Install() {
  engine::Engine::Current().SetService<contracts::Customers>(std::make_shared<CustomerService>());
}
