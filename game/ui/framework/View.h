#pragma once

#include "engine/Engine.h"

namespace Vessmer::Core {

/// The widgets of one screen, and how they come and go. It is closed, opening, open or closing, and ignores a request
/// that does not fit.
class View : public engine::Component {
public:
    /// Hidden whenever the view is closed.
    Ref<SceneObject> contentRoot;

    static void Describe(engine::Fields<View>& fields);

    bool CanOpen() const { return !IsActive(); }
    bool CanClose() const { return m_isOpened && !m_isOpeningOrClosing; }
    bool IsActive() const { return m_isOpened || m_isOpeningOrClosing; }

    void Open();
    void Close();
    /// Shows or hides it at once, without callbacks.
    void ToggleView(bool state);

    /// Sets the one callback for the end of the next opening. It is also called now if the view is open.
    void OnOpened(Action callback);
    /// The same for closing.
    void OnClosed(Action callback);

protected:
    virtual void PlayOpen(Action onComplete) = 0;
    virtual void PlayClose(Action onComplete) = 0;
    virtual void ToggleImmediate(bool state) = 0;

private:
    void Settle(bool opened);

    Action m_onOpened;
    Action m_onClosed;
    bool m_isOpeningOrClosing = false;
    bool m_isOpened = false;
};

}  // namespace Vessmer::Core
