/*
 * Converts gift sources to and from text through one name table, so a source added there is known
 * in both directions.
 */
#include "services/accounts/playfab/InboxRecords.h"

namespace Corvane::TRV::Backend::Gifting::InboxSystem {

std::string_view ToString(GiftSources source) {
  for (const auto& entry : TrvJsonEnumNames(GiftSources{}))
    if (entry.value == source) return entry.name;
  return {};
}

std::optional<GiftSources> ParseGiftSource(std::string_view text) {
  // This text lacks the underscore of the member's name, so the table alone would not match it.
  if (text == "CustomerSupport") return GiftSources::Customer_Support;
  for (const auto& entry : TrvJsonEnumNames(GiftSources{}))
    if (entry.name == text) return entry.value;
  return std::nullopt;
}

}  // namespace Corvane::TRV::Backend::Gifting::InboxSystem
