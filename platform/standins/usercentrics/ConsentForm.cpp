/*
 * Shows the consent form and hands the player's answer to a callback. Open makes the form from its
 * template, sets the switches from the choices it is given and shows the layer asked for. The
 * buttons wired in Awake either change the layer or end in Finish, which removes the form and
 * reports.
 */
#include "platform/standins/usercentrics/ConsentForm.h"

#include "engine/assets/Template.h"
#include "engine/ui/Ui.h"

namespace platform {

// The class assigns these members nowhere else, so they have to be filled through this list.
// m_openedAt and m_done are left out because Open sets them.
void ConsentForm::Describe(engine::Fields<ConsentForm>& fields) {
    fields.Add("firstLayer", &ConsentForm::m_firstLayer);
    fields.Add("secondLayer", &ConsentForm::m_secondLayer);
    fields.Add("acceptButton", &ConsentForm::m_acceptButton);
    fields.Add("denyButton", &ConsentForm::m_denyButton);
    fields.Add("moreButton", &ConsentForm::m_moreButton);
    fields.Add("saveButton", &ConsentForm::m_saveButton);
    fields.Add("closeButton", &ConsentForm::m_closeButton);
    fields.Add("switches", &ConsentForm::m_switches);
}

void ConsentForm::Open(Layer layer, const ConsentChoices& choices, Callback done) {
    ConsentForm& form =
        *engine::Instantiate(engine::Template::Load("Templates/StandIns/ConsentForm")).GetComponent<ConsentForm>();
    // Lets a form outlive a change of scene, so its callback can still be reached.
    form.Object().KeepAcrossScenes();
    form.m_openedAt = layer;
    form.m_done = std::move(done);
    for (const auto& [topic, toggle] : form.m_switches) toggle->SetOn(choices.granted.contains(topic));
    form.Show(layer);
}

void ConsentForm::Awake() {
    m_acceptButton->OnClick().Add(this, [this] { Finish(ConsentChoices::All()); });
    // Empty choices are an answer that refuses everything, unlike the std::nullopt of a closed
    // form.
    m_denyButton->OnClick().Add(this, [this] { Finish(ConsentChoices()); });
    // m_openedAt keeps its value, so closing the second layer then leads back to the first.
    m_moreButton->OnClick().Add(this, [this] { Show(Layer::Second); });
    m_saveButton->OnClick().Add(this, [this] { Finish(Switched()); });
    m_closeButton->OnClick().Add(this, &ConsentForm::OnCloseClicked);
}

void ConsentForm::Show(Layer layer) {
    m_firstLayer->SetActive(layer == Layer::First);
    m_secondLayer->SetActive(layer == Layer::Second);
}

ConsentChoices ConsentForm::Switched() const {
    ConsentChoices choices;
    for (const auto& [topic, toggle] : m_switches) {
        if (toggle->IsOn()) choices.granted.insert(topic);
    }
    return choices;
}

// A form opened at the first layer can't be left without an answer: closing only returns to that
// layer. One opened at the second layer ends without choices.
void ConsentForm::OnCloseClicked() {
    if (m_openedAt == Layer::First) return Show(Layer::First);
    Finish(std::nullopt);
}

void ConsentForm::Finish(const std::optional<ConsentChoices>& choices) {
    // m_done is read after this, so the call must not be one that frees the component at once.
    engine::Destroy(Object());
    m_done(choices);
}

}  // namespace platform
