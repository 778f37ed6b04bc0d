#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/event_system.h"

namespace vidovaro {

class Text;

/// Hides its node when it is meant for another platform.
class ZupPlatform : public Component {
public:
    enum class OS { Invalid, iOS, Android };

    OS m_osType = OS::Invalid;

protected:
    void OnCreate() override;
};

/// A frame-rate label. It hides itself when created; activate its node again to see it.
class ZupFPS : public Component {
public:
    Handle<Text> fpsText;

protected:
    void OnCreate() override { Owner().SetActive(false); }
    void OnFrame() override;

private:
    float deltaTime = 0;
};

/// Questions about the node that was pressed last.
class ZupEventSysHandler : public Component {
public:
    static inline Handle<ZupEventSysHandler> I;

    static EventSystem& GetCurrentEventSys() { return EventSystem::Current(); }
    static Node* GetClickedObj() { return GetCurrentEventSys().Selected(); }
    static bool IsDoNotClickedAnyObject() { return !GetClickedObj(); }
    static bool IsClickedOn(const Node& node) { return GetClickedObj() == &node; }
    static bool IsClickedOnObjectName(std::string_view name);
    static void ResetMe() { GetCurrentEventSys().Select(nullptr); }

    /// The node carries a T.
    template <class T>
    static bool IsClickedOnObjectType() {
        return GetClickedObj() && GetClickedObj()->Get<T>();
    }

protected:
    void OnCreate() override { I = this; }
};

class ZupChangeFont : public Component {
public:
    Font m_newFont = Font::Rounded;

    /// Gives the font to every text in the scene, hidden ones included.
    void ChangeFont() const;
};

/// All texts are rich texts.
using ZupChangeRichFont = ZupChangeFont;

}  // namespace vidovaro
