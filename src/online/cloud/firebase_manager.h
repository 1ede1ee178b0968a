#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "online/cloud/cloud_documents.h"
#include "platform/services/backend.h"

namespace scrapline {

// The app-wide cloud service: the live settings documents, and the cloud copy of the save. Main thread only.
class FirebaseManager final : public Singleton<FirebaseManager> {
 public:
  static constexpr const char* collectionPath = "user_data";

  // Starts the backend, once. Until that has succeeded there are no settings, and the cloud copy is out of reach.
  void InitFirebase();
  // The start has been asked for; it may not have succeeded.
  bool IsInit() const { return isInit_; }
  const std::optional<std::string>& GetFcmToken() const { return fcmToken_; }

  // --- Updates. In device-time mode, and while the "version" document is missing or unusable, none is needed.

  std::optional<std::string> GetLiveVersion() const;
  bool IsNeedUpdate() const;
  bool NeedForceUpdate() const;
  const std::optional<std::string>& GetUpdateUrl() const { return versionInfo_.Info().url; }
  bool IsIosReviewVersion() const { return false; }

  // --- Contents and events

  bool IsInterstitialAdsEnable() const { return contentsInfo_.enable_interstitial_ads; }
  AdventureOpenInfo GetAdventureOpenInfo() const;
  CrystalEvent GetCrystalEvent() const;
  bool IsEventOfferwallEnable() const;
  bool IsEventOfferwallHasPeriod() const { return offerwallInfo_.event_offerwall.period.enable_period; }
  bool IsEventOfferwallHasTarget() const { return offerwallInfo_.event_offerwall.target.enable_target; }
  // The first and the last moment; all of time when there is no period.
  std::pair<DateTime, DateTime> GetEventOfferwallPeriod() const;
  // -1 unless the event is on.
  float GetEventOfferwallBonusRatio() const;

  // --- The cloud copy. Each answers once; without a signed-in user or a backend, at once with false or 0.

  void UploadUserData(std::function<void(bool)> onEnd);
  // The copy's date in DateTime ticks; 0 when there is no copy; nothing when there may be one that cannot be read.
  void GetSaveDate(std::function<void(std::optional<std::int64_t>)> onEnd);
  // After true, the copy is the live record and saving is off until the caller switches it on. Otherwise the local
  // save is untouched. A copy that turns out to be unusable is not answered: an alert says why.
  void DownLoadData(std::function<void(bool)> onEnd);
  void DeleteData(std::function<void(bool)> onEnd);

 private:
  Task<> StartBackend();
  template <class Record>
  void Follow(const char* document, Record& kept);
  std::optional<DocumentPath> OwnDocument() const;

  DocumentDatabase* db_ = nullptr;
  std::optional<std::string> fcmToken_;
  FirebaseVersionInfo versionInfo_;
  ContentsInfo contentsInfo_;
  OfferwallInfo offerwallInfo_;
  bool isInit_ = false;
};

}  // namespace scrapline
