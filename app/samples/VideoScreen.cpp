/*
 * Creates a texture when the video player reports PrepareCompleted and gives it to both player and
 * raw image, so that the one fills what the other shows.
 */
#include "app/samples/VideoScreen.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace app {

void VideoScreen::Describe(engine::Fields<VideoScreen>& fields) {
    fields.Add("player", &VideoScreen::m_player);
    fields.Add("image", &VideoScreen::m_image);
}

void VideoScreen::Awake() {
    m_player->PrepareCompleted.Add(this, &VideoScreen::ShowPictures);
}

// Awake only subscribes; the size is read here, after preparation.
void VideoScreen::ShowPictures() {
    const Asset<engine::Texture> texture = engine::Texture::Create(m_player->Width(), m_player->Height());
    m_player->SetTargetTexture(texture);
    m_image->SetTexture(texture);
}

}  // namespace app
