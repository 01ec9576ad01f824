/*
 * Places pieces on a story frame's numbered points and stamps the frame with a tick or cross. A
 * drop enters through ChangeCharacter or ObjectChange, which find templates by the piece's name
 * and start a short sequence; both sequences end in Place, which creates the instance and fills
 * the point's record. The records are shared by placing, covering and the on-screen lookups, all
 * through Record. The covered flag links CoverPieces to Place, so a piece still waiting to appear
 * is treated like those already there.
 */
#include "board/FrameView3Character.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "board/PieceColliders.h"
#include "board/PointView.h"
#include "core/Controller.h"
#include "core/ImageList.h"
#include "core/LevelController.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr float kPlaceWait = 0.2f;  // must stay shorter than the level script's 0.5 s test wait
// An instance grows from 0 to this scale over kPopDuration, so it reaches full size about 0.4 s
// after the drop: 0.2 s of waiting, then 0.2 s of growth.
constexpr float kPlacedScale = 0.15f;
constexpr float kPopDuration = 0.2f;
constexpr float kIndicatorScale = 0.7f;
// The tick or cross overshoots and settles, so it reads as a stamp on the frame.
constexpr float kIndicatorPopDuration = 0.3f;

// Depth-first search below `under`, which is not tested itself. A child is checked before its own
// descendants, and its whole subtree before the next sibling, so the first match in that order
// wins. The name alone is not enough: the object must also carry a PointView.
const platform::GameObject* FindPoint(const platform::GameObject& under, const std::string& name) {
    for (size_t n = 0; n < under.ChildCount(); ++n) {
        const platform::GameObject& child = under.Child(n);
        if (child.Name() == name && child.GetComponent<PointView>() != nullptr) return &child;
        if (const platform::GameObject* found = FindPoint(child, name)) return found;
    }
    return nullptr;
}

// Each link of the chain is checked because a drop can only be served once a controller, its level
// controller and the collection all exist. On null the caller gives up the drop; forWhat and
// pieceName only serve the log line.
ImageList* Collection(const char* forWhat, const std::string& pieceName) {
    if (!Controller::self || !Controller::self->levelController ||
        !Controller::self->levelController->characterCollection) {
        platform::Log::Line(std::string("FrameView3Character: no character collection to place the ") + forWhat +
                            " \"" + pieceName + "\" from");
        return nullptr;
    }
    return Controller::self->levelController->characterCollection.Get();
}

// Presses pass through a hidden piece; its contacts (faces, drop points) go on.
void StopTaps(platform::GameObject& piece) {
    // Only the pointer flag is cleared. Disabling the colliders instead would end the contacts
    // too.
    ForEachCollider(piece, [](platform::Collider2D& collider) { collider.SetPointerTarget(false); });
}

}  // namespace

void FrameView3Character::OnStart() {
    if (auto* renderer = Object().GetComponent<platform::SpriteRenderer>())
        selfRenderer = renderer->Self<platform::SpriteRenderer>();
}

// The one mapping from point number to record field. Callers passing a number outside 1 to 3 must
// handle the null.
platform::Ref<platform::GameObject>* FrameView3Character::Record(int point) {
    switch (point) {
        case 1: return &point1go;
        case 2: return &point2go;
        case 3: return &point3go;
        default: return nullptr;
    }
}

const platform::Ref<platform::GameObject>* FrameView3Character::Record(int point) const {
    // The cast only reuses the switch above; the result is const again on return, so const callers
    // cannot change a record through it.
    return const_cast<FrameView3Character*>(this)->Record(point);
}

const platform::GameObject* FrameView3Character::DropPoint(const std::string& point) const { return FindPoint(Object(), point); }

// Looks the point up afresh on each call and converts its world x and y; z plays no part.
std::optional<glm::vec2> FrameView3Character::DropPointOnScreen(const std::string& point) const {
    const platform::GameObject* found = DropPoint(point);
    const platform::Camera* camera = GetEngine().MainCamera();
    if (found == nullptr || camera == nullptr) return std::nullopt;
    const glm::vec3 at = found->Position();
    return camera->WorldToScreen({at.x, at.y}, GetEngine().ScreenSize());
}

std::optional<glm::vec2> FrameView3Character::PlacedPieceOnScreen(const std::string& point) const {
    // Any other text becomes 0, for which Record returns null, so "4" gives an empty result just
    // as a free point does.
    const int number = point == "1" ? 1 : point == "2" ? 2 : point == "3" ? 3 : 0;
    const platform::Ref<platform::GameObject>* record = Record(number);
    const platform::Camera* camera = GetEngine().MainCamera();
    if (record == nullptr || !*record || camera == nullptr) return std::nullopt;
    std::optional<glm::vec2> centre;
    // Takes the centre of the first collider that is enabled, accepts the pointer and has an
    // extent; later ones are ignored. After CoverPieces no collider of the piece accepts the
    // pointer, so an occupied point then gives an empty result as well.
    ForEachCollider(**record, [&](platform::Collider2D& collider) {
        const platform::Collider2D::WorldShape shape = collider.GetWorldShape();
        if (!centre && collider.Enabled() && collider.PointerTarget() && shape.HasExtent()) centre = shape.centre;
    });
    if (!centre) return std::nullopt;
    return camera->WorldToScreen(*centre, GetEngine().ScreenSize());
}

