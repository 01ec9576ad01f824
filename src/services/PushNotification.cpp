#include "services/PushNotification.h"

#include "platform/data/FieldList.h"

namespace game {

void PushNotification::OnCreate() { Instance.Register(*this); }

// Nothing to start before the first frame: no messaging SDK is linked.
void PushNotification::OnStart() {}

void PushNotification::Init() {}

void PushNotification::Fields(platform::FieldList<PushNotification>& f) {
    f.Add("appId", &PushNotification::appId);
    f.Add("enable", &PushNotification::enable);
}

}  // namespace game
