#pragma once

#include "engine/Engine.h"

namespace Controller {

/// A prop that can be put back where it stood when it was last enabled.
class PoliceController : public engine::Component {
public:
    Vec3 selfPosIni;
    Quat selfRotIni = engine::kIdentity;

    static void Describe(engine::Fields<PoliceController>& fields);

    void Reset();

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace Controller
