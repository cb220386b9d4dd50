#pragma once

#include "game/ui/framework/View.h"

namespace Vessmer::Views {

/// A view that shows and hides at once.
class SimpleView : public Core::View {
protected:
    void PlayOpen(Action onComplete) override;
    void PlayClose(Action onComplete) override;
    void ToggleImmediate(bool state) override;
};

}  // namespace Vessmer::Views
