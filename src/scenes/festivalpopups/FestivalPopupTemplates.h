#pragma once
// The templates of the festival's notice popups (the unlock announcement,
// a phase over, a phase complete, the event ended) and pass popups (the
// golden key's purchase, the key's and the golden fridge's information),
// registered for the run before the plain panels stand in for the rest.

namespace festivalpopups {

void RegisterFestivalPopupTemplates();

}  // namespace festivalpopups
