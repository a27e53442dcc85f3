/*
 * Picks the advertising network and keeps the unit ids that requests are made with. Construction
 * fills every id with the network's demonstration unit, configure() puts in those of the
 * installation, and awake() returns to the demonstration ones in demo mode, so configure() has to
 * run before awake().
 */
#include "coins/ads/ad_controller.h"

#include "base/log.h"
#include "coins/ads/house/house_ads.h"
#include "engine/devices/devices.h"

namespace lt {

AdNetwork& adNetwork() {
    return devices().ads ? *devices().ads : *HouseAds::Instance;
}

AdController::AdController(AdFormat format) : _format(format) {
    // Where the device has no network this dereferences the house instance, which must therefore
    // exist before a controller is constructed.
    AdAndroid = AdIOS = adUnitId = AdAndroidDemo = AdIOSDemo = adUnitIdDemo = adNetwork().demoUnit(format);
}

void AdController::configure(const AdSettings& settings) {
    typeshow = settings.mode;
    AdAndroid = AdIOS = adUnitId = settings.unit;
}

void AdController::awake() {
    if (typeshow == AdTypeShow::Demo) {
        AdAndroid = AdAndroidDemo;
        AdIOS = AdIOSDemo;
        adUnitId = adUnitIdDemo;
    }
}

// Has to come before the load, so that the network knows of the age restriction by then.
void AdController::prepareRequest() {
    adUnitId = AdAndroid;
    adNetwork().setAgeRestricted(true);
}

void AdController::logFailedToLoad(const std::string& message) {
    logLine("HandleAdFailedToLoad event received with message: " + message);
}

void AdController::logClicked() {
    logLine("HandleAdClicked event received");
}

void AdController::logImpression(const std::optional<std::string>& data) {
    logLine("HandleImpression event received with data: " + data.value_or("null"));
}

} // namespace lt
