#pragma once

#include <vector>

#include "platform/data/FieldList.h"
#include "platform/scene/Component.h"

namespace loadertest {

// The handler of the loader fixtures' button bindings: "Ring" takes nothing, "RingTimes" a whole
// number that a button may give as text, "Peal" a whole number from code only.
class Bell final : public platform::Component {
public:
    std::vector<int> rung;  // 1 for each "Ring", the number for the others

    static void Fields(platform::FieldList<Bell>& f) {
        f.Message("Ring", [](Bell& bell) { bell.rung.push_back(1); });
        f.Message<int>("RingTimes", [](Bell& bell, int times) { bell.rung.push_back(times); }).ParsingText();
        f.Message<int>("Peal", [](Bell& bell, int times) { bell.rung.push_back(times); });
    }
};

}  // namespace loadertest
