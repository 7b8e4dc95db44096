#pragma once
// The currency fields of Global that the currency_sourced analytics report
// reads, filled alike by every reward that grants both coins and gems.

// Both amounts as text (gcSourced, pcSourced) and as numbers
// (gcSourcedDouble, pcSourcedDouble), each added to the player's monetised
// collection (monetizedGCCollection, monetizedPCCollection, saved at once).
// The source's type and name and the offer fields stay the caller's.
void FillCurrencySourced(int coins, int gems);
