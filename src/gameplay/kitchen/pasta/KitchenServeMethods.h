#pragma once
// The kitchen's operations that run by name after a delay (Invoke): the three
// timed serve checks "ChecknoOfCoffeeServedIn3Seconds",
// "CheckNoOfCoffeeServedIn5Seconds" and "CheckNoOfCustomerServedIn3Secs".
// The pasta street's start-up registers them with the engine's method
// registry; the serve also registers them on first use when they are missing.

void RegisterKitchenServeMethods();
