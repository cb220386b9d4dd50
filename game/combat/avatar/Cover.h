#pragma once

#include "engine/Engine.h"

namespace game {

/// A waypoint's orders for whoever reaches it: to stop or to pass, and how.
class Cover : public engine::Component {
public:
    /// The names are the animator's triggers.
    // clang-format off
    enum class AnimationType {
        Stop, Idle, Walk, JumpForward, Jump, Run, UpStairs, CrouchWalk, SlowWalk, StopLooking, StartSwing, EndSwing,
        ArtJump, Backflip, LeapOfFaith, FrontTwistFlip, BalanceWalk, ClimbingDownWall, ClimbingDown, ClimbingToTop,
        ClimbingUpWall, StartClimbingLadder, StopCrouch, StopProne, ProneWalk, JumpOver,
    };
    // clang-format on
    enum class AimType { RandomAim, StandAim, CrouchAim, CrawlAim };
    enum class CrossHairType { Random, Crosshair, Scope };
    enum class BazookaHitCam { Random, Open, Close };

    bool CoverStop = true;
    Ref<SceneObject> createPos;
    /// The speed from here on.
    float Speed = 0;
    /// How long an enemy holds here.
    float PauseTime = 0;
    /// Raised by the avatar's path mover; a cover's template wires it to `CoverInitiate`.
    engine::EventList eventCover;
    AnimationType IntermediateAnimation = AnimationType::Stop;
    AnimationType StopAnimaton = AnimationType::Stop;
    AnimationType StartAnimaton = AnimationType::Stop;
    AimType AimAnimationType = AimType::RandomAim;
    CrossHairType crossHairImageType = CrossHairType::Random;
    BazookaHitCam BazookaHitCamType = BazookaHitCam::Random;

    static void Describe(engine::Fields<Cover>& fields);

    /// The avatar has arrived.
    void CoverInitiate();
};

}  // namespace game
