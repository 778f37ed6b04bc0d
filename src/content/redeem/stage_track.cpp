/*
 * Draws the progress of an order as a row of dots joined by lines. StepsOf picks the steps for a
 * wallet, one AddStageTrack passes them to the other, and that one gives each step an equal cell.
 * The Ahead dot shows from the start; the Passed and Present dots and the green line start hidden
 * and go into m_steps for the track to switch.
 */
#include "content/redeem/stage_track.h"

#include "content/kit/kit.h"
#include "framework/localisation/localizer.h"
#include "prizes/redeem/prize.h"
#include "prizes/redeem/stage_widgets.h"

namespace vidovaro::content {
namespace {

constexpr Color kUnreached = Color::Hex(0xE3C894);
// Dots and lines share this distance from the top, so that the lines run through the dots.
constexpr float kDotDown = 38;

// The order here is the order from left to right. The normal wallet gets five steps, any other
// wallet four.
std::vector<StepLook> StepsOf(Wallet wallet) {
    using enum RedeemStage;
    const PrizeTable& table = PrizeTable::I();
    std::vector<StepLook> steps;
    if (wallet == Wallet::Normal) {
        steps = {
            {Processing, "kit/play", Localised("MENU_REDEEM_STEP_START_TEXT")},
            {OrderRequest, "kit/video", Localised("MENU_REDEEM_STEP_VIDEOS_FORMAT", table.ORDER_VIDEOS)}};
    } else {
        steps = {
            {Processing, "kit/video", Localised("MENU_REDEEM_STEP_VIDEOS_FORMAT", table.PROCESSING_VIDEOS)}};
    }
    steps.push_back({WaitingForTransfer, "kit/next", Localised("MENU_REDEEM_STEP_SEND_TEXT")});
    steps.push_back(
        {Transferring, "kit/clock", Localised("MENU_REDEEM_STEP_WAIT_FORMAT", table.TRANSFER_TIME.count())});
    steps.push_back({Delivering, "icons/gift", Localised("MENU_REDEEM_STEP_PRIZE_TEXT")});
    return steps;
}

/// A band between two fractions of the parent's width.
Place Between(float from, float to, float down, float height) {
    return {{0, -down}, {0, height}, {from, 1}, {to, 1}};
}

Node& Dot(Node& cell, std::string name, std::string_view face, std::string_view glyph, float size) {
    Image& dot = Picture(cell, std::move(name), face, Top(0, kDotDown, size));
    Picture(dot, glyph, At(0, size * 0.04f, size * 0.6f));
    return dot.Owner();
}

}  // namespace

StageTrack& AddStageTrack(Parent parent, Wallet wallet, const Place& place) {
    return AddStageTrack(parent, StepsOf(wallet), place);
}

StageTrack& AddStageTrack(Parent parent, const std::vector<StepLook>& looks, const Place& place) {
    auto& track = Group(parent, "Track", place).Add<StageTrack>();
    // Made before the cells so that the lines lie beneath the dots.
    Node& lines = Group(track, "Lines");
    const float width = 1 / static_cast<float>(looks.size());
    for (const StepLook& look : looks) {
        // The count of steps stored so far serves as the index, so the push_back must stay at the
        // end of the loop. With five steps the third cell starts at 0.4.
        const float left = width * static_cast<float>(track.m_steps.size());
        Node& cell = Group(track, "Step", {{0, 0}, {0, 0}, {left, 0}, {left + width, 1}});
        Dot(cell, "Ahead", "kit/round_purple", look.glyph, 62);
        Label(cell, Verbatim(look.caption), Body(30).OneLine(), Bottom(0, 26, 170, 40));

        StageTrack::Step step{
            .stage = look.stage,
            .passedMark = Dot(cell, "Passed", "kit/round_green", "kit/tick", 62).SetActive(false),
            .presentMark = Dot(cell, "Present", "kit/round_gold", look.glyph, 82).SetActive(false),
            .reachedLine = nullptr};
        PopIn(*step.presentMark);
        // A line runs from the middle of the previous cell to the middle of this one: with five
        // steps, the second step's goes from 0.1 to 0.3. The first step has none, so its
        // reachedLine stays null.
        if (left > 0) {
            Image& line =
                Shape(lines, "Line", kUnreached, Between(left - width / 2, left + width / 2, kDotDown, 14));
            step.reachedLine = Shape(line, "Reached", palette::kGreen, Fill()).Owner().SetActive(false);
        }
        track.m_steps.push_back(step);
    }
    return track;
}

}  // namespace vidovaro::content
