#pragma once

namespace Tavo::ToolKit {

void RegisterIssueReporter();

}  // namespace Tavo::ToolKit
