#pragma once

#include "engine/scene/Component.h"
#include "platform/standins/usercentrics/ConsentChoices.h"

#include <map>

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace platform {

/// The stand-in's form. Its first layer accepts or denies everything, and its second has a switch for each topic.
class ConsentForm : public engine::Component {
public:
    enum class Layer { First, Second };
    /// Without choices when the form was closed unanswered.
    using Callback = std::function<void(const std::optional<ConsentChoices>&)>;

    static void Describe(engine::Fields<ConsentForm>& fields);

    static void Open(Layer layer, const ConsentChoices& choices, Callback done);

private:
    void Awake() override;
    void Show(Layer layer);
    ConsentChoices Switched() const;
    void OnCloseClicked();
    void Finish(const std::optional<ConsentChoices>& choices);

    engine::Ref<engine::SceneObject> m_firstLayer;
    engine::Ref<engine::SceneObject> m_secondLayer;
    engine::Ref<engine::Button> m_acceptButton;
    engine::Ref<engine::Button> m_denyButton;
    engine::Ref<engine::Button> m_moreButton;
    engine::Ref<engine::Button> m_saveButton;
    engine::Ref<engine::Button> m_closeButton;
    std::map<ConsentTopic, engine::Ref<engine::Toggle>> m_switches;
    Layer m_openedAt = Layer::First;
    Callback m_done;
};

}  // namespace platform
