/*
 * Turns the stage's draw list and an open alert into JSON, so that a script can find what to tap
 * and read what is shown.
 */
#include "playtest/scene.h"

#include "engine/dialogs.h"
#include "playtest/json.h"

#include <array>

namespace isles {
namespace {

// Indexed by the value of ObjectKind, so the order must follow that enum. A kind past the end
// makes at() throw.
constexpr std::array kindNames{"group", "image", "rect", "circle", "line", "text"};

} // namespace

Json sceneObjects(const Stage& stage) {
    Json objects = Json::array();
    for (const DrawItem& item : stage.drawList()) {
        const DisplayObject& object = *item.object;
        Json entry{{"kind", kindNames.at(static_cast<std::size_t>(object.kind))}};
        if (object.kind == ObjectKind::image)
            entry["file"] = object.content;
        else if (object.kind == ObjectKind::text)
            entry["text"] = object.content;
        // A line's box runs from its start to its end, whichever way it points.
        const Box box = item.bounds();
        // The position is the middle of the box. A line from (10, 40) to (30, 20) gives x 20 and y
        // 30, and the absolute values below keep its height at 20, not -20.
        entry["x"] = jsonNumber((box.left + box.right) / 2);
        entry["y"] = jsonNumber((box.top + box.bottom) / 2);
        entry["w"] = jsonNumber(std::abs(box.right - box.left));
        entry["h"] = jsonNumber(std::abs(box.bottom - box.top));
        entry["alpha"] = jsonNumber(item.alpha);
        objects.push_back(std::move(entry));
    }
    return objects;
}

Json alertOf(const Dialogs& dialogs) {
    const Alert* alert = dialogs.alert();
    // No alert is written as null.
    if (alert == nullptr)
        return nullptr;
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

} // namespace isles
