/*
 * Starts the menu music, slides the title's pictures into place and waits for a touch. The opening
 * is a table of single-property tweens that run independently of the touch listener. The touch
 * that is accepted stops the listener, fades the whole group, closes the screen and then calls the
 * callback.
 */
#include "world/title_screen.h"

namespace isles {
namespace {

constexpr Colour deepBlue{12, 24, 64};

struct Arrival {
    Property property;
    double to;
    Duration delay;
    Duration length;
};

} // namespace

TitleScreen::TitleScreen(Scope& outer, Music& music, Callback startAfterMenu) : Screen(outer) {
    music.changeBGM("sounds/itemmenu1.ogg", 100ms);

    const Node title = scope.addGroup();
    title.addRect(stageSize, stageCentre, deepBlue);
    title.addImage("images/logoBG1.png", stageSize, stageCentre);
    const Node fromRight = title.addImage("images/logoBG2.png", stageSize, {480, 160});
    const Node fromLeft = title.addImage("images/logoBG3.png", stageSize, {0, 160});
    const Node shade = title.addRect(stageSize, stageCentre, black).setAlpha(0);
    const Node logo = title.addImage("images/logo.png", stageSize, {240, 320});
    const Node prompt = title.addText("Press to start", {240, 270}, {.size = 20}).setAlpha(0);

    // Start positions are set where the nodes are made, and these are the ends. The logo and the
    // shade both finish at 1400 ms (200 + 1200 and 400 + 1000), the prompt at 1600 ms.
    const std::pair<Node, Arrival> opening[]{
        {fromRight, {Property::x, 240, 0ms, 200ms}},   {fromLeft, {Property::x, 240, 0ms, 200ms}},
        {logo, {Property::y, 120, 200ms, 1200ms}},     {shade, {Property::alpha, 0.6, 400ms, 1000ms}},
        {prompt, {Property::alpha, 1, 600ms, 1000ms}},
    };
    for (const auto& [node, arrival] : opening)
        scope.tween(node, arrival.length).delay(arrival.delay).to(arrival.property, arrival.to);

    // The handler must cancel its own task, which exists only once onTouch has returned, so both
    // share it through a pointer.
    auto listening = std::make_shared<Task>();
    *listening = scope.onTouch([this, title, listening, startAfterMenu](const Touch& touch) {
        if (touch.phase != TouchPhase::began)
            return false;
        // Without this, another touch during the fade would start a second one and call
        // startAfterMenu twice.
        listening->cancel();
        scope.tween(title, fadeOut).alpha(0).then([this, startAfterMenu] {
            close();
            startAfterMenu();
        });
        return false;
    });
}

} // namespace isles
