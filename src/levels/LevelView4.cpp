/*
 * Names level 4's fields for the field list; runnig2 follows the frame 1 match and thiefDone is
 * the ending.
 */
#include "levels/LevelView4.h"

namespace game {

void LevelView4::Fields(platform::FieldList<LevelView4>& f) {
    HeadFields(f);
    f.Add("runnig2", &LevelView4::runnig2).Add("thiefDone", &LevelView4::thiefDone).Add("finish512", &LevelView4::finish512);
    f.Add("control1", &LevelView4::control1).Add("control2", &LevelView4::control2);
    MatchFields(f);
}

}  // namespace game
