#include "engine/triangulation/triangulation.h"

#define CGAL_NDEBUG
#define CGAL_DO_NOT_USE_BOOST_MP
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/errors.h"

namespace engine {

namespace {

/// Crossings grow with the square of a scribble's length, and the work with them.
constexpr size_t MAX_CROSSINGS = 5000;

struct VertexInfo {
    int index = -1;
};

struct FaceInfo {
    bool visited = false;
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, Kernel>;
using FaceBase =
    CGAL::Constrained_triangulation_face_base_2<Kernel, CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>>;
using Delaunay =
    CGAL::Constrained_Delaunay_triangulation_2<Kernel, CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>,
                                               CGAL::Exact_predicates_tag>;
using Vertex = Delaunay::Vertex_handle;
using Face = Delaunay::Face_handle;

void requireFinite(const std::vector<Vector2>& points) {
    for (const Vector2& point : points)
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            throw core::ArgumentError("A point to triangulate is not finite");
}

/// False when all the points lie on one line. Until there is a triangle, every insertion walks past all the others.
bool insertFirstTriangle(Delaunay& delaunay, const std::vector<Vector2>& points) {
    const auto exact = [](const Vector2& point) { return Delaunay::Point(point.x, point.y); };
    const auto edge = std::adjacent_find(points.begin(), points.end(), std::not_equal_to());
    if (edge == points.end()) return false;
    const auto third = std::find_if(edge, points.end(), [&](const Vector2& point) {
        return !CGAL::collinear(exact(edge[0]), exact(edge[1]), exact(point));
    });
    if (third == points.end()) return false;
    for (const Vector2& corner : {edge[0], edge[1], *third}) delaunay.insert(exact(corner));
    return true;
}

/// One vertex for each point; equal points share theirs, which has the first one's index. Neighbours in the plane
/// go in one after the other: points taken along a ring would cost each a walk round all the others.
std::vector<Vertex> insertPoints(Delaunay& delaunay, const std::vector<Vector2>& points) {
    std::vector<Delaunay::Point> exact;
    exact.reserve(points.size());
    for (const Vector2& point : points) exact.emplace_back(point.x, point.y);
    std::vector<size_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    using Traits = CGAL::Spatial_sort_traits_adapter_2<Kernel, decltype(CGAL::make_property_map(exact))>;
    CGAL::spatial_sort(order.begin(), order.end(), Traits(CGAL::make_property_map(exact)));

    std::vector<Vertex> vertices(points.size());
    Face hint;
    for (const size_t i : order) {
        const Vertex vertex = delaunay.insert(exact[i], hint);
        int& index = vertex->info().index;
        if (index < 0 || index > static_cast<int>(i)) index = static_cast<int>(i);
        vertices[i] = vertex;
        hint = vertex->face();
    }
    return vertices;
}

void constrainRing(Delaunay& delaunay, std::span<const Vertex> ring) {
    const size_t maxVertices = delaunay.number_of_vertices() + MAX_CROSSINGS;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vertex next = ring[(i + 1) % ring.size()];
        if (ring[i] != next) delaunay.insert_constraint(ring[i], next);
        if (delaunay.number_of_vertices() > maxVertices)
            throw core::ArgumentError("The ring to triangulate crosses itself too often");
    }
}

/// The faces that can be reached from `start` without crossing the ring.
std::vector<Face> visitRegion(const Delaunay& delaunay, Face start) {
    std::vector<Face> region{start};
    start->info().visited = true;
    for (size_t i = 0; i < region.size(); ++i)
        for (int side = 0; side < 3; ++side) {
            const Face neighbour = region[i]->neighbor(side);
            if (region[i]->is_constrained(side) || delaunay.is_infinite(neighbour) || neighbour->info().visited)
                continue;
            neighbour->info().visited = true;
            region.push_back(neighbour);
        }
    return region;
}

glm::dvec2 corner(Face face, int index) {
    return {face->vertex(index)->point().x(), face->vertex(index)->point().y()};
}

double doubleArea(Face face) {
    const glm::dvec2 a = corner(face, 1) - corner(face, 0);
    const glm::dvec2 b = corner(face, 2) - corner(face, 0);
    return a.x * b.y - a.y * b.x;
}

/// The even-odd test against the ring itself, since an edge that the ring runs along twice is constrained but once.
/// Its edges are filed in bands of height, so that a point meets only those that reach its own.
class RingTest {
public:
    explicit RingTest(std::span<const Vector2> ring) : _ring(ring) {
        if (ring.empty()) return;
        auto [low, high] = std::minmax_element(ring.begin(), ring.end(), [](auto a, auto b) { return a.y < b.y; });
        _bottom = low->y;
        const double height = static_cast<double>(high->y) - _bottom;
        // Enough bands for a few edges each, unless most edges are tall.
        double bands = static_cast<double>(ring.size());
        double filed = 0;
        for (size_t i = 0; i < ring.size() && height > 0; ++i)
            filed += std::abs(next(i).y - ring[i].y) / height * bands + 1;
        if (filed > MOST_FILED * bands) bands = std::max(1.0, std::floor(bands * MOST_FILED * bands / filed));
        _bandHeight = height > 0 ? height / bands : 1;
        _bands.resize(static_cast<size_t>(bands));
        for (size_t i = 0; i < ring.size(); ++i) {
            const size_t a = band(ring[i].y);
            const size_t b = band(next(i).y);
            for (size_t k = std::min(a, b); k <= std::max(a, b); ++k) _bands[k].push_back(i);
        }
    }

