/*
 * Makes the reporter's settings asset, its creator, its controller and its three forms known to
 * the engine in one call.
 */
#include "services/issue_reporter/register.h"

#include "services/issue_reporter/forms.h"
#include "services/issue_reporter/jr_controller.h"
#include "services/issue_reporter/jr_creator.h"

namespace Tavo::ToolKit {

void RegisterIssueReporter() {
    using namespace JiraReporter;
    RegisterTypes<JrDataContainer, JrCreator, JrController, LoginForm, MessageForm, ReportForm>();
}

}  // namespace Tavo::ToolKit
