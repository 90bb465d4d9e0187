#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Tavo {

/// The picture on a button of the debug console.
enum class DebugIcon { None, Action, Delete, Share };

/// One row of a console page, or a section of rows. The console shows a change in its next frame.
struct DebugNode {
    enum class Kind { Section, Button, TextField, Switch };
    using Handler = std::function<void(DebugNode&)>;

    Ref<DebugNode> AddSection(std::string title);
    Ref<DebugNode> AddButton(std::string title, Action onPressed, DebugIcon picture = DebugIcon::None);
    /// `onChanged` is called when an edit is complete. Without it the field is read-only.
    Ref<DebugNode> AddTextField(std::string title, std::string value, Handler onChanged = {});
    Ref<DebugNode> AddSwitch(std::string title, bool value, Handler onChanged);
    /// Harmless for what is no child.
    void Remove(const Ref<DebugNode>& child);

    Kind kind = Kind::Section;
    std::string label;
    DebugIcon icon = DebugIcon::None;
    std::string text;
    bool isOn = false;
    bool collapsed = false;
    /// Called for a press, a completed edit or a flip.
    Handler onUsed;
    std::vector<Ref<DebugNode>> children;
};

/// A page of the debug console.
class DebugPage {
public:
    explicit DebugPage(std::string pageTitle) : title(std::move(pageTitle)) {}
    DebugPage(const DebugPage&) = delete;
    DebugPage& operator=(const DebugPage&) = delete;
    virtual ~DebugPage() = default;

    /// Runs each time before the page comes into view.
    virtual void OnPrepareToShow() {}

    std::string title;
    DebugNode rows;
    /// Holds the buttons beside the title.
    DebugNode actions;
};

}  // namespace Tavo
