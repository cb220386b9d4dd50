#pragma once

#include <array>

namespace Models {

/// The wheel's prizes and its running light. No prize is drawn: the length of the fast phase decides where it stops.
class RocketLuckModel {
public:
    static constexpr int kSlotCount = 8;

    /// The coins of each slot.
    std::array<int, kSlotCount> rewardCounts{};

    void GenerateRewards(float multiplier);

    void StartRun();
    /// Ends the fast phase.
    void SlowDown() { m_isFast = false; }
    /// Lights the next slot and returns for how many seconds; 0 when the run ends there.
    float ChangeStep();

    /// The lit slot.
    int CurrentStep() const { return m_currentStep; }
    int Prize() const { return rewardCounts.at(m_currentStep); }

private:
    int m_currentStep = -1;
    float m_stepTime = 0;
    float m_timeAdd = 0;
    bool m_isFast = true;
};

}  // namespace Models
