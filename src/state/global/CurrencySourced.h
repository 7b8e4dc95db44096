#pragma once
// The currency fields of Global that the currency_sourced analytics report
// reads, filled alike by every reward that grants both coins and gems, and
// the player's lifetime monetised collection that the reports carry.

#include <cstdint>

// A 64-bit amount held inside the 32-bit range: a sum or product of
// amounts stays at the range's end instead of wrapping.
int32_t HeldInInt32(int64_t value);

// Both amounts as text (gcSourced, pcSourced) and as numbers
// (gcSourcedDouble, pcSourcedDouble), each added to the player's monetised
// collection (monetizedGCCollection, monetizedPCCollection, saved at once).
// The source's type and name and the offer fields stay the caller's.
void FillCurrencySourced(int coins, int gems);

// The report's four currency fields alone, the collection left as it is.
void SetCurrencySourced(int64_t coins, int64_t gems);

// Adds to the monetised collection ("mGCC" coins, "mPCC" gems), each saved at
// once; a sum past the 32-bit range stays at its end.
void AddMonetizedCurrency(int coins, int gems);
