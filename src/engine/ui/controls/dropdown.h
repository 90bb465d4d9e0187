#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/selectable.h"

namespace Tavo {

class RichText;

/// Shows one of several options, and on a click a list of all to choose from. The list takes its look from the label.
class Dropdown : public Selectable {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    /// Chooses the first, without notice.
    void SetOptions(std::vector<std::string> value);

    /// The position of the chosen option.
    int Value() const { return chosen; }
    /// Kept within the options. Raises `OnValueChanged` for a real change.
    void SetValue(int position);

    bool IsOpen() const { return static_cast<bool>(list); }

    void WhenClicked(const PointerEvent& event) override;

    EventList<int> OnValueChanged;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ShowChoice();
    void Open();
    void AddRow(int position, RectTransform& rows);
    void Close();

    Ref<RichText> label;
    std::vector<std::string> options;
    int chosen = 0;
    Color listColor = Colors::White;
    Color chosenColor{0.8f, 0.88f, 1};

    Ref<SceneObject> list;
};

}  // namespace Tavo
