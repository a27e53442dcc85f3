/*
 * Tests the line protocol of the driver itself on a running game: that it draws at different
 * sizes, and that it answers a bad command with an error and keeps running.
 */
#include "base/files.h"
#include "device/pictures/png_picture.h"
#include "scenarios/driver_process.h"

#include <gmock/gmock.h>
#include <set>

namespace lt {
namespace {

using testing::HasSubstr;

TEST(Driver, ShowsTheFirstScreenAtAnySize) {
    const TempFolder folder;
    DriverProcess game;
    game.wait(1);
    EXPECT_FALSE(game.screen().items.empty());
    EXPECT_EQ(game.command("game"), R"({"ok":true,"game":null})");

    for (const Vec2i size : {Vec2i{720, 1280}, Vec2i{800, 480}}) {
        game.command("resize " + std::to_string(size.x) + " " + std::to_string(size.y));
        game.shot(folder.path() / "shot.png");
        const auto shot = decodePng(readFile(folder.path() / "shot.png").value());
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->size(), (Vec2{static_cast<float>(size.x), static_cast<float>(size.y)}));
        const auto pixels = shot->rasterize(size).pixels;
        // A picture of one flat colour would give only a few distinct values, however large it is.
        EXPECT_GT(std::set(pixels.begin(), pixels.end()).size(), 50u) << "the picture is blank";
    }
}

TEST(Driver, RefusesWhatCannotBeDoneAndGoesOn) {
    DriverProcess game;
    // `attempt` throws when the driver ends, so each line also proves that the driver outlived the
    // one before.
    for (const char* line : {"", "dance", "wait", "wait soon", "wait 1 2", "press 1", "key f1", "tap",
                             "tap \xff nowhere", "trace", "trace 1 x", "trace 1 2", "type a", "resize 0 0"})
        EXPECT_NE(game.attempt(line), "") << line;
    EXPECT_THAT([&] { game.tap("Nowhere"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("screen shows")));
    // The touch commands come in the order of a real touch: press, move, release.
    for (const char* line : {"press 1 1", "move 2 2", "release", "key enter", "pause", "resume", "wait 0"})
        EXPECT_EQ(game.attempt(line), "") << line;
}

} // namespace
} // namespace lt
