/*
 * Exercises the renderer, the event translator and the main loop on a window off screen. The
 * rendering tests run once for each of two SDL render drivers and compare captured pixels, or
 * count rasterisations to learn which textures were kept. The window tests build SDL events by
 * hand, pass them through the translator into the scene and check what components received. The
 * last one runs the real loop until a quit event arrives.
 */
#include "device/window/desktop_platform.h"
#include "device/window/event_translator.h"
#include "device/window/main_loop.h"
#include "device/window/renderer.h"
#include "device/window/texture_cache.h"
#include "device/window/window.h"
#include "engine/controls/text_input.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "scene_support/test_scene.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <thread>

namespace lt {
namespace {

constexpr Vec2 smallScreen{180, 320};
const Window::Options offscreen{.size = Vec2i{180, 320}, .offscreen = true};

// Compares the three low bytes of a pixel, each within 3, so that rounding may differ between
// render drivers: 0x4100bd passes for 0x4000bf. The top byte is ignored.
MATCHER_P(LooksLike, color, "") {
    *result_listener << std::hex << arg;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 255) - (color >> shift & 255)) <= 3;
    });
}

// Counts how often a bitmap is asked of it. A drawn frame that leaves the count at zero was served
// from a texture made earlier.
struct CountingPicture : Picture {
    Vec2 size() const override { return {1, 1}; }
    Bitmap rasterize(Vec2i pixels) const override {
        ++rasterized;
        return {pixels, std::vector<std::uint32_t>(pixels.area())};
    }
    mutable int rasterized = 0;
};

struct Rendering : testing::TestWithParam<const char*>, TestScene {
    Rendering() : TestScene(smallScreen) {
        // The override priority beats an environment variable. The hint has to be set before a
        // test body opens its window, because SDL reads it when it creates the renderer.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, GetParam(), SDL_HINT_OVERRIDE);
    }
};

TEST_P(Rendering, BlendsTintsAndClipsTheRightWayUp) {
    const Window window(offscreen);
    // Only the upper half is painted, so an upside-down drawing would swap the results at y 10 and
    // y 40. The 200 units of the node cover 50 pixels here, which puts the edge at y 25.
    const Sprite veil = Sprite::fromMarkup(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
        <rect width="8" height="4" fill="white" opacity="0.5"/></svg>)");
    scene().setBackground(Color::rgb(0x0000ff));
    canvas().addChild("veil").pin(anchor::topLeft, {}, {200, 200}).add<Image>(veil, Color{1, 0, 0, 0.5f});
    Node& clip = canvas().addChild("clip").pin(anchor::bottomRight, {}, {100, 100}).setClipsChildren(true);
    clip.addChild("plain").setSize({900, 900}).add<Image>(Sprite{}, Color{0, 1, 0, 0.5f});

    DrawList list;
    scene().draw(list);
    window.renderer().draw(list);
    const auto pixels = window.renderer().capture().pixels;
    const auto at = [&](int x, int y) { return pixels.at(y * 180 + x); };

    // Half-opaque white tinted with half-opaque red covers a quarter: red is 255 / 4, about 0x40,
    // and three quarters of the blue remain, 0xbf.
    EXPECT_THAT(at(10, 10), LooksLike(0x4000bf));
    EXPECT_THAT(at(10, 40), LooksLike(0x0000ff));
    // The clipping node's 100 units are 25 pixels, so it spans x from 155 and y from 295. This
    // point lies inside, and the next two miss it by x and by y, although the child is far larger.
    EXPECT_THAT(at(156, 296), LooksLike(0x008080));
    EXPECT_THAT(at(153, 296), LooksLike(0x0000ff));
    EXPECT_THAT(at(156, 293), LooksLike(0x0000ff));
}

