/*
 * Runs the popup that gives out the daily gift. The model tells the day and whether its gift
 * waits; OpenGift turns that into a cell or nothing, and the take button, the pulses and the click
 * all go by its answer. Bind and Unbind frame one showing, while AdjustDailyRewards can be called
 * again whenever the state has changed.
 */
#include "game/ui/dailyreward/DailyRewardViewModel.h"

#include "engine/audio/AudioSource.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/ui/widgets/Pulse.h"

namespace ViewModels {
namespace {

using Models::DailyRewardItemModel;

constexpr float kPulseScale = 0.85f;
constexpr Color kPulseTint{0.75f, 0.75f, 0.75f, 1};

}  // namespace

Ref<DailyRewardItemModel> DailyRewardViewModel::OpenGift() const {
    const auto& cells = View().dailyRewardItemsDataList;
    // CanTake is false for days below 1, so the index cannot go negative. With seven cells, day 7
    // gives cells[6] and day 8 gives nothing.
    if (!Model().CanTake() || Model().PlayedDay() > std::ssize(cells)) return {};
    return cells[Model().PlayedDay() - 1];
}

void DailyRewardViewModel::AdjustDailyRewards() {
    // On day 3 with the gift waiting, 2 days are over and the first two cells turn grey; once it
    // is taken, 3 are. A day of 0 or less leaves every cell bright.
    const int daysOver = Model().PlayedDay() - (Model().CanTake() ? 1 : 0);
    int day = 0;
    for (const Ref<DailyRewardItemModel> cell : View().dailyRewardItemsDataList) cell->Show(++day <= daysOver);
    View().takeRewardButton->SetInteractable(static_cast<bool>(OpenGift()));
    // Today's picture pulses from the start of the game until its gift is taken, whether the popup shows or not.
    if (OpenGift()) {
        // There must be a picture for each cell that can open, since at() throws past the end.
        engine::SceneObject& today = View().dailyRewardImages.at(Model().PlayedDay() - 1)->Object();
        Views::StopPulse(today);
        Views::Pulse(today, kPulseScale);
    }
}

void DailyRewardViewModel::Bind() {
    game::AudioManager::Instance()->Register(View().contentRoot->GetComponent<engine::AudioSource>());
    m_bindings += View().closeButton->OnClick().Add([this] { Close(Model().CloseAction); });
    m_bindings += View().takeRewardButton->OnClick().Add(this, &DailyRewardViewModel::TakeRewardButtonClick);
    if (OpenGift()) PulseTakeButton();
}

void DailyRewardViewModel::Unbind() {
    game::AudioManager::Instance()->Unregister(View().contentRoot->GetComponent<engine::AudioSource>());
}

void DailyRewardViewModel::TakeRewardButtonClick() {
    if (const auto gift = OpenGift()) {
        // Set before the refresh below, which reads it through OpenGift: the take button is then
        // disabled and today's picture does not start pulsing again.
        Models::PlayerData::IsTodayRewardTaken.Set(true);
        gift->Grant();
        StopPulses();
        AdjustDailyRewards();
    }
    Close(Model().CloseAction);
}

void DailyRewardViewModel::PulseTakeButton() {
    Views::StopPulse(View().takeRewardButton->Object());
    Views::Pulse(View().takeRewardButton->Object(), kPulseScale);
    engine::Image& face = *View().takeRewardFace;
    face.SetColor(kPulseTint);
    // The tint changes the face but is targeted at the button, the object that StopPulse is called
    // on. When it is killed halfway, the face returns to white.
    Views::Pulsing(engine::UiTweens::Tint(face, engine::kWhite, Views::kPulseSeconds))
        .SetTarget(View().takeRewardButton->Object())
        .OnKill([face = Ref(face)] { face->SetColor(engine::kWhite); });
}

void DailyRewardViewModel::StopPulses() {
    Views::StopPulse(View().takeRewardButton->Object());
    for (const Ref<engine::Image> picture : View().dailyRewardImages) Views::StopPulse(picture->Object());
}

}  // namespace ViewModels
