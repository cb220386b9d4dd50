/*
 * Writes down, in one string, the order in which a screen is activated, bound, opened, closed and
 * unbound, and compares it with the expected sequence. The view model's own methods, the callbacks
 * passed to Open and Close and the static events all write to the same Diary, the screen's model.
 * AddScreen wires this up, and the tests differ mainly in the kind of view they put under it.
 */
#include "game/ui/framework/AnimatedView.h"
#include "game/ui/framework/SimpleView.h"
#include "game/ui/framework/UIModule.h"
#include "sdk/foundation/framework/Subject.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using Vessmer::Core::ViewModelBase;

struct Diary {
    std::string entries;
    Subject<int> page{0};

    Action Writer(const std::string& entry) {
        // The action keeps a pointer to this diary, so it must not run after the model is gone.
        return [this, entry] { entries += entry + " "; };
    }
};

template <class TView>
class DiaryViewModel : public Vessmer::Core::ViewModel<TView, Diary> {
    void Bind() override {
        Diary& diary = this->Model();
        // The subscription calls back at once with init true, which writes "bind"; later changes
        // write "turn". Being held in m_bindings, it ends when the screen closes, although Unbind
        // does not touch it.
        this->m_bindings += diary.page.Subscribe([&diary](bool init, int) { diary.Writer(init ? "bind" : "turn")(); });
    }
    void Unbind() override { this->Model().Writer("unbind")(); }
};

class FrameworkTest : public EngineTest {
protected:
    template <class TView>
    DiaryViewModel<TView>& AddScreen() {
        SceneObject& root = SceneObject::Create("Screen");
        root.AddComponent<TView>().contentRoot = SceneObject::Create("Content", root);
        auto& screen = root.AddComponent<DiaryViewModel<TView>>();
        UIModule::Instance()->viewModels.emplace_back(screen);
        // Throws when a screen of the same class is already registered, before the event handlers
        // below are added.
        UIModule::Instance()->InitializeModule();
        // The event is shared by every view model and the sender is ignored, so a second screen
        // would write here too.
        ViewModelBase::Activated().Add([write = screen.Model().Writer("activated")](ViewModelBase&) { write(); });
        ViewModelBase::Deactivated().Add([write = screen.Model().Writer("deactivated")](ViewModelBase&) { write(); });
        return screen;
    }
};

TEST_F(FrameworkTest, APopupAnimatesWhilePausedAndDropsRequestsThatDoNotFit) {
    auto& popup = AddScreen<Vessmer::Views::AnimatedView>();
    Diary& diary = popup.Model();
    const Ref<SceneObject> shield = popup.View().screenBlocker = SceneObject::Create("Shield");
    Time::SetScale(0);

    popup.Open(diary.Writer("opened"));
    // The popup is still opening, so neither request takes effect nor calls back. The same holds
    // for Open once closing has begun.
    popup.Open(diary.Writer("dropped"));
    popup.Close(diary.Writer("dropped"));
    RunFor(0.2f);
    EXPECT_FALSE(shield->IsActive());
    popup.Close(diary.Writer("closed"));
    popup.Open(diary.Writer("dropped"));
    // The binding lives until the closing animation ends: this change is still written as "turn",
    // the one to 2 is not.
    diary.page.SetValue(1);
    EXPECT_TRUE(shield->IsActive());
    RunFor(0.2f);
    diary.page.SetValue(2);

    EXPECT_EQ(diary.entries, "activated bind opened turn unbind deactivated closed ");
    EXPECT_FALSE(popup.View().contentRoot->IsActive());
    popup.OpenImmediate();
    EXPECT_EQ(popup.View().contentRoot->LocalScale(), engine::kOne);
}

TEST_F(FrameworkTest, ASimpleViewIsOpenBeforeItIsBound) {
    auto& screen = AddScreen<Vessmer::Views::SimpleView>();
    screen.Open(screen.Model().Writer("opened"));
    screen.CloseImmediate();
    screen.CloseImmediate();

    // No frame has run. Here the callback comes before the binding, the reverse of the animated
    // popup, and the second close adds nothing.
    EXPECT_EQ(screen.Model().entries, "activated opened bind unbind deactivated ");
}

TEST_F(FrameworkTest, TheRegistryKnowsEachExactClassOnce) {
    using Screen = DiaryViewModel<Vessmer::Views::SimpleView>;
    const Screen& screen = AddScreen<Vessmer::Views::SimpleView>();

    EXPECT_EQ(UIModule::Get<Screen>().Get(), &screen);
    // The lookup wants the exact class; a base class of a registered screen finds nothing.
    EXPECT_FALSE(UIModule::Get<ViewModelBase>());
    EXPECT_THROW(AddScreen<Vessmer::Views::SimpleView>(), std::invalid_argument);
}

}  // namespace
}  // namespace tests
