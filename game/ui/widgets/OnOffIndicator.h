#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Views {

/// An image that shows one of two sprites.
class OnOffIndicator : public engine::Component {
public:
    Ref<engine::Image> image;
    Asset<engine::Sprite> notPassed;
    Asset<engine::Sprite> passed;

    static void Describe(engine::Fields<OnOffIndicator>& fields);

    bool State() const { return m_state; }
    void SetState(bool state);

protected:
    void Awake() override { SetState(m_state); }

private:
    bool m_state = false;
};

}  // namespace Views
