/*
 * Fills in what a player's record takes from the device: its creation date, purchase times and
 * identifier.
 */
#include "core/player/user_data.h"

#include "core/const.h"
#include "platform/device/device.h"

namespace scrapline {

void PurchaseRecord::Init(int pIdx, int pCount, DateTime pTime) { *this = {pIdx, pCount, pTime}; }

void PurchaseRecord::IncPurchaseCount() {
  ++PurchaseCount;
  PurchaseTime = Device::Current().GetClock().UtcNow();
}

UserData::UserData() : CreatedAt(Device::Current().GetClock().LocalNow()) {}

void UserData::CheckAddedData() {
  // 0 stands for "none yet". An identifier that is already set stays, so repeated calls do no
  // harm.
  if (uuid_ == 0) uuid_ = Const::GetUUID();
}

}  // namespace scrapline
