/*
 * Turns a set of granted topics into the forms in which consent is reported: a list by service
 * template, a TCF string with its data, and two short privacy strings. CoverageOf is the shared
 * table that ties a topic to its templates and TCF purposes, and Consents, TCString and TCFData go
 * through it. BitWriter collects the fields of the TCF string and encodes them at the end. The
 * methods only read `granted`, so the same set gives the same results each time.
 */
#include "platform/standins/usercentrics/ConsentChoices.h"

#include <array>

namespace platform {

namespace {

constexpr int kGoogleVendorId = 755;

// Ordered by purpose id, which starts at 1, so the name of purpose 7 is at index 6.
constexpr std::array<std::string_view, 10> kPurposeNames{
    "Store and/or access information on a device",
    "Use limited data to select advertising",
    "Create profiles for personalised advertising",
    "Use profiles to select personalised advertising",
    "Create profiles to personalise content",
    "Use profiles to select personalised content",
    "Measure advertising performance",
    "Measure content performance",
    "Understand audiences through statistics or combinations of data from different sources",
    "Develop and improve services",
};
constexpr std::array<std::string_view, 2> kSpecialFeatureNames{
    "Use precise geolocation data",
    "Actively scan device characteristics for identification",
};

// What one topic stands for: the service templates it switches and the TCF purposes it allows.
struct Coverage {
    std::vector<const char*> templateIds;
    std::vector<int> purposes;
};

// No topic covers purposes 5 and 6, so they stay refused even when everything is granted. Crash
// reports and attribution have templates but no purposes, so they leave the TCF string unchanged.
Coverage CoverageOf(ConsentTopic topic) {
    switch (topic) {
        case ConsentTopic::Advertising: return {{"fHczTMzX8"}, {1, 2, 3, 4, 7}};
        case ConsentTopic::Analytics: return {{"diWdt4yLB"}, {8, 9, 10}};
        case ConsentTopic::CrashReports: return {{"cE0B0wy4Z"}, {}};
        case ConsentTopic::Attribution: break;
    }
    // The attribution service and its partners.
    return {{"Jy6PlrM3", "weoN4Lb_MjWLuu", "ocv9HNX_g", "S1_9Vsuj-Q", "t-TPeXsRi", "QcD9GVNXZ", "tMLzMavbHZoxW0",
             "6-qobRfu", "Skj79NodobQ", "HJSPc4ids-Q", "gUbemZYaQwqxss"},
            {}};
}

/// Writes URL-safe Base64 bit by bit.
class BitWriter {
public:
    // Writes the highest bit first, as the format wants: Write(2, 6) appends 000010, which Text
    // turns into "C".
    void Write(int number, int bits) {
        while (bits-- > 0) m_bits.push_back((number >> bits & 1) != 0);
    }
    // The added bits are zero, so skipping a field writes it as 0.
    void Skip(int bits) { m_bits.resize(m_bits.size() + bits); }

