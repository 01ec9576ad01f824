/*
 * Formats a score with to_chars, which writes no terminating null, so result.ptr marks where the
 * text ends.
 */
#include "score/ScoreText.h"

#include <charconv>

namespace game {

std::string ScoreText(double score) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, score);
    return std::string(buffer, result.ptr);
}

}  // namespace game
