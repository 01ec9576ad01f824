/*
 * Turns a dependency status into text: Name starts from the word CodeName gives for the code and
 * appends the detail in brackets when it is not empty.
 */
#include "platform/services/AppSdk.h"

namespace platform {

const char* DependencyStatus::CodeName(Code code) {
    switch (code) {
        case Code::Available: return "Available";
        case Code::UnavailableDisabled: return "UnavailableDisabled";
        case Code::UnavailableInvalid: return "UnavailableInvalid";
        case Code::UnavailableMissing: return "UnavailableMissing";
        case Code::UnavailablePermission: return "UnavailablePermission";
        case Code::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case Code::UnavailableUpdating: return "UnavailableUpdating";
        case Code::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value that is no enumerator, such as a cast integer.
    return "UnavailableOther";
}

std::string DependencyStatus::Name() const {
    std::string name = CodeName(code);
    if (!detail.empty()) name += " (" + detail + ")";
    return name;
}

}  // namespace platform
