#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace game {

// A carousel over a scroll view: the items (the content's active children) stand in a row or a
// column at `spacing`; each frame the item nearest the centre point is the selection, grows to
// `selectedSize` while the others shrink to `deselectedSize`, and, whenever the player is not
// dragging, the content eases so that the selection sits exactly on the centre. Items that leave
// the screen sideways are switched off, one a frame, and back on when they return. With `circular`
// the items also bend sideways away from the selection.
//
// Positions: an item with a RectTransform is placed by its anchored position and measured by its
// pivot on the reference screen; any other object by its local position, projected through `cam`.
class ScrollSnapLayoutGroup final : public platform::Component {
public:
    enum class ScrollType { Horizontal = 0, Verical = 1 };

    // Listeners told of each newly selected item, in the order they were added. A listener may
    // add or remove listeners (its own included) while it is being told.
    class Select {
    public:
        using Listener = std::function<void(platform::GameObject& item)>;
        using Token = int;

        Token Add(Listener listener);
        void Remove(Token token);
        bool HasListeners() const { return !listeners_.empty(); }
        void Invoke(platform::GameObject& item) const;

    private:
        std::vector<std::pair<Token, Listener>> listeners_;
        Token next_ = 1;
    };

    ScrollType scrollType = ScrollType::Horizontal;
    bool circular = false;
    bool rightCircular = false;
    float curveAmount = 35.0f;
    std::vector<platform::Ref<platform::GameObject>> items;
    float spacing = 150.0f;
    float selectedSize = 2.0f;
    float deselectedSize = 1.0f;
    float offsetToHideItems = 50.0f;  // reference-screen pixels beyond the left and right edges
    platform::Ref<platform::GameObject> selectedObject;
    Select OnSelect;
    int CURRENT_ITEM_IND = 0;

    // Collects the items and lays them out; the content goes to the position MoveTo recorded.
    void Initialize();
    // Rebuilds when the number of active children under the content has changed.
    void RefreshList();
    // Records the content position that centres `item`, applied the next time the layout is built.
    // Before the first build (a carousel not yet switched on) the item is measured where the layout
    // will put it, since the scene's own placement of the items is not the carousel's.
    void MoveTo(platform::GameObject& item);

    bool IsDragging() const { return isDragging; }
    bool InitializeDone() const { return initializeDone; }
    platform::RectTransform* ScrollPanel() const { return scrollPanel.Get(); }
    platform::GameObject* CenterTransform() const { return centerTransform.Get(); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    // Answers the scroll view's "OnBeginDrag" and "OnEndDrag".
    static void Fields(platform::FieldList<ScrollSnapLayoutGroup>& f);

private:
    // A carousel made in code, with nothing to scroll yet, builds its own content and centre.
    void BuildObjects();
    void ApplySpacing(ScrollType type);
    void ApplyDistance(ScrollType type);
    void Build(ScrollType type);
    // Where the first build will put a child of the content: its place among the active children.
    glm::vec3 PlannedPosition(platform::GameObject& item) const;
    bool IsOutOfScreen(const platform::GameObject& item) const;
    // Where an object stands on the reference screen (pixels, y down).
    glm::vec2 ScreenPoint(const platform::GameObject& object) const;
    void LerpToItem(float position);
    // Runs the selection, scaling and pull; false when the frame's update ends early.
    bool UpdateSelection();
    void Bend();
    void Report(platform::GameObject& item);

    ScrollType currentScrollType = ScrollType::Horizontal;
    platform::Ref<platform::RectTransform> scrollPanel;
    platform::Ref<platform::GameObject> centerTransform;
    std::vector<float> distance;
    bool isDragging = false;
    bool initializeDone = false;
    int itemDistance = 0;
    int minItemNum = 0;
    float currentSpacing = 0.0f;
    platform::Ref<platform::GameObject> putItemsUnderThisObject;
    platform::Ref<platform::Camera> cam;
    glm::vec3 initialPos{0.0f, 0.0f, 0.0f};
    bool layoutBuilt = false;
};

}  // namespace game
