#pragma once

#include <map>
#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "shop/ShopEvent.h"

namespace game {

// The push-messaging settings. The messaging SDK is not part of this build: Init does nothing and
// nothing raises OnNotificationRecieved; the settings and the event are kept for one that has it.
class PushNotification final : public platform::Component {
public:
    // A message as it arrives: its extra data and its text.
    using NotificationEvent = ShopEvent<const std::map<std::string, std::string>&, const std::string&>;

    // A message posted to the messaging back-end.
    struct PostNVM {
        std::string buildId;
        std::string userId;
        std::string key;
        std::string value;
        std::string message;
    };

    static inline platform::InstanceSlot<PushNotification> Instance;
    static inline NotificationEvent OnNotificationRecieved;

    std::string appId;  // the messaging application's id
    bool enable = false;

    void OnCreate() override;
    void OnStart() override;

    static void Init();

    static void Fields(platform::FieldList<PushNotification>& f);
};

}  // namespace game
