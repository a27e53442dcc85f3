#pragma once

#include "scenarios/driver_process.h"
#include "support/chance.h"

namespace lt {

/// Does whatever a finger, a keyboard and a window manager can do, mostly to things that are on the screen.
class Monkey {
public:
    Monkey(DriverProcess& driver, Chance& chance) : _driver(driver), _chance(chance) {}

    void act();
    /// Goes back as a patient player would. False when that does not lead to the main menu.
    bool findsTheMainMenu();

private:
    void tapAnItem();
    void tapAt(int x, int y);
    void drag();
    void playAMove();
    void typeSomething();
    void resize();
    void stepBack(const Screen& screen);

    DriverProcess& _driver;
    Chance& _chance;
    Vec2i _size{720, 1280};
};

} // namespace lt
