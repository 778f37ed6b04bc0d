/*
 * Builds the tutorial's node tree: a root with a Canvas of order 31,000 and, beneath it, one
 * handler node that holds the text bar and the hand. Each helper creates its nodes and stores them
 * in the handler's fields. The page component goes on the root last and is given the handler once
 * those fields are filled.
 */
#include "content/tutorial/tutorial_overlay.h"

#include "content/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/graphics/canvas.h"
#include "game/tutorial/tut_page.h"

namespace vidovaro::content {
namespace {

constexpr int kTutorialOrder = 31'000;
/// The fingertip in the picture of the hand.
constexpr Vec2 kFingertip{0.326f, 0.95f};

// The target names must match those that AddHand gives its pictures. The glove lands at 0.3 s and
// rests until 0.5 s, and the ripple steps into view at the same 0.3 s, so the ring seems to start
// from the touch.
AnimationClip Tap() {
    return AnimationClip::Loop("TUT", 1)
        .Move("Glove", {{0, {40, -70}}, {0.3f, {0, 0}, KeyEase::In}, {0.5f, {0, 0}}, {1, {40, -70}}})
        .Scale("Glove", {{0, 1}, {0.35f, 0.88f}, {1, 1}})
        .Scale("Ripple", {{0.3f, 0.2f}, {0.9f, 1, KeyEase::Out}})
        .Fade("Ripple", {{0, 0}, {0.3f, 0.8f, KeyEase::Step}, {0.9f, 0}});
}

AnimationClip Drag() {
    // The single key at zero keeps the ring hidden throughout, because both clips run on one
    // animator and a drag has no tap to mark.
    return AnimationClip::Loop("DRAG", 1.4f).Bob("Glove", {520, 0}).Fade("Ripple", {{0, 0}});
}

void AddHand(TUTHandler& tutorial) {
    Node& hand = Group(tutorial, "Hand", At(0, 0));
    Picture(hand, "Ripple", "kit/circle", At(0, 0, 300));
    // With the pivot on the fingertip, the glove's origin is the point of touch. It coincides with
    // the ripple's centre, and turning or scaling the glove leaves the fingertip there.
    Picture(hand, "Glove", "tutorial/hand", At(0, 0)).Owner().SetPivot(kFingertip).SetRotation(18);
    tutorial.m_handRect = hand;
    tutorial.m_animator = hand.Add<Animator>().AddClip(Tap()).AddClip(Drag());
}

void AddBar(TUTHandler& tutorial) {
    Node& bar = Picture(tutorial, "Bar", "kit/toast", Bottom(0, 170, 1000, 250)).Owner();
    // The bar's top edge lies 170 + 125 = 295 above the bottom, so an offset of -340 takes it
    // wholly off the screen.
    tutorial.m_barTUT = SlideIn(bar, {0, -340});
    tutorial.m_text = Label(bar, "HintText", {}, Heading(46), Fill(50, 80, 50, 22));
    tutorial.m_continueText = Label(bar, "MENU_TAP_TO_CONTINUE_TEXT", Note(32), BottomBand(56, 44)).Owner();
}

}  // namespace

Node& BuildTutorialOverlay(Node& scene) {
    Node& overlay = Group(scene, "Tutorial");
    overlay.Add<Canvas>(kTutorialOrder);
    auto& tutorial = Group(overlay, "Handler").Add<TUTHandler>();
    AddBar(tutorial);
    AddHand(tutorial);
    overlay.Add<TavrosiTUTPage>().m_handler = tutorial;
    return overlay;
}

}  // namespace vidovaro::content
