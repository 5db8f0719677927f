/*
 * Turns device events into touches with ids of its own and pushes them to the queue. The mouse and
 * the guard pair have fixed ids below 10, and fingers count up from 10, a new id for each
 * touch-down, so the kinds never share one. The held flags make a touch begin and end once,
 * however often the device repeats itself. The last mouse position is kept because the guard key
 * comes without one.
 */
#include "host/pointer_input.h"

#include <algorithm>

namespace isles {

void PointerInput::fingerDown(std::int64_t finger, Point at) {
    // A finger already down is ignored, so each device number has at most one entry and the
    // lookups below find the right touch.
    if (std::ranges::find(fingers, finger, &Finger::device) != fingers.end())
        return;
    fingers.push_back({finger, nextFingerId++, at});
    send(TouchPhase::began, fingers.back().id, at);
}

void PointerInput::fingerMove(std::int64_t finger, Point at) {
    if (const auto found = std::ranges::find(fingers, finger, &Finger::device); found != fingers.end()) {
        found->at = at;
        send(TouchPhase::moved, found->id, at);
    }
}

void PointerInput::fingerUp(std::int64_t finger, Point at) {
    if (const auto found = std::ranges::find(fingers, finger, &Finger::device); found != fingers.end()) {
        // Sent before the entry goes, since erasing it leaves `found` unusable.
        send(TouchPhase::ended, found->id, at);
        fingers.erase(found);
    }
}

void PointerInput::mouseDown(MouseButton button, Point at) {
    pointer = at;
    if (button == MouseButton::left && !leftHeld) {
        leftHeld = true;
        send(TouchPhase::began, mouseId, at);
    } else if (button == MouseButton::right) {
        rightHeld = true;
        guard(true);
    }
}

void PointerInput::mouseMove(Point at) {
    pointer = at;
    if (leftHeld)
        send(TouchPhase::moved, mouseId, at);
    // The left finger and the guard pair can be down together, and then both follow the pointer.
    if (guarding)
        for (const int id : guardIds)
            send(TouchPhase::moved, id, at, true);
}

void PointerInput::mouseUp(MouseButton button, Point at) {
    pointer = at;
    if (button == MouseButton::left && leftHeld) {
        leftHeld = false;
        send(TouchPhase::ended, mouseId, at);
    } else if (button == MouseButton::right) {
        rightHeld = false;
        // With the guard key still held the pair stays down; guard() sees no change and sends
        // nothing.
        guard(keyHeld);
    }
}

void PointerInput::guardKey(bool down) {
    keyHeld = down;
    guard(keyHeld || rightHeld);
}

void PointerInput::cancelAll() {
    // Fingers are cancelled where they were last seen, the mouse and the guard pair at the
    // pointer.
    for (const Finger& finger : fingers)
        send(TouchPhase::cancelled, finger.id, finger.at);
    fingers.clear();
    if (leftHeld)
        send(TouchPhase::cancelled, mouseId, pointer);
    if (guarding)
        for (const int id : guardIds)
            send(TouchPhase::cancelled, id, pointer, true);
    // With the flags and the finger list cleared, a release that arrives afterwards finds nothing
    // held and sends no second end.
    leftHeld = rightHeld = keyHeld = guarding = false;
}

void PointerInput::send(TouchPhase phase, int id, Point at, bool guardingFinger) {
    out.push({phase, id, at, guardingFinger});
}

void PointerInput::guard(bool wanted) {
    // The right button and the guard key share one pair, so pressing the second while the first is
    // held must not begin it again.
    if (wanted == guarding)
        return;
    guarding = wanted;
    for (const int id : guardIds)
        send(wanted ? TouchPhase::began : TouchPhase::ended, id, pointer, true);
}

} // namespace isles
