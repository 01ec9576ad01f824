/*
 * Names level 10's fields for the field list; splashingWater is one picture that Change1 passes
 * for both frames.
 */
#include "levels/LevelView10.h"

namespace game {

void LevelView10::Fields(platform::FieldList<LevelView10>& f) {
    HeadFields(f);
    f.Add("splashingWater", &LevelView10::splashingWater).Add("finish", &LevelView10::finish).Add("finish512", &LevelView10::finish512);
    f.Add("control1", &LevelView10::control1).Add("control2", &LevelView10::control2);
    MatchFields(f);
}

}  // namespace game
