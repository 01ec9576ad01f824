/*
 * Names level 5's fields for the field list; withShovel follows the frame 1 match and finish the
 * rope.
 */
#include "levels/LevelView5.h"

namespace game {

void LevelView5::Fields(platform::FieldList<LevelView5>& f) {
    HeadFields(f);
    f.Add("withShovel", &LevelView5::withShovel).Add("finish", &LevelView5::finish).Add("finish512", &LevelView5::finish512);
    f.Add("control1", &LevelView5::control1).Add("control2", &LevelView5::control2);
    MatchFields(f);
}

}  // namespace game
