/*
 * Works out a width from the main camera's size and the screen's aspect ratio once at start, then
 * reapplies it as the object's uniform scale on every update.
 */
#include "board/BGView.h"

#include <glm/glm.hpp>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace game {

void BGView::OnStart() {
    const platform::Camera* camera = GetEngine().MainCamera();
    const glm::vec2 screen = GetEngine().ScreenSize();
    if (camera == nullptr || screen.y <= 0.0f) {
        platform::Log::Line("BGView: no main camera or screen to fit the background to");
        return;
    }
    // At an orthographic size of 5 on a 1920 by 1080 screen, cameraHeight is 5.75, cameraWidth
    // about 10.22 and the scale set in OnUpdate about 2.04.
    cameraHeight = camera->orthographicSize * 1.15f;
    cameraWidth = cameraHeight * screen.x / screen.y;
}

void BGView::OnUpdate() {
    if (cameraWidth <= 0.0f) return;  // nothing to fit to; keep the scene's own scale
    Object().SetLocalScale(glm::vec3(cameraWidth / 5.0f));
}

void BGView::Fields(platform::FieldList<BGView>& f) {
    f.Add("cameraHeight", &BGView::cameraHeight).Add("cameraWidth", &BGView::cameraWidth);
}

}  // namespace game
