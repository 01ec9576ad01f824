/*
 * Passes desktop requests straight to SDL, except that Linux hands addresses to its own opener.
 * Calls that can fail copy SDL's message into the caller's error text at once, before another SDL
 * call can replace it.
 */
#include "platform/backend/sdl/SdlDesktop.h"

#include <SDL.h>

#include <memory>

namespace platform {

namespace {

using SdlText = std::unique_ptr<char, void (*)(void*)>;

}  // namespace

bool SdlDesktop::OpenUrl(const std::string& address, std::string& error) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    return opener_.Open(address, error);
#else
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
#endif
}

bool SdlDesktop::SetClipboardText(const std::string& text, std::string& error) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

std::string SdlDesktop::ClipboardText() {
    // SDL allocates this text, so SDL_free must release it; the return value is a copy made before
    // that happens.
    SdlText text(SDL_GetClipboardText(), SDL_free);
    return text ? std::string(text.get()) : std::string();
}

std::string SdlDesktop::UserDataFolder(const std::string& organization, const std::string& application, std::string& error) {
    SdlText pref(SDL_GetPrefPath(organization.c_str(), application.c_str()), SDL_free);
    if (pref == nullptr) {
        error = SDL_GetError();
        return {};
    }
    return pref.get();
}

}  // namespace platform
