/*
 * Converts what a message carries in a std::any into the value its handler takes, for ints, bools,
 * texts and objects. From tries the exact type first and, for all but texts, reads a std::string
 * next if text parsing is on. FitsText answers beforehand whether a text could get through,
 * without looking anything up in the scene.
 */
#include "platform/data/Messages.h"

#include <charconv>

#include "platform/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// The pointer form of any_cast gives null for another type instead of throwing. A C string is
// another type here.
const std::string* Text(const std::any& argument) { return std::any_cast<std::string>(&argument); }

// from_chars stops at the first character it cannot use, so the end check turns down "12px". "-5"
// is read, while "+5", " 5" and numbers too big for an int fail. `out` is written only on success.
bool ParseWhole(const std::string& text, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return false;
    out = value;
    return true;
}

bool ParseBool(const std::string& text, bool& out) {
    if (text != "true" && text != "false") return false;
    out = text == "true";
    return true;
}

// The argument as a T, or with text parsing a text that `parse` turns into one.
template <class T>
bool ValueOrParsedText(const std::any& argument, bool parseText, T& out, bool (*parse)(const std::string&, T&)) {
    if (const T* value = std::any_cast<T>(&argument)) {
        out = *value;
        return true;
    }
    const std::string* text = Text(argument);
    return parseText && text != nullptr && parse(*text, out);
}

GameObject* FindInScene(Component& host, const std::string& path) {
    return path.empty() ? nullptr : host.GetEngine().GetScene().Find(path);
}

}  // namespace

bool MessageArg<int>::From(const std::any& argument, Component&, bool parseText, Held& out) {
    return ValueOrParsedText(argument, parseText, out, ParseWhole);
}

bool MessageArg<int>::FitsText(const std::string& text, bool parseText) {
    int ignored = 0;
    return parseText && ParseWhole(text, ignored);
}

bool MessageArg<bool>::From(const std::any& argument, Component&, bool parseText, Held& out) {
    return ValueOrParsedText(argument, parseText, out, ParseBool);
}

bool MessageArg<bool>::FitsText(const std::string& text, bool parseText) {
    bool ignored = false;
    return parseText && ParseBool(text, ignored);
}

bool MessageArg<std::string>::From(const std::any& argument, Component&, bool, Held& out) {
    if (const std::string* text = Text(argument)) {
        out = *text;
        return true;
    }
    // A string literal put into a std::any is held as a const char*, not a std::string. A null one
    // is refused, since no std::string can be made from it.
    if (const char* const* text = std::any_cast<const char*>(&argument); text != nullptr && *text != nullptr) {
        out = *text;
        return true;
    }
    return false;
}

bool MessageArg<Ref<GameObject>>::From(const std::any& argument, Component& host, bool parseText, Held& out) {
    if (const Ref<GameObject>* ref = std::any_cast<Ref<GameObject>>(&argument)) {
        out = *ref;
        return true;
    }
    const std::string* text = Text(argument);
    if (!parseText || text == nullptr) return false;
    GameObject* found = FindInScene(host, *text);
    if (found == nullptr) return false;
    out = found->Self();
    return true;
}

bool MessageArg<GameObject&>::From(const std::any& argument, Component& host, bool parseText, Held& out) {
    Ref<GameObject> ref;
    // An empty reference is fine for a Ref handler but not here, because Pass dereferences the
    // held pointer.
    if (!MessageArg<Ref<GameObject>>::From(argument, host, parseText, ref) || !ref) return false;
    out = ref.Get();
    return true;
}

}  // namespace platform
