#pragma once

#include <string>

namespace platform {

// Who the running program is, as the system sees it: the window's title and where the player's
// data is kept. The engine has no name of its own; the program fills this in.
struct Identity {
    std::string title;       // the window's title
    std::string maker;       // the per-user data folder is <system folder>/<maker>/<appName>
    std::string appName;     // "" = no per-user data folder
    std::string dataDirEnv;  // environment variable that overrides the data folder; "" = none
};

}  // namespace platform
