/*
 * Copies pictures into the data folder and records scheduled notifications.
 */
#include "platform/device/notifications.h"

#include "platform/device/files.h"
#include "platform/device/paths.h"

namespace scrapline {

void Notifications::InstallPicture(std::string_view name) const {
  // The asset is read first, so a missing one throws before anything is written.
  WriteFileAtomically(std::filesystem::path(dataFolder_) / name, ReadFile(AssetsFolder() / name));
}

void Notifications::Schedule(LocalNotification notification) {
  if (initialized_ && IsPermissionGranted()) scheduled_.push_back(std::move(notification));
}

}  // namespace scrapline
