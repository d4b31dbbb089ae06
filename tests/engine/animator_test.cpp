/*
 * Checks how Animator bindings turn parameters into alpha, scale and offset, and how a
 * ParticleBurst unfolds. The Animator tests add bindings, set a parameter, move time on with
 * Advance and read the blended result from Current. Time moves only by the amounts given to
 * Advance, so each expected number can be worked out by hand. Setting a parameter switches a
 * binding on or off at once, while the visible change may still need time.
 */
#include "engine/animator.h"

#include <gtest/gtest.h>

#include "engine/particles.h"

using engine::AnimBinding;
using engine::Animator;
using engine::Effect;

namespace {

// Half a second of transition, a one-second period and an offset of 300 are the numbers the tests
// below reckon with. Fields not set here keep their defaults, and a test overrides what it needs.
AnimBinding Binding(const char* param, Effect effect) {
    AnimBinding b;
    b.param = param;
    b.effect = effect;
    b.duration = 0.5f;
    b.period = 1;
    b.offset = {0, 300};
    b.onState = "Shown";
    b.offState = "Gone";
    return b;
}

TEST(Animator, FlashIsHiddenUntilItsParameterIsSet) {
    Animator a;
    a.bindings.push_back(Binding("Flash", Effect::Flash));
    EXPECT_EQ(a.Current().alpha, 0);
    a.SetInteger("Flash", 1);
    EXPECT_EQ(a.GetInteger("Flash"), 1);
    EXPECT_FLOAT_EQ(a.Current().alpha, 1);
    a.Advance(0.5f);  // half a period: the faintest point of the blink
    EXPECT_NEAR(a.Current().alpha, a.bindings[0].minAlpha, 1e-5);
    a.Advance(0.5f);
    EXPECT_NEAR(a.Current().alpha, 1, 1e-5);
    a.SetInteger("Flash", 0);
    EXPECT_EQ(a.Current().alpha, 0);
    EXPECT_TRUE(a.IsInState("Gone"));
}

TEST(Animator, ParametersOnlyDriveTheirOwnBindings) {
    Animator a;
    a.bindings.push_back(Binding("Param", Effect::Pulse));
    a.bindings.push_back(Binding("Flash", Effect::Flash));
    a.bindings[1].onValue = 2;  // on only for the value 2
    a.SetInteger("Param", 1);
    a.SetInteger("Flash", 1);
    EXPECT_TRUE(a.bindings[0].on);
    EXPECT_FALSE(a.bindings[1].on);
    a.SetInteger("Flash", 2);
    EXPECT_TRUE(a.bindings[1].on);
    EXPECT_EQ(a.GetInteger("Unknown"), 0);
    a.Advance(0.5f);  // the pulse peaks half way through its period
    EXPECT_NEAR(a.Current().scale, 1 + a.bindings[0].amount, 1e-5);
}

TEST(Animator, SlidesEaseBetweenRestAndOffset) {
    Animator a;
    a.bindings.push_back(Binding("Param", Effect::SlideIn));
    EXPECT_EQ(a.Current().offset.y, 300);  // off: out of view
    a.SetInteger("Param", 1);
    EXPECT_EQ(a.Current().offset.y, 300);  // starts where it was
    // Half of the 0.5 s transition: smooth step gives 3 * 0.25 - 2 * 0.125 = 0.5, so half of 300
    // is left.
    a.Advance(0.25f);
    EXPECT_NEAR(a.Current().offset.y, 150, 1e-3);  // half way at half the time (smooth step)
    // 0.75 s in total overshoots the transition, and the offset must stop at exactly 0.
    a.Advance(0.5f);
    EXPECT_EQ(a.Current().offset.y, 0);
    EXPECT_TRUE(a.IsInState("Shown"));

    Animator out;
    out.bindings.push_back(Binding("Param", Effect::SlideOut));
    EXPECT_EQ(out.Current().offset.y, 0);
    out.SetInteger("Param", 1);
    out.Advance(1);
    EXPECT_EQ(out.Current().offset.y, 300);
}

TEST(Animator, PlayJumpsToTheEndOfANamedState) {
    Animator a;
    a.bindings.push_back(Binding("Param", Effect::SlideOut));
    a.SetInteger("Param", 1);
    // Play takes a state name, not a parameter, and has to finish the slide that SetInteger has
    // just begun.
    EXPECT_TRUE(a.Play("Shown"));
    EXPECT_EQ(a.Current().offset.y, 300);  // no transition
    EXPECT_FALSE(a.Play("NoSuchState"));
}

TEST(Animator, TriggerShowsForItsHoldTimeThenFades) {
    Animator a;
    AnimBinding b = Binding("Trig", Effect::FadeIn);
    b.trigger = true;
    b.hold = 1;
    b.duration = 0.2f;
    a.bindings.push_back(b);
    EXPECT_EQ(a.Current().alpha, 0);
    a.SetInteger("Trig", 1);  // an integer of the same name does not fire a trigger
    EXPECT_FALSE(a.bindings[0].on);
    a.SetTrigger("Trig");
    a.Advance(0.2f);
    EXPECT_FLOAT_EQ(a.Current().alpha, 1);
    // 1.1 s after the trigger. The hold of 1 s therefore runs from the trigger itself; counted
    // from the end of the fade-in, only 0.9 s would have passed and the binding would still be on.
    a.Advance(0.9f);  // past the hold: fading out
    EXPECT_FALSE(a.bindings[0].on);
    a.Advance(0.3f);
    EXPECT_EQ(a.Current().alpha, 0);
}

TEST(ParticleBurst, SameBurstSameParticlesAndGoneAfterItsTime) {
    engine::ParticleBurst p;
    p.count = 10;
    p.duration = 0.5f;
    p.lifetime = 1;
    EXPECT_TRUE(p.Live().empty());
    // 10 * 0.24 / 0.5 is 4.8, which must show as five particles. With a lifetime of 1 s none of
    // them has gone yet.
    p.Advance(0.24f);  // starts by itself; half the particles are out
    const auto live = p.Live();
    EXPECT_EQ(live.size(), 5u);

    engine::ParticleBurst q;
    q.count = 10;
    q.duration = 0.5f;
    q.lifetime = 1;
    q.Advance(0.24f);
    ASSERT_EQ(q.Live().size(), live.size());
    // A second object with the same settings must give identical positions, so they cannot depend
    // on what another burst did before.
    EXPECT_EQ(q.Live()[3].position, live[3].position);
    EXPECT_FLOAT_EQ(p.TotalTime(), 1.5f);
    // 1.54 s in total, just past the 0.5 s of emission plus the 1 s that the last particle lives.
    p.Advance(1.3f);
    EXPECT_FALSE(p.Playing());
    EXPECT_TRUE(p.Live().empty());
}

}  // namespace
