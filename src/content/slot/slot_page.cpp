/*
 * Builds the slot machine page on one cabinet picture, with nearly every part placed from the
 * cabinet's bottom edge. Reels, glass, lights, crest and controls are added from back to front,
 * since later nodes cover earlier ones. AddSlotPage then ties the logic together: the page knows
 * the machine and the spin button, and the machine and its chip handler know each other.
 */
#include "content/slot/slot_page.h"

#include <array>

#include "content/hud/menu_button.h"
#include "content/kit/kit.h"
#include "content/popups/collect_parts.h"
#include "content/slot/reel.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "game/chips/chip_handler.h"
#include "game/slot/slot_machine.h"
#include "game/slot/spin_button_handler.h"
#include "game/slot/spin_slot_entity.h"
#include "game/slot/ui_slot_machine.h"
#include "prizes/collect/ui_give_pp_handler.h"

namespace vidovaro::content {
namespace {

// Heights above the bottom of the cabinet, and widths, as its picture has them.
constexpr float kPayLine = 500;
constexpr float kDeck = 264;
constexpr float kConsole = 100;
constexpr float kReelPitch = 255;
/// The sockets of the left half, from the bottom up.
constexpr std::array<Vec2, 9> kSockets{{{-424, 350},
                                        {-424, 420},
                                        {-424, 490},
                                        {-424, 560},
                                        {-424, 630},
                                        {-410, 694},
                                        {-350, 720},
                                        {-280, 720},
                                        {-210, 720}}};

/// Three sets of bulbs that light in turn, so that the light runs up both sides.
void AddLights(Node& cabinet) {
    constexpr int kSets = 3;
    constexpr float kBeat = 0.3f;
    Node& lights = Group(cabinet, "Lights");
    auto chase = AnimationClip::Loop("Chase", kSets * kBeat);
    for (int set = 0; set < kSets; ++set) {
        Node& bulbs = Group(lights, Format("Set{0}", set));
        // Steps through the sockets by threes: set 0 takes 0, 3 and 6, set 1 takes 1, 4 and 7, set
        // 2 takes 2, 5 and 8. Each socket is mirrored to the right half by negating x, so a set
        // has six bulbs.
        for (auto i = static_cast<std::size_t>(set); i < kSockets.size(); i += kSets) {
            Picture(bulbs, "slot/bulb", Bottom(kSockets[i].x, kSockets[i].y));
            Picture(bulbs, "slot/bulb", Bottom(-kSockets[i].x, kSockets[i].y));
        }
        Keyframes<float> alphas;
        // Runs one beat past the last set, so that the clip ends on the values it began with and
        // loops without a jump. Set 0 gets 1, 0.1, 0.1, 1 at 0, 0.3, 0.6 and 0.9 seconds.
        for (int beat = 0; beat <= kSets; ++beat)
            alphas.push_back({kBeat * static_cast<float>(beat), beat % kSets == set ? 1.0f : 0.1f});
        // The clip finds the bulbs by node name, so each set needs a name of its own under Lights.
        chase.Fade(bulbs.Name(), alphas);
    }
    lights.Add<Animator>().AddClip(std::move(chase)).m_defaultClip = "Chase";
}

Node& SpinFace(Node& button, std::string name, const char* sprite, const Words& title, const Words& hint,
               float sunk) {
    Node& face = Picture(button, std::move(name), sprite, At(0, 0)).Owner();
    // Sunk moves both texts down with the pressed picture: at 24 the title goes from 32 to 8 and
    // the hint from -32 to -56.
    Label(face, title, Heading(84).OneLine(), At(0, 32 - sunk, 400, 110));
    Label(face, hint, Heading(30).OneLine(), At(0, -32 - sunk, 400, 42));
    return face;
}

SpinButtonHandler& SpinButton(Node& cabinet) {
    Node& node = Group(cabinet, "SpinButton", Bottom(0, kConsole + 8, 480, 186));
    auto& handler = node.Add<SpinButtonHandler>();
    handler.m_spinImage =
        SpinFace(node, "Up", "slot/spin_button", "MENU_SPIN_TEXT", "MENU_HOLD_FOR_AUTO_TEXT", 0);
    // Despite its name, m_spinButton holds the pressed face and not the part that takes touches.
    // All three faces lie on the same spot, and the handler gets each one to switch between them.
    handler.m_spinButton =
        SpinFace(node, "Down", "slot/spin_button_down", "MENU_SPIN_TEXT", "MENU_HOLD_FOR_AUTO_TEXT", 24);
    handler.m_stopButton =
        SpinFace(node, "Stop", "slot/stop_button", "MENU_STOP_SPIN_TEXT", "MENU_AUTO_SPIN_TEXT", 24);
    // The shared parent takes the touches, so a press that swaps the faces still gets its release.
    Button& button = Clickable(node);
    // Capturing the reference binds to the component itself, which outlives this call and sits on
    // the same node as the button.
    button.onPress = [&handler] { handler.OnDown(); };
    button.onRelease = [&handler] { handler.OnUp(); };
    return handler;
}

ChipHandler& Chips(Node& cabinet) {
    // Chips set out from the handler's place, which is the middle of the pay line.
    auto& chips = Group(cabinet, "Chips", Bottom(0, kPayLine)).Add<ChipHandler>();
    const CounterParts count = FramedCounter(cabinet, "ChipCount", "icons/chip", Bottom(14, kDeck, 470, 84));
    chips.m_extraChipText = count.label;
    // Chips that are given fly to the icon of the counter, so the counter has to be made first.
    chips.m_giveChipsHandler = FlyingIconsTo(count.icon, "icons/chip");

    Node& gift = Group(cabinet, "FreeChips", Bottom(384, kConsole, 210, 170));
    Picture(gift, "icons/chips", At(-46, 34, 104));
    // Built from the handler's own constant, so the label follows when the number of chips
    // changes.
    Label(gift, Verbatim(Format("+{0}", ChipHandler::CHIP_ADD)), Amount(50), At(54, 30, 100, 66));
    const MeterParts clock = Meter(gift, "Clock", At(0, -42, 210, 52), MeterTone::Blue);
    chips.m_chipMeter = clock.fill;
    chips.m_defaultChipText = clock.label;
    return chips;
}

}  // namespace

void AddSlotPage(Node& pages) {
    auto& page = Page<UISlotMachine>(pages, Backing::None);
    Node& cabinet = Picture(page, "Cabinet", "slot/cabinet", Bottom(0, 400)).Owner();
    auto& machine = cabinet.Add<SlotMachine>();
    machine.m_Holder = cabinet;
    machine.m_machineList = SlotMachineList::Bundled();
    // Reels go into m_slots from left to right. They are 250 wide and 255 apart, which leaves 5
    // between them.
    for (const float x : {-kReelPitch, 0.0f, kReelPitch})
        machine.m_slots.emplace_back(Reel(cabinet, Bottom(x, kPayLine, 250, 360)));
    Picture(cabinet, "slot/glass", Bottom(0, kPayLine));
    AddLights(cabinet);
    Picture(cabinet, "slot/crest", Bottom(0, 742));

    MenuButton(cabinet, "UpgradeButton", "menu/upgrade", "MENU_BUILD_BUTTON_TEXT",
               Bottom(-384, kConsole + 12, 160));
    page.m_spinButtonHandler = SpinButton(cabinet);
    page.m_slotMachine = machine;
    machine.m_chipHandler = Chips(cabinet);
    // The handler needs the way back to its machine, and this line goes through m_chipHandler, so
    // the assignment above must come first.
    machine.m_chipHandler->m_owned = machine;
}

}  // namespace vidovaro::content
