/*
 * Guards the opening and closing of a view with two flags. `Open` and `Close` mark it as moving
 * and hand the subclass a completion that ends in `Settle`; until then further requests are
 * dropped.
 */
#include "game/ui/framework/View.h"

namespace Vessmer::Core {

void View::Describe(engine::Fields<View>& fields) {
    fields.Add("contentRoot", &View::contentRoot);
}

void View::Open() {
    if (!CanOpen()) return;
    m_isOpeningOrClosing = true;
    PlayOpen(engine::WhileAlive(*this, [this] { Settle(true); }));
}

void View::Close() {
    if (!CanClose()) return;
    m_isOpeningOrClosing = true;
    PlayClose(engine::WhileAlive(*this, [this] { Settle(false); }));
}

void View::Settle(bool opened) {
    m_isOpeningOrClosing = false;
    m_isOpened = opened;
    // The callback is taken out before it runs, with the flags already settled, so it may set its
    // successor or turn the view round again.
    if (const Action callback = std::exchange(opened ? m_onOpened : m_onClosed, {})) callback();
}

void View::ToggleView(bool state) {
    if (m_isOpeningOrClosing) return;
    ToggleImmediate(state);
    m_isOpened = state;
}

void View::OnOpened(Action callback) {
    m_onOpened = callback;
    if (callback && m_isOpened) callback();
}

void View::OnClosed(Action callback) {
    m_onClosed = callback;
    if (callback && !m_isOpened) callback();
}

}  // namespace Vessmer::Core
