#pragma once

#include <string>

namespace game {

// A score as the score displays write it: the shortest text that reads back as the same number,
// with no decimal point for a whole number (20 shows as "20", 20.5 as "20.5").
std::string ScoreText(double score);

}  // namespace game
