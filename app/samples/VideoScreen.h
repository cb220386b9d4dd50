#pragma once

#include "engine/Engine.h"

namespace engine {
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace app {

/// Shows what its object's video player plays on its raw image, in a texture of the pictures' own size.
class VideoScreen : public engine::Component {
public:
    static void Describe(engine::Fields<VideoScreen>& fields);

private:
    void Awake() override;
    void ShowPictures();

    Ref<engine::VideoPlayer> m_player;
    Ref<engine::RawImage> m_image;
};

}  // namespace app
