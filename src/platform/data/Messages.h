#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/scene/Ref.h"

namespace platform {

class Component;
class GameObject;

// How a message's argument reaches a handler declared with the argument type T: `From` takes it
// out of what `SendMessage` was given (false when it does not fit), `Pass` hands it on. A text
// argument, the form a data file gives, is converted only where the declaration asks for it.
// Any other type must arrive as exactly that type.
template <class T>
struct MessageArg {
    using Held = T;
    using Passed = const T&;
    static constexpr const char* kNeeds = "an argument of its own type";
    static bool From(const std::any& argument, Component&, bool /*parseText*/, Held& out) {
        const T* value = std::any_cast<T>(&argument);
        if (value == nullptr) return false;
        out = *value;
        return true;
    }
    static Passed Pass(const Held& held) { return held; }
    static bool FitsText(const std::string&, bool /*parseText*/) { return false; }
};

// An int; with text parsing, also a text holding a whole number and nothing else ("12").
template <>
struct MessageArg<int> {
    using Held = int;
    using Passed = int;
    static constexpr const char* kNeeds = "a whole number";
    static bool From(const std::any& argument, Component& host, bool parseText, Held& out);
    static Passed Pass(Held held) { return held; }
    static bool FitsText(const std::string& text, bool parseText);
};

// A bool; with text parsing, also "true" or "false".
template <>
struct MessageArg<bool> {
    using Held = bool;
    using Passed = bool;
    static constexpr const char* kNeeds = "true or false";
    static bool From(const std::any& argument, Component& host, bool parseText, Held& out);
    static Passed Pass(Held held) { return held; }
    static bool FitsText(const std::string& text, bool parseText);
};

// A text: a std::string or a C string.
template <>
struct MessageArg<std::string> {
    using Held = std::string;
    using Passed = const std::string&;
    static constexpr const char* kNeeds = "a text";
    static bool From(const std::any& argument, Component& host, bool parseText, Held& out);
    static Passed Pass(const Held& held) { return held; }
    static bool FitsText(const std::string& text, bool) { return !text.empty(); }
};

// An object reference (possibly empty); with text parsing, also the path of an object in the
// scene ("Canvas/Panel").
template <>
struct MessageArg<Ref<GameObject>> {
    using Held = Ref<GameObject>;
    using Passed = const Ref<GameObject>&;
    static constexpr const char* kNeeds = "an object";
    static bool From(const std::any& argument, Component& host, bool parseText, Held& out);
    static Passed Pass(const Held& held) { return held; }
    static bool FitsText(const std::string& text, bool parseText) { return parseText && !text.empty(); }
};

// A live object, for handlers that take `GameObject&`: a reference that is not empty, or with
// text parsing the path of an object in the scene.
template <>
struct MessageArg<GameObject&> {
    using Held = GameObject*;
    using Passed = GameObject&;
    static constexpr const char* kNeeds = "an object";
    static bool From(const std::any& argument, Component& host, bool parseText, Held& out);
    static Passed Pass(Held held) { return *held; }
    static bool FitsText(const std::string& text, bool parseText) { return parseText && !text.empty(); }
};

// An argument that may be left out: no argument gives an empty optional.
template <class T>
struct MessageArg<std::optional<T>> {
    using Held = std::optional<typename MessageArg<T>::Held>;
    using Passed = std::optional<std::decay_t<typename MessageArg<T>::Passed>>;
    static constexpr const char* kNeeds = MessageArg<T>::kNeeds;
    static bool From(const std::any& argument, Component& host, bool parseText, Held& out) {
        if (!argument.has_value()) {
            out.reset();
            return true;
        }
        typename MessageArg<T>::Held value{};
        if (!MessageArg<T>::From(argument, host, parseText, value)) return false;
        out = std::move(value);
        return true;
    }
    static Passed Pass(const Held& held) {
        if (!held) return std::nullopt;
        return Passed(MessageArg<T>::Pass(*held));
    }
    static bool FitsText(const std::string& text, bool parseText) {
        return text.empty() || MessageArg<T>::FitsText(text, parseText);
    }
};

// One named message a component type handles.
class MessageBase {
public:
    MessageBase(std::string name, bool takesArgument, std::string needs)
        : name_(std::move(name)), needs_(std::move(needs)), takesArgument_(takesArgument) {}
    virtual ~MessageBase() = default;

    const std::string& Name() const { return name_; }
    bool TakesArgument() const { return takesArgument_; }
    // What the argument must be, in the words of the line logged when it is not ("a track number").
    const std::string& Needs() const { return needs_; }

    // Other words for what the argument must be.
    MessageBase& Needing(std::string words) {
        needs_ = std::move(words);
        return *this;
    }
    // Also takes its argument as text and converts it: the form a button's data gives.
    MessageBase& ParsingText() {
        parseText_ = true;
        return *this;
    }

    // Calls the handler; false (and no call) when the argument does not fit.
    virtual bool Deliver(Component& component, const std::any& argument) const = 0;
    // Whether a button's text argument ("" for none) can reach the handler.
    virtual bool FitsText(const std::string& text) const = 0;

protected:
    bool parseText_ = false;

private:
    std::string name_;
    std::string needs_;
    bool takesArgument_;
};

template <class C, class Arg, class F>
class MessageHandler final : public MessageBase {
public:
    MessageHandler(std::string name, F handler)
        : MessageBase(std::move(name), !std::is_void_v<Arg>, NeedsOf()), handler_(std::move(handler)) {}

    bool Deliver(Component& component, const std::any& argument) const override {
        C& host = static_cast<C&>(component);
        if constexpr (std::is_void_v<Arg>) {
            std::invoke(handler_, host);
        } else {
            typename MessageArg<Arg>::Held value{};
            if (!MessageArg<Arg>::From(argument, component, parseText_, value)) return false;
            std::invoke(handler_, host, MessageArg<Arg>::Pass(value));
        }
        return true;
    }

    bool FitsText(const std::string& text) const override {
        if constexpr (std::is_void_v<Arg>)
            return true;
        else
            return MessageArg<Arg>::FitsText(text, parseText_);
    }

private:
    static std::string NeedsOf() {
        if constexpr (std::is_void_v<Arg>)
            return {};
        else
            return MessageArg<Arg>::kNeeds;
    }

    F handler_;
};

}  // namespace platform
