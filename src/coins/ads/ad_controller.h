#pragma once

#include "base/installation.h"
#include "engine/devices/ad_network.h"
#include "engine/scene/node.h"

namespace lt {

/// The device's network or, where it has none, the scene's house cards.
AdNetwork& adNetwork();

/// What the four controllers share: a mode, the units, and the log of the network's events.
class AdController : public Component {
public:
    AdTypeShow typeshow = AdTypeShow::Off;
    // The units of the installation; in `Demo` the demonstration units replace them.
    std::string AdAndroid;
    std::string AdIOS;
    std::string adUnitId; ///< the one requested last
    std::string AdAndroidDemo;
    std::string AdIOSDemo;
    std::string adUnitIdDemo;

    void configure(const AdSettings& settings);
    bool loadsAds() const { return typeshow == AdTypeShow::Demo || typeshow == AdTypeShow::Publication; }

protected:
    explicit AdController(AdFormat format);

    void awake() override;
    AdFormat format() const { return _format; }
    /// What every request begins with.
    void prepareRequest();

    static void logFailedToLoad(const std::string& message);
    static void logClicked();
    static void logImpression(const std::optional<std::string>& data);

private:
    AdFormat _format;
};

} // namespace lt
