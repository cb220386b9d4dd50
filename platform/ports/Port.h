#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

#include <memory>

namespace platform {

/// The way to an outside vendor. `Interface` is one of this folder's; the application installs what answers for it.
template <class Interface>
class Port {
public:
    /// Throws `MissingReference` when nothing is installed.
    static Interface& Get() {
        Port& port = engine::PerRun<Port>::Get();
        if (!port.m_implementation) throw engine::MissingReference(engine::TypeName<Interface>());
        return *port.m_implementation;
    }

    static void Install(std::unique_ptr<Interface> implementation) {
        engine::PerRun<Port>::Get().m_implementation = std::move(implementation);
    }

private:
    std::unique_ptr<Interface> m_implementation;
};

}  // namespace platform