TEST_P(Rendering, APictureAtItsOwnSizeKeepsEveryPixel) {
    const Window window(offscreen);
    scene().setBackground(colors::black);
    const Sprite icon = Sprite::icon("grid_on");
    // 148 units are 37 pixels at this screen's scale of a quarter, the size at which the picture
    // is rasterised below for comparison.
    canvas().addChild("icon").pin(anchor::topLeft, {}, {148, 148}).add<Image>(icon);

    DrawList list;
    scene().draw(list);
    window.renderer().draw(list);
    const auto drawn = window.renderer().capture().pixels;
    const auto wanted = icon.picture->rasterize({37, 37}).pixels;
    // Maps a pixel of the 37-wide picture to the 180-wide screen: i = 40 is row 1, column 3, which
    // is 183 on the screen.
    for (size_t i = 0; i < wanted.size(); ++i)
        ASSERT_THAT(drawn[i / 37 * 180 + i % 37], LooksLike(static_cast<int>(wanted[i]))) << i;
}

TEST_P(Rendering, TexturesAreKeptWithinTheBudget) {
    const Window window(offscreen);
    const auto picture = std::make_shared<CountingPicture>();
    constexpr int height = 1024;
    constexpr size_t bytesPerPixel = 4;
    // Four textures a little narrower than a quarter of the budget fit into it, and a fifth does not.
    constexpr int width = static_cast<int>(TextureCache::budgetBytes / (4 * bytesPerPixel * height)) - 24;
    // Draws one frame with the picture at its own width for each `extra`, so that different values
    // need different textures. The result is the number of rasterisations in that frame alone, as
    // the count is reset on the way out.
    const auto drawAt = [&](int extra) {
        window.renderer().draw(
            {{}, {{}}, {0, 0, 0}, {{picture, {width + extra, height}, {{}, smallScreen}, 0, 1, 0, 3}}});
        return std::exchange(picture->rasterized, 0);
    };
    EXPECT_EQ(drawAt(0), 1);
    EXPECT_EQ(drawAt(1), 1);
    // Besides hitting the cache, this makes width 0 more recently used than width 1, which decides
    // what is dropped below.
    EXPECT_EQ(drawAt(0), 0);
    // Widths 2 and 3 bring the cache to four textures. Width 4 is the fifth and pushes out width
    // 1.
    for (int extra = 2; extra < 5; ++extra)
        drawAt(extra);
    EXPECT_EQ(drawAt(0), 0);
    EXPECT_EQ(drawAt(1), 1) << "the longest unused had to go";
}

TEST_P(Rendering, AReleaseOfTheScenesSpareDropsEveryTextureThatTheFrameDoesNotUse) {
    Window window(offscreen);
    const auto kept = std::make_shared<CountingPicture>();
    const auto left = std::make_shared<CountingPicture>();
    // Gives how many pictures had to be rasterised.
    const auto draw = [&](bool withLeft, size_t releases) {
        // The three indices name one vertex, so the triangle covers nothing; the test needs only
        // the texture lookups.
        DrawList list{.vertices = {{}}, .indices = {0, 0, 0}, .spareReleases = releases};
        for (const auto& picture : withLeft ? std::vector{kept, left} : std::vector{kept})
            list.batches.push_back({picture, {8, 8}, {{}, smallScreen}, 0, 1, 0, 3});
        window.renderer().draw(list);
        window.renderer().present();
        return std::exchange(kept->rasterized, 0) + std::exchange(left->rasterized, 0);
    };
    EXPECT_EQ(draw(true, 0), 2);
    EXPECT_EQ(draw(false, 0), 0);
    EXPECT_EQ(draw(true, 0), 0) << "a frame's textures are kept for the next while they fit the budget";
    // The number of releases rises from 0 to 1, so this frame drops the texture of `left`, which
    // it does not draw.
    EXPECT_EQ(draw(false, 1), 0);
    EXPECT_EQ(draw(true, 1), 1) << "only the one that the releasing frame left out had to be made again";
    // The number stays at 1, so leaving `left` out costs it nothing this time.
    EXPECT_EQ(draw(false, 1), 0);
    EXPECT_EQ(draw(true, 1), 0) << "a release is honoured once";
}

INSTANTIATE_TEST_SUITE_P(On, Rendering, testing::Values("opengl", "software"));

