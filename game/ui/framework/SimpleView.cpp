/*
 * Switches the content on or off and calls back before `Open` or `Close` returns, with no
 * animation between.
 */
#include "game/ui/framework/SimpleView.h"

namespace Vessmer::Views {

void SimpleView::PlayOpen(Action onComplete) {
    ToggleImmediate(true);
    onComplete();
}

void SimpleView::PlayClose(Action onComplete) {
    ToggleImmediate(false);
    onComplete();
}

void SimpleView::ToggleImmediate(bool state) {
    contentRoot->SetActive(state);
}

}  // namespace Vessmer::Views