    std::string Text() const {
        constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        constexpr std::size_t kBitsPerLetter = 6;
        std::string text;
        // Takes six bits for each letter and fills a short last group with zeros. 259 bits give 44
        // letters, the last with one real bit and five of filling.
        for (std::size_t first = 0; first < m_bits.size(); first += kBitsPerLetter) {
            std::size_t letter = 0;
            for (std::size_t bit = first; bit < first + kBitsPerLetter; ++bit)
                letter = letter << 1 | (bit < m_bits.size() && m_bits[bit]);
            text += kAlphabet[letter];
        }
        return text;
    }

private:
    std::vector<bool> m_bits;
};

/// A vendor section that lists one vendor, or none for 0.
void WriteVendor(BitWriter& bits, int vendorId) {
    constexpr int kIdBits = 16;
    constexpr int kRangeCountBits = 12;
    bits.Write(vendorId, kIdBits);
    bits.Write(vendorId != 0, 1);  // as ranges
    // An empty section ends here after 17 bits; one with a vendor takes 46.
    if (vendorId == 0) return;
    bits.Write(1, kRangeCountBits);
    bits.Skip(1);  // a single id
    bits.Write(vendorId, kIdBits);
}

}  // namespace

ConsentChoices ConsentChoices::All() {
    // Held in a variable because both iterators must come from the same vector.
    const std::vector<ConsentTopic> topics = engine::EnumValues<ConsentTopic>();
    return {{topics.begin(), topics.end()}};
}

std::vector<UsercentricsConsent> ConsentChoices::Consents() const {
    std::vector<UsercentricsConsent> consents;
    for (const ConsentTopic topic : engine::EnumValues<ConsentTopic>()) {
        // Refused templates are listed too, with false, so the list has the same length whatever
        // the player chose.
        for (const char* id : CoverageOf(topic).templateIds) consents.push_back({id, granted.contains(topic)});
    }
    return consents;
}

std::string ConsentChoices::TCString() const {
    constexpr int kVersion = 2;
    constexpr int kVersionBits = 6;
    constexpr int kPreambleBits = 146;
    constexpr int kPurposeCount = 24;
    constexpr int kJurisdictionBits = 13;
    constexpr int kRestrictionCountBits = 12;

    int purposes = 0;
    for (const ConsentTopic topic : granted) {
        // Purpose 1 is the highest of the 24 bits and so is written first: id 1 sets bit 23 and id
        // 10 sets bit 14. Analytics alone gives bits 16, 15 and 14.
        for (const int id : CoverageOf(topic).purposes) purposes |= 1 << (kPurposeCount - id);
    }
    BitWriter bits;
    bits.Write(kVersion, kVersionBits);
    // The fields between the version and the purposes stay zero. The special feature opt-ins are
    // among them, which agrees with TCFData reporting those features as refused.
    bits.Skip(kPreambleBits);
    bits.Write(purposes, kPurposeCount);
    bits.Skip(kPurposeCount + kJurisdictionBits);  // no purpose rests on legitimate interest
    // The vendor is listed as soon as one purpose is allowed, the same rule that TCFData applies
    // to its vendor entry.
    WriteVendor(bits, purposes != 0 ? kGoogleVendorId : 0);
    // The vendors that claim legitimate interest: none.
    WriteVendor(bits, 0);
    bits.Skip(kRestrictionCountBits);
    return bits.Text();
}

/// Each purpose, special feature and vendor with what the player allows it; no purpose rests on legitimate interest.
UsercentricsTCFData ConsentChoices::TCFData() const {
    std::set<int> allowed;
    for (const ConsentTopic topic : granted) {
        for (const int id : CoverageOf(topic).purposes) allowed.insert(id);
    }
    // Leaves legitimateInterestConsent alone; the purposes and the vendor set it right after the
    // call, through back().
    const auto add = [](std::vector<UsercentricsTCFEntry>& entries, int id, std::string_view name, bool consent) {
        UsercentricsTCFEntry& entry = entries.emplace_back();
        entry.id = id;
        entry.name = name;
        entry.consent = consent;
    };
    UsercentricsTCFData data;
    data.tcString = TCString();
    for (int id = 1; id <= static_cast<int>(kPurposeNames.size()); ++id) {
        add(data.purposes, id, kPurposeNames[id - 1], allowed.contains(id));
        data.purposes.back().legitimateInterestConsent = false;
    }
    for (int id = 1; id <= static_cast<int>(kSpecialFeatureNames.size()); ++id)
        add(data.specialFeatures, id, kSpecialFeatureNames[id - 1], false);
    add(data.vendors, kGoogleVendorId, "Google Advertising Products", !allowed.empty());
    data.vendors.back().legitimateInterestConsent = false;
    return data;
}

std::string ConsentChoices::ACString() const {
    // The id moves between two lists: the consented ones when advertising is granted, otherwise
    // those after "dv.", which are only disclosed.
    return granted.contains(ConsentTopic::Advertising) ? "2~1301~dv." : "2~~dv.1301";
}

std::string ConsentChoices::USPString() const {
    // The third character is the opt-out of sale, so it is Y when advertising is not granted.
    return granted.contains(ConsentTopic::Advertising) ? "1YNN" : "1YYN";
}

}  // namespace platform
