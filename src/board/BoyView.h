/*
 * Gives the figure base it shares with GirlView the parts that differ: an expression field, handed
 * over through Expression(), and a name.
 */
#pragma once

#include "board/SceneFigureView.h"

namespace game {

// A boy drawn in the scene.
class BoyView final : public SceneFigureView {
public:
    States boyExpression = States::idle;

    static void Fields(platform::FieldList<BoyView>& f) {
        FaceFields(f);
        f.Add("boyExpression", &BoyView::boyExpression);
    }

protected:
    States Expression() const override { return boyExpression; }
    const char* ViewName() const override { return "BoyView"; }
};

}  // namespace game
