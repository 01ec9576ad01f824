#pragma once

#include <memory>

namespace platform {

class AdNetwork;     // the ad-mediation SDK (platform/services/AdNetwork.h)
class GamesService;  // the platform's games service: sign-in, scores, achievements, their views
class NativeShare;   // the share sheet and the storage permission it needs
class AppSdk;        // the app SDK's dependency check
class HttpProbe;     // a blocking HTTP read, for the connectivity probe

// The outside SDKs the game reaches, each behind its own interface. The program fills them with
// its desktop implementations before the scene starts; tests put doubles in their place. One left
// empty means the SDK is not there: the component that needs it says so and does without.
struct OutsideServices {
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<GamesService> games;
    std::shared_ptr<NativeShare> share;
    std::shared_ptr<AppSdk> appSdk;
    std::shared_ptr<HttpProbe> http;
};

}  // namespace platform
