/*
 * Sorts SDL's events by type and passes them to a scene as pointer, wheel, key, text, focus and
 * pause calls. The mouse and the fingers first turn their positions into the window's pixels, and
 * then meet in one method that lets a single pointer through at a time. Losing the focus lifts
 * that pointer by the same path.
 */
#include "device/window/event_translator.h"

#include "device/window/sdl.h"
#include "device/window/window.h"
#include "engine/scene/scene.h"

namespace lt {
namespace {

// Letters and digits give nothing here, because they arrive as text input events.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_DELETE: return Key::erase;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_HOME: return Key::home;
    case SDLK_END: return Key::end;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    // The key's place counts too: a Russian layout has no V.
    const bool v = key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
    return (v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
}

} // namespace

void EventTranslator::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::down : Phase::up, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION: mouse(Phase::move, event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL: _scene.input().wheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN: finger(Phase::down, event); break;
    case SDL_FINGERMOTION: finger(Phase::move, event); break;
    case SDL_FINGERUP: finger(Phase::up, event); break;
    case SDL_TEXTINPUT: _scene.input().type(event.text.text); break;
    case SDL_KEYDOWN: key(event); break;
    case SDL_WINDOWEVENT: windowEvent(event.window.event); break;
    case SDL_APP_WILLENTERBACKGROUND: setPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
    }
}

void EventTranslator::pointer(PointerId id, Phase phase, Vec2 position) {
    // While one pointer is down, even the movements of the others are dropped. With none down the
    // mouse still passes, so the scene sees it hover.
    if (_down && _down != id)
        return;
    if (phase == Phase::down) {
        _down = id;
        _scene.input().press(position);
    } else if (phase == Phase::move) {
        _scene.input().move(position);
    } else if (std::exchange(_down, std::nullopt)) {
        // A lift that follows no press, such as one after the focus was lost, finds nothing down
        // and is not passed on.
        _scene.input().release(position);
    }
}

void EventTranslator::mouse(Phase phase, int x, int y) {
    // SDL gives whole points: 10 becomes 10.5, so the position stays inside its point when it is
    // scaled to pixels.
    const Vec2 middleOfPoint{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    // The mouse gets an id of the same form as a finger's, so one comparison tells them all apart.
    pointer({SDL_MOUSE_TOUCHID, 0}, phase, _window.toPixels(middleOfPoint));
}

void EventTranslator::finger(Phase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // The kinds above direct are pads, whose positions do not refer to the window. A device of
    // unknown kind lies below and is taken for a screen.
    const bool touchpad = SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    // SDL's touches run from 0 to 1 and from the top down: y 0.25 in a window 800 pixels high
    // becomes 600. A finger's movement or lift counts only while some pointer is down.
    if (!touchpad && (_down || phase == Phase::down))
        pointer({touch.touchId, touch.fingerId}, phase, Vec2{touch.x, 1 - touch.y} * _window.pixelSize());
}

void EventTranslator::key(const SDL_Event& event) {
    if (isPaste(event.key.keysym)) {
        if (const Handle<char, SDL_free> text(SDL_GetClipboardText()); text)
            _scene.input().type(text.get());
    } else if (const auto key = keyOf(event.key.keysym.sym); key && !(key == Key::back && event.key.repeat)) {
        // A held key repeats, except for back, which would otherwise leave several screens at one
        // press.
        _scene.input().key(*key);
    }
}

void EventTranslator::windowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: _scene.focused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The lift may go to another window, and must not keep every other finger out.
        if (_down)
            pointer(*_down, Phase::up, _scene.input().pointerPosition());
        _scene.focused(false);
        break;
    // A minimized window may come back either restored or maximized, so both end the pause.
    case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setPaused(false); break;
    }
}

void EventTranslator::setPaused(bool paused) {
    // Several events can report the same state; the scene hears of changes only.
    if (std::exchange(_paused, paused) != paused)
        _scene.paused(paused);
}

} // namespace lt
