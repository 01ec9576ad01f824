/*
 * Gives engine tests a fixed-step engine without a window and a component that writes down the
 * hooks it receives. Several recorders can share one journal, and their tags then show the order
 * of hooks across objects.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace testsupport {

// A headless engine with no content and memory-only settings, stepped at `fps`.
inline platform::Engine::Options HeadlessOptions(double fps = 60.0) {
    platform::Engine::Options o;
    // The step is in seconds: 50 frames a second give 0.02. The rate must be above zero.
    o.frameStep = 1.0 / fps;
    return o;
}

// Writes every hook it receives into a shared journal as "<tag>.<hook>".
class Recorder : public platform::Component {
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* journal, std::string tag) : journal(journal), tag(std::move(tag)) {}

    // Not owned. It must outlive the recorder, because disabling and destroying write to it too.
    std::vector<std::string>* journal = nullptr;
    std::string tag;

    void Note(const std::string& what) {
        // A recorder made without a journal stays silent.
        if (journal != nullptr) journal->push_back(tag + "." + what);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSceneLoaded() override { Note("loaded"); }
    void OnQuit() override { Note("quit"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    // Hears "OnUIEnable" once registered.
    static void Fields(platform::FieldList<Recorder>& f) {
        f.Message("OnUIEnable", [](Recorder& r) { r.Note("message:OnUIEnable"); });
    }
};

// Passing the journal through the constructor puts it in place before any hook can run, so
// "create" is not lost.
inline Recorder& AddRecorder(platform::GameObject& object, std::vector<std::string>& journal, std::string tag) {
    return object.AddComponent<Recorder>(&journal, std::move(tag));
}

}  // namespace testsupport
