/*
 * Runs tweens and sequences on a simulated clock and compares the values and callbacks they leave
 * behind. The fixture supplies plain floats to animate and a list of words that callbacks append
 * to, which shows what ran, how often and in which order. Tests then step time by frames or
 * seconds, or finish and kill tweens by hand.
 */
#include <gmock/gmock.h>

#include "core/errors.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Painted final : Component {
    Color color() const { return value; }
    void setColor(Color color) { value = color; }

    Color value = BLACK;
};

class TweenTest : public support::EngineTest {
protected:
    // The getter and setter hold a reference to the float, so it must outlive the tween. Linear
    // easing is set here because the default slows down towards the end, which would make the
    // expected numbers harder to follow.
    Tween linear(float& value, float to, float duration) {
        return tweenValue(
                   object, [&value] { return value; }, [&value](float next) { value = next; }, to, duration)
            .setEase(Ease::Linear);
    }

    std::function<void()> note(const std::string& word) {
        return [this, word] { notes.push_back(word); };
    }

    SceneObject& object = root().addRect();
    float x = 0;
    float y = 0;
    std::vector<std::string> notes;
};

TEST(EaseTest, FollowsTheStandardCurves) {
    const struct {
        Ease ease;
        float atQuarter;
        float atThreeQuarters;
    } curves[] = {
        {Ease::Linear, 0.25f, 0.75f},          {Ease::OutQuad, 0.4375f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.875f},     {Ease::InOutQuart, 0.03125f, 0.96875f},
        {Ease::OutBack, 0.817410f, 1.064137f},
    };
    for (const auto& curve : curves) {
        SCOPED_TRACE(static_cast<int>(curve.ease));
        // Both ends must be met exactly, so that a finished tween lands on its target without a
        // rounding error. In between a curve may overshoot, as OutBack does with 1.064.
        EXPECT_EQ(eased(curve.ease, 0), 0);
        EXPECT_NEAR(eased(curve.ease, 0.25f), curve.atQuarter, 1e-5);
        EXPECT_NEAR(eased(curve.ease, 0.75f), curve.atThreeQuarters, 1e-5);
        EXPECT_EQ(eased(curve.ease, 1), 1);
    }
}

TEST_F(TweenTest, EasesOutFromTheValueItFindsAndEndsOnTime) {
    const Tween tween = tweenLocalX(object.transform(), 110, 0.3f).onComplete(note("done"));
    // The object moves after the tween is made, and the tween must start from this 10, not from
    // where the object was before. It also has to go on while the object is inactive.
    object.transform().setLocalPosition({10, 7, 0});
    object.setActive(false);

    // At 60 frames a second, 9 frames are half of 0.3 seconds. The default easing is then at 1 -
    // 0.5 * 0.5 = 0.75, so x is 10 + 0.75 * 100 = 85.
    runFrames(9);
    EXPECT_NEAR(object.transform().localPosition().x, 85, 1e-3);
    runFrames(8);
    EXPECT_TRUE(tween.isActive());
    runFrames(1);
    EXPECT_EQ(object.transform().localPosition(), Vector3(110, 7, 0));
    EXPECT_FALSE(tween.isActive());

    // Completing a finished tween does not repeat its callback, and an empty handle accepts every
    // call without running anything.
    tween.complete();
    Tween().setEase(Ease::Linear).onComplete(note("empty")).complete();
    runFrames();
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, MovesVectorsAndColoursAndSnaps) {
    auto& painted = object.add<Painted>();
    auto& faded = object.add<Painted>();
    tweenColor(painted, {1, 0.5f, 0, 0}, 1);
    tweenAlpha(faded, 0, 1);
    tweenSizeDelta(object.rect(), {101, 90.6f}, 1).setSnapping();

    // Half the time is 0.75 of the way: green reaches 0.5 * 0.75 = 0.375 and alpha falls from 1 to
    // 0.25. The size goes from 100 to 100.75 and 92.95, which snapping rounds to 101 and 93.
    runSeconds(0.5);
    EXPECT_NEAR(painted.value.g, 0.375f, 1e-5);
    EXPECT_NEAR(faded.value.a, 0.25f, 1e-5);
    EXPECT_EQ(object.rect().sizeDelta(), Vector2(101, 93));
    runSeconds(0.5);
    EXPECT_EQ(painted.value, (Color{1, 0.5f, 0, 0}));
    EXPECT_EQ(faded.value, TRANSPARENT);
}

TEST_F(TweenTest, SequencesPlaceTheirSteps) {
    float z = 0;
    const Sequence inner = sequence(object).append(linear(z, 4, 2));
    // At double speed the two seconds of this sequence take one second in the outer one.
    inner.setTimeScale(2);
    // Steps occupy these seconds: x rises from 0 to 1, a pause lasts until 1.5, and x falls until
    // 2.5. join() starts the inner sequence together with the step before it, at 1.5, and insert()
    // puts y at 0.5 without moving the end.
    const Sequence outer = sequence(object)
                               .append(linear(x, 10, 1))
                               .appendInterval(0.5f)
                               .append(linear(x, 0, 1))
                               .join(inner)
                               .insert(0.5f, linear(y, 1, 0.5f));
    EXPECT_FLOAT_EQ(outer.duration(), 2.5f);

    const Vector3 everyHalfSecond[] = {{5, 0, 0}, {10, 1, 0}, {10, 1, 0}, {5, 1, 2}, {0, 1, 4}};
    for (const Vector3& expected : everyHalfSecond) {
        EXPECT_TRUE(outer.isActive());
        runSeconds(0.5);
        EXPECT_LT(glm::distance(Vector3(x, y, z), expected), 1e-4) << x << " " << y << " " << z;
    }
    EXPECT_FALSE(outer.isActive());
}

