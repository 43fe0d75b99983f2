#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/image/bitmap.h"
#include "engine/image/codec.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/earth/earth_sector.h"

namespace kav::view::orbitalPage::earth {
namespace {

using engine::Vector3;
using utils::CoordinateToWorldConverter;

/// Tiles of 22.5 degrees, as on the globe.
constexpr int LEVEL = 3;

class EarthTilesTest : public support::EngineTest {
protected:
    EarthSector& tile(int tx, int ty, const TextureRepository& textures = {}) {
        engine::SceneObject& object = root().addChild("sector");
        object.add<engine::MeshRenderer>();
        auto& geometry =
            object.add<EarthSectorGeometry>({std::make_shared<engine::Material>(engine::Shader{"earth"}), textures});
        auto& sector = object.add<EarthSector>({._geometry = geometry});
        sector.setup(LEVEL, tx, ty, 8);
        return sector;
    }

    /// As the globe camera stands: over a place, looking at the centre.
    static bool shownFrom(EarthSector& sector, float longitude, float latitude, float distance) {
        const Vector3 eye = CoordinateToWorldConverter::createPoint(longitude, latitude) * distance;
        sector.updateVisibility(-eye / distance, eye);
        return sector.object().activeSelf();
    }
};

TEST_F(EarthTilesTest, ATileIsShownWhileAnyOfItRisesOverTheHorizon) {
    // From 3 radii the horizon lies 70.5 degrees from the point under the camera, from 2.3 radii 64.2 degrees, and
    // from 1.15 radii 29.6 degrees. Every tile here has its centre on the camera's side.
    struct Case {
        const char* what;
        int tx, ty;
        float longitude, latitude, distance;
        bool shown;
    };
    for (const Case& c : {
             Case{"the tile under the camera", 8, 4, 10, 10, 3, true},
             {"its western edge, 67.5 degrees east, over the horizon", 11, 4, 0, 0, 3, true},
             {"the same edge behind a nearer horizon", 11, 4, 0, 0, 2.3f, false},
             {"its southern edge, at 67.5 degrees north, over the horizon", 8, 7, 0, 0, 3, true},
             {"the same edge behind a nearer horizon", 8, 7, 0, 0, 2.3f, false},
             {"the north pole's corner seen from 60 north", 15, 7, 0, 60, 3, true},
             {"zoomed in, a tile from 22.5 degrees away", 9, 4, 0, 0, 1.15f, true},
             {"zoomed in, the tile beyond it", 10, 4, 0, 0, 1.15f, false},
             {"the far side, as before", 0, 4, 0, 0, 3, false},
         })
        EXPECT_EQ(shownFrom(tile(c.tx, c.ty), c.longitude, c.latitude, c.distance), c.shown) << c.what;
}

TEST_F(EarthTilesTest, ATileFollowedThroughTurnsAndZoomsIsShownWhileOneOfItsTrianglesFacesTheEye) {
    // Each tile answers from what it kept of the moves before: it must answer as its triangles do, one by one.
    for (const auto& [tx, ty] : {std::pair(11, 4), {15, 7}, {6, 2}}) {
        EarthSector& sector = tile(tx, ty);
        const engine::Mesh& mesh = *sector.object().get<engine::MeshRenderer>().mesh();
        // How far the eye lies out of the plane of the triangle that it sees best.
        const auto margin = [&](const Vector3& eye) {
            float best = -2;
            const auto& points = mesh.vertices();
            const auto& corners = mesh.triangles();
            for (size_t i = 0; i + 2 < corners.size(); i += 3) {
                const Vector3& a = points[corners[i]];
                const Vector3 across = glm::cross(points[corners[i + 1]] - a, points[corners[i + 2]] - a);
                if (glm::length(across) < 1e-9f) continue;
                const Vector3 outward = glm::normalize(glm::dot(across, a) < 0 ? -across : across);
                best = std::max(best, glm::dot(outward, eye - a));
            }
            return best;
        };
        int shown = 0, hidden = 0;
        for (const float distance : {3.f, 1.15f, 2.3f})
            for (float longitude = -180; longitude < 180; longitude += 1.5f) {
                const float latitude = 40 * std::sin(longitude * 0.05f);
                const Vector3 eye = CoordinateToWorldConverter::createPoint(longitude, latitude) * distance;
                const float seen = margin(eye);
                const bool shownNow = shownFrom(sector, longitude, latitude, distance);
                // Edge-on, either answer may hold.
                if (std::abs(seen) < 0.02f) continue;
                // From three radii or nearer, a tile whose centre faces away lies wholly beyond the horizon.
                EXPECT_EQ(shownNow, seen > 0)
                    << "tile " << tx << "x" << ty << " from " << longitude << ", " << latitude << " at " << distance;
                ++(shownNow ? shown : hidden);
            }
        EXPECT_GT(shown, 20);
        EXPECT_GT(hidden, 20);
    }
}

TEST_F(EarthTilesTest, ALineOnATileKeepsItShownWhereItReachesOverTheHorizon) {
    // A border that starts on the tile and ends 62 degrees east, on this side of the nearer horizon. Lines that have
    // let go of their points are known by their bounds.
    for (const bool readable : {true, false}) {
        EarthSector& sector = tile(11, 4);
        ASSERT_FALSE(shownFrom(sector, 0, 0, 2.3f));

        auto line = std::make_shared<engine::Mesh>(engine::MeshOptions{.readable = readable});
        line->setVertices(
            {CoordinateToWorldConverter::createPoint(68, 10), CoordinateToWorldConverter::createPoint(62, 10)});
        sector.object().addChild("borders").add<engine::MeshRenderer>({._mesh = line});
        EXPECT_TRUE(shownFrom(sector, 0, 0, 2.3f)) << readable;
        EXPECT_FALSE(shownFrom(sector, 0, 0, 1.8f)) << "Its end too lies beyond the horizon now";
    }
}

TEST_F(EarthTilesTest, ATileReadsItsTexturesWhenItIsShownAndLetsThemGoOnlyWhileHidden) {
    // Tile (8, 4) lies north-east of the point at 0, 0; its pictures count their rows from the north.
    for (const char* kind : {"colour", "normal"})
        writeResource(std::string(kind) + "/tx_8_3.png", engine::encodePng(engine::Bitmap(2, 2, 3)));
    const TextureRepository textures{{.folder = "colour"}, {.folder = "normal"}};
    EarthSector& sector = tile(8, 4, textures);
    const engine::Material& material = *sector.object().get<engine::MeshRenderer>().material();
    const auto hasTextures = [&] { return material.mainTexture() && material.getTexture("_Normals"); };

    EXPECT_FALSE(shownFrom(sector, 180, 0, 3));
    EXPECT_FALSE(hasTextures());
    EXPECT_FALSE(textures.color.loaded->contains("tx_8_3")) << "Not read while the tile is turned away";

    EXPECT_TRUE(shownFrom(sector, 10, 10, 3));
    EXPECT_TRUE(hasTextures());
    EXPECT_FALSE(sector.releaseTextures());
    EXPECT_TRUE(hasTextures()) << "Kept while shown";
    EXPECT_FALSE(shownFrom(sector, 180, 0, 3));
    EXPECT_TRUE(hasTextures()) << "Kept while hidden";

    EXPECT_TRUE(sector.releaseTextures());
    EXPECT_FALSE(hasTextures());
    EXPECT_FALSE(textures.color.loaded->contains("tx_8_3")) << "To be read again";
    EXPECT_TRUE(shownFrom(sector, 10, 10, 3));
    EXPECT_TRUE(hasTextures());
}

}  // namespace
}  // namespace kav::view::orbitalPage::earth
