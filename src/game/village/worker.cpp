/*
 * Moves a figure along a street by frame time and lets reactions interrupt the stroll. While
 * m_isWalking is set, OnFrame does the moving; a reaction clears it and takes over as a routine.
 * Both kinds of reaction end in Hold, which calls Walk to start again with a new speed, direction
 * and turning point.
 */
#include "game/village/worker.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace vidovaro {

namespace {

constexpr float kHalfStreet = 300;
constexpr float kCrossFadeSeconds = 0.1f;
constexpr float kEmoteChance = 0.35f;
constexpr float kFleeSpeedFactor = 3.5f;

}  // namespace

void Worker::Walk() {
    if (m_isWalking) return;
    m_isWalking = true;
    m_walkSpeed = CosmeticRng().Float(100, 200);
    m_changeDirOffset = CosmeticRng().Float(0, 30);
    // At the end of the street this may point outwards; OnFrame then turns the figure round on its
    // next frame.
    m_walkDir = CosmeticRng().Value() < 0.5f ? 1 : -1;
    m_animation->CrossFade(GetWalkAnim(), kCrossFadeSeconds);
}

void Worker::ChangeWalkDir() {
    m_walkDir = -m_walkDir;
    m_animation->CrossFade(GetWalkAnim(), kCrossFadeSeconds);
    if (CosmeticRng().Value() < kEmoteChance) Emoj();
}

void Worker::Emoj() {
    const std::string_view clip = CosmeticRng().Pick(kHappyClips);
    React(Hold(clip, CosmeticRng().Float(0.5f, 1)));
}

void Worker::Fun() {
    const std::string_view clip = CosmeticRng().Pick(kHappyClips);
    React(Hold(clip, CosmeticRng().Float(2, 2.75f)));
}

void Worker::Sad(float delayTimer) {
    React(Hold(kSadClip, delayTimer + CosmeticRng().Float(2, 2.75f)));
}

void Worker::Scare() {
    React(Flee());
}

void Worker::OnFrame() {
    if (!m_isWalking) return;
    Advance(m_walkSpeed);
    if (IsAtEndOfStreet()) ChangeWalkDir();
}

void Worker::React(Routine reaction) {
    // A reaction still running would otherwise call Walk in the middle of the new one.
    StopAllRoutines();
    // Keeps OnFrame from moving the figure as well, and lets the Walk at the end of Hold take
    // effect, as it returns early for a walking figure.
    m_isWalking = false;
    StartRoutine(std::move(reaction));
}

Routine Worker::Hold(std::string_view clip, float seconds) {
    m_animation->CrossFade(clip, kCrossFadeSeconds);
    co_await Seconds(seconds);
    Walk();
}

Routine Worker::Flee() {
    m_animation->CrossFade(GetWalkAnim(), kCrossFadeSeconds);
    while (!IsAtEndOfStreet()) {
        Advance(m_walkSpeed * kFleeSpeedFactor);
        co_await NextFrame();
    }
    // Walk draws a new direction after the hold, so this one counts only if another scare comes
    // first: the figure then runs to the opposite end.
    m_walkDir = -m_walkDir;
    co_await Hold(kSadClip, CosmeticRng().Float(2, 3.5f));
}

void Worker::Advance(float speed) {
    Owner().SetX(Owner().Position().x + m_walkDir * speed * Time::Delta());
}

bool Worker::IsAtEndOfStreet() const {
    // Multiplying by the direction lets one test serve both ends. With an offset of 20 the figure
    // turns beyond 280 on the way right and beyond -280 on the way left, and once turned it no
    // longer counts as being at the end.
    return Owner().Position().x * m_walkDir + m_changeDirOffset > kHalfStreet;
}

}  // namespace vidovaro
