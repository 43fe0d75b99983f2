#include "bake/earth/labels.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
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
    std::int64_t minPopulation;
};

constexpr std::array<CityLayer, 3> cityLayers = {{{10, 0.83, 1'500'000}, {4, 0.88, 500'000}, {2, 0.94, 0}}};

/// Pixels kept clear round a lesser city's name. With less, a populous region is all text.
constexpr double lesserCityMargin = 16;

/// A city that the names of countries make way for.
bool isLandmark(const City& city) {
    return city.population >= (city.isCapital() ? 200'000 : 3'000'000);
}

/// Not a district, and neither historical, abandoned nor destroyed.
bool isTownOfItsOwn(const City& city) {
    return !city.isDistrict() && city.featureCode != "PPLH" && city.featureCode != "PPLQ" && city.featureCode != "PPLW";
}

/// Whether the name would be in the way of fewer of its `rivals` on the left of its dot than on the right.
bool prefersLeft(const City& city, std::span<const City> rivals) {
    const double zoomLevel = cityLayers.front().zoomLevel;
    const auto covered = [&](bool onLeft) {
        const LabelBox box = LabelBox::ofCity(city.name, city.position, zoomLevel, onLeft);
        return std::count_if(rivals.begin(), rivals.end(), [&](const City& rival) {
            return box.meets(LabelBox::ofCity("", rival.position, zoomLevel, onLeft));
        });
    };
    return covered(true) < covered(false);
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
        const double margin = city.isCapital() || isLandmark(city) ? 0 : lesserCityMargin;
        for (const CityLayer& layer : cityLayers) {
            if (!city.isCapital() && city.population < layer.minPopulation) continue;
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
    std::stable_partition(cities.begin(), cities.end(), [](const City& city) { return city.isCapital(); });
    const auto lesser = std::stable_partition(cities.begin(), cities.end(), isLandmark);

    Placer placer;
    for (auto city = cities.begin(); city != lesser; ++city)
        placer.addCity(*city, prefersLeft(*city, {city + 1, lesser}));
    addCountries(placer, countries);
    for (auto city = lesser; city != cities.end(); ++city) placer.addCity(*city, false);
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
