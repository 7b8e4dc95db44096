#pragma once
// The platform's account store on this machine, as the local game-services
// client keeps it: the credential each game-services account proves itself
// with at the back end's saved-games sign-in (savedgames/SavedGamesProtocol.h).
// A real platform proves the account itself (the device's signed-in platform
// account); this stand-in makes the credential at the account's first
// sign-in (32 random bytes from OpenSSL, as hex) and keeps it here, so every
// profile and every "device" of one player on this machine signs in to the
// same account and another player, who has not got it, cannot.
//
// The store is the platform's, not the game's: it lives outside every game
// data folder (a new profile or a wiped game folder keeps the account), at
// TARVELLO_GAME_SERVICES_STORE, else $XDG_DATA_HOME/tarvello-gameservices,
// else $HOME/.local/share/tarvello-gameservices. One file per account,
// "<account>.credential" (characters other than letters, digits, '-' and
// '_' written %XX), mode 0600 in a folder of mode 0700, made whole before it
// takes its name: two starts that make one at once keep the first. Playing
// the account on another machine means copying its file there, as one signs
// in to one's platform account on a new phone. A store without a folder
// keeps the credentials in this process's memory, shared by every client of
// the process. The credential is never logged.

#include <optional>
#include <string>
#include <utility>

namespace platform {

class AccountStore {
 public:
  static constexpr const char* kFolderVariable = "TARVELLO_GAME_SERVICES_STORE";

  explicit AccountStore(std::string folder) : folder_(std::move(folder)) {}

  // The account's credential: the one kept, else a new one made and kept now.
  // nullopt, with a log line, when the kept one is damaged or none can be
  // kept (a sign-in with a credential that is not kept would lock the
  // account out at the next start).
  std::optional<std::string> CredentialFor(const std::string& account) const;
  const std::string& folder() const { return folder_; }

  // The folder the environment names (see above); empty when it names none.
  static std::string FolderFromEnvironment();
  // The file name of the account's credential in the folder.
  static std::string FileName(const std::string& account);

 private:
  std::string folder_;
};

}  // namespace platform
