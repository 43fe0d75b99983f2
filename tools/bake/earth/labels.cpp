#include "bake/earth/labels.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "bake/earth/country_names.h"
#include "bake/earth/label_space.h"
#include "bake/earth/mainland.h"
#include "bake/parallel.h"

namespace bake {
namespace {

// The layers in which the globe shows names, in the order in which they appear.

struct CountryLayer {
    double minWidth;
    double maxWidth;
    double zoomLevel;
};

constexpr std::array<CountryLayer, 4> countryLayers = {
    {{5, 360, 0.62}, {2.6, 4.99, 0.77}, {0.5, 2.59, 0.92}, {0, 0.49, 0.98}}};

struct CityLayer {
    double width;
    double zoomLevel;
    std::int64_t minImportance;
};

constexpr std::array<CityLayer, 3> cityLayers = {{{10, 0.83, 1'000'000}, {4, 0.88, 500'000}, {2, 0.94, 0}}};

/// Pixels kept clear round a lesser city's name. With less, a populous region is all text.
constexpr double lesserCityMargin = 20;

/// The population, with a generous bonus for a capital.
std::int64_t importanceOf(const City& city) {
    return city.isCapital() ? std::min(25 * city.population, 3 * city.population + 2'400'000) : city.population;
}

/// A city that the names of countries make way for.
bool isLandmark(const City& city) {
    return importanceOf(city) >= 2'750'000;
}

/// A city that others turn their names away from.
bool isMajor(const City& city) {
    return importanceOf(city) >= 300'000;
}

/// Not a district, and neither historical, abandoned nor destroyed.
bool isTownOfItsOwn(const City& city) {
    return !city.isDistrict() && city.featureCode != "PPLH" && city.featureCode != "PPLQ" && city.featureCode != "PPLW";
}

/// Whether the name covers less of its `rivals` on the left of its dot than on the right.
bool prefersLeft(const City& city, std::span<const City> rivals) {
    const auto harm = [&](bool onLeft) {
        std::int64_t sum = 0;
        for (const City& rival : rivals) {
            if (std::abs(rival.position.lat - city.position.lat) > 1) continue;
            for (const CityLayer& layer : cityLayers)
                if (LabelBox::ofCity(city.name, city.position, layer.zoomLevel, onLeft)
                        .meets(LabelBox::ofCity("", rival.position, layer.zoomLevel, onLeft)))
                    sum += importanceOf(rival);
        }
        return sum;
    };
    return harm(true) < harm(false);
}

/// Puts each name in the earliest layer that suits it and has room, or leaves it out. First come, first served.
class Placer {
public:
    void addCountry(const std::string& name, const Mainland& mainland) {
        for (const CountryLayer& layer : countryLayers) {
            if (mainland.width < layer.minWidth) continue;
            for (const LonLat spot : mainland.spots)
                if (_space.claim(LabelBox::ofCountry(name, spot, layer.zoomLevel))) {
                    _labels.countries.push_back({name, spot, std::min(mainland.width, layer.maxWidth)});
                    return;
                }
        }
    }

    void addCity(const City& city, bool leftFirst) {
        const double margin = isMajor(city) ? 0 : lesserCityMargin;
        for (const CityLayer& layer : cityLayers) {
            if (importanceOf(city) < layer.minImportance) continue;
            for (const bool onLeft : {leftFirst, !leftFirst})
                if (_space.claim(LabelBox::ofCity(city.name, city.position, layer.zoomLevel, onLeft), margin)) {
                    _labels.cities.push_back({city.name, city.position, layer.width, onLeft});
                    return;
                }
        }
    }

    const Labels& labels() const { return _labels; }

private:
    LabelSpace _space;
    Labels _labels;
};

void addCountries(Placer& placer, const std::vector<Country>& countries) {
    std::vector<std::pair<std::string, Mainland>> lands(countries.size());
    inParallel(countries.size(), [&](std::size_t i) { lands[i] = {fullName(countries[i]), mainlandOf(countries[i])}; });
    std::stable_sort(lands.begin(), lands.end(),
                     [](const auto& a, const auto& b) { return a.second.area > b.second.area; });
    for (const auto& [name, mainland] : lands) placer.addCountry(name, mainland);
}

}  // namespace

Labels chooseLabels(const std::vector<Country>& countries, std::vector<City> cities) {
    std::erase_if(cities, [](const City& city) { return !isTownOfItsOwn(city); });
    std::stable_sort(cities.begin(), cities.end(),
                     [](const City& a, const City& b) { return importanceOf(a) > importanceOf(b); });
    const auto endOfLandmarks = std::partition_point(cities.begin(), cities.end(), isLandmark);
    const auto endOfMajors = std::partition_point(cities.begin(), cities.end(), isMajor);

    Placer placer;
    const auto addCities = [&](auto begin, auto end) {
        for (auto city = begin; city != end; ++city)
            placer.addCity(*city, city < endOfMajors && prefersLeft(*city, {city + 1, endOfMajors}));
    };
    addCities(cities.begin(), endOfLandmarks);
    addCountries(placer, countries);
    addCities(endOfLandmarks, cities.end());
    return placer.labels();
}

std::string labelTable(const std::vector<Label>& labels) {
    std::string table = "name\tlongitude\tlatitude\twidth\tdisplay mode\n";
    for (const Label& label : labels)
        table += fmt::format("{}\t{:.3f}\t{:.3f}\t{:.2f}\t{}\n", label.name, label.position.lon, label.position.lat,
                             label.width, label.textOnLeft ? 2 : 1);
    return table;
}

}  // namespace bake
