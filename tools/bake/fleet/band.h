#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace bake::fleet {

/// What all the satellites have in common in one frequency band.
struct Band {
    std::string_view name;  ///< As people write it, before "-band".
    std::string_view key;   ///< As the documents write it.
    std::string_view polarization;
    std::string_view uplink;
    std::string_view downlink;
    int edgeLevel;         ///< In dBW, at the edge of a regional beam.
    std::uint32_t colour;  ///< 0xRRGGBB
};

inline constexpr std::array<Band, 3> bands = {{
    {"C", "c", "circular", "5.85–6.425 GHz", "3.625–4.2 GHz", 36, 0xFFB020},
    {"Ku", "ku", "linear", "13.75–14.5 GHz", "10.7–12.75 GHz", 44, 0x2EE6A6},
    {"Ka", "ka", "circular", "27.5–30 GHz", "17.7–20.2 GHz", 50, 0xFF5FA2},
}};

inline constexpr const Band* kuBand = &bands[1];
inline constexpr const Band* kaBand = &bands[2];

}  // namespace bake::fleet
