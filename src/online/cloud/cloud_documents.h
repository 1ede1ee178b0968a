// The backend's documents as records. Stored fields bear the members' names. Each `From` throws for a field of the
// wrong type, and leaves an absent one empty.
#pragma once

#include "online/cloud/document_fields.h"

namespace scrapline {

struct FirebaseVersion {
  std::optional<std::string> url;
  std::optional<std::string> version;
  std::optional<std::vector<std::string>> force_update_version;
};

// "settings"/"version"
struct FirebaseVersionInfo {
  static FirebaseVersionInfo From(const DocumentFields& fields);

  // That of the running platform.
  const FirebaseVersion& Info() const;

  std::optional<std::string> ios_review_version;
  FirebaseVersion update_info_aos;
  FirebaseVersion update_info_ios;
};

struct AdventureOpenInfo {
  std::int64_t open_level = 0;
  std::int64_t open_stage = 0;
  std::int64_t pre_open_level = 0;
  std::int64_t pre_open_stage = 0;
};

struct CrystalEvent {
  std::int64_t max_mining_count = 0;
  std::int64_t max_ad_pick_count = 0;
  std::int64_t need_pick_count = 0;
  std::int64_t reward_pick_count = 0;
  bool enable_event = false;
  std::map<std::string, float> target_country;
};

// "settings"/"contents"
struct ContentsInfo {
  static ContentsInfo From(const DocumentFields& fields);

  bool enable_interstitial_ads = false;
  AdventureOpenInfo adventure;
  CrystalEvent crystal_event;
};

// The stored names of this record's and the next one's fields start with their place: "_1_includeList".
struct EventOfferwallTarget {
  std::vector<std::string> includeList;
  std::vector<std::string> excludeList;
  bool enable_target = false;
};

struct EventOfferwallPeriod {
  DateTime date_start;
  DateTime date_end;
  bool enable_period = false;
};

struct EventOfferwall {
  bool enable_event = false;
  float bonus_ratio = 0;
  EventOfferwallTarget target;
  EventOfferwallPeriod period;
};

// "settings"/"offerwall"
struct OfferwallInfo {
  static OfferwallInfo From(const DocumentFields& fields);

  bool event_rank_enable = false;
  EventOfferwall event_offerwall;
};

// "user_data"/<user id>: the cloud copy of the save.
struct FirebaseUserData {
  static FirebaseUserData From(const DocumentFields& fields);
  nlohmann::json ToFields() const;

  // From the Base64 text when there is one. Throws when that is not Base64.
  std::string SaveContents() const;

  std::string binary;
  std::int64_t saveDate = 0;  // DateTime ticks, on the game clock
  std::string userid;
  std::string binary_str;
};

}  // namespace scrapline
