#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/settings/SettingsModel.h"
#include "game/ui/settings/SettingsView.h"

namespace ViewModels {

/// The settings during a level, which pause it.
class SettingsViewModel : public Vessmer::Core::ViewModel<Views::SettingsView, Models::SettingsModel> {
protected:
    void Bind() override;
    void Unbind() override;
};

}  // namespace ViewModels
