/*
 * Keeps the listed view-models in a map keyed by their runtime class, which `InitializeModule`
 * fills and `Get` searches through `Find`.
 */
#include "game/ui/framework/UIModule.h"

namespace Vessmer::Core {

void UIModule::Describe(engine::Fields<UIModule>& fields) {
    fields.Add("viewModels", &UIModule::viewModels);
}

void UIModule::InitializeModule() {
    m_byType.clear();
    for (const Ref<ViewModelBase> listed : viewModels) {
        ViewModelBase& viewModel = *listed;
        // `typeid` on the reference gives the derived class. Registering comes before
        // `Initialize`, so a view-model can already be found while it initialises.
        if (!m_byType.emplace(typeid(viewModel), listed).second) {
            throw std::invalid_argument(Format("a second {0} is listed", viewModel.Type().name));
        }
        viewModel.Initialize();
    }
}

Ref<ViewModelBase> UIModule::Find(std::type_index type) {
    const Ref<UIModule> registry = Instance();
    if (!registry) return {};
    const auto found = registry->m_byType.find(type);
    return found != registry->m_byType.end() ? found->second : Ref<ViewModelBase>();
}

}  // namespace Vessmer::Core
