/*
 * Builds the flying chest and the countdown chest out of nodes and hands the parts that change to
 * their ChestFlying and CountdownChest components. The flying chest moves by looping clips on
 * nested nodes, so that drifting, bobbing and flapping add up without sharing an Animator.
 */
#include "content/chests/chests.h"

#include "content/hud/menu_button.h"
#include "content/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/graphics/canvas_group.h"
#include "prizes/chests/chest_flying.h"
#include "prizes/chests/countdown_chest.h"

namespace vidovaro::content {
namespace {

/// Above the village, beneath every page.
constexpr int kFlyingChestOrder = -5;

// The clip has to be named "Loop" as well, since m_defaultClip refers to it by that name.
void Loop(Parent target, AnimationClip clip) {
    auto& animator = target->Add<Animator>();
    animator.m_defaultClip = "Loop";
    animator.AddClip(std::move(clip));
}

/// `side` is 1 for the right wing and -1 for the left.
void AddWing(Parent chest, float side) {
    // The shoulder carries the mirroring: with side -1 it sits at x = -58 with a horizontal scale
    // of -1, which turns the wing's swing around too, so one picture and one clip serve both
    // sides.
    Node& shoulder = Group(chest, "Shoulder", At(side * 58, 0)).SetScale({side, 1});
    Node& wing =
        Picture(shoulder, "Wing", "chests/wing", At(0, 0, 130, 110)).Owner().SetPivot({0.05f, 0.25f});
    Loop(wing, AnimationClip::Loop("Loop", 0.55f).Swing("", 22));
}

}  // namespace

ChestFlying& AddFlyingChest(Node& village) {
    auto& chest = Group(village, "FlyingChest").Add<ChestFlying>();
    OwnLayer(chest, kFlyingChestOrder);
    Node& flight = Group(chest, "Flight", Top(-170, 520));
    Loop(flight, AnimationClip::Loop("Loop", 16).Bob("", {340, 0}));
    chest.m_flyingPPObj = flight;

    const ButtonParts button = PictureButton(flight, "FlyingChestButton", {}, At(0, 0, 220, 190));
    button.button.onClick = [&chest] { chest.OnClicked(); };
    PopIn(button);
    Node& body = Group(button.face, "Body");
    Loop(body, AnimationClip::Loop("Loop", 2.2f).Bob("", {0, 26}));
    AddWing(body, -1);
    AddWing(body, 1);
    Picture(body, "chests/pearl_chest", At(0, 0, 180));
    // Hangs beneath the chest, clear of the news strip under the village's name.
    chest.m_prizeText = Counter(body, "Prize", "icons/pearl", At(0, -122, 230, 66)).label;
    Picture(Picture(body, "kit/round_blue", At(74, -62, 78)), "kit/video", At(0, 4, 50));
    return chest;
}

CountdownChest& AddCountdownChest(Node& column) {
    auto& chest = Group(column, "CountdownChest", At(0, 0)).Add<CountdownChest>();
    // A sibling of the button, not a part of m_holder, so this dimmed plate does not depend on the
    // button being there.
    Node& waiting = Picture(chest, "Waiting", "menu/plate", Fill()).Owner();
    waiting.Add<CanvasGroup>().alpha = 0.55f;
    Picture(waiting, "menu/chest", At(0, 9, 88)).color = palette::kPurple;

    const auto button = SideButton(chest.Owner(), "CountDownButton", "menu/chest", {});
    Badge(button.face, "Badge", Verbatim("!"), TopRight(12, 12, 54));
    Wiggle(PopIn(button));
    chest.m_holder = button.node;
    // Attached to the chest instead of the button, which keeps the time outside m_holder too.
    chest.m_timerText = Label(chest, "TimerText", {}, Heading(32).OneLine(), BottomBand(4, 48));
    return chest;
}

}  // namespace vidovaro::content
