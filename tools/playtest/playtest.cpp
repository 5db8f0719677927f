/*
 * Runs the whole game without a window and works it by text commands. The run method splits off
 * the first word and hands the rest to the matching action: touches and keys go to the dialogs or
 * the engine, while scene, state and lookup read things out. The clock stands still between
 * commands and moves when "wait" advances the engine. Bad input is answered with an "error"
 * object, and a command with nothing to tell gives an empty one.
 */
#include "playtest/playtest.h"

#include "desktop/chosen_store.h"
#include "playtest/json.h"
#include "playtest/lookup.h"
#include "playtest/scene.h"
#include "playtest/state.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace isles {
namespace {

constexpr int screenWidth = 960;
constexpr int screenHeight = 640;
/// The finger of `tap`, apart from the ids that scripts give their own touches.
constexpr int tapFinger = 0;

Json error(const std::string& message) {
    return {{"error", message}};
}

// The carriage return is trimmed too, so lines with Windows endings work. A text of blanks alone
// needs its own answer, since substr would throw on a start of npos.
std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

/// Splits off the first word.
std::string_view nextWord(std::string_view& text) {
    // The caller's view is moved past the word and its blanks: "tap 10 20" returns "tap" and
    // leaves "10 20". With no blank left, the search gives npos, which min turns into the text's
    // length.
    text = trimmed(text);
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view word = text.substr(0, end);
    text = trimmed(text.substr(end));
    return word;
}

template <typename Number>
std::optional<Number> numberOf(std::string_view word) {
    Number value{};
    // The whole word must be a number, so "12px" and an empty word give nothing.
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || problem != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

/// The text field's keys by the names a desktop gives them.
std::optional<EditKey> editKeyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, EditKey> keys[] = {
        {"backspace", EditKey::backspace}, {"delete", EditKey::erase}, {"left", EditKey::left},
        {"right", EditKey::right},         {"home", EditKey::home},    {"end", EditKey::end},
        {"ctrl+a", EditKey::selectAll},    {"return", EditKey::done}};
    const auto found = std::ranges::find(keys, name, &std::pair<std::string_view, EditKey>::first);
    return found != std::end(keys) ? std::optional(found->second) : std::nullopt;
}

} // namespace

/// Tells the console which page would open, and opens none.
class Playtest::Browser final : public isles::Browser {
public:
    explicit Browser(Console& reports) : console(reports) {}

    void open(const std::string& address) override { console.print("The browser would open " + address); }

private:
    Console& console;
};

// Members are built in the order the class declares them, not the order written here: the engine
// has to stand before the store that is made with it. The browser keeps a reference to the
// console, so the console must outlive this object.
Playtest::Playtest(const PlaytestOptions& options, const std::filesystem::path& assetFolder, Console& console)
    : saves(chooseSaveFolder(options.host.saves)), missing(console), assets(assetFolder, missing), fonts(assets),
      measurer(assets, fonts),
      screen(SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_RGBA32)),
      renderer(screen ? SDL_CreateSoftwareRenderer(screen.get()) : nullptr), random(options.seed),
      store(makeStore(options.host.store, engine)), browser(std::make_unique<Browser>(console)) {
    // A failed surface leaves the renderer null as well, so one check covers both.
    if (!renderer)
        throw std::runtime_error("Cannot make a picture to draw the screen on: " + sdlError());
    painter = std::make_unique<StagePainter>(renderer.get(), assets, fonts);
    platform = std::make_unique<Platform>(Platform{saves.files(), console, random, audio, *store, *browser});
    game = std::make_unique<Game>(engine, *platform);
}

// Members are destroyed in reverse order, so the game goes first, before the platform and engine
// it was built on.
Playtest::~Playtest() = default;

