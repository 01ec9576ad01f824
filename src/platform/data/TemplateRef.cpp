/*
 * Names a template after its root, or "" without one.
 */
#include "platform/data/TemplateRef.h"

namespace platform {

const std::string& TemplateRef::Name() const {
    static const std::string kNone;
    return root ? root->Name() : kNone;
}

}  // namespace platform
