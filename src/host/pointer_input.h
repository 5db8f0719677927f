#pragma once

#include "host/touch_coalescer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace isles {

enum class MouseButton { left, right };

/// Turns fingers, the mouse and the guard key into the game's touches, in stage points. The left button is one
/// finger; the right button or the guard key is a guarding pair of fingers at the pointer, for blocking.
class PointerInput {
public:
    explicit PointerInput(TouchCoalescer& queue) : out(queue) {}

    void fingerDown(std::int64_t finger, Point at);
    void fingerMove(std::int64_t finger, Point at);
    void fingerUp(std::int64_t finger, Point at);

    void mouseDown(MouseButton button, Point at);
    void mouseMove(Point at);
    void mouseUp(MouseButton button, Point at);
    void guardKey(bool down);

    /// Every finger that is down is cancelled, as when the window loses the player's attention.
    void cancelAll();

private:
    static constexpr int mouseId = 1;
    static constexpr std::array<int, 2> guardIds{2, 3};
    static constexpr int firstFingerId = 10;

    struct Finger {
        std::int64_t device;
        int id;
        Point at;
    };

    void send(TouchPhase phase, int id, Point at, bool guarding = false);
    void guard(bool wanted);

    TouchCoalescer& out;
    std::vector<Finger> fingers;
    int nextFingerId = firstFingerId;
    Point pointer;
    bool leftHeld = false;
    bool rightHeld = false;
    bool keyHeld = false;
    bool guarding = false;
};

} // namespace isles
