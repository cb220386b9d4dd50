#pragma once

#include "game/ui/framework/View.h"

#include <memory>

namespace Vessmer::Core {

/// Connects a screen's view to its model while the screen is open. A request that does not fit the view's state is
/// dropped, and its callback with it.
class ViewModelBase : public engine::Component {
public:
    /// The one on this object when not set.
    Ref<Core::View> view;

    static void Describe(engine::Fields<ViewModelBase>& fields);
    /// Raised when any screen starts to open.
    static Event<ViewModelBase&>& Activated();
    /// Raised when any screen has closed.
    static Event<ViewModelBase&>& Deactivated();

    /// Creates the model and hides the view.
    void Initialize();
    /// The callbacks run when the animation has ended.
    void Open(Action callback = {});
    void Close(Action callback = {});
    void OpenImmediate();
    void CloseImmediate();

protected:
    /// At each opening. What it adds to `m_bindings` is removed at the closing.
    virtual void Bind() {}
    /// At each closing, after the bindings are gone.
    virtual void Unbind() {}

    engine::Subscriptions m_bindings;

private:
    virtual void CreateModel() = 0;
    void Release();
};

/// The base of every screen's view-model. The model lasts from one opening to the next.
template <class TView, class TModel>
class ViewModel : public ViewModelBase {
public:
    TView& View() const { return dynamic_cast<TView&>(*view); }
    /// Exists for every view-model that the registry hands out.
    TModel& Model() const { return *m_model; }

private:
    void CreateModel() override { m_model = std::make_unique<TModel>(); }

    std::unique_ptr<TModel> m_model;
};

}  // namespace Vessmer::Core
