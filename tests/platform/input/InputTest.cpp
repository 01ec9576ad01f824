/*
 * Checks how Input turns injected pointer and key events into state that holds for one frame at a
 * time. Injected events stay invisible until BeginFrame takes them in, so the tests inject first,
 * begin a frame and then query. The pointer cases come from a table of frames, each listing its
 * events and the state expected after them; the remaining tests cover the delay, the press
 * position and key names.
 */
#include "platform/input/Input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Input;

namespace {

// Pointer kinds fill only the position and Key fills only the name; Inject reads whichever field
// fits the kind.
struct Ev {
    enum Kind { Down, Move, Up, Key } kind;
    glm::vec2 at{0.0f};
    std::string key;
};

Ev Down(glm::vec2 at) { return {Ev::Down, at, {}}; }
Ev Move(glm::vec2 at) { return {Ev::Move, at, {}}; }
Ev Up(glm::vec2 at) { return {Ev::Up, at, {}}; }
Ev Key(std::string name) { return {Ev::Key, {}, std::move(name)}; }

struct State {
    bool pressed;
    bool released;
    bool held;
    glm::vec2 position;
};

struct FrameStep {
    std::vector<Ev> events;  // injected before the frame begins
    State after;
};

void Inject(Input& input, const Ev& e) {
    switch (e.kind) {
        case Ev::Down: input.InjectPointerDown(e.at); break;
        case Ev::Move: input.InjectPointerMove(e.at); break;
        case Ev::Up: input.InjectPointerUp(e.at); break;
        case Ev::Key: input.InjectKeyDown(e.key); break;
    }
}

TEST(InputState, PointerStateAcrossFrames) {
    struct Case {
        const char* name;
        std::vector<FrameStep> frames;
    };
    const glm::vec2 a{10, 20}, b{30, 40}, c{50, 60};
    // Pressed and released last a single frame, while held and position carry over. In "release
    // and press again", frame 2 takes Up(b) then Down(c): both edges are true, held ends true
    // because the press came last, and the position is c.
    const std::vector<Case> cases = {
        {"press, hold, release",
         {{{Down(a)}, {true, false, true, a}},
          {{}, {false, false, true, a}},
          {{Move(b)}, {false, false, true, b}},
          {{Up(c)}, {false, true, false, c}},
          {{}, {false, false, false, c}}}},
        {"tap within one frame",
         {{{Down(a), Up(b)}, {true, true, false, b}},
          {{}, {false, false, false, b}}}},
        {"moves only",
         {{{Move(a), Move(b)}, {false, false, false, b}}}},
        {"release and press again in one frame",
         {{{Down(a)}, {true, false, true, a}},
          {{Up(b), Down(c)}, {true, true, true, c}},
          {{}, {false, false, true, c}}}},
        {"release without a press",
         {{{Up(a)}, {false, true, false, a}}}},
        {"keys do not touch the pointer",
         {{{Key("Escape")}, {false, false, false, {0, 0}}}}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A new Input for each row keeps a held pointer or an old position from leaking into the
        // next; the keys row relies on the position still being (0, 0).
        Input input;
        for (size_t i = 0; i < tc.frames.size(); ++i) {
            for (const Ev& e : tc.frames[i].events) Inject(input, e);
            input.BeginFrame();
            const State& want = tc.frames[i].after;
            EXPECT_EQ(input.PointerPressedThisFrame(), want.pressed) << "frame " << i + 1;
            EXPECT_EQ(input.PointerReleasedThisFrame(), want.released) << "frame " << i + 1;
            EXPECT_EQ(input.PointerHeld(), want.held) << "frame " << i + 1;
            EXPECT_EQ(input.PointerPosition(), want.position) << "frame " << i + 1;
        }
    }
}

TEST(InputState, EventsWaitForTheNextFrame) {
    Input input;
    input.InjectPointerDown({5, 5});
    input.InjectKeyDown("Space");
    EXPECT_FALSE(input.PointerPressedThisFrame());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_FALSE(input.KeyDown("Space"));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerPressedThisFrame());
    EXPECT_TRUE(input.KeyDown("Space"));
}

// All three events land in one frame, so the current position has already moved on to (300, 400)
// by the first query; the press position has to be kept separately.
TEST(InputState, PressPositionIsWhereThePressWentDown) {
    Input input;
    input.InjectPointerDown({100, 200});
    input.InjectPointerMove({150, 250});
    input.InjectPointerUp({300, 400});
    input.BeginFrame();
    EXPECT_EQ(input.PointerPressPosition(), glm::vec2(100, 200));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(300, 400));
}

TEST(InputState, KeysLastOneFrameAndIgnoreCase) {
    Input input;
    input.InjectKeyDown("Escape");
    input.InjectKeyDown("c");
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown("Escape"));
    EXPECT_TRUE(input.KeyDown("escape"));
    EXPECT_TRUE(input.KeyDown("ESCAPE"));
    EXPECT_TRUE(input.KeyDown("C"));
    EXPECT_FALSE(input.KeyDown("Space"));
    // A prefix of a pressed key's name must not match; only differences in case are forgiven.
    EXPECT_FALSE(input.KeyDown("Escap"));
    EXPECT_FALSE(input.KeyDown(""));
    // A frame without events is enough to drop the keys, with no key-up injected.
    input.BeginFrame();
    EXPECT_FALSE(input.KeyDown("Escape"));
    EXPECT_FALSE(input.KeyDown("C"));
}

}  // namespace
