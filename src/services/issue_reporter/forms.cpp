/*
 * Fills the reporter's forms from the controller's settings and turns the tester's input into a
 * ReportData. The login and report forms first find the controller, then fill their dropdowns and
 * subscribe to them, so the settings must be in place before a form is first shown. Dropdown
 * positions are the link to the data, so the lists behind them keep the order of the options. The
 * controller reads the chosen tester and developer from the public index fields, while the version
 * travels inside the report.
 */
#include "services/issue_reporter/forms.h"

#include "engine/core/strings.h"
#include "engine/scene/search.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/rich_text.h"
#include "services/issue_reporter/jr_controller.h"

namespace Tavo::ToolKit::JiraReporter {
namespace {

// The captions passed in come first and push the entries down: after "[Unassigned]", entry 0 lands
// at position 1.
template <class Entry>
std::vector<std::string> Captions(const std::vector<Entry>& entries, std::string Entry::* caption,
                                  std::vector<std::string> captions = {}) {
    for (const Entry& entry : entries) captions.push_back(entry.*caption);
    return captions;
}

void AppendTemplates(std::string_view table, std::vector<TemplateData>& templates) {
    const std::vector<std::string_view> lines = Strings::Split(table, '\n');
    // Row 0 is the header. Reading ends at the first line without a tab, so rows after a blank
    // line are not taken; columns past the second are ignored.
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> parts = Strings::Split(lines[line], '\t');
        if (parts.size() < 2) return;
        templates.push_back({std::string(parts[0]), std::string(parts[1])});
    }
}

}  // namespace

void UIFormBase::DoStart() { jiraReporterController = FindComponent<JrController>(); }

void LoginForm::Describe(Type<LoginForm>& type) { type.Field("ReportersDropdown", &LoginForm::ReportersDropdown); }

void LoginForm::DoStart() {
    UIFormBase::DoStart();
    UpdateTesters(JiraReporterController()->Settings.Testers);
    ReportersDropdown->OnValueChanged.Subscribe(this, [this](int position) { ReporterIndex = position; });
}

void LoginForm::UpdateTesters(const std::vector<TesterData>& testers) {
    ReportersDropdown->SetOptions(testers.empty() ? std::vector<std::string>{"[No testers]"}
                                                  : Captions(testers, &TesterData::DisplayName));
    ReportersDropdown->SetInteractable(!testers.empty());
    // In LoginRoutine -1 turns into the largest size_t and fails the range check, so the
    // placeholder is not taken for a tester.
    ReporterIndex = testers.empty() ? -1 : 0;
}

void MessageForm::Describe(Type<MessageForm>& type) { type.Field("MessageText", &MessageForm::MessageText); }

void MessageForm::SetMessage(std::string text) { MessageText->SetText(std::move(text)); }

void ReportForm::Describe(Type<ReportForm>& type) {
    type.Field("TitleInput", &ReportForm::TitleInput)
        .Field("DescriptionInput", &ReportForm::DescriptionInput)
        .Field("ScreenshotToggle", &ReportForm::ScreenshotToggle)
        .Field("EngineLogToggle", &ReportForm::EngineLogToggle)
        .Field("RemotesLogToggle", &ReportForm::RemotesLogToggle)
        .Field("TemplatesDropdown", &ReportForm::TemplatesDropdown)
        .Field("VersionsDropdown", &ReportForm::VersionsDropdown)
        .Field("DevelopersDropdown", &ReportForm::DevelopersDropdown);
}

void ReportForm::DoStart() {
    UIFormBase::DoStart();
    UpdateDevelopers(JiraReporterController()->Settings.Developers);
    UpdateTemplates();
    DevelopersDropdown->OnValueChanged.Subscribe(this, [this](int position) { DeveloperIndex = position; });
    TemplatesDropdown->OnValueChanged.Subscribe(this, &ReportForm::HandleTemplateDropdownOnValueChanged);
}

void ReportForm::Show() {
    UIFormBase::Show();
    TemplatesDropdown->SetValue(0);
}

void ReportForm::UpdateDevelopers(const std::vector<DeveloperData>& developers) {
    DevelopersDropdown->SetOptions(Captions(developers, &DeveloperData::DisplayName, {"[Unassigned]"}));
    DevelopersDropdown->SetInteractable(!developers.empty());
    // Both values mean nobody, since position 0 is "[Unassigned]"; position 2 stands for
    // developers[1].
    DeveloperIndex = developers.empty() ? -1 : 0;
}

void ReportForm::UpdateTemplates() {
    // The empty template holds position 0 even without a file, so list and option positions match.
    // Assigning afresh keeps a second call from doubling the templates.
    templatesList = {TemplateData()};
    if (const Ref<TextAsset>& file = JiraReporterController()->Settings.TemplatesTextFile) {
        AppendTemplates(file->Text(), templatesList);
    }
    TemplatesDropdown->SetOptions(Captions(templatesList, &TemplateData::Title));
    TemplatesDropdown->SetInteractable(true);
}

void ReportForm::HandleTemplateDropdownOnValueChanged(int newIndex) {
    // Replaces whatever was typed; position 0 clears both fields. A position outside the list
    // makes at() throw.
    const TemplateData& chosen = templatesList.at(newIndex);
    TitleInput->SetText(chosen.Title);
    DescriptionInput->SetText(chosen.Description);
}

void ReportForm::UpdateVersions(std::vector<JrProjVersionData> versions) {
    // Kept because GenerateReportData looks the ID up by dropdown position.
    versionsList = std::move(versions);
    VersionsDropdown->SetOptions(Captions(versionsList, &JrProjVersionData::Name));
}

// The reference lasts until UpdateTemplates rebuilds the list.
const TemplateData& ReportForm::GetSelectedTemplate() const { return templatesList.at(TemplatesDropdown->Value()); }

ReportData ReportForm::GenerateReportData() const {
    const std::string title = TitleInput->Text();
    // A negative position becomes a huge number here, so the comparison below covers it as well as
    // an empty list. The ID is then empty and no version is sent.
    const auto version = static_cast<size_t>(VersionsDropdown->Value());
    return {.Title = title.empty() ? "[Без названия]" : title,
            .Description = DescriptionInput->Text(),
            .AttachScreenshot = ScreenshotToggle->IsOn(),
            .AttachEngineLog = EngineLogToggle->IsOn(),
            .AttachRemotesLog = RemotesLogToggle->IsOn(),
            .VersionID = version < versionsList.size() ? versionsList[version].ID : ""};
}

}  // namespace Tavo::ToolKit::JiraReporter
