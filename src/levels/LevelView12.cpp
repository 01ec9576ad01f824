/*
 * Names level 12's fields for the field list; throttling and throttling2 are separate because
 * Change1 passes a different picture for each frame.
 */
#include "levels/LevelView12.h"

namespace game {

void LevelView12::Fields(platform::FieldList<LevelView12>& f) {
    HeadFields(f);
    f.Add("throttling", &LevelView12::throttling).Add("throttling2", &LevelView12::throttling2).Add("finish", &LevelView12::finish).Add("finish512", &LevelView12::finish512);
    f.Add("control1", &LevelView12::control1).Add("control2", &LevelView12::control2);
    MatchFields(f);
}

}  // namespace game