// Keeps pointer events as text in order of arrival, so that one comparison checks kind, position
// and order.
struct PointerLog : Component, PointerListener {
    void onPointerDown(Vec2 at) override { add("down", at); }
    void onPointerMove(Vec2 at) override { add("move", at); }
    void onPointerUp(Vec2 at) override { add("up", at); }
    void add(const char* what, Vec2 at) { events.push_back(fmt::format("{} {} {}", what, at.x, at.y)); }
    std::vector<std::string> events;
};

struct WindowTest : testing::Test, TestScene {
    WindowTest() : TestScene(smallScreen) {}

    // SDL gives finger positions as fractions of the window, while mouse positions are in pixels
    // from the upper left.
    void touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        translator.handle({.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y}});
    }
    void mouse(Uint32 type, Uint8 button, int x, int y) {
        translator.handle({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    Window window{offscreen};
    EventTranslator translator{window, scene()};
};

TEST_F(WindowTest, OnlyTheFirstFingerOrTheLeftButtonIsThePointer) {
    const auto& pointer = canvas().add<PointerLog>();
    touch(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
    // Finger 1 is still down, so the second finger and the left button leave no entry. Lifting
    // finger 2 after finger 1 leaves none either.
    touch(SDL_FINGERDOWN, 2, 0.1f, 0.1f);
    touch(SDL_FINGERMOTION, 2, 0.2f, 0.1f);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
    touch(SDL_FINGERMOTION, 1, 0.25f, 0.25f);
    touch(SDL_FINGERUP, 1, 0.25f, 0.25f);
    touch(SDL_FINGERUP, 2, 0.2f, 0.1f);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
    // The scene's y runs upwards and a mouse position means the middle of its pixel: (0, 0) on a
    // screen 320 high becomes 0.5 and 319.5.
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);

    EXPECT_THAT(pointer.events,
                testing::ElementsAre("down 90 240", "move 45 240", "up 45 240", "down 0.5 319.5", "up 10.5 299.5"));
}

TEST_F(WindowTest, TextIsTypedPastedAndErased) {
    Node& field = canvas().addChild("field").stretch();
    auto& label = field.addChild("text").stretch().add<Label>();
    auto& input = field.add<TextInput>();
    input.textLabel = label;
    input.focus();
    SDL_SetClipboardText("ова");

    // The text grows to "сл", then "слова" by the paste, and backspace takes one whole letter,
    // which is two bytes in UTF-8.
    translator.handle({.text = {.type = SDL_TEXTINPUT, .text = "сл"}});
    // On a Russian layout the V key yields "м", so the paste has to be recognised by the scancode.
    translator.handle({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_V, U'м', KMOD_LCTRL}}});
    translator.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    EXPECT_EQ(input.text(), "слов");
    translator.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_FALSE(input.focused());
}

TEST_F(WindowTest, TheLoopSleepsUntilATimerOrATaskAndEndsOnQuit) {
    struct FrameCounter : Component {
        void update(float) override { ++frames; }
        int frames = 0;
    };
    auto& counter = canvas().add<FrameCounter>();
    // Lets a task that finishes on another thread rouse the sleeping loop, which has no input
    // event to wake it here.
    tasks().setWaker(wakeMainLoop);
    // After half a second the timer starts a task that sleeps as long again; its second function
    // then pushes the quit event that ends the loop.
    counter.invoke("work", 0.5, [] {
        tasks().run([] { std::this_thread::sleep_for(std::chrono::milliseconds(500)); },
                    [] {
                        SDL_Event quit{.type = SDL_QUIT};
                        SDL_PushEvent(&quit);
                    });
    });
    int quits = 0;
    scene().quitting.add([&] { ++quits; });

    runMainLoop(window, DesktopPlatform(window), scene());
    tasks().finishWork();
    EXPECT_EQ(quits, 1);
    // The run lasts about a second. A loop that drew steadily at 60 frames a second would count
    // far more than 10.
    EXPECT_LT(counter.frames, 10);
}

} // namespace
} // namespace lt
