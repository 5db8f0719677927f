/*
 * Flattens a draw list into things with final window coordinates, colours and file names, and
 * stores such frames as JSON. Recording works out all that depends on the stage and the letterbox,
 * so a reader of the saved frame needs neither. Saving and loading must agree on the field names
 * and on the numbers of the kinds.
 */
#include "frame_record.h"

#include "desktop/font_set.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace isles {
namespace {

std::string doubleFile(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name + "@2x" : name.substr(0, dot) + "@2x" + name.substr(dot);
}

// The determinant tells how much the transform enlarges an area, so its root is the mean
// enlargement of a length, whatever the rotation. Axes (2, 0) and (0, 2) give 4 and so 2; with a
// letterbox scale of 1.5 the result is 3.
double pixelScale(const DrawItem& item, const Letterbox& box) {
    const Transform& map = item.transform;
    return box.scale * std::sqrt(std::abs(map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x));
}

// Maps all four corners one by one, through the item's transform and then the letterbox, so that a
// turned or slanted box keeps its shape. The order is top left, top right, bottom right, bottom
// left, as x and y in turn.
std::array<float, 8> cornersOf(const DrawItem& item, const Letterbox& box) {
    const Box own = item.object->box();
    const std::array<Point, 4> points{Point{own.left, own.top}, Point{own.right, own.top}, Point{own.right, own.bottom},
                                      Point{own.left, own.bottom}};
    std::array<float, 8> corners{};
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Point pixel = box.toPixels(item.transform.apply(points[index]));
        corners[2 * index] = static_cast<float>(pixel.x);
        corners[2 * index + 1] = static_cast<float>(pixel.y);
    }
    return corners;
}

// The colour's channels are already on the scale to 255, while alpha runs to 1: 0.5 gives 127.5,
// rounded to 128. Clamping comes before the narrowing, or 300 would wrap round to 44.
std::array<std::uint8_t, 4> colourOf(Colour colour, double alpha) {
    const auto channel = [](double value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
    };
    return {channel(colour.red), channel(colour.green), channel(colour.blue), channel(255 * alpha)};
}

} // namespace

std::vector<DrawnThing> recordFrame(const std::vector<DrawItem>& items, const Letterbox& box,
                                    const std::filesystem::path& assetFolder) {
    std::vector<DrawnThing> frame;
    for (const DrawItem& item : items) {
        const DisplayObject& object = *item.object;
        // Groups have no picture of their own, and a thing with no alpha would leave no mark.
        if (item.alpha <= 0 || object.kind == ObjectKind::group)
            continue;
        DrawnThing thing;
        thing.corners = cornersOf(item, box);
        thing.colour = colourOf(object.colour, item.alpha);
        if (object.kind == ObjectKind::image) {
            const std::filesystem::path plain = assetFolder / object.content;
            const std::filesystem::path doubled = assetFolder / doubleFile(object.content);
            const bool useDouble = wantsDoublePictures(box.scale) && std::filesystem::exists(doubled);
            thing.kind = DrawnThing::Kind::picture;
            // The doubled file is also named when the plain one is absent, even if the scale does
            // not ask for it.
            thing.file = useDouble || !std::filesystem::exists(plain) ? doubled : plain;
        } else if (object.kind == ObjectKind::text) {
            if (object.content.empty())
                continue;
            thing.kind = DrawnThing::Kind::letters;
            thing.file = assetFolder / fontFile(object.font);
            thing.text = object.content;
            // Letters are made at their final size in pixels, at least 1: a size of 24 at a scale
            // of 1.5 asks for 36.
            thing.pixels = std::max(1, static_cast<int>(std::lround(object.fontSize * pixelScale(item, box))));
        }
        frame.push_back(std::move(thing));
    }
    return frame;
}

void saveFrame(const std::vector<DrawnThing>& frame, const std::filesystem::path& file) {
    nlohmann::json things = nlohmann::json::array();
    for (const DrawnThing& thing : frame)
        things.push_back({{"kind", static_cast<int>(thing.kind)},
                          {"file", thing.file},
                          {"text", thing.text},
                          {"pixels", thing.pixels},
                          {"corners", thing.corners},
                          {"colour", thing.colour}});
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement.
    std::ofstream(file) << things.dump();
}

std::vector<DrawnThing> loadFrame(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input)
        throw std::runtime_error("cannot read the frame " + file.string());
    std::vector<DrawnThing> frame;
    // The values follow the order in which DrawnThing declares its fields. Text that is not valid
    // JSON makes the parser throw its own exception.
    for (const nlohmann::json& thing : nlohmann::json::parse(input))
        frame.push_back({static_cast<DrawnThing::Kind>(thing["kind"].get<int>()), thing["file"], thing["text"],
                         thing["pixels"], thing["corners"], thing["colour"]});
    return frame;
}

} // namespace isles