    bool contains(glm::dvec2 point) const {
        if (_bands.empty() || point.y < _bottom) return false;
        bool inside = false;
        for (const size_t i : _bands[band(point.y)]) {
            const glm::dvec2 a = _ring[i];
            const glm::dvec2 b = next(i);
            if ((a.y <= point.y) != (b.y <= point.y) && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x)
                inside = !inside;
        }
        return inside;
    }

private:
    static constexpr double MOST_FILED = 8;  ///< Entries in the bands, for each edge.

    Vector2 next(size_t i) const { return _ring[(i + 1) % _ring.size()]; }
    size_t band(double y) const {
        return std::min(static_cast<size_t>(std::max(0.0, (y - _bottom) / _bandHeight)), _bands.size() - 1);
    }

    std::span<const Vector2> _ring;
    double _bottom = 0;
    double _bandHeight = 1;
    std::vector<std::vector<size_t>> _bands;
};

/// Tests a point of its largest triangle, where rounding matters least.
bool isInside(const std::vector<Face>& region, const RingTest& ring) {
    Face largest = region.front();
    for (const Face face : region)
        if (doubleArea(face) > doubleArea(largest)) largest = face;
    return ring.contains((corner(largest, 0) + corner(largest, 1) + corner(largest, 2)) / 3.0);
}

/// A vertex at a crossing joins the list when it is first asked for.
int indexOf(Vertex vertex, std::vector<Vector2>& vertices) {
    if (vertex->info().index < 0) {
        vertex->info().index = static_cast<int>(vertices.size());
        vertices.emplace_back(vertex->point().x(), vertex->point().y());
    }
    return vertex->info().index;
}

}  // namespace

Triangulation triangulate(std::span<const Vector2> ring, std::span<const Vector2> innerPoints) {
    Triangulation result;
    result.vertices.assign(ring.begin(), ring.end());
    result.vertices.insert(result.vertices.end(), innerPoints.begin(), innerPoints.end());
    requireFinite(result.vertices);

    Delaunay delaunay;
    if (!insertFirstTriangle(delaunay, result.vertices)) return result;
    const std::vector<Vertex> vertices = insertPoints(delaunay, result.vertices);
    constrainRing(delaunay, std::span(vertices).first(ring.size()));

    const RingTest ringTest(ring);
    for (const Face start : delaunay.finite_face_handles()) {
        if (start->info().visited) continue;
        const std::vector<Face> region = visitRegion(delaunay, start);
        if (!isInside(region, ringTest)) continue;
        for (const Face face : region) {
            auto& triangle = result.triangles.emplace_back();
            for (int i = 0; i < 3; ++i) triangle[i] = indexOf(face->vertex(i), result.vertices);
        }
    }
    return result;
}

}  // namespace engine
