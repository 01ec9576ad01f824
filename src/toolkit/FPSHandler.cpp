/*
 * Passes `fps` on at creation only; changing the field later does not by itself reach the engine.
 */
#include "toolkit/FPSHandler.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"

namespace game {

void FPSHandler::OnCreate() { GetEngine().SetTargetFrameRate(fps); }

void FPSHandler::Fields(platform::FieldList<FPSHandler>& f) { f.Add("fps", &FPSHandler::fps); }

}  // namespace game
