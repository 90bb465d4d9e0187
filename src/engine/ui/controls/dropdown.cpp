/*
 * Builds the option list anew at each opening and destroys it on closing. A click leads to `Open`,
 * which puts a shade, a clipped scroll view and one row per option on the outermost canvas. A
 * click on a row closes the list and then sets the value, while one on the shade only closes it.
 * `list` is the sole mark of being open, so whatever changes the options or disables the control
 * goes through `Close`.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_text.h"

namespace Tavo {
namespace {

// With 10 options the window is seven rows high, and the other three are reached by scrolling.
constexpr size_t MostRowsShown = 7;
constexpr Color Shade{0, 0, 0, 0.25f};

Image& AddPanel(const char* name, Transform& parent, const Rect& area, Color color) {
    const Ref<Image> image = SceneObject::Create(name, parent)->AddComponent<Image>();
    image->rectTransform().SetRectInParent(area);
    image->SetColor(color);
    return *image;
}

/// The rectangle of `inner` in the space of `outer`.
Rect RectWithin(const RectTransform& inner, const Transform& outer) {
    // Two opposite corners describe the rectangle only while neither space is turned against the
    // other.
    const std::array<Vector3, 4> corners = inner.WorldCorners();
    return Rect::FromMinMax(outer.InverseTransformPoint(corners[0]), outer.InverseTransformPoint(corners[2]));
}

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("label", &Dropdown::label)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::chosen)
        .Field("listColor", &Dropdown::listColor)
        .Field("chosenColor", &Dropdown::chosenColor)
        .Field("OnValueChanged", &Dropdown::OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> value) {
    // Open rows hold positions in the old options, so they go first.
    Close();
    options = std::move(value);
    chosen = 0;
    ShowChoice();
}

void Dropdown::SetValue(int position) {
    // The signed cast matters without options: the size less one is then -1, which the outer `max`
    // lifts to 0.
    position = std::max(0, std::min(position, static_cast<int>(options.size()) - 1));
    if (std::exchange(chosen, position) == position) return;
    ShowChoice();
    OnValueChanged(position);
}

void Dropdown::WhenClicked(const PointerEvent&) {
    // `Open` takes the canvas and the look from the label, so there is no list without one.
    if (IsInteractable() && label && !options.empty() && !list) Open();
}

void Dropdown::WhenEnabled() {
    Selectable::WhenEnabled();
    // Content fills `chosen` and `options` directly, past `SetValue`, so the label is brought in
    // line here.
    ShowChoice();
}

void Dropdown::WhenDisabled() {
    Selectable::WhenDisabled();
    // The list hangs on the canvas and not below this object, so it would stay behind.
    Close();
}

void Dropdown::ShowChoice() {
    // A value from content may lie outside the options; the label is then empty.
    if (label) label->SetText(chosen >= 0 && chosen < std::ssize(options) ? options[chosen] : "");
}

// The list is the outermost canvas's last child, so that it lies over everything and nothing cuts it.
void Dropdown::Open() {
    const Canvas& canvas = label->GetCanvas()->Root();
    const Rect screen = canvas.rectTransform().LocalRect();
    const Rect own = RectWithin(rectTransform(), canvas.transform());

    list = AddPanel("Dropdown list", canvas.transform(), screen, Shade).sceneObject();
    list->AddComponent<LayoutElement>()->ignoreLayout = true;
    // The nearest raycaster above a graphic decides, so the list brings its own and does not
    // depend on the canvas having one.
    list->AddComponent<UiRaycaster>();
    list->AddComponent<Button>()->OnClick.Subscribe(this, &Dropdown::Close);

    const float height = own.height * static_cast<float>(std::min(options.size(), MostRowsShown));
    // Hangs below the control, but is lifted to stay on the canvas: with a bottom edge at -250,
    // 210 units of rows and the canvas ending at -300, it starts at -300 instead of -460 and
    // covers the control.
    const Rect window{own.x, std::max(own.y - height, screen.y), own.width, height};
    Image& view = AddPanel("View", list->transform(), window, listColor);
    view.sceneObject().AddComponent<RectClip>();

    Rect allRows = view.rectTransform().LocalRect();
    // The rows share the view's top edge and reach out below it: 10 rows of 30 in a view of 210
    // leave 90 to scroll.
    allRows.SetYMin(allRows.YMax() - own.height * static_cast<float>(options.size()));
    const Ref<ScrollView> scroll = view.sceneObject().AddComponent<ScrollView>();
    scroll->horizontal = false;
    scroll->content = AddPanel("Rows", view.transform(), allRows, Colors::Clear).rectTransform();
    for (int position = 0; position < std::ssize(options); ++position) AddRow(position, *scroll->content);
}

void Dropdown::AddRow(int position, RectTransform& rows) {
    Rect area = rows.LocalRect();
    area.height /= static_cast<float>(options.size());
    // Counts down from the top: with the top at 45 and rows of 30, position 0 starts at 15 and
    // position 1 at -15.
    area.y = rows.LocalRect().YMax() - area.height * static_cast<float>(position + 1);
    Image& row = AddPanel("Row", rows.transform(), area, position == chosen ? chosenColor : Colors::Clear);
    row.sceneObject().AddComponent<Button>()->OnClick.Subscribe(this, [this, position] {
        // Closed first, so that listeners of `OnValueChanged` already find `IsOpen` false.
        Close();
        SetValue(position);
    });

    const Ref<RichText> text = SceneObject::Create("Label", row.transform())->AddComponent<RichText>();
    text->rectTransform().SetRectInParent(RectWithin(label->rectTransform(), transform()));
    text->Style() = label->Style();
    text->SetColor(label->GetColor());
    text->SetText(options[position]);
}

void Dropdown::Close() { Destroy(std::exchange(list, nullptr)); }

}  // namespace Tavo
