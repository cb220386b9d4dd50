#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RawImage;
class VideoPlayer;

/// Shows what a video player plays on a raw image, in a texture of the pictures' own size, made anew each time the
/// player is prepared.
class VideoScreen : public Component {
public:
    static void Describe(Fields<VideoScreen>& fields);

private:
    void Awake() override;
    void ShowPictures();

    Ref<VideoPlayer> m_player;
    Ref<RawImage> m_image;
};

}  // namespace engine
