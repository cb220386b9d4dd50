/*
 * Puts a promo's image on a RawImage and remembers whether it was packaged, so that Unload clears
 * only downloaded ones.
 */
#include "sdk/services/crosspromo/views/CrossPromoImageView.h"

#include "engine/ui/graphics/RawImage.h"
#include "sdk/services/crosspromo/Crestel.h"

namespace ZandrelGames::CrestelModule::Views {

void CrossPromoImageView::Describe(engine::Fields<CrossPromoImageView>& fields) {
    fields.Add("image", &CrossPromoImageView::image);
}

bool CrossPromoImageView::LoadImage(const CrossPromo& promo, Resolution resolution) {
    const PromoImage loaded = Crestel::LoadRandomImage(promo, resolution);
    if (!loaded.texture) return false;
    image->SetTexture(loaded.texture);
    // Set only together with a new texture, so after a failed load it still describes the one on
    // show.
    m_localImage = loaded.isLocal;
    return true;
}

void CrossPromoImageView::Unload() {
    if (image && !m_localImage) image->SetTexture(nullptr);
}

}  // namespace ZandrelGames::CrestelModule::Views