TEST_F(TweenTest, ASequenceHasAnEasingAndASpeedOfItsOwn) {
    sequence(object).append(linear(x, 1, 1)).append(linear(x, 2, 1)).setEase(Ease::InOutQuad).setTimeScale(2);
    // A quarter of a second at double speed is 0.5 of 2 seconds, a quarter of the way. InOutQuad
    // turns this into 0.125, or 0.25 seconds into the first step.
    runSeconds(0.25);
    EXPECT_NEAR(x, 0.25f, 1e-5);
    runSeconds(0.75);
    EXPECT_EQ(x, 2);
}

TEST_F(TweenTest, ALongFrameFinishesEachStepBeforeTheNextReadsItsStart) {
    sequence(object).append(linear(x, 10, 0.1f)).append(linear(x, 20, 0.4f));
    // One frame covers all of the first step and half of the second. The first must reach 10
    // before the second reads its start: 10 + 0.5 * 10 = 15, where a start of 0 would give 10.
    clock->advance(0.3);
    engine().runFrame();
    EXPECT_NEAR(x, 15, 1e-4);
}

TEST_F(TweenTest, CompletingRunsEveryCallbackInOrderAndKillingNone) {
    const Tween dropped = linear(y, 1, 1).onComplete(note("dropped"));
    const Tween whole = sequence(object)
                            .append(linear(x, 1, 1).onComplete(note("first")))
                            .append(dropped)
                            .append(sequence(object).append(linear(x, 2, 1)).onComplete(note("inner")))
                            .onComplete(note("whole"));
    // A killed step is skipped when the whole is completed, so neither its callback runs nor does
    // y change.
    dropped.kill();
    whole.complete();
    EXPECT_THAT(notes, ElementsAre("first", "inner", "whole"));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);

    const Tween step = linear(y, 1, 1).onComplete(note("step"));
    const Tween killed = sequence(object).append(step).onComplete(note("killed"));
    runSeconds(0.5);
    killed.kill();
    // Killing a sequence kills its steps too, so completing one afterwards leaves y at 0.5 and
    // adds no note.
    step.complete();
    runSeconds(1);
    EXPECT_NEAR(y, 0.5f, 1e-5);
    EXPECT_EQ(notes.size(), 3U);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndStartTweens) {
    // The handle is declared first because the callback captures it by reference and runs only
    // after the assignment below.
    Tween completed;
    completed = sequence(object)
                    .append(linear(x, 1, 0.1f).onComplete([&] { completed.complete(); }))
                    .append(linear(x, 2, 5))
                    .onComplete([&] {
                        notes.emplace_back("completed");
                        // Many tweens are started while the running ones are being updated. They
                        // have not moved x yet when this update is over, which is why x is 2 first
                        // and 3 a tenth of a second later.
                        for (int i = 0; i < 50; ++i) linear(x, 3, 0.1f);
                    });
    Tween killed;
    killed = sequence(object)
                 .append(linear(y, 1, 0.1f).onComplete([&] { killed.kill(); }))
                 .append(linear(y, 2, 0))
                 .onComplete(note("killed"));
    runSeconds(0.1);
    EXPECT_EQ(x, 2);
    runSeconds(0.1);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 1);
    EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, StopsSilentlyWhenAnOwnerGoes) {
    SceneObject& doomed = root().addChild();
    const Tween own = tweenScale(doomed.transform(), Vector3(2), 1).onComplete(note("own"));
    // A tween can have more than one owner and stops when one of them goes, here while the
    // fixture's object lives on.
    linear(y, 1, 1).ownedBy(doomed).onComplete(note("second owner"));
    // This sequence belongs to the surviving object, so it loses one step and still carries out
    // the other.
    sequence(object).append(tweenLocalY(doomed.transform(), 1, 0.5f)).append(linear(x, 1, 0.5f));
    destroy(doomed);
    runSeconds(1);
    own.complete();
    EXPECT_EQ(x, 1);
    EXPECT_LT(y, 0.1f);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, FailuresAreReportedOnceAndSpareTheRest) {
    // The setter would throw on every frame. A single report shows that the tween is given up
    // after its first failure.
    tweenFloat(object, 0, 1, 1, [](float) { throw core::Error("bad setter"); });
    // Callbacks add up instead of replacing each other, and one that throws does not hold back the
    // next.
    linear(x, 1, 0.1f).onComplete([] { throw core::Error("bad callback"); }).onComplete(note("next"));
    runSeconds(1);
    EXPECT_EQ(console.take("bad setter"), 1);
    EXPECT_EQ(console.take("bad callback"), 1);
    EXPECT_THAT(notes, ElementsAre("next"));

    const Sequence inner = sequence(object);
    const Sequence outer = sequence(object).append(inner);
    // Appending the outer sequence to its own step would form a circle. A sequence that already
    // has a parent cannot be given a second one either.
    EXPECT_THROW(inner.append(outer), core::InvalidOperationError);
    EXPECT_THROW(sequence(object).append(inner), core::InvalidOperationError);
}

}  // namespace
}  // namespace engine
