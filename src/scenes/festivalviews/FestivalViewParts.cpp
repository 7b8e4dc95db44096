/*
 * Passes a festival view's builder on to the view kit under the path its slot maps to, moving the
 * builder rather than copying it.
 */
#include "scenes/festivalviews/FestivalViewParts.h"

#include <utility>

#include "scenes/viewkit/ViewKit.h"

namespace festivalviews {

using namespace viewkit;

void RegisterTemplate(Corvane::Tarvello::RuvaneFestival::Ui::FestivalViewSlot slot,
                      std::function<engine::GameObject*()> build) {
  viewkit::RegisterTemplateOnce(Corvane::Tarvello::RuvaneFestival::Ui::TemplateOf(slot), std::move(build));
}

}  // namespace festivalviews
