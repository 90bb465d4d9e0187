#pragma once

#include <string>

#include "engine/scene/component.h"
#include "legacy_app/common/legacy_app.h"

namespace Tavo::Plimsy {

/// The root of a full-screen view: it marks itself as open in the app state, and tells the bus of its closing.
class UIView : public Component {
public:
    static constexpr std::string_view TemplateFolder = "Legacy/Views/";

    static void Describe(Type<UIView>& type);
    /// Shows the template of that name as a view of that mode. Unset when there is none.
    static Ref<UIView> Open(std::string_view viewName, VornAppUIViewMode mode);

    // What the views' buttons do.
    void Close();
    void AcceptNewPack();
    void ChooseLanguage(const std::string& language);
    void QuitApp();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void MarkOpen(bool open);

    VornAppUIViewMode mode = VornAppUIViewMode::SceneObjectView;
    bool isOpen = false;
};

/// Opens the information view at a press on any collider below it.
class InfoViewOpener : public Component {
    void EachFrame() override;
};

/// Reserved for buttons that open views; it has no members.
class UIViewOpenerButton {};

}  // namespace Tavo::Plimsy
