#pragma once
// The members that answered from their contract's defaults in this run (an
// engine's life; the first note after a new engine starts the list afresh), as
// "Contract::member" in the order they first answered. --verbose prints them
// when the program ends and the developer panel shows them.

#include <string>
#include <string_view>
#include <vector>

namespace contracts {

std::vector<std::string> DefaultsAnswered();
// Those of them that answered on an object a feature installed as the
// contract's service (not on a stand-in): members the feature serving the
// contract leaves to the defaults.
std::vector<std::string> DefaultsAnsweredByFeatures();
// The contract part of a "Contract::member" entry.
std::string_view ContractOf(std::string_view entry);
// "Contract::member" out of a compiler signature such as
// "virtual bool contracts::Ads::IsInterstitialAdReady(const string&)".
std::string MemberName(std::string_view signature);
// Starts the list afresh (a test, before the run it checks).
void ForgetDefaultsAnswered();

}  // namespace contracts
