#pragma once

#include <string_view>

/// The folder that `kav-bake fleet` writes and the sample server reads.
namespace sample::layout {

inline constexpr int usualPort = 8642;

/// What the URLs in the documents begin with. A server on another port puts its own address there.
inline constexpr std::string_view usualOrigin = "http://127.0.0.1:8642";

/// Every packaged resource that carries the server's address or that the server hands out, under its packaged path.
inline constexpr std::string_view documents = "documents";
inline constexpr std::string_view satellitesDocument = "json/satelliteIncludeAsso.json";
inline constexpr std::string_view officesDocument = "json/offices.json";
inline constexpr std::string_view channelsFolder = "json/channels";

/// Contours, maps and logos, served under the same path.
inline constexpr std::string_view assets = "assets";

/// Name, country, country code, latitude, longitude and other names parted by ",", tab-separated, the most populous
/// place first.
inline constexpr std::string_view places = "places.tsv";

}  // namespace sample::layout
