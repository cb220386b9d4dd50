/*
 * Wraps the view's opening and closing with the screen's own bindings and two events shared by all
 * screens. `Initialize` has to come first, since it finds the view that the other calls use
 * unchecked.
 */
#include "game/ui/framework/ViewModel.h"

namespace Vessmer::Core {
namespace {

struct ScreenEvents {
    Event<ViewModelBase&> activated;
    Event<ViewModelBase&> deactivated;
};

}  // namespace

void ViewModelBase::Describe(engine::Fields<ViewModelBase>& fields) {
    fields.Add("view", &ViewModelBase::view);
}

Event<ViewModelBase&>& ViewModelBase::Activated() {
    return PerRun<ScreenEvents>::Get().activated;
}

Event<ViewModelBase&>& ViewModelBase::Deactivated() {
    return PerRun<ScreenEvents>::Get().deactivated;
}

void ViewModelBase::Initialize() {
    if (!view) view = GetComponent<View>();
    CreateModel();
    view->ToggleView(false);
}

void ViewModelBase::Open(Action callback) {
    if (!view->CanOpen()) return;
    Activated().Raise(*this);
    // The view is closed here, so the callback is stored rather than called at once. A view that
    // opens without animation calls it before `Bind` runs.
    view->OnOpened(std::move(callback));
    view->Open();
    Bind();
}

void ViewModelBase::Close(Action callback) {
    if (!view->CanClose()) return;
    // Bindings go first, then the event, then the callback, so whoever is told finds the screen
    // released.
    view->OnClosed(engine::WhileAlive(*this, [this, callback = std::move(callback)] {
        Release();
        Deactivated().Raise(*this);
        if (callback) callback();
    }));
    view->Close();
}

void ViewModelBase::OpenImmediate() {
    if (!view->CanOpen()) return;
    Bind();
    Activated().Raise(*this);
    view->ToggleView(true);
}

void ViewModelBase::CloseImmediate() {
    if (!view->CanClose()) return;
    Release();
    view->ToggleView(false);
    Deactivated().Raise(*this);
}

void ViewModelBase::Release() {
    m_bindings.Clear();
    Unbind();
}

}  // namespace Vessmer::Core
