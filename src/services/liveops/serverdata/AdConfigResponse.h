#pragma once
// The ad configuration text, kept as it came in the persistent data folder
// ("/ServerDataForAd.txt", plain text, one line end after it) and first
// filled from the packaged text "ServerDataForAd". The text is not read
// here: the ads feature's object reads it through contracts::Ads
// (WriteAdDataIntoText, ReadDataFromText), which the loading scene's
// ad-configuration steps call.
//
//   liveops::AdConfigResponse ads;
//   ads.WriteAdDataIntoText(text);   // replaces the file, then reads it back
//
// Every failure (a file that cannot be written or read) is logged as
// "Error: <message>" and never leaves the call; a failed write keeps the
// file that was there. Main thread only.

#include <string>
#include <string_view>

namespace liveops {

class AdConfigResponse {
 public:
  static constexpr std::string_view kFileName = "ServerDataForAd.txt";
  static constexpr std::string_view kResourceName = "ServerDataForAd";

  // The file's full path in the persistent data folder.
  static std::string FilePath();

  // Writes the packaged text (and a line end) to the file when there is none,
  // then reads the file to its end; the text read is kept in `text`.
  void ReadDataFromText();
  // Replaces the file with `text` and a line end, then ReadDataFromText.
  void WriteAdDataIntoText(const std::string& text);

  // The file's text as last read; empty when it could not be read.
  std::string text;
};

}  // namespace liveops
