/*
 * Turns the star jar's remote record and milestone file into checked values, and works out which
 * stretch of stars a jar shows. The same reader, ReadMilestones, judges the held copy, a
 * downloaded text and the rows the game loads, so the three cannot disagree on what is valid. Its
 * promise that star counts rise row by row is what the stretch functions below build on.
 */
#include "events/starjar/StarJarConfig.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "events/starjar/StarJarKeys.h"

namespace events::starjar {

namespace {

using Corvane::Tarvello::DataVersioning::DataVersionDependency;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;

// Takes the text only when all of it is one finite number: "12" gives 12, while "", "12 " and
// "12x" give nothing. The isfinite test is needed because from_chars also reads "inf" and "nan".
std::optional<double> Number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<EventData> StarHaulFirebaseData::GetEventDayOfWeek(int dayOfWeek) const {
  for (const EventData& day : eventData)
    if (day.eventActiveDay == dayOfWeek) return day;
  return std::nullopt;
}

StarHaulFirebaseData StarHaulFirebaseDataHandler::Current() {
  // The cast fails while the registry holds another handler or none, and the default record, with
  // the feature off, is returned instead.
  const auto handler = std::dynamic_pointer_cast<StarHaulFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::StarHaulFirebaseDataHandler>());
  return handler ? handler->starHaulFirebaseData() : StarHaulFirebaseData{};
}

void StarHaulFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::StarHaulFirebaseDataHandler, StarHaulFirebaseDataHandler>();
}

void StarHaulFirebaseDataHandler::DownloadData() { DownloadStarHaulData(); }

std::optional<Milestones> ReadMilestones(std::string_view text, std::string& why) {
  const std::optional<StarCollectClass> file = engine::FromJson<StarCollectClass>(text);
  if (!file) {
    why = "it is no milestone record";
    return std::nullopt;
  }
  if (file->StarCollect.size() < 3) {
    why = "it holds " + std::to_string(file->StarCollect.size()) + " milestone rows, not 3";
    return std::nullopt;
  }
  // Rows after the third are ignored. With previous starting at 0, the first milestone needs at
  // least 1 star and each later one more than the row before: 50, 120, 120 fails at milestone 3.
  Milestones out;
  int previous = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const StarCollectRow& row = file->StarCollect[i];
    const std::optional<double> stars = Number(row.StarsRequired);
    const std::optional<double> gems = Number(row.GemsReward);
    // The upper limit also keeps the cast to int below in range.
    if (!stars || *stars != std::floor(*stars) || *stars <= previous || *stars > 100000) {
      why = "milestone " + std::to_string(i + 1) + " needs \"" + row.StarsRequired +
            "\" stars, not a whole number above the one before";
      return std::nullopt;
    }
    if (!gems || *gems < 0 || *gems > 100000) {
      why = "milestone " + std::to_string(i + 1) + " pays \"" + row.GemsReward + "\" gems";
      return std::nullopt;
    }
    previous = static_cast<int>(*stars);
    out[i] = {previous, static_cast<float>(*gems)};
  }
  return out;
}

std::optional<Milestones> LoadMilestones() {
  const std::string text = Utilities::BasicUtilities::ReadTextFile(kStarHaulDataFileName, true);
  std::string why;
  std::optional<Milestones> milestones = ReadMilestones(text, why);
  if (!milestones) engine::Log::Error("[StarHaul] Vira Vozo Config Data is null: \"StarHaul/StarHaulData\" " + why);
  return milestones;
}

void DownloadStarHaulData() {
  static const Corvane::Tarvello::AWS::StarHaulDataURL kAddress;
  const std::string wanted = StarHaulFirebaseDataHandler::Current().eventDataVersion;
  std::string why;
  // Judges the copy as it is now, before the sync; the reason is not logged here, since
  // LoadMilestones logs it when the rows are loaded.
  const bool unusable = !ReadMilestones(Utilities::BasicUtilities::ReadTextFile(kStarHaulDataFileName, true), why);
  VersionedDataFile::SyncEventFile(
      "[StarHaul]",
      {std::string(kStarHaulDataFileName), "StarHaul data", kAddress,
       DataVersionDependency::ShippedVersion(&AssetVersioning::StarHaulDataVersion,
                                             std::string(VersionedDataFile::kDefaultVersion)),
       wanted, kDataVersionKey.GetString(VersionedDataFile::kDefaultVersion),
       [](const std::string& v) { kDataVersionKey.SetString(v); }, unusable,
       [](const std::string& text, std::string& whyNot) { return ReadMilestones(text, whyNot).has_value(); },
       // The rows are read when the game starts; a new copy counts from the next start.
       [] {}});
}

namespace {

// Measures the stars from the milestone before, or from 0 for the first. With rows at 50, 120 and
// 200, 85 stars in stretch 1 give from 50, to 120 and a fill of 35 / 70 = 0.5.
JarStretch Stretch(int stars, const Milestones& rows, int n) {
  const int from = n == 0 ? 0 : rows[static_cast<size_t>(n - 1)].starsRequired;
  const int to = rows[static_cast<size_t>(n)].starsRequired;
  const float span = static_cast<float>(to - from);
  return {from, to, span <= 0 ? 1.0f : static_cast<float>(stars - from) / span};
}

}  // namespace

// Looks for the n where exactly the milestones before it are paid. Paid flags {true, false, false}
// match n = 1; {false, true, false} and all three paid match none. With rows at 50, 120 and 200,
// 60 stars and nothing paid also give nothing, as 60 is past the first milestone.
std::optional<JarStretch> ResultJarStretch(int stars, const Milestones& rows, const std::array<bool, 3>& paid) {
  for (int n = 0; n < 3; ++n) {
    // Milestones are paid in order: the first unpaid one with all before it paid.
    bool orderly = !paid[static_cast<size_t>(n)];
    for (int k = 0; k < 3; ++k) orderly = orderly && (paid[static_cast<size_t>(k)] == (k < n));
    if (orderly && stars <= rows[static_cast<size_t>(n)].starsRequired) return Stretch(stars, rows, n);
  }
  return std::nullopt;
}

std::optional<JarStretch> HudJarStretch(int stars, const Milestones& rows, const std::array<bool, 3>& paid) {
  std::optional<JarStretch> out;
  if (stars <= rows[0].starsRequired)
    out = Stretch(stars, rows, 0);
  else if (stars <= rows[1].starsRequired && paid[0])
    out = Stretch(stars, rows, 1);
  else if (stars <= rows[2].starsRequired && paid[1])
    out = Stretch(stars, rows, 2);
  // At exactly 50 stars of a 0 to 50 stretch the fill is 1 and becomes 0, while from and to stay
  // those of the full stretch.
  if (out && out->fill >= 1.0f) out->fill = 0;
  return out;
}

}  // namespace events::starjar
