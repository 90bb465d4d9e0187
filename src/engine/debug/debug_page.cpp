/*
 * Builds the tree of rows behind a console page: each adder fills in a node of its kind, and
 * `Append` puts it last among the children and returns a reference to it for later changes.
 */
#include "engine/debug/debug_page.h"

namespace Tavo {
namespace {

Ref<DebugNode> Append(DebugNode& parent, DebugNode child) {
    return parent.children.emplace_back(New<DebugNode>(std::move(child)));
}

}  // namespace

Ref<DebugNode> DebugNode::AddSection(std::string title) { return Append(*this, {.label = std::move(title)}); }

Ref<DebugNode> DebugNode::AddButton(std::string title, Action onPressed, DebugIcon picture) {
    // `onPressed` takes no argument, so a lambda that ignores the node adapts it to `Handler`.
    return Append(*this, {.kind = Kind::Button,
                          .label = std::move(title),
                          .icon = picture,
                          .onUsed = [press = std::move(onPressed)](DebugNode&) { press(); }});
}

Ref<DebugNode> DebugNode::AddTextField(std::string title, std::string value, Handler onChanged) {
    return Append(
        *this,
        {.kind = Kind::TextField, .label = std::move(title), .text = std::move(value), .onUsed = std::move(onChanged)});
}

Ref<DebugNode> DebugNode::AddSwitch(std::string title, bool value, Handler onChanged) {
    return Append(*this,
                  {.kind = Kind::Switch, .label = std::move(title), .isOn = value, .onUsed = std::move(onChanged)});
}

// The copy matters when `child` is itself an element of `children`, which the erasing would
// overwrite while comparing.
void DebugNode::Remove(const Ref<DebugNode>& child) { std::erase(children, Ref<DebugNode>(child)); }

}  // namespace Tavo
