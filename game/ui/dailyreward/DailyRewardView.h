#pragma once

#include "game/ui/dailyreward/DailyRewardItemModel.h"
#include "game/ui/framework/AnimatedView.h"

namespace Views {

class DailyRewardView : public Vessmer::Views::AnimatedView {
public:
    /// The cells, from the first day on.
    std::vector<Ref<Models::DailyRewardItemModel>> dailyRewardItemsDataList;
    /// One for each cell: the picture that pulses on the day whose gift is to be taken.
    std::vector<Ref<engine::Image>> dailyRewardImages;
    Ref<engine::Button> closeButton;
    Ref<engine::Button> takeRewardButton;
    Ref<engine::Image> takeRewardFace;

    static void Describe(engine::Fields<DailyRewardView>& fields) {
        fields.Extends<AnimatedView>();
        fields.Add("dailyRewardItemsDataList", &DailyRewardView::dailyRewardItemsDataList);
        fields.Add("dailyRewardImages", &DailyRewardView::dailyRewardImages);
        fields.Add("closeButton", &DailyRewardView::closeButton);
        fields.Add("takeRewardButton", &DailyRewardView::takeRewardButton);
        fields.Add("takeRewardFace", &DailyRewardView::takeRewardFace);
    }
};

}  // namespace Views
