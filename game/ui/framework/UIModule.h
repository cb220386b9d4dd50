#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"
#include "game/ui/framework/ViewModel.h"

#include <typeindex>

namespace Vessmer::Core {

/// The registry through which everything reaches a screen.
class UIModule : public Utilities::SingletonBehaviour<UIModule> {
public:
    std::vector<Ref<ViewModelBase>> viewModels;

    static void Describe(engine::Fields<UIModule>& fields);

    /// Registers and initialises each view-model in turn. Throws at the second of one class.
    void InitializeModule();

    /// The view-model of exactly that class, if one is registered.
    template <class TViewModel>
    static Ref<TViewModel> Get() {
        return static_cast<TViewModel*>(Find(typeid(TViewModel)).Get());
    }

private:
    static Ref<ViewModelBase> Find(std::type_index type);

    std::map<std::type_index, Ref<ViewModelBase>> m_byType;
};

}  // namespace Vessmer::Core

using Vessmer::Core::UIModule;
