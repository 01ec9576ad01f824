/*
 * Names level 7's fields for the field list; Change1 passes scared for both frames, Change2 passes
 * finish.
 */
#include "levels/LevelView7.h"

namespace game {

void LevelView7::Fields(platform::FieldList<LevelView7>& f) {
    HeadFields(f);
    f.Add("scared", &LevelView7::scared).Add("finish", &LevelView7::finish).Add("finish512", &LevelView7::finish512);
    f.Add("control1", &LevelView7::control1).Add("control2", &LevelView7::control2);
    MatchFields(f);
}

}  // namespace game
