#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/seconds.h"

namespace scrapline {

// A message with a big picture, for a player who is away.
struct LocalNotification {
  std::string title;
  std::string text;
  std::string summaryText;
  Seconds delay{};
  std::string picture;  // a file's path
  bool showPictureWhenCollapsed = false;
  std::string smallIcon;
  std::string largeIcon;
  std::string customData;
};

enum class NotificationPermission {
  Granted,
  Declined,  // refused once: the system would explain, and ask again
  Blocked,   // only the app's settings page can grant it
};

// Local notifications. A desktop does not wake a game that is closed, so they are only kept as a record, and the
// permission is the setting `notification_permission`.
class Notifications {
 public:
  Notifications(std::string dataFolder, NotificationPermission permission)
      : dataFolder_(std::move(dataFolder)), permission_(permission) {}

  bool IsPermissionGranted() const { return permission_ == NotificationPermission::Granted; }
  bool ShouldShowRationale() const { return permission_ == NotificationPermission::Declined; }

  // May be called again.
  void Init() { initialized_ = true; }
  // Copies the asset of that name into the data folder, where the system can read it. Throws when it cannot.
  void InstallPicture(std::string_view name) const;

  // Dropped before `Init` and without the permission, as the system would drop it.
  void Schedule(LocalNotification notification);
  void CancelAll() { scheduled_.clear(); }
  const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }

 private:
  std::string dataFolder_;
  NotificationPermission permission_;
  bool initialized_ = false;
  std::vector<LocalNotification> scheduled_;
};

}  // namespace scrapline
