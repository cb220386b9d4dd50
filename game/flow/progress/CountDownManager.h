/*
 * Rewrites a countdown label on every Update. Awake hands the component to Latest, which is where
 * instance() looks it up, so callers depend on Awake having run.
 */
#pragma once

#include "game/flow/utilities/Latest.h"

namespace engine {
class Text;
}

namespace Managers {

/// Shows the time until the next daily reward.
class CountDownManager : public engine::Component {
public:
    Ref<engine::Text> countDownText;

    static void Describe(engine::Fields<CountDownManager>& fields);
    static Ref<CountDownManager> instance() { return game::Latest<CountDownManager>::Get(); }

protected:
    void Awake() override { game::Latest<CountDownManager>::Set(this); }

private:
    void Update() override;
};

}  // namespace Managers
