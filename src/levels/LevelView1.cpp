#include "levels/LevelView1.h"

#include "platform/log/Log.h"

namespace game {

void LevelView1::LogCheck1Start() { platform::Log::Line("checking ...."); }

void LevelView1::LogCheck1(bool matched) { platform::Log::Line(matched ? "story matched" : "story not matched"); }

void LevelView1::LogCheck2(bool matched) { platform::Log::Line(matched ? "story matched" : "story not matched"); }

}  // namespace game
