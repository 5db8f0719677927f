#pragma once

#include <array>
#include <string_view>

namespace isles::art {

// The ten pictures of an enemy, in the order the battle loads them.
enum class Frame { idle, breathe, blink, move, hit, hitAgain, windUp, swing, strike, recover };

struct FrameName {
    Frame frame;
    std::string_view ending; // joined to the enemy's sprite name
};

constexpr std::array<FrameName, 10> frameNames{{
    {Frame::idle, "Idle1"},
    {Frame::breathe, "Idle2"},
    {Frame::blink, "Idle3"},
    {Frame::move, "Move1"},
    {Frame::hit, "Hit1"},
    {Frame::hitAgain, "Hit2"},
    {Frame::windUp, "Attack1"},
    {Frame::swing, "Attack2"},
    {Frame::strike, "Attack3"},
    {Frame::recover, "Attack4"},
}};

constexpr bool isHit(Frame f) {
    return f == Frame::hit || f == Frame::hitAgain;
}

} // namespace isles::art