Json Playtest::run(std::string_view line) {
    // Both the command and its arguments are views into the line, so nothing is copied until an
    // action needs a string.
    std::string_view arguments = line;
    const std::string_view command = nextWord(arguments);
    if (command.empty())
        return Json::object();
    if (command == "wait") {
        const auto span = numberOf<double>(arguments);
        if (!span || *span < 0)
            return error("wait takes a number of milliseconds, not \"" + std::string(arguments) + "\"");
        engine.advance(milliseconds(*span));
        return Json::object();
    }
    if (command == "down")
        return touch(TouchPhase::began, arguments);
    if (command == "move")
        return touch(TouchPhase::moved, arguments);
    if (command == "up")
        return touch(TouchPhase::ended, arguments);
    if (command == "cancel")
        return touch(TouchPhase::cancelled, arguments);
    if (command == "tap") {
        // "tap 100 200" becomes "0 100 200" for both touches. If the first is refused, the second
        // is not sent, as it would fail on the same text. No game time passes between the two.
        const std::string withFinger = std::to_string(tapFinger) + " " + std::string(arguments);
        const Json down = touch(TouchPhase::began, withFinger);
        return down.contains("error") ? down : touch(TouchPhase::ended, withFinger);
    }
    if (command == "type") {
        // The whole rest of the line, blanks and all.
        const std::string_view text = line.substr(std::min(line.find("type") + 5, line.size()));
        if (!engine.dialogs.edit(std::string(text)))
            return error("no text field is open");
        return Json::object();
    }
    if (command == "key")
        return key(arguments);
    if (command == "answer") {
        const auto button = numberOf<int>(arguments);
        // The button is read only if it parsed. The error then tells a missing alert from a button
        // that the alert does not have.
        if (!button || !engine.dialogs.answer(*button))
            return error(engine.dialogs.alert() == nullptr ? "no alert is open"
                                                           : "the alert has no button " + std::string(arguments));
        return Json::object();
    }
    if (command == "shot")
        return arguments.empty() ? error("shot takes the name of a PNG file") : shot(std::string(arguments));
    if (command == "scene")
        return scene();
    if (command == "state")
        return stateOf(*game);
    if (command == "lookup") {
        const std::string_view subject = nextWord(arguments);
        // "lookup item sword 9" has the subject "item" and passes on "sword 9" whole, blank
        // included.
        return lookUp(subject, arguments);
    }
    return error("unknown command \"" + std::string(command) + "\"");
}

// Takes exactly three words. Each nextWord call eats one from the arguments, so they must be read
// in this order, and anything left over is an error.
Json Playtest::touch(TouchPhase phase, std::string_view arguments) {
    const auto id = numberOf<int>(nextWord(arguments));
    const auto x = numberOf<double>(nextWord(arguments));
    const auto y = numberOf<double>(nextWord(arguments));
    if (!id || !x || !y || !arguments.empty())
        return error("a touch takes a finger's id and the x and y of a point on the stage");
    const Touch sample{phase, *id, {*x, *y}};
    // The dialogs are asked first, and the engine gets only the touches they did not take.
    if (!dialogs.touch(sample))
        engine.touch(sample);
    return Json::object();
}

Json Playtest::key(std::string_view name) {
    // Shift with a move of the caret grows or shrinks the selection.
    const bool selecting = name.starts_with("shift+");
    // "shift+left" loses its six leading characters and is looked up as "left".
    const std::optional<EditKey> pressed = editKeyNamed(selecting ? name.substr(6) : name);
    if (!pressed)
        return error("no key \"" + std::string(name) + "\"");
    if (!dialogs.wantsTyping())
        return error("no text field has the focus");
    dialogs.key(*pressed, selecting);
    return Json::object();
}

Json Playtest::shot(const std::string& file) {
    dialogs.takeChanged();
    // Later paint covers earlier: the stage, then the text field, then the alert on top.
    painter->begin(Letterbox::fitting({screenWidth, screenHeight}));
    painter->paint(engine.stage.drawList());
    painter->paint(dialogs.fieldItems(), dialogs.fieldBox());
    painter->paint(dialogs.alertItems());
    painter->end();
    // The drawing commands may still be queued, so they have to be carried out before the surface
    // is saved.
    SDL_RenderPresent(renderer.get());
    if (IMG_SavePNG(screen.get(), file.c_str()) != 0)
        return error("cannot write " + file + ": " + sdlError());
    return Json::object();
}

Json Playtest::scene() {
    // Images are otherwise not looked for until they are painted. Checking them here, before the
    // missing list is read below, lets a script learn of absent pictures without taking a shot.
    for (const DrawItem& item : engine.stage.drawList())
        if (item.object->kind == ObjectKind::image)
            assets.checkPicture(item.object->content);
    const TextField* field = engine.dialogs.textField();
    const LiveCounts live = engine.liveCounts();
    const auto& music = audio.currentMusic();
    // Asking is not without effect: takeSounds empties the list, so a second scene reports only
    // the effects played since the first.
    return {
        {"time", jsonNumber(inMilliseconds(engine.now()))},
        {"page", pageOf(*game)},
        {"objects", sceneObjects(engine.stage)},
        {"alert", alertOf(engine.dialogs)},
        {"textField", field != nullptr ? Json(field->text) : Json(nullptr)},
        {"music", music ? Json(*music) : Json(nullptr)},
        {"sounds", audio.takeSounds()},
        {"missing", missing.all()},
        {"live",
         {{"objects", live.objects}, {"timers", live.timers}, {"tweens", live.tweens}, {"listeners", live.listeners}}}};
}

} // namespace isles
