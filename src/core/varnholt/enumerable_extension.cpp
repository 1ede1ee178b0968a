/*
 * Seeds a new generator from the device's entropy on each call.
 */
#include "core/varnholt/enumerable_extension.h"

#include "platform/device/device.h"

namespace scrapline::Varnholt {

Random FreshRandom() { return Random(Device::Current().GetEntropy().Next()); }

}  // namespace scrapline::Varnholt
