/*
 * Answers the engine's questions about a desktop computer and carries out its requests through
 * SDL, the window and the system's list of network interfaces. The methods hardly depend on each
 * other. What lasts between calls is the frame rate, which the main loop reads, and the motor,
 * which is made when first needed.
 */
#include "device/window/desktop_platform.h"

#include "base/log.h"
#include "device/window/computer_name.h"
#include "device/window/renderer.h"
#include "device/window/sdl.h"
#include "device/window/window.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace lt {

class DesktopPlatform::Motor {
public:
    // The handle stays only if the device both opens and is ready to rumble; without it `buzz`
    // does nothing.
    Motor() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0)
            _haptic.reset(SDL_HapticOpen(0));
        if (_haptic && SDL_HapticRumbleInit(_haptic.get()) != 0)
            _haptic.reset();
    }

    void buzz() const {
        constexpr float strength = 0.6f;
        constexpr Uint32 milliseconds = 80;
        if (_haptic)
            SDL_HapticRumblePlay(_haptic.get(), strength, milliseconds);
    }

private:
    Handle<SDL_Haptic, SDL_HapticClose> _haptic;
};

DesktopPlatform::DesktopPlatform(Window& window) : _window(window) {}

DesktopPlatform::~DesktopPlatform() = default;

std::string DesktopPlatform::language() const {
    const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // Looks at the most preferred locale alone, and takes two-letter codes only: "de" is kept,
    // while "fil" gives "en". The text is copied into the result before the handle frees the list.
    return locales && locales->language && SDL_strlen(locales->language) == 2 ? locales->language : "en";
}

std::string DesktopPlatform::modelName() const {
    return computerName("/", hostName());
}

Platform::Reachability DesktopPlatform::reachability() const {
    ifaddrs* first = nullptr;
    const Handle<ifaddrs, freeifaddrs> addresses(getifaddrs(&first) == 0 ? first : nullptr);
    // The greatest value found wins, so the result rests on the order in which `Reachability`
    // declares its values.
    Reachability found = Reachability::none;
    for (const ifaddrs* one = addresses.get(); one; one = one->ifa_next) {
        // An interface is listed once for each of its addresses; the repeats do not change the
        // maximum.
        if (!(one->ifa_flags & IFF_RUNNING) || one->ifa_flags & IFF_LOOPBACK)
            continue;
        // The kernel's names for mobile modems begin with "ww".
        found = std::max(found, std::string_view(one->ifa_name).starts_with("ww") ? Reachability::carrier
                                                                                  : Reachability::localNetwork);
    }
    return found;
}

Rect DesktopPlatform::safeArea() const {
    return {{}, _window.pixelSize()};
}

float DesktopPlatform::density() const {
    // Whatever its size, the window stands for a phone's screen.
    constexpr Vec2 phone{360, 640};
    // The tighter side decides: 1080 by 1280 pixels give the smaller of 3 and 2, so 2 pixels to a
    // unit.
    return std::min(_window.pixelSize().x / phone.x, _window.pixelSize().y / phone.y);
}

void DesktopPlatform::setFrameRate(int framesPerSecond) {
    // Zero or less brings the default back, which keeps the main loop's division by the rate
    // valid.
    _frameRate = framesPerSecond > 0 ? framesPerSecond : defaultFrameRate;
}

void DesktopPlatform::setVerticalSync(bool on) {
    _window.renderer().setVerticalSync(on);
}

void DesktopPlatform::setScreenMaySleep(bool may) {
    if (may)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool DesktopPlatform::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    logWarning(std::string("cannot open the browser: ") + SDL_GetError());
    return false;
}

void DesktopPlatform::copyText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        logWarning(std::string("cannot copy to the clipboard: ") + SDL_GetError());
}

void DesktopPlatform::vibrate() {
    // A motor that found no device is kept too, so the search is made once.
    if (!_motor)
        _motor = std::make_unique<Motor>();
    _motor->buzz();
}

void DesktopPlatform::beginTextEntry(const Rect& area) {
    // In the scene y grows upwards, so the upper left corner has the least x and the greatest y.
    // The size is then the opposite corner less this one, in the window's points.
    const Vec2 upperLeft = _window.toPoints({area.min.x, area.max.y});
    const Vec2 size = _window.toPoints({area.max.x, area.min.y}) - upperLeft;
    const SDL_Rect rect{static_cast<int>(upperLeft.x), static_cast<int>(upperLeft.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void DesktopPlatform::endTextEntry() {
    SDL_StopTextInput();
}

} // namespace lt
