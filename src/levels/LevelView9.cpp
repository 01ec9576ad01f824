/*
 * Registers the level's own fields by name, between what HeadFields and MatchFields add to the
 * same list.
 */
#include "levels/LevelView9.h"

namespace game {

void LevelView9::Fields(platform::FieldList<LevelView9>& f) {
    HeadFields(f);
    f.Add("eveTeasing", &LevelView9::eveTeasing).Add("finish", &LevelView9::finish).Add("finish512", &LevelView9::finish512);
    f.Add("control1", &LevelView9::control1).Add("control2", &LevelView9::control2);
    MatchFields(f);
}

}  // namespace game
