#pragma once

#include "engine/Engine.h"
#include "sdk/services/crosspromo/models/CrossPromoData.h"

namespace engine {
class RawImage;
}

namespace ZandrelGames::CrestelModule::Views {

class CrossPromoImageView : public engine::Component {
public:
    Ref<engine::RawImage> image;

    static void Describe(engine::Fields<CrossPromoImageView>& fields);

    /// False, with nothing changed, when the promo has no image to show.
    bool LoadImage(const Models::CrossPromo& promo, Models::Resolution resolution);
    /// Lets go of a downloaded image; a packaged one stays.
    void Unload();

private:
    bool m_localImage = false;
};

}  // namespace ZandrelGames::CrestelModule::Views
