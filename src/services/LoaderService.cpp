/*
 * Show and Hide both go through Switch, which sets the spinner object's active flag. That flag is
 * the only state, so IsShown also sees a change made elsewhere. Without a spinner, a switch only
 * writes a log line.
 */
#include "services/LoaderService.h"

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"

namespace game {

void LoaderService::OnCreate() { Instance.Register(*this); }

void LoaderService::Show() { Switch(true); }

void LoaderService::Hide() { Switch(false); }

bool LoaderService::IsShown() const { return loader && loader->ActiveSelf(); }

void LoaderService::Switch(bool on) {
    if (!loader) {
        platform::Log::Line("LoaderService on \"" + Object().Name() + "\" has no spinner to switch " + (on ? "on" : "off"));
        return;
    }
    loader->SetActive(on);
}

void LoaderService::Fields(platform::FieldList<LoaderService>& f) {
    f.Add("loader", &LoaderService::loader);
    f.Message("Show", &LoaderService::Show);
    f.Message("Hide", &LoaderService::Hide);
}

}  // namespace game
