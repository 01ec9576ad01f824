/*
 * Gives the figure base it shares with BoyView the parts that differ: an expression field, handed
 * over through Expression(), and a name.
 */
#pragma once

#include "board/SceneFigureView.h"

namespace game {

// A girl drawn in the scene.
class GirlView final : public SceneFigureView {
public:
    States girlExpression = States::idle;

    static void Fields(platform::FieldList<GirlView>& f) {
        FaceFields(f);
        f.Add("girlExpression", &GirlView::girlExpression);
    }

protected:
    States Expression() const override { return girlExpression; }
    const char* ViewName() const override { return "GirlView"; }
};

}  // namespace game
