#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace sftest {

// Notes every trigger report it hears: counts per frame, and optionally one line per report
// ("box begin circle") in a log shared by several recorders, to check the order across objects.
class TriggerRecorder : public platform::Component {
public:
    struct Counts {
        int begins = 0;
        int stays = 0;
        int ends = 0;
        bool operator==(const Counts&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const Counts& c) {
            return os << "{begins " << c.begins << ", stays " << c.stays << ", ends " << c.ends << "}";
        }
    };

    std::string tag;                             // defaults to the object's name
    std::vector<std::string>* log = nullptr;     // shared, owned by the test
    // Runs after a report is noted: "begin", "stay" or "end" and the other object.
    std::function<void(const std::string& kind, platform::GameObject& other)> react;

    void OnTriggerBegin(platform::GameObject& other) override { Note("begin", other); }
    void OnTriggerStay(platform::GameObject& other) override { Note("stay", other); }
    void OnTriggerEnd(platform::GameObject& other) override { Note("end", other); }

    Counts In(uint64_t frame) const {
        const auto it = perFrame_.find(frame);
        return it == perFrame_.end() ? Counts{} : it->second;
    }
    Counts Total() const {
        Counts sum;
        for (const auto& [frame, c] : perFrame_) {
            sum.begins += c.begins;
            sum.stays += c.stays;
            sum.ends += c.ends;
        }
        return sum;
    }

private:
    void Note(const std::string& kind, platform::GameObject& other) {
        Counts& c = perFrame_[GetEngine().GetTime().FrameCount()];
        (kind == "begin" ? c.begins : kind == "stay" ? c.stays : c.ends) += 1;
        if (log != nullptr) log->push_back((tag.empty() ? Object().Name() : tag) + " " + kind + " " + other.Name());
        if (react) react(kind, other);
    }

    std::map<uint64_t, Counts> perFrame_;
};

}  // namespace sftest
