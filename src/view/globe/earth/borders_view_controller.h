#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/color.h"
#include "engine/scene/component.h"
#include "model/common/coordinate.h"
#include "view/globe/lines/dpi_dependent_line_width.h"
#include "view/globe/lines/line_meshes.h"

namespace kav::view::orbitalPage::camera {
class CameraMovedNotifier;
}

namespace kav::view::orbitalPage::earth {

class EarthView;

struct BorderSegment {
    model::Coordinate from;
    model::Coordinate to;
};

/// A borders file is a 32-bit count, then two (longitude, latitude) pairs of floats for each segment, little-endian.
/// Throws FormatError when it is cut short, or a segment starts off the map or ends off the globe.
std::vector<BorderSegment> readBorders(std::string_view bytes);

struct BordersViewControllerValues {
    std::string _borders;  ///< The name of a resource.
    std::shared_ptr<engine::Material> _bordersMaterial;
    utils::DpiDependentLineWidth _lineWidth;
    engine::Color _lineColor;
    float _bordersFullVisibilityZoomLevel = 0.7f;
    float _bordersInvisbleZoomLevel = 0.5f;
};

/// The borders between countries, which fade in as the camera comes closer. A segment is a child of the tile in which
/// it starts, and is hidden with it.
class BordersViewController final : public engine::Component, private BordersViewControllerValues {
public:
    using Values = BordersViewControllerValues;
    explicit BordersViewController(Values values = {}) : Values(std::move(values)) {}

    void setup(const EarthView& earthView, camera::CameraMovedNotifier& cameraMovedNotifier);

private:
    void buildLines(const EarthView& earthView, const std::vector<BorderSegment>& segments);
    void addLineMesh(const EarthView& earthView, int x, int y, const utils::LineMeshBuilder& builder);
    void updateColor(const camera::CameraMovedNotifier& camera);

    std::vector<engine::Handle<engine::MeshRenderer>> _renderers;
};

}  // namespace kav::view::orbitalPage::earth
