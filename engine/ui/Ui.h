// The whole UI toolkit, for the layers above the engine. docs/ui.md describes how screens are authored.
#pragma once

#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/pointer/Pointer.h"
#include "engine/ui/text/MarkdownView.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Carousel.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextInput.h"
#include "engine/ui/widgets/Toggle.h"
