/*
 * Checks small helpers for scenes, such as pools, template loading, placing and conditional
 * switches, along with some for collections, timing and parsing. The scene tests share a parent
 * that is moved, scaled and put on a layer of its own, so that world and local coordinates give
 * different numbers. Templates build a probe component, which records where it was when created
 * and what it was handed. Destruction takes effect only as frames run, so tests run some before
 * they count what is left.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/errors.h"
#include "engine/scene/rect_transform.h"
#include "infrastructure/engine_utils/auto_template_loader.h"
#include "infrastructure/engine_utils/enumerable_utils.h"
#include "infrastructure/engine_utils/framerate_limiter.h"
#include "infrastructure/engine_utils/inspector_attributes.h"
#include "infrastructure/engine_utils/multimap.h"
#include "infrastructure/engine_utils/scene_object_pool.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "infrastructure/engine_utils/script_enable_condition.h"
#include "infrastructure/engine_utils/x_attribute_extensions.h"
#include "support/engine_test.h"

namespace {

using namespace Murvane::Engine::Core;
using engine::SceneObject;
using engine::Vector3;
using testing::ElementsAre;
using utils::SceneObjectUtils;

struct Loaded final : templates::AutoLoadingTemplate {
    void onCreated() override { positionWhenCreated = transform().position(); }
    void onInstantiated(templates::AutoLoadingTemplateParameters* parameters) override {
        received.push_back(parameters);
    }

    Vector3 positionWhenCreated{-1};
    std::vector<templates::AutoLoadingTemplateParameters*> received;
};

struct Parameters final : templates::AutoLoadingTemplateParameters {};

class EngineUtils : public support::EngineTest {
protected:
    EngineUtils() {
        parent.setLayer(5);
        parent.transform().setLocalPosition({10, 20, 0});
        parent.transform().setLocalScale(Vector3(2));
    }

    SceneObject& parent = root().addRect("parent");
    // decltype(auto) keeps the reference that add returns; plain auto would return a copy of the
    // component.
    engine::Template<Loaded> plain = [](SceneObject& under) -> decltype(auto) {
        return under.addChild("Ball").add<Loaded>();
    };
    engine::Template<Loaded> panel = [](SceneObject& under) -> decltype(auto) {
        SceneObject& object = under.addRect("Panel");
        object.rect().setAnchoredPosition({3, 4});
        return object.add<Loaded>();
    };
};

TEST_F(EngineUtils, APoolHandsObjectsOutAgainInTheOrderOfTheirRelease) {
    auto rows = pool::ComponentPool<Loaded>::fromTemplate(plain, parent.transform());
    Loaded& a = *rows.getInstance();
    Loaded& b = *rows.getInstance();
    int releases = 0;
    // Adds one only if the object is already inactive when the signal comes, which fixes the order
    // of the two steps.
    b.object().get<pool::PoolElement>().released.add([&] { releases += b.object().activeSelf() ? 0 : 1; });
    EXPECT_EQ(a.transform().position(), Vector3(0));

    b.object().get<pool::PoolElement>().release();
    rows.release(a);
    // b is in the pool already. A second release must be refused, or the same object could be
    // handed out twice.
    EXPECT_THAT([&] { rows.release(b); }, testing::ThrowsMessage<core::Error>(testing::StartsWith(
                                              "Cannot release scene object not owned by the pool : Ball(Clone)")));
    EXPECT_EQ(rows.getInstance(), &b);
    EXPECT_EQ(rows.getInstance(), &a);
    EXPECT_TRUE(a.object().activeSelf());

    rows.releaseAll();
    EXPECT_FALSE(b.object().activeSelf());
    EXPECT_EQ(releases, 1);

    // b was waiting in the pool when it was destroyed, so the pool has to pass over it and hand
    // out a without making a third object.
    engine::destroy(b.object());
    runFrames();
    EXPECT_EQ(rows.getInstance(), &a);
    EXPECT_EQ(parent.childCount(), 1U);
}

TEST_F(EngineUtils, APoolOfCopiesLeavesItsModelInactive) {
    SceneObject& model = plain.instantiate().object();
    auto copies = pool::SceneObjectPool::fromSceneObject(model, parent.transform());
    EXPECT_TRUE(copies.getInstance().activeInHierarchy());
    EXPECT_FALSE(model.activeSelf());
}

TEST_F(EngineUtils, ALoaderLoadsItsTemplateOnce) {
    auto& parameters = root().add<Parameters>();
    auto& loader = parent.add<templates::AutoTemplateLoader>({._template = panel, ._parameters = parameters});
    ASSERT_TRUE(loader.isInstantiated());

    Loaded& instance = parent.child(0).get<Loaded>();
    EXPECT_EQ(loader.getInstance(), &instance);
    EXPECT_EQ(SceneObjectUtils::getObjectPath(instance.transform()), "parent.Panel");
    // The template sets an anchored position of 3, 4, which the loader resets.
    EXPECT_EQ(instance.transform().localPosition(), Vector3(0));
    EXPECT_THAT(instance.received, ElementsAre(&parameters));
}

TEST_F(EngineUtils, ALoaderTakesAnInstanceThatIsThereButOnlyIfItHasATemplate) {
    Loaded& placed = plain.instantiate(parent);
    // Without a template the loader does not take an instance, although placed is already a child
    // of the same parent.
    EXPECT_EQ(parent.add<templates::AutoTemplateLoader>({}).getInstance(), nullptr);
    EXPECT_EQ(parent.add<templates::AutoTemplateLoader>({._template = panel}).getInstance(), &placed);
    EXPECT_EQ(placed.object().name(), "Ball");
    // The adopted instance is still told of its loading, with null because this loader has no
    // parameters. An onInstantiated must be ready for that.
    EXPECT_THAT(placed.received, ElementsAre(nullptr));
    EXPECT_EQ(parent.childCount(), 1U);
}

TEST_F(EngineUtils, ChildrenArePlacedInTheWorldAndUiElementsInTheirParent) {
    Loaded& child = SceneObjectUtils::instanciateChild(plain, parent, {2, 2, 0});
    // The position is in world space and already set in onCreated. The parent's scale of 2 is
    // cancelled, so the child's world scale is 1.
    EXPECT_EQ(child.positionWhenCreated, Vector3(2, 2, 0));
    EXPECT_EQ(child.transform().worldScale(), Vector3(1));
    EXPECT_EQ(child.object().layer(), 5);

    Loaded& element = SceneObjectUtils::instanciateUIElement(panel, parent, {2, 2, 0});
    // Here the position is local: 10 + 2 * 2 = 14 and 20 + 2 * 2 = 24. The template's own 3, 4 is
    // replaced, and the parent's scale stays in force.
    EXPECT_EQ(element.positionWhenCreated, Vector3(14, 24, 0));
    EXPECT_EQ(element.transform().worldScale(), Vector3(2));

    EXPECT_EQ(SceneObjectUtils::addChild<Loaded>(parent, "new").positionWhenCreated, Vector3(0));
    EXPECT_EQ(SceneObjectUtils::createRootSceneObject<Loaded>("top").object().path(), "top");

    SceneObjectUtils::removeAllChildren(parent);
    runFrames();
    EXPECT_EQ(parent.childCount(), 0U);
}

TEST_F(EngineUtils, AConditionThatFailsSwitchesOffOrDestroys) {
    using Type = utils::ScriptEnableCondition::ConditionType;
    restart([](engine::Platform& platform) { platform.id = engine::PlatformId::Android; });

    // On Android MOBILE holds and EDITOR fails. The fourth case stays on all the same, because a
    // condition with _enabled off changes nothing.
    const std::pair<utils::ScriptEnableConditionValues, bool> cases[] = {
        {{._conditionType = Type::MOBILE}, true},
        {{._conditionType = Type::MOBILE, ._invert = true}, false},
        {{._conditionType = Type::EDITOR}, false},
        {{._enabled = false, ._conditionType = Type::EDITOR}, true},
        {{._conditionType = Type::PLATFORM, ._platform = engine::PlatformId::Android}, true},
        {{._conditionType = Type::DEBUG, ._destroy = true}, false},
    };
    for (auto [values, staysOn] : cases) {
        const engine::Handle<Loaded> script = root().add<Loaded>();
        const engine::Handle<SceneObject> object = root().addChild();
        values._scripts = {script};
        values._objects = {object};
        root().add<utils::ScriptEnableCondition>(values);
        runFrames();

        // A handle to a destroyed object counts as false, so it is tested before it is used.
        EXPECT_EQ(script && script->enabled(), staysOn);
        EXPECT_EQ(object && object->activeSelf(), staysOn);
        EXPECT_EQ(!script && !object, values._destroy);
    }
}

struct Lamp final : drawers::Inspectable {
    Members fields() const override {
        return {{"_on", [] { return true; }}, {"_shade", [] { return drawers::MemberValue(); }}};
    }
    Members methods() const override {
        return {{"watts", [] { return 40; }}};
    }
};

TEST_F(EngineUtils, AMemberIsVisibleWhileAllItsConditionsHoldAndAMissingOneCountsAsAbsent) {
    using drawers::ConditionalPropertyAttribute;
    const Lamp lamp;
    // The empty value expected for _shade matches the empty value that it returns. One wrong
    // condition, such as 60 for watts, hides the member.
    EXPECT_TRUE(ConditionalPropertyAttribute({{"_on", true}, {"watts()", 40}, {"_shade", {}}}).isVisible(lamp));
    EXPECT_FALSE(ConditionalPropertyAttribute({{"_on", true}, {"watts()", 60}, {"_shade", {}}}).isVisible(lamp));

    // Names without parentheses are looked up among the fields, so watts is missing, which is not
    // 40. Below, _on() is missing among the methods, and a missing member equals the empty value,
    // so the member shows.
    EXPECT_FALSE(ConditionalPropertyAttribute("watts", 40).isVisible(lamp));
    EXPECT_EQ(console.take("No field name 'watts' found on object of type 'Lamp'"), 1);
    EXPECT_TRUE(ConditionalPropertyAttribute("_on()", {}).isVisible(lamp));
    EXPECT_EQ(console.take("No method name '_on()' found on object of type 'Lamp'"), 1);
}

TEST(FramerateLimiter, StuttersEverySoManyFrames) {
    const debug::FramerateLimiter limiter({._targetFPS = 60, ._stutterFrequency = 3, ._stutterTimeFactor = 5});
    // 1000 / 60 is 16.67, rounded to 17. Frame 6 is a multiple of 3, so the delay is five times as
    // long: 83.33, rounded to 83. Rounding before multiplying would give 85.
    EXPECT_EQ(limiter.delayInMilliseconds(2), 17);
    EXPECT_EQ(limiter.delayInMilliseconds(6), 83);
    EXPECT_EQ(debug::FramerateLimiter({._targetFPS = 10}).delayInMilliseconds(6), 100);
}

TEST(EnumerableUtils, TheFirstLeastElementWins) {
    const auto least = [](const std::vector<float>& criteria) {
        std::vector<size_t> numbers;
        // Numbered from 1, so that 0, the default size_t, can only mean that no element was
        // chosen.
        for (size_t i = 1; i <= criteria.size(); ++i) numbers.push_back(i);
        return Murvane::Core::collections::utils::EnumerableUtils::GetElementMinimizing(
            numbers, [&](size_t number) { return criteria[number - 1]; });
    };
    EXPECT_EQ(least({3, 1, 1}), 2U);
    EXPECT_EQ(least({NAN, 5}), 2U);
    // Neither criterion is below infinity, so no element is chosen, the same as for an empty list.
    EXPECT_EQ(least({INFINITY, NAN}), 0U);
    EXPECT_EQ(least({}), 0U);
}

TEST(Multimap, AKeyComesByReadingAndGoesWithItsLastValue) {
    Murvane::Core::collections::Multimap<char, int> map;
    for (int value : {1, 2, 1}) map.Add('a', value);
    // Takes out one occurrence, the first: 1, 2, 1 becomes 2, 1.
    EXPECT_TRUE(map.Remove('a', 1));
    EXPECT_THAT(map['a'], ElementsAre(2, 1));

    EXPECT_TRUE(map['b'].empty());
    EXPECT_EQ(std::distance(map.begin(), map.end()), 2);
    EXPECT_FALSE(map.Remove('b', 1));
    EXPECT_TRUE(map.Remove('a', 1) && map.Remove('a', 2));
    EXPECT_EQ(map.begin(), map.end());
}

TEST(XAttributeExtensions, ReadsBooleansInAnyCaseAndRefusesWhatDoesNotFit) {
    using halcyra::xml::XAttributeExtensions;
    EXPECT_TRUE(XAttributeExtensions::toBool("tRUE"));
    EXPECT_FALSE(XAttributeExtensions::toBool("False"));
    EXPECT_THROW(XAttributeExtensions::toBool("1"), core::FormatError);
    // Too large for a 32-bit int but not for 64 bits, so toInt has to refuse it and not cut it
    // down.
    EXPECT_EQ(XAttributeExtensions::toLong("5000000000"), 5'000'000'000);
    EXPECT_THROW(XAttributeExtensions::toInt("5000000000"), core::FormatError);
}

}  // namespace
