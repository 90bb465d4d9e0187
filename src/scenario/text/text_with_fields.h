#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/generator.h"
#include "scenario/text/object_table.h"

namespace Tavo::ToolKit {

using ScenarioLines = std::vector<std::optional<std::string>>;

/// One curve of the authoring tool.
struct CurveContainer {
    static void Describe(Type<CurveContainer>& type);
    Curve ccurve;
};

/// A stored scenario: its lines, its object table, and what the authoring tool keeps with them.
class TextWithFieldsScriptable : public DataAsset {
public:
    static void Describe(Type<TextWithFieldsScriptable>& type);

    float DisplayedLinesCount = 30;
    ScenarioLines Lines{std::nullopt};
    int CaretL = 0;
    int CaretE = 0;
    SerializableObjectArray Objects;
    std::vector<CurveContainer> Curves;
    std::vector<Color> Colors;
    std::vector<bool> Toggles;
    std::vector<float> Percentages;
};

/// The form in which scenarios were once stored inside their player.
struct TextWithFieldsOld {
    /// One curve of the authoring tool.
    struct CurveContainer {
        static void Describe(Type<CurveContainer>& type);
        Curve curve;
    };

    static void Describe(Type<TextWithFieldsOld>& type);

    ScenarioLines Lines;
    SerializableObjectArray Objects;
    std::vector<CurveContainer> Curves;
    std::vector<Color> Colors;
    std::vector<bool> Toggles;
    std::vector<float> Percentages;
};

/// A scenario asset's properties, as an editor sees them.
class ITextWithFieldsScriptable {
public:
    virtual ~ITextWithFieldsScriptable() = default;

    virtual float DisplayedLinesCount() const = 0;
    virtual void SetDisplayedLinesCount(float count) = 0;
    virtual ScenarioLines Lines() const = 0;
    virtual void SetLines(ScenarioLines lines) = 0;
    virtual int CaretL() const = 0;
    virtual void SetCaretL(int line) = 0;
    virtual int CaretE() const = 0;
    virtual void SetCaretE(int element) = 0;
    virtual SerializableObjectArray* Objects() const = 0;
    virtual void SetObjects(SerializableObjectArray objects) = 0;
    virtual std::vector<CurveContainer> Curves() const = 0;
    virtual void SetCurves(std::vector<CurveContainer> curves) = 0;
    virtual std::vector<Color> Colors() const = 0;
    virtual void SetColors(std::vector<Color> colors) = 0;
    virtual std::vector<bool> Toggles() const = 0;
    virtual void SetToggles(std::vector<bool> toggles) = 0;
    virtual std::vector<float> Percentages() const = 0;
    virtual void SetPercentages(std::vector<float> percentages) = 0;
};

/// A view of a scenario asset that also works without one, and the syntax of inline fields: `MetaStart`, a tag that
/// ends with "=", the data, `MetaEnd`.
class TextWithFields final : public ITextWithFieldsScriptable {
public:
    static constexpr std::string_view TagFold = "#fold=";
    static constexpr std::string_view TagObject = "&object=";
    static constexpr std::string_view TagCurve = "&curve=";
    static constexpr std::string_view TagColor = "&color=";
    static constexpr std::string_view TagToggle = "&toggle=";
    static constexpr std::string_view TagPercentage = "&percentage=";
    static constexpr char MetaStart = '\3';
    static constexpr char MetaEnd = '\2';

    /// The line's characters, each with the marks that attach to it, and each field as one element. The elements are
    /// views of the line.
    static Generator<std::string_view> ParseElements(std::string_view line);
    static bool IsMeta(std::string_view text);
    static bool IsTag(std::string_view text, std::string_view tag);
    /// Answers with the field's tag and leaves its data in `text`; without an "=" nothing happens.
    static std::optional<std::string_view> TagAndData(std::string_view& text);
    static std::optional<std::string_view> GetMetaData(std::string_view text);
    static std::string MakeMeta(std::string_view text);

    float DisplayedLinesCount() const override { return Get(&Stored::DisplayedLinesCount); }
    void SetDisplayedLinesCount(float count) override { Set(&Stored::DisplayedLinesCount, count); }
    ScenarioLines Lines() const override { return textWithFieldsInstance ? Code() : ScenarioLines{std::nullopt}; }
    void SetLines(ScenarioLines lines) override { Set(&Stored::Lines, std::move(lines)); }
    int CaretL() const override { return Get(&Stored::CaretL); }
    void SetCaretL(int line) override { Set(&Stored::CaretL, line); }
    int CaretE() const override { return Get(&Stored::CaretE); }
    void SetCaretE(int element) override { Set(&Stored::CaretE, element); }
    SerializableObjectArray* Objects() const override {
        return textWithFieldsInstance ? &textWithFieldsInstance->Objects : nullptr;
    }
    void SetObjects(SerializableObjectArray objects) override { Set(&Stored::Objects, std::move(objects)); }
    std::vector<CurveContainer> Curves() const override { return Get(&Stored::Curves); }
    void SetCurves(std::vector<CurveContainer> curves) override { Set(&Stored::Curves, std::move(curves)); }
    std::vector<Color> Colors() const override { return Get(&Stored::Colors); }
    void SetColors(std::vector<Color> colors) override { Set(&Stored::Colors, std::move(colors)); }
    std::vector<bool> Toggles() const override { return Get(&Stored::Toggles); }
    void SetToggles(std::vector<bool> toggles) override { Set(&Stored::Toggles, std::move(toggles)); }
    std::vector<float> Percentages() const override { return Get(&Stored::Percentages); }
    void SetPercentages(std::vector<float> percentages) override { Set(&Stored::Percentages, std::move(percentages)); }

    /// The lines; none without an asset.
    ScenarioLines Code() const { return Get(&Stored::Lines); }
    void SetCode(ScenarioLines lines) { SetLines(std::move(lines)); }

    Ref<TextWithFieldsScriptable> textWithFieldsInstance;

private:
    using Stored = TextWithFieldsScriptable;

    template <class T>
    T Get(T Stored::* field) const {
        return textWithFieldsInstance ? (*textWithFieldsInstance).*field : T();
    }
    template <class T>
    void Set(T Stored::* field, T value) {
        if (textWithFieldsInstance) (*textWithFieldsInstance).*field = std::move(value);
    }
};

}  // namespace Tavo::ToolKit
