#pragma once
// What the saved-games service and its client agree on: the routes and the
// names a slot may have. Header only, so the game services' client uses it
// without linking the back end.
//
// - POST /games/v1/accounts/signin {"account":"<id>","credential":"<secret>"}:
//   signs the account in and answers 200 {"account":"<id>","token":"<token>"}.
//   The account proves itself with its credential, as a platform's account
//   does with the platform: the first sign-in of an account keeps the hash of
//   the credential it carries (IsCredential), and a later one with another
//   credential, or none, answers 401 {"message":"Bad credentials"} and issues
//   nothing. Every other route wants "Authorization: Bearer <token>" (401
//   without one the sign-in issued) and touches only that account's slots.
// - POST /games/v1/snapshots/{name}/open: the slot's metadata, the slot made
//   (empty) when missing.
// - GET /games/v1/snapshots/{name}: {"metadata":{...},"data":"<Base64>"}; 404
//   when there is no such slot.
// - PUT /games/v1/snapshots/{name} {"data":"<Base64>","lastModifiedMillis":n,
//   "description"?:"...","playedTimeMillis"?:n}: the commit. The most
//   recently saved copy wins: a commit older than the slot's copy changes
//   nothing ("kept":false). Answers {"metadata":{...},"kept":bool}.
// - DELETE /games/v1/snapshots/{name}: 204, whether the slot was there or not.
//
// Metadata: {"name","description","lastModifiedMillis","playedTimeMillis"},
// times in milliseconds, lastModified since 1970-01-01 UTC (0: never saved).
// A bad name answers 400 {"message":"..."}.

#include <cstddef>
#include <string_view>

namespace platform::backend::savedgames {

constexpr const char* kSignInPath = "/games/v1/accounts/signin";
constexpr const char* kSnapshotPath = "/games/v1/snapshots/{name}";
constexpr const char* kOpenPath = "/games/v1/snapshots/{name}/open";
// The address of a slot below the back end's root (no leading "/").
constexpr std::string_view kSnapshotPrefix = "games/v1/snapshots/";

constexpr std::size_t kMaxNameLength = 100;
constexpr std::size_t kMinCredentialLength = 32;
constexpr std::size_t kMaxCredentialLength = 256;

// Letters, digits, '_', '-' and '.', not first: a name is one path segment
// and one file name, never a way out of the folder.
constexpr bool IsSlotName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// A credential is printable ASCII without spaces, long enough that it cannot
// be guessed (the client's is 32 random bytes as hex).
constexpr bool IsCredential(std::string_view credential) {
  if (credential.size() < kMinCredentialLength || credential.size() > kMaxCredentialLength) return false;
  for (char c : credential)
    if (c <= ' ' || c >= 127) return false;
  return true;
}

}  // namespace platform::backend::savedgames
