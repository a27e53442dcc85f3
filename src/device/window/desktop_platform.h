/*
 * Declares the desktop's version of the engine's platform interface, which borrows a window that
 * must outlive it and holds the frame rate that paces the main loop.
 */
#pragma once

#include "engine/devices/platform.h"

#include <memory>

namespace lt {

class Window;

class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(Window& window);
    // Defined in the source file, where `Motor` is complete, as the `unique_ptr` needs in order to
    // delete it.
    ~DesktopPlatform() override;

    int frameRate() const { return _frameRate; }

    std::string language() const override;
    std::string modelName() const override;
    Reachability reachability() const override;
    Rect safeArea() const override;
    float density() const override;

    void setFrameRate(int framesPerSecond) override;
    void setVerticalSync(bool on) override;
    void setScreenMaySleep(bool may) override;
    bool openUrl(const std::string& url) override;
    void copyText(const std::string& text) override;
    void vibrate() override;
    void beginTextEntry(const Rect& area) override;
    void endTextEntry() override;

private:
    class Motor;

    static constexpr int defaultFrameRate = 60;

    Window& _window;
    // Stays above zero, since the main loop divides by it.
    int _frameRate = defaultFrameRate;
    std::unique_ptr<Motor> _motor; ///< looked for at the first vibration
};

} // namespace lt
