/*
 * Declares the builders that fill a root object with a full-screen ad or a banner.
 */
#pragma once

#include "platform/services/built_in/service_screens.h"

namespace scrapline {

class GameObject;

void BuildHouseAd(GameObject& root, HouseAd ad);
void BuildHouseBanner(GameObject& root, const HouseBanner& banner);

}  // namespace scrapline
