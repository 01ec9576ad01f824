/*
 * Names level 1's fields for the field list; finish512 is inherited, not declared in LevelView1.
 */
#include "levels/LevelView1.h"

namespace game {

void LevelView1::Fields(platform::FieldList<LevelView1>& f) {
    HeadFields(f);
    f.Add("parkGateMatched", &LevelView1::parkGateMatched).Add("finish", &LevelView1::finish).Add("finish512", &LevelView1::finish512);
    MatchFields(f);
}

}  // namespace game
