/*
 * Names level 8's fields for the field list; scared follows the swimmer's placing in frame 1,
 * finish the lifebuoy's.
 */
#include "levels/LevelView8.h"

namespace game {

void LevelView8::Fields(platform::FieldList<LevelView8>& f) {
    HeadFields(f);
    f.Add("scared", &LevelView8::scared).Add("finish", &LevelView8::finish).Add("finish512", &LevelView8::finish512);
    f.Add("control1", &LevelView8::control1).Add("control2", &LevelView8::control2);
    MatchFields(f);
}

}  // namespace game
