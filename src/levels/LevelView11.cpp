/*
 * Names level 11's fields for the field list; control1, control2 and finish512 are inherited, the
 * two pictures are its own.
 */
#include "levels/LevelView11.h"

namespace game {

void LevelView11::Fields(platform::FieldList<LevelView11>& f) {
    HeadFields(f);
    f.Add("kissing", &LevelView11::kissing).Add("finish", &LevelView11::finish).Add("finish512", &LevelView11::finish512);
    f.Add("control1", &LevelView11::control1).Add("control2", &LevelView11::control2);
    MatchFields(f);
}

}  // namespace game
