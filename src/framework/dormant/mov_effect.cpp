/*
 * Runs a list of effect stages as one sequence that its owner advances by calling OnUpdate once a
 * frame. Play clears the last run through Stop and sets a delay, which OnUpdate counts down before
 * it steps the stages. Each stage gets the sequence itself in its step. Triggers passed to Report
 * stay in one list until IsTriggerActivated removes them or Stop clears them all.
 */
#include "framework/dormant/mov_effect.h"

namespace vidovaro {

void MovEffect::OnCreate() {
    for (const auto& stage : m_spellHelpers) {
        stage->SetUp();
        // Markers already set on a stage are kept; the others fall back on children of this node,
        // which several stages may then share.
        if (!stage->m_startMarker) stage->m_startMarker = Owner().FindChild("StartPos");
        if (!stage->m_endMarker) stage->m_endMarker = Owner().FindChild("EndPos");
        if (!stage->m_lookAtMarker) stage->m_lookAtMarker = Owner().FindChild("LookPos");
    }
}

void MovEffect::Play(float delayTimer) {
    // Stop has to come first: it sets the finished flag and deactivates the node, so after the
    // lines below it would cancel the new run.
    Stop();
    m_bFinished = false;
    m_time = 0;
    m_fDelayTime = delayTimer;
    Owner().SetActive(true);
}

bool MovEffect::OnUpdate() {
    if (!IsPlaying()) return true;
    if (m_fDelayTime > 0) {
        // The frame that uses up the delay does not step the stages. With a delay of 0.1 and
        // frames of 0.06 the rest goes to 0.04, then -0.02, and the stages start on the third
        // call; the overshoot is dropped.
        m_fDelayTime -= Time::Delta();
        return false;
    }
    Owner().SetActive(true);
    m_time += Time::Delta();
    bool allFinished = true;
    // `&=` steps every stage even after one has answered false, where `&&` would hold up the later
    // ones. An empty list leaves the result true, so the sequence finishes on its first step.
    for (const auto& stage : m_spellHelpers) allFinished &= stage->OnUpdate(*this);
    m_bFinished = allFinished;
    // The frame that finishes the sequence still answers false; the next call answers true.
    return false;
}

void MovEffect::Stop() {
    m_paused = m_bTriggered = false;
    m_bFinished = true;
    m_activatedTriggers.clear();
    for (const auto& stage : m_spellHelpers) stage->Stop();
    Owner().SetActive(false);
}

void MovEffect::Report(const EffectTrigger& trigger) {
    m_activatedTriggers.push_back(trigger);
    m_bTriggered = true;
}

bool MovEffect::IsTriggerActivated(int nIndex, bool bRemove) {
    const auto found = std::ranges::find(m_activatedTriggers, nIndex, &EffectTrigger::m_effectID);
    if (found == m_activatedTriggers.end()) return false;
    // One match is removed at a time, so an index reported twice answers true twice. m_bTriggered
    // stays set even when the list becomes empty.
    if (bRemove) m_activatedTriggers.erase(found);
    return true;
}

EffectHelper* MovEffect::GetEffectHelperByIndex(int index) const {
    const bool isInside = index >= 0 && index < std::ssize(m_spellHelpers);
    return isInside ? m_spellHelpers[static_cast<std::size_t>(index)].Get() : nullptr;
}

EffectHelper* MovEffect::GetEffectHelperByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_spellHelpers, [name](const auto& stage) { return stage->m_name == name; });
    return found != m_spellHelpers.end() ? found->Get() : nullptr;
}

void MovEffect::SetFromToPos(Vec2 fromPos, Vec2 toPos) {
    for (const auto& stage : m_spellHelpers) stage->SetFromToPos(fromPos, toPos);
}

void MovEffect::SetFromPos(Vec2 fromPos) {
    for (const auto& stage : m_spellHelpers) stage->SetFromPos(fromPos);
}

void MovEffect::SetToPos(Vec2 toPos) {
    for (const auto& stage : m_spellHelpers) stage->SetToPos(toPos);
}

void MovEffect::HideTestNodes() {
    for (const auto& stage : m_spellHelpers) stage->HideMarkers();
}

void MovEffect::Unload(Handle<MovEffect>& effect) {
    if (effect) effect->Owner().Destroy();
    effect = nullptr;
}

}  // namespace vidovaro
