/*
 * Names level 13's fields for the field list; Change1 passes sad for both frames, Change2 ends on
 * finish.
 */
#include "levels/LevelView13.h"

namespace game {

void LevelView13::Fields(platform::FieldList<LevelView13>& f) {
    HeadFields(f);
    f.Add("sad", &LevelView13::sad).Add("finish", &LevelView13::finish).Add("finish512", &LevelView13::finish512);
    f.Add("control1", &LevelView13::control1).Add("control2", &LevelView13::control2);
    MatchFields(f);
}

}  // namespace game
