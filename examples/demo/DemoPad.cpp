/*
 * Counts the contacts on a trigger area and repaints the object's tintable components from that
 * count, logging only when it leaves zero or returns to it.
 */
#include "demo/DemoPad.h"

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/Tintable.h"
#include "platform/scene/GameObject.h"

namespace examples {

void DemoPad::OnStart() { Paint(); }

void DemoPad::OnTriggerBegin(platform::GameObject&) {
    if (touching_++ == 0) platform::Log::Line("pad lit");
    Paint();
}

void DemoPad::OnTriggerEnd(platform::GameObject&) {
    // An end without a begin is ignored, so the count never goes negative. With two contacts, the
    // first end leaves 1 and the pad stays lit.
    if (touching_ > 0 && --touching_ == 0) platform::Log::Line("pad dark");
    Paint();
}

void DemoPad::Paint() {
    platform::GameObject& o = Object();
    for (size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* tint = dynamic_cast<platform::Tintable*>(&o.ComponentAt(i))) tint->SetColor(Lit() ? litColor : idleColor);
}

void DemoPad::Fields(platform::FieldList<DemoPad>& f) {
    f.Add("idleColor", &DemoPad::idleColor).Add("litColor", &DemoPad::litColor);
}

}  // namespace examples
