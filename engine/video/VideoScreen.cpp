/*
 * Waits for the player's PrepareCompleted, because the picture size reads 0 before that, then
 * hands one new texture to both the player, which writes into it, and the image, which displays
 * it.
 */
#include "engine/video/VideoScreen.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void VideoScreen::Describe(Fields<VideoScreen>& fields) {
    fields.Add("player", &VideoScreen::m_player);
    fields.Add("image", &VideoScreen::m_image);
}

void VideoScreen::Awake() {
    m_player->PrepareCompleted.Add(this, &VideoScreen::ShowPictures);
}

void VideoScreen::ShowPictures() {
    const Asset<Texture> texture = Texture::Create(m_player->Width(), m_player->Height());
    m_player->SetTargetTexture(texture);
    m_image->SetTexture(texture);
}

}  // namespace engine
