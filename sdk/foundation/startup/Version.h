#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZandrelGames::GameUtilities {

/// Two to four whole numbers with dots between. A missing number is lower than any other: 1.2 comes before 1.2.0.
class Version {
public:
    static std::optional<Version> Parse(std::string_view text);

    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    std::vector<int> m_numbers;
};

}  // namespace ZandrelGames::GameUtilities
