#pragma once

#include "engine/scope.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace isles {

/// Letters half as wide as they are high.
class EvenMeasurer final : public Measurer {
public:
    Size imageSize(const std::string& /*file*/) override { return {32, 32}; }
    Size lineSize(std::string_view line, Font /*font*/, double fontSize) override {
        return {static_cast<double>(line.size()) * fontSize / 2, fontSize};
    }
};

/// Every text that shows on the stage, back to front.
inline std::vector<std::string> visibleTexts(const Engine& engine) {
    std::vector<std::string> shown;
    for (const DrawItem& item : engine.stage.drawList())
        if (item.object->kind == ObjectKind::text && item.alpha > 0)
            shown.push_back(item.object->content);
    return shown;
}

struct EngineFixture : testing::Test {
    Node square(Node parent) { return parent.addRect({20, 20}, {100, 100}); }
    Callback note(char mark) {
        return [this, mark] { log += mark; };
    }

    EvenMeasurer measurer;
    Engine engine{measurer};
    Scope scope{engine};
    Node stage = scope.stage();
    std::string log;
};

} // namespace isles
