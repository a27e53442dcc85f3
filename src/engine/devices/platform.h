#pragma once

#include "base/geometry.h"

#include <string>

namespace lt {

/// The services of the device and its window. Rectangles are screen pixels from the lower left.
class Platform {
public:
    enum class Reachability { none, carrier, localNetwork };

    virtual ~Platform() = default;

    /// The user's language as two letters: "ru", "en".
    virtual std::string language() const = 0;
    virtual std::string modelName() const = 0;
    virtual Reachability reachability() const = 0;
    virtual Rect safeArea() const = 0;
    /// Screen pixels in one density-independent pixel.
    virtual float density() const = 0;

    virtual void setFrameRate(int framesPerSecond) = 0;
    virtual void setVerticalSync(bool on) = 0;
    virtual void setScreenMaySleep(bool may) = 0;
    /// False when nothing on the device could open it, as where no browser is installed.
    virtual bool openUrl(const std::string& url) = 0;
    /// Puts the text on the system's clipboard.
    virtual void copyText(const std::string& text) = 0;
    /// Does nothing where there is no motor.
    virtual void vibrate() = 0;

    /// Starts the system's text entry for a field that covers `area`.
    virtual void beginTextEntry(const Rect& area) = 0;
    virtual void endTextEntry() = 0;
};

} // namespace lt
