#include "board/FrameCaption.h"

#include <algorithm>

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void PictureCaption::Members(platform::RecordFields<PictureCaption>& m) {
    m.Add("picture", &PictureCaption::picture).Add("text", &PictureCaption::text);
}

void FrameCaption::OnStart() { Follow(); }

// Polled: every way a level swaps a picture is followed, at the cost of the new caption showing
// one frame after the new picture.
void FrameCaption::OnUpdate() { Follow(); }

void FrameCaption::Follow() {
    if (!picture) return;
    const std::string& shown = picture->Sprite().path;
    if (followedOnce_ && shown == followed_) return;
    followedOnce_ = true;
    followed_ = shown;
    platform::WorldText* text = Object().GetComponent<platform::WorldText>();
    if (text == nullptr) return;
    const auto it = std::find_if(captions.begin(), captions.end(),
                                 [&](const PictureCaption& c) { return c.picture.path == shown; });
    if (it != captions.end()) {
        text->text = it->text;
        return;
    }
    // A caption written for another picture would contradict this one: better none.
    text->text.clear();
    platform::Log::Line("FrameCaption \"" + Object().Name() + "\": no caption for " + shown);
}

void FrameCaption::Fields(platform::FieldList<FrameCaption>& f) {
    f.Add("picture", &FrameCaption::picture).Add("captions", &FrameCaption::captions);
}

}  // namespace game