// Only the name of headGO is used, and it is read before the wait, so the dropped piece may vanish
// while the sequence runs. The position is passed on as a Ref, which Place checks again after the
// wait.
void FrameView3Character::ChangeCharacter(int point, platform::GameObject& headGO, platform::GameObject& position) {
    ImageList* collection = Collection("character", headGO.Name());
    if (collection == nullptr) return;
    // Copy first: a sequence's first step runs inside StartSequence.
    const std::vector<platform::TemplateRef> characters = collection->characters;
    for (const platform::TemplateRef& templ : characters) {
        // The loop does not stop at a match: two templates sharing the name would both be placed,
        // and on a numbered point Place keeps the first and destroys the second.
        if (!templ || templ.Name() != headGO.Name()) continue;
        StartSequence(SpawnChar(point, templ, position.Self()));
    }
}

// Same path as ChangeCharacter, but searching the collection's objects instead of its characters.
void FrameView3Character::ObjectChange(int point, platform::GameObject& objGO, platform::GameObject& position) {
    ImageList* collection = Collection("prop", objGO.Name());
    if (collection == nullptr) return;
    const std::vector<platform::TemplateRef> objects = collection->objects;
    for (const platform::TemplateRef& templ : objects) {
        if (!templ || templ.Name() != objGO.Name()) continue;
        platform::Log::Line("got");
        StartSequence(SpawnObj(point, templ, position.Self()));
    }
}

void FrameView3Character::ShowTopImage(bool isGameMatched) {
    if (!image) {
        platform::Log::Line("FrameView3Character: \"" + Object().Name() + "\" has no indicator image to show");
        return;
    }
    image->SetSprite(isGameMatched ? tick : cross);
    platform::GameObject& indicator = image->Object();
    // A second call restarts the pop-in; the old tween must not keep writing over the new one.
    indicatorPop_.Kill();
    // Zeroed before the object is activated, so the indicator does not show at its old size before
    // the tween grows it from 0 to 0.7.
    indicator.SetLocalScale(glm::vec3(0.0f));
    indicator.SetActive(true);
    indicatorPop_ = GetEngine()
                        .GetTweens()
                        .ScaleTo(indicator.Self(), kIndicatorScale, kIndicatorPopDuration)
                        .SetEase(platform::Ease::OutBack);
}

void FrameView3Character::CoverPieces() {
    // Set before the loop for the sake of drops still in their wait: they have no record yet, and
    // Place stops their taps when it sees the flag.
    covered = true;
    for (int point = 1; point <= 3; ++point)
        if (platform::Ref<platform::GameObject>* record = Record(point); *record) StopTaps(**record);
}

// The arguments are taken by value because the sequence outlives the call that started it;
// references would dangle after the wait.
platform::Sequence FrameView3Character::SpawnChar(int i, platform::TemplateRef go,
                                                  platform::Ref<platform::GameObject> pos) {
    co_await platform::Wait(kPlaceWait);
    Place(i, go, pos);
}

platform::Sequence FrameView3Character::SpawnObj(int i, platform::TemplateRef go,
                                                 platform::Ref<platform::GameObject> pos) {
    co_await platform::Wait(kPlaceWait);
    Place(i, go, pos);
}

// Runs after the wait, so it judges the frame as it is now, not as it was at the drop. If two
// drops aim at free point 2, the first to arrive fills point2go and the second finds it taken and
// is destroyed.
void FrameView3Character::Place(int i, const platform::TemplateRef& go, const platform::Ref<platform::GameObject>& pos) {
    if (!go || !pos) return;  // the template or the drop point went away during the wait
    platform::Scene& scene = GetEngine().GetScene();
    platform::GameObject* instance = scene.Instantiate(go, pos->Position());
    if (instance == nullptr) return;
    // Zeroed right after creation, so the pop-in starts from nothing rather than from the
    // template's own scale.
    instance->SetLocalScale(glm::vec3(0.0f));
    GetEngine().GetTweens().ScaleTo(instance->Self(), kPlacedScale, kPopDuration).SetEase(platform::Ease::InOutBounce);
    if (covered) StopTaps(*instance);  // claimed before the picture came over the frame
    platform::Ref<platform::GameObject>* record = Record(i);
    if (record == nullptr) return;  // a point without a number places but never records
    if (!*record) {
        *record = instance->Self();
    } else {
        // The point keeps its first occupant.
        scene.DestroyImmediate(*instance);
    }
}

// Lists the data fields by name; indicatorPop_ stays out because it only tracks a running tween.
void FrameView3Character::Fields(platform::FieldList<FrameView3Character>& f) {
    f.Add("point1", &FrameView3Character::point1)
        .Add("point2", &FrameView3Character::point2)
        .Add("point3", &FrameView3Character::point3)
        .Add("point1go", &FrameView3Character::point1go)
        .Add("point2go", &FrameView3Character::point2go)
        .Add("point3go", &FrameView3Character::point3go)
        .Add("otherGO", &FrameView3Character::otherGO)
        .Add("image", &FrameView3Character::image)
        .Add("tick", &FrameView3Character::tick)
        .Add("cross", &FrameView3Character::cross)
        .Add("selfRenderer", &FrameView3Character::selfRenderer)
        .Add("covered", &FrameView3Character::covered);
}

}  // namespace game
