/*
 * Checks how shaders and pictures are prepared on a loader's thread before the main thread takes
 * them. The queue tests use a loader that holds its jobs and a clock moved by hand, so completion
 * and waiting can be stepped through one by one. The last fixture draws on a real device instead
 * and looks at which programs were compiled.
 */
#include "engine/render/warm_up_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "support/picture_test.h"

namespace engine {
namespace {

/// Runs the jobs when told, on this thread; without a device, as where its context could not be made current.
class HeldLoader final : public Loader {
public:
    void post(Job job) override { jobs.push_back(std::move(job)); }

    // The job stays in the list, so the indices of the others hold and jobs can be run in any
    // order. The null device stands for a loader that cannot draw.
    void run(size_t index) { jobs.at(index)(nullptr); }

    std::vector<Job> jobs;
};

class WarmUps : public ::testing::Test {
protected:
    // Built anew at each call, so the item for the main thread and the copy for the loader share
    // no texture or material.
    static WarmUp picture() { return {.picture = std::make_shared<Texture>(Bitmap(2, 2, 4))}; }
    static WarmUp material(std::string shader) {
        return {.material = std::make_shared<Material>(Shader{std::move(shader)})};
    }

    // Takes at most one item and tells its kind by name; "none" means that the front of the queue
    // is not ready, or that nothing is left.
    std::string taken(WarmUpQueue& queue) {
        const auto ready = queue.takeReady();
        return !ready ? "none" : ready->warmUp.material ? ready->warmUp.material->shader().name : "picture";
    }

    HeldLoader loader;
    ManualClock clock;
    int drawn = 0;
    // Counts calls, to show that nothing is drawn when a job gets no device.
    WarmUpQueue::Draw draw = [this](Device&, const WarmUp&) { ++drawn; };
};

TEST_F(WarmUps, ReachTheMainThreadInOrderOnlyOnceTheLoaderHasDrawnThemAndTheDriverHasStoredThem) {
    WarmUpQueue queue(&loader, draw, clock);
    // The first argument is what the main thread takes back, the second the copy that goes to the
    // loader.
    queue.push(material("earth"), material("earth"));
    queue.push(material("line"), material("line"));
    ASSERT_EQ(loader.jobs.size(), 2U);
    EXPECT_EQ(taken(queue), "none");

    // The second is ready first, and waits for the one before it.
    loader.run(1);
    EXPECT_EQ(taken(queue), "none");
    loader.run(0);
    EXPECT_EQ(taken(queue), "none");
    // The wait begins when the loader has finished, not when the item was pushed. Both jobs ended
    // at the same time on this clock, so one step frees both.
    clock.advance(WarmUpQueue::SECONDS_TO_STORE);
    EXPECT_EQ(taken(queue), "earth");
    EXPECT_EQ(taken(queue), "line");
    EXPECT_TRUE(queue.empty());
    // Items come through although their jobs could not draw, so a loader without a context does
    // not block the queue.
    EXPECT_EQ(drawn, 0);
}

TEST_F(WarmUps, WithoutALoaderOrACopyAreTheMainThreadsAtOnceButKeepTheirTurn) {
    WarmUpQueue alone(nullptr, draw, clock);
    // A copy is of no use without a loader: the item is ready with no job run and no time passed.
    alone.push(picture(), picture());
    alone.push(material("earth"), material("earth"));
    EXPECT_EQ(alone.pictures(), 1);
    EXPECT_EQ(taken(alone), "picture");
    EXPECT_EQ(alone.pictures(), 0);
    EXPECT_EQ(taken(alone), "earth");

    WarmUpQueue queue(&loader, draw, clock);
    queue.push(material("earth"), material("earth"));
    // Without a copy no job is posted, hence the single job. The item is ready at once and still
    // waits behind "earth".
    queue.push(material("uploaded"), std::nullopt);
    ASSERT_EQ(loader.jobs.size(), 1U);
    EXPECT_EQ(taken(queue), "none");
    loader.run(0);
    clock.advance(WarmUpQueue::SECONDS_TO_STORE);
    EXPECT_EQ(taken(queue), "earth");
    EXPECT_EQ(taken(queue), "uploaded");
}

TEST_F(WarmUps, CountThePicturesForTheScreenUntilTheyAreTaken) {
    WarmUpQueue queue(nullptr, draw, clock);
    queue.push(picture(), std::nullopt);
    WarmUp depthTested = picture();
    depthTested.depthTested = true;
    queue.push(depthTested, std::nullopt);
    queue.push(material("earth"), std::nullopt);
    // Neither the depth-tested picture nor the material counts.
    EXPECT_EQ(queue.pictures(), 1);
    queue.takeReady();
    EXPECT_EQ(queue.pictures(), 0);
    // The count speaks of pictures alone; the two other items are still queued.
    EXPECT_FALSE(queue.empty());
}

/// A loader's device, here on the main thread's context.
class LoaderDraws : public support::PictureTest {
protected:
    static std::shared_ptr<const Mesh> triangle() {
        auto mesh = std::make_shared<Mesh>();
        mesh->setVertices({RIGHT, UP, FORWARD});
        mesh->setTriangles({0, 1, 2});
        return mesh;
    }

    /// The passes that compiled, by shader.
    static std::map<std::string, std::vector<int>> passesOf(const Device::Programs& programs) {
        std::map<std::string, std::vector<int>> passes;
        for (const auto& [shader, compiled] : programs)
            for (const auto& [pass, program] : compiled)
                if (program) passes[shader].push_back(pass);
        return passes;
    }

    Device device;
};

TEST_F(LoaderDraws, LeaveTheMainThreadTheProgramsOfEachKindOfWarmUp) {
    const struct {
        const char* kind;
        WarmUp warmUp;
        std::map<std::string, std::vector<int>> programs;
    } cases[] = {
        {"a material", {.material = std::make_shared<Material>(Shader{"flat"}), .sample = triangle()}, {{"flat", {0}}}},
        {"an effect",
         {.material = std::make_shared<Material>(Shader{"blur"}), .passes = {0, 1, 2}},
         {{"blur", {0, 1, 2}}}},
        {"a raw image", {.picture = std::make_shared<Texture>(Bitmap(2, 2, 4))}, {{"quad", {0}}}},
    };
    for (const auto& [kind, warmUp, programs] : cases) {
        // One device serves the three cases in turn. Taking the programs must leave it without
        // them, since each comparison allows no program of the case before.
        drawWarmUpOnLoader(device, warmUp);
        EXPECT_EQ(passesOf(device.takePrograms()), programs) << kind;
    }
}

}  // namespace
}  // namespace engine
