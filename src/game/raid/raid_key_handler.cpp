#include "game/raid/raid_key_handler.h"

#include "engine/graphics/image.h"

namespace vidovaro {

namespace {

Routine SwellAndFade(Handle<Image> key) {
    for (float t = 0; t <= 1; t += Time::Delta()) {
        key->color.a = 1 - Clamp01((t - 0.5f) * 2);
        key->Owner().SetScale(1 + 3 * t * t);
        co_await NextFrame();
    }
    key->Owner().SetActive(false);
}

}  // namespace

void RaidKeyHandler::ShowAll() {
    StopAllRoutines();
    m_keyNumber = kKeys;
    for (Image* key : m_keys) {
        key->color = kWhite;
        key->Owner().SetScale(1).SetActive(true);
    }
}

void RaidKeyHandler::HideNextKey() {
    if (IsEmpty()) return;
    --m_keyNumber;
    StartRoutine(SwellAndFade(GetLastKey()));
}

Image* RaidKeyHandler::GetLastKey() const {
    const auto last = std::find_if(m_keys.rbegin(), m_keys.rend(),
                                   [](const Image* key) { return key->Owner().IsActive(); });
    return last == m_keys.rend() ? nullptr : last->Get();
}

}  // namespace vidovaro
