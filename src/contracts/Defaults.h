#pragma once
// What a contract's default bodies call first: TARVELLO_DEFAULT_ANSWER()
// notes that the member answered from the contract's defaults (nothing that
// serves the contract overrides it), once per member and run, in the log (a
// warning in developer and test builds, information in release) and in the
// list contracts/DefaultsLog.h gives. Every contract header includes this one,
// so it stays free of includes.

namespace contracts {

// `member` is the compiler's signature of the default body, `object` the
// object that answered (a stand-in, or a feature's object that does not
// override the member).
void AnsweredFromDefaults(const char* member, const void* object) noexcept;

}  // namespace contracts

#define TARVELLO_DEFAULT_ANSWER() ::contracts::AnsweredFromDefaults(__PRETTY_FUNCTION__, this)
