/*
 * Binds the UI component types to the names that data files use for them. The strings are part of
 * the data format, so renaming a class must leave its string alone unless the files that use it
 * change too.
 */
#include "platform/ui/UiComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalSizeFitter.h"

namespace platform {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<ScrollView>("ScrollView");
    registry.Register<GridLayout>("GridLayout");
    registry.Register<VerticalSizeFitter>("VerticalSizeFitter");
}

}  // namespace platform
