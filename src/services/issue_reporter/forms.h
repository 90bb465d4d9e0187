#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/issue_reporter/reporter_data.h"

namespace Tavo {
class Dropdown;
class InputField;
class RichText;
class Toggle;
}  // namespace Tavo

namespace Tavo::ToolKit::JiraReporter {

class JrController;

/// Base of the reporter's forms, which fill themselves when they are first shown.
class UIFormBase : public Component {
public:
    const Ref<JrController>& JiraReporterController() const { return jiraReporterController; }

    virtual void Show() { sceneObject().SetActive(true); }
    virtual void Hide() { sceneObject().SetActive(false); }

protected:
    virtual void DoStart();

private:
    void WhenStarted() override { DoStart(); }

    Ref<JrController> jiraReporterController;
};

/// Asks which tester is reporting.
class LoginForm : public UIFormBase {
public:
    static void Describe(Type<LoginForm>& type);

    void UpdateTesters(const std::vector<TesterData>& testers);

    Ref<Dropdown> ReportersDropdown;
    /// -1 when there is no tester.
    int ReporterIndex = 0;

private:
    void DoStart() override;
};

/// Says what the reporter is doing.
class MessageForm : public UIFormBase {
public:
    static void Describe(Type<MessageForm>& type);

    void SetMessage(std::string text);

    Ref<RichText> MessageText;
};

/// Takes the report.
class ReportForm : public UIFormBase {
public:
    static void Describe(Type<ReportForm>& type);

    /// Also returns to the empty template.
    void Show() override;
    /// Shows the form as the tester left it.
    void ShowAgain() { UIFormBase::Show(); }

    void UpdateDevelopers(const std::vector<DeveloperData>& developers);
    /// Reads the templates file, as far as its first bad line.
    void UpdateTemplates();
    void UpdateVersions(std::vector<JrProjVersionData> versions);

    const TemplateData& GetSelectedTemplate() const;
    ReportData GenerateReportData() const;

    Ref<InputField> TitleInput;
    Ref<InputField> DescriptionInput;
    Ref<Toggle> ScreenshotToggle;
    Ref<Toggle> EngineLogToggle;
    Ref<Toggle> RemotesLogToggle;
    Ref<Dropdown> TemplatesDropdown;
    Ref<Dropdown> VersionsDropdown;
    Ref<Dropdown> DevelopersDropdown;
    /// 1 is the first developer; anything below means nobody.
    int DeveloperIndex = 0;

private:
    void DoStart() override;
    void HandleTemplateDropdownOnValueChanged(int newIndex);

    std::vector<JrProjVersionData> versionsList;
    std::vector<TemplateData> templatesList;
};

}  // namespace Tavo::ToolKit::JiraReporter
