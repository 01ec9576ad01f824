/*
 * Names level 6's fields and plays its own ending of two pictures in place of StandardChange2.
 */
#include "levels/LevelView6.h"

namespace game {

void LevelView6::Fields(platform::FieldList<LevelView6>& f) {
    HeadFields(f);
    f.Add("reading", &LevelView6::reading).Add("scared", &LevelView6::scared).Add("finish", &LevelView6::finish);
    f.Add("finish512", &LevelView6::finish512);
    MatchFields(f);
}

// scared shows after 0.5 s and finish after 1.5 s; DoGameOver comes last, at 2.0 s.
platform::Sequence LevelView6::Change2() {
    Play(Cue::levelWin);
    co_await platform::Wait(0.5f);
    ShowPicture(2, scared, true);
    co_await platform::Wait(1.0f);
    ShowPicture(2, finish, true);
    co_await platform::Wait(0.5f);
    DoGameOver();
}

}  // namespace game
