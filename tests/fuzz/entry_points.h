#pragma once

#include <string_view>

#include "core/errors.h"

namespace fuzz {

// document_readers.cpp
void readFleet(std::string_view json);
void readStoredSatellites(std::string_view json);
void readOffices(std::string_view json);
void readConnections(std::string_view json);
void readChannels(std::string_view json);
void readVisibleSatellites(std::string_view json);
void readGeocoding(std::string_view json);
void readSettings(std::string_view json);
void readFootprint(std::string_view json);
/// A polygon as bare pairs of floats, in which a fuzzer finds the degenerate shapes sooner than in JSON.
void readFootprintRing(std::string_view floats);

// asset_readers.cpp
void readImage(std::string_view file);
/// "width height channels": stands for the pictures whose files are too long for a fuzzer to make.
void readImageSize(std::string_view text);
void readBorders(std::string_view file);
void readLabels(std::string_view table);
void readLanguage(std::string_view text);

// configuration_readers.cpp
void readLoggingConfiguration(std::string_view xml);
void readLogLayout(std::string_view pattern);
void readSettingsStore(std::string_view file);

/// For a step whose refusal does not end the reading. Tells whether it went through.
template <class Step>
bool attempt(Step step) {
    try {
        step();
        return true;
    } catch (const core::Error&) {
        return false;
    }
}

/// Throws what no reader may throw when something that must hold for any input does not.
inline void ensure(bool holds, const char* claim) {
    if (!holds) throw std::logic_error(std::string("It is not true that ") + claim);
}

}  // namespace fuzz
